#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Every control lies inside the window's fixed client area.
TEST(SymbolEditorWindow, ControlsLieInsideTheFixedWindow) {
    testing_support::ensureWidgetApplication();
    shell::Program().reset();
    frmSymbolEditor editor;
    EXPECT_EQ(editor.size(), QSize(9705 / 15, 7680 / 15));
    const QRect client = editor.rect();
    for (QWidget* control : editor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) continue;
        EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
    }
}

} // namespace
