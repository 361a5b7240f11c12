#include "app/forms/shell/frmMain.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

namespace {

TEST(frmMain, TitleNamesTheEngineVersion) {
    testing_support::ensureWidgetApplication();
    frmMain window;
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_TRUE(window.windowTitle().contains("1043"));
}

} // namespace
