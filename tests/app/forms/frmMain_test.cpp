/*
 * Creates a QApplication and then the main window, and checks the window's object name and the
 * 1043 in its title.
 */
#include "app/forms/frmMain.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(frmMain, TitleNamesTheEngineVersion) {
    int argc = 1;
    char name[] = "app_forms_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    frmMain window;
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_TRUE(window.windowTitle().contains("1043"));
}

} // namespace
