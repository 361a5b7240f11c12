/*
 * Runs the form helpers against real Qt widgets that are built for each test and not shown.
 * Expected positions and text widths are worked out from the widget's own screen, style and font
 * metrics rather than written as pixel counts, so the checks hold under another theme or font. The
 * list tests settle the edge cases: empty lists, blanks, letter case and the index that items
 * start at.
 */
#include "app/base/form_helpers.h"

#include "tests/support/widget_application.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace shell;

class FormHelpers : public ::testing::Test {
protected:
    // A QWidget cannot be built before a QApplication exists, so this comes before each test body.
    void SetUp() override { testing_support::ensureWidgetApplication(); }
};

TEST_F(FormHelpers, CenterFormOnScreenCentresInTheWorkAreaACaptionLower) {
    QWidget window;
    window.resize(300, 200);
    CenterFormOnScreen(&window);
    const QRect area = window.screen()->availableGeometry();
    // The caption is added before halving, so the window sits half a caption height below the
    // exact centre: a caption of 24 lowers it by 12.
    const int caption = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QSize size = window.frameGeometry().size();
    EXPECT_EQ(window.pos(), QPoint(area.left() + (area.width() - size.width()) / 2,
                                   area.top() + (area.height() + caption - size.height()) / 2));
    EXPECT_EQ(window.size(), QSize(300, 200));
}

TEST_F(FormHelpers, FormIsLoadedFindsTopLevelWindowsByName) {
    QWidget window;
    window.setObjectName("frmSetup");
    QWidget child(&window);
    child.setObjectName("frmChild");
    EXPECT_TRUE(FormIsLoaded("  FRMSETUP "));
    EXPECT_FALSE(FormIsLoaded("frmChild")) << "a child is not a window";
    EXPECT_FALSE(FormIsLoaded("frmLoad"));
}

TEST_F(FormHelpers, FitTextToWidthCutsFromTheRightAndAppendsDots) {
    QWidget window;
    const QFontMetrics metrics = window.fontMetrics();
    const QString text = "Relay Control Circuits";
    EXPECT_EQ(FitTextToWidth(&window, text, metrics.horizontalAdvance(text)), text);

    const int width = metrics.horizontalAdvance("Relay Con...");
    const QString fitted = FitTextToWidth(&window, text, width);
    EXPECT_TRUE(fitted.endsWith("..."));
    EXPECT_LE(metrics.horizontalAdvance(fitted), width);
    // The fitted text is n letters and three dots, so size() - 2 is n + 1 letters: one letter
    // more, with its dots, must already be too wide.
    EXPECT_GT(metrics.horizontalAdvance(text.left(fitted.size() - 2) + "..."), width) << "the longest start that fits";

    // Where even the dots are too wide, the first letter and the dots remain.
    EXPECT_EQ(FitTextToWidth(&window, text, 1), "R...");
    EXPECT_EQ(FitTextToWidth(&window, "", 0), "");
}

TEST_F(FormHelpers, ListItemsToArrayReadsEachItemAsANumber) {
    QListWidget list;
    std::vector<int32_t> values = {5, 5, 5};
    EXPECT_EQ(ListItemsToArray(&list, values), -1);
    // An empty list gives -1, not 0, and the old values give way to a single 0.
    EXPECT_EQ(values, std::vector<int32_t>{0});
    list.addItems({"8", " 10", "12 pt", "x", "2.5", "-3"});
    // The result is the last index, as slot 0 stays 0 and the items start at 1. Only the number a
    // text begins with counts: "12 pt" gives 12 and "x" gives 0.
    EXPECT_EQ(ListItemsToArray(&list, values), 6);
    EXPECT_EQ(values, (std::vector<int32_t>{0, 8, 10, 12, 0, 2, -3}));
}

TEST_F(FormHelpers, FindListItemMatchesTrimmedWithoutCase) {
    QListWidget list;
    list.addItems({"CONTACT", "RELAY", "relay"});
    QComboBox combo;
    combo.addItems({"10", " 12 "});
    // The first match wins: RELAY at 1 comes before relay at 2.
    EXPECT_EQ(FindListItem(&list, "  relay  "), 1);
    EXPECT_EQ(FindListItem(&list, "coil"), -1);
    EXPECT_EQ(FindListItem(&combo, "12"), 1);
    EXPECT_EQ(FindListItem(&combo, ""), -1);
}

TEST_F(FormHelpers, SetPictureArrowPointerFollowsTheState) {
    QWidget window;
    QWidget picture(&window);
    for (const int32_t state : {1, 2}) {
        EXPECT_TRUE(SetPictureArrowPointer(&picture, state));
        EXPECT_TRUE(picture.testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(picture.cursor().shape(), Qt::ArrowCursor);
    }
    // State 0 removes the widget's own cursor instead of setting another one, and the result says
    // that no arrow was set.
    EXPECT_FALSE(SetPictureArrowPointer(&picture, 0));
    EXPECT_FALSE(picture.testAttribute(Qt::WA_SetCursor)) << "back to the default pointer";
    picture.setCursor(Qt::CrossCursor);
    EXPECT_TRUE(SetPictureArrowPointer(&picture, 1));
    EXPECT_EQ(picture.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
