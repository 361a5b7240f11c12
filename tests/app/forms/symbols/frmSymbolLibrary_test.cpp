#include "app/forms/symbols/frmSymbolLibrary.h"

#include "app/symbols/symbol_editor_limits.h"
#include "tests/support/widget_application.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class PendingSymbolLibrary : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ensureWidgetApplication(); }
};

TEST_F(PendingSymbolLibrary, IsHiddenWithTheChildrenTheShellReaches) {
    frmSymbolLibrary window;
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.objectName(), "frmSymbolLibrary");
    EXPECT_EQ(window.findChild<QWidget*>("Picture1(0)"), window.Picture1);
    EXPECT_EQ(window.findChild<QWidget*>("picSelection(1)"), window.picSelection);
    EXPECT_EQ(window.findChild<QComboBox*>("lstLibraries"), window.lstLibraries);
    EXPECT_EQ(window.findChild<QComboBox*>("ZoomPercentCombo"), window.ZoomPercentCombo);
    EXPECT_EQ(window.findChild<QScrollBar*>("VScroll1"), window.VScroll1);
    ASSERT_EQ(window.findChild<QTimer*>("Timer1"), window.Timer1);
    EXPECT_EQ(window.Timer1->interval(), 150);
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(window.LibrarySelection, std::vector<int32_t>{0});
    EXPECT_TRUE(window.Tag.isEmpty());
    EXPECT_FALSE(window.LibraryFillCellMode);
}

TEST_F(PendingSymbolLibrary, MembersChangeNothing) {
    frmSymbolLibrary window;
    window.LibrarySelection = {3, 1, 2};
    window.Tag = "True";
    int32_t remainder = -1;
    window.ApplySkin();
    EXPECT_EQ(window.CalcLibCellWide(380, 38, remainder), 0);
    EXPECT_EQ(remainder, 380);
    EXPECT_EQ(window.CalcLibCellsHigh(190, 38, remainder), 0);
    EXPECT_EQ(remainder, 190);
    window.ResetCopySelections();
    window.ResetToolTip();
    window.SetLibraryZoomPercentComboBox(1);
    EXPECT_EQ(window.ZoomLibraryProcedure(0.5f, 1, 1), 0.0f);
    window.SetFormCaption();
    window.CheckForUpdate();
    EXPECT_EQ(window.LibrarySelection, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(window.Tag, "True");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowTitle().isEmpty());
}

TEST(SymbolEditorLimits, AreTheSymbolBoxTheObjectsAndTheFrameTable) {
    EXPECT_EQ(symbols::SymbolBoxUnits, 31);
    EXPECT_EQ(symbols::MaxSymbolObjects, 200);
    EXPECT_EQ(symbols::FrameTableEntries, 65);
}

} // namespace
