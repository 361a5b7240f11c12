#include "app/forms/symbols/frmSymbolLibrary.h"

#include "app/symbols/symbol_editor_limits.h"
#include "tests/support/widget_application.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(SymbolEditorLimits, AreTheSymbolBoxTheObjectsAndTheFrameTable) {
    EXPECT_EQ(symbols::SymbolBoxUnits, 31);
    EXPECT_EQ(symbols::MaxSymbolObjects, 200);
    EXPECT_EQ(symbols::FrameTableEntries, 65);
}

} // namespace
