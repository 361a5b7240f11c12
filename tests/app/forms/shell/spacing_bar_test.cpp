/*
 * Checks the toolbar buttons that widen and narrow the gaps between a diagram's columns and rungs,
 * along with the percentage labels, the diagram size in the top row and the text layout list. A
 * button press goes through the spacing bar to the engine's geometry, and the tests read the
 * result back from the engine and the labels. Engine and program state are global, so the tests
 * set the spacing, size or flags they depend on before they act. Repeat steps are made by calling
 * the timer routine directly, without waiting for a tick.
 */
#include "app/forms/shell/spacing_bar.h"

#include "app/base/diagram_spacing.h"
#include "app/base/pane_buffers.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/cell_spacing.h"
#include "tests/support/help_topics.h"
#include "tests/support/new_diagram_fixture.h"
#include "platform/gdi/surfaces.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/shell/toolbar_window_fixture.h"
#include "tr10.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

namespace spacing_bar_test {

using namespace shell;
using projects::SetDiagramSpacing;
using Calls = std::vector<std::string>;

// An opaque colour painted over the pane's buffer before an action. A pixel that still has it
// afterwards was not drawn over.
constexpr QRgb kMarker = 0xFF123456;
constexpr double kSizeLimit = 31292.485;
const char kHorizontalRefusal[] =
    "The horizontal spacing cannot be increased because the diagram is at the maximum size possible. You will "
    "need to reduce the number of columns in the diagram before you can increase the horizontal spacing.";
const char kVerticalRefusal[] =
    "The vertical spacing cannot be increased because the diagram is at the maximum size possible. You will need "
    "to reduce the number of rungs in the diagram before you can increase the vertical spacing.";

// The structure starts zeroed, so a member the engine leaves alone reads the same in two calls.
// The refusal test compares two such results byte by byte.
SymbolSizeStructure referenceSizes() {
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 2);
    return sizes;
}

FontOptions referenceDescription() {
    FontOptions style{};
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&style);
    return style;
}

// Buttons 1 and 2 widen and narrow the columns, 3 and 4 do the same for the rungs, and both
// directions share one repeat timer.
class SpacingBarTest : public testing_support::ToolbarWindowTest {
protected:
    SpacingBar& bar() { return m_window->spacingBar(); }
    QToolButton* button(int32_t index) { return m_window->ribDiagramSpacing[static_cast<size_t>(index)]; }
    QTimer& timer() { return *m_window->timerSizeGrid; }
    static QImage& buffer() { return platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc)->image; }

    // The spacing both ways, shown as the toolbar shows it.
    void setSpacing(int32_t x, int32_t y) {
        ASSERT_EQ(SetDiagramSpacing(x, y, false), 0);
        ShowDiagramSpacingX();
        ShowDiagramSpacingY();
    }
    // The fewest columns (rungs) with which one more pixel of spacing across
    // (down) passes the size limit; the count of the other way stays small.
    static int32_t countAtTheLimit(int32_t spacing, bool across) {
        // The size is written to the engine on each pass because the totals are worked out from
        // the size held there. The engine keeps the last size tried, so the caller has to set its
        // own size afterwards. Stopping below 32767 keeps the 16-bit counter from overflowing.
        for (int16_t count = 15; count < 32767; ++count) {
            const DiagramSize size = across ? DiagramSize{50, count} : DiagramSize{count, 15};
            SETDLLDIAGRAMSIZESTRUCTURE(&size);
            const int32_t total = across ? GETTOTALSIZEXFROMCONNECTINGLINESIZE(spacing + 1)
                                         : GETTOTALSIZEYFROMCONNECTINGLINESIZE(spacing + 1);
            // Totals are whole numbers, so 31292 still fits and 31293 is the first one over the
            // limit.
            if (total > kSizeLimit) return count;
        }
        return 0;
    }
};

// The percentage counts up from the smallest spacing, 15, over the 100 pixels to the largest, 115:
// 100 gives 85% and 40 gives 25%.
TEST_F(SpacingBarTest, TheLabelsAndTipsTellTheSpacingAsAPercentage) {
    setSpacing(100, 40);
    EXPECT_EQ(m_window->lblDiagramSpacingX->text(), "85%");
    EXPECT_EQ(m_window->lblDiagramSpacingY->text(), "25%");
    EXPECT_EQ(button(1)->toolTip(), "Increase The Column Spacing (Currently it is 85%)");
    EXPECT_EQ(button(2)->toolTip(), "Decrease The Column Spacing (Currently it is 85%)");
    EXPECT_EQ(button(3)->toolTip(), "Increase The Rung Spacing (Currently it is 25%)");
    EXPECT_EQ(button(4)->toolTip(), "Decrease The Rung Spacing (Currently it is 25%)");
}

// The press itself makes the first step, 40 to 41, and starts the timer with the long wait. The
// first tick steps to 42 and shortens the interval for the ticks after it; the release ends the
// repeat.
TEST_F(SpacingBarTest, APressStepsAtOnceThenAfter500MsThenEvery50Ms) {
    setSpacing(40, 40);
    // A nonzero kind is put in first, so the 0 read later has to come from the spacing change.
    Program().tables.UndoCaptions.currentKind = 2;
    const testing_support::ShownHelpTopics topics({3753});
    const Calls calls = callsOf([this] { QTest::mousePress(button(3), Qt::LeftButton); });
    EXPECT_EQ(referenceSizes().verticalLineLength, 41);
    EXPECT_EQ(m_window->lblDiagramSpacingY->text(), "26%");
    EXPECT_TRUE(timer().isActive());
    EXPECT_EQ(timer().interval(), 500);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(topics.shown(), std::vector<std::string>{"topic 3753"});
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "the change ends undo";
    bar().timerSizeGrid_Timer();
    EXPECT_EQ(referenceSizes().verticalLineLength, 42);
    EXPECT_EQ(timer().interval(), 50);
    EXPECT_TRUE(timer().isActive());
    QTest::mouseRelease(button(3), Qt::LeftButton);
    EXPECT_FALSE(timer().isActive());
    EXPECT_FALSE(button(3)->isDown());
}

// Buttons 2 and 4 are pressed at 15, buttons 1 and 3 at 115. Each step would leave the range, so
// both spacings must read as before and no message appears, yet the marker must be gone from the
// buffer.
TEST_F(SpacingBarTest, AtTheEndsOfTheRangeTheSpacingStaysAndTheDiagramIsRedrawn) {
    Program().flags.ScreenReady = true;
    const struct {
        int32_t start, index, x, y;
    } cases[] = {{15, 2, 15, 40}, {15, 4, 40, 15}, {115, 1, 115, 40}, {115, 3, 40, 115}};
    for (const auto& c : cases) {
        setSpacing(c.index <= 2 ? c.start : 40, c.index <= 2 ? 40 : c.start);
        buffer().fill(kMarker);
        QTest::mousePress(button(c.index), Qt::LeftButton);
        QTest::mouseRelease(button(c.index), Qt::LeftButton);
        EXPECT_EQ(referenceSizes().horizontalLineLength, c.x) << c.index;
        EXPECT_EQ(referenceSizes().verticalLineLength, c.y) << c.index;
        EXPECT_NE(buffer().pixel(10, 10), kMarker) << c.index;
    }
    EXPECT_TRUE(m_messages.requests().empty());
}

// The refused step changes nothing in the engine and ends the repeat, so the message comes once.
TEST_F(SpacingBarTest, AStepPastTheSizeLimitIsRefusedOnceWhileTheOtherWayStillWorks) {
    const struct {
        const char* name;
        int32_t refused, other;
        const char* message;
    } cases[] = {{"horizontal", 1, 3, kHorizontalRefusal}, {"vertical", 3, 1, kVerticalRefusal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t asked = m_messages.requests().size();
        setSpacing(40, 40);
        const bool across = c.refused == 1;
        // The count is found for a spacing of 40, so the diagram fits at 40 and the press that
        // asks for 41 must be refused.
        SetDiagramSize(across ? 50 : countAtTheLimit(40, false), across ? countAtTheLimit(40, true) : 15);
        const SymbolSizeStructure sizes = referenceSizes();
        const FontOptions description = referenceDescription();
        QTest::mousePress(button(c.refused), Qt::LeftButton);
        ASSERT_EQ(m_messages.requests().size(), asked + 1);
        EXPECT_EQ(m_messages.requests()[asked].text, c.message);
        EXPECT_EQ(m_messages.requests()[asked].caption, "The Trellisande");
        EXPECT_EQ(m_messages.requests()[asked].style, platform::user::MB_ICONASTERISK);
        EXPECT_FALSE(timer().isActive());
        const SymbolSizeStructure sizesAfter = referenceSizes();
        EXPECT_EQ(std::memcmp(&sizes, &sizesAfter, sizeof sizes), 0);
        const FontOptions after = referenceDescription();
        EXPECT_EQ(std::memcmp(&description, &after, sizeof description), 0);
        QTest::mouseRelease(button(c.refused), Qt::LeftButton);

        // The limit is judged for each direction alone: the other count is small, so that spacing
        // still goes from 40 to 41.
        QTest::mousePress(button(c.other), Qt::LeftButton);
        EXPECT_EQ(across ? referenceSizes().verticalLineLength : referenceSizes().horizontalLineLength, 41);
        QTest::mouseRelease(button(c.other), Qt::LeftButton);

        // From 39 the press reaches 40 and the timer runs on. The tick then asks for 41, is
        // refused and has to stop the timer, or the message would return with the next tick.
        setSpacing(across ? 39 : 40, across ? 40 : 39);
        QTest::mousePress(button(c.refused), Qt::LeftButton);
        EXPECT_TRUE(timer().isActive()) << "the first step fits";
        bar().timerSizeGrid_Timer();
        EXPECT_FALSE(timer().isActive()) << "the refused repeat stops";
        EXPECT_EQ(m_messages.requests().size(), asked + 2);
        EXPECT_EQ(across ? referenceSizes().horizontalLineLength : referenceSizes().verticalLineLength, 40);
        QTest::mouseRelease(button(c.refused), Qt::LeftButton);
    }
}

// The screen is marked ready, as in the test that does expect a redraw, so the untouched marker
// shows that setting the spacing does not draw by itself.
TEST_F(SpacingBarTest, SettingTheSpacingNeverRedraws) {
    Program().flags.ScreenReady = true;
    buffer().fill(kMarker);
    EXPECT_EQ(SetDiagramSpacing(60, 50, true), 0);
    EXPECT_EQ(buffer().pixel(10, 10), kMarker);
}

// A zoomed pane is never taken for the 100 % reference.
TEST_F(SpacingBarTest, TheReferenceGeometryDoesNotDependOnThePanesZoom) {
    ASSERT_EQ(SetDiagramSpacing(60, 50, false), 0);
    const int32_t atFullSize = GETMAXCOLS(0);
    testing_support::BuildNewDiagram();
    SETSCREENZOOMVALUE(0, 0.7f);
    ASSERT_EQ(SetDiagramSpacing(60, 50, false), 0);
    EXPECT_EQ(GETMAXCOLS(0), atFullSize);
    SETSCREENZOOMVALUE(0, 1.0f);
}

TEST_F(SpacingBarTest, TheSizeShowsInTheTopRowAndMustFitItsRecord) {
    QLabel* size = static_cast<QLabel*>(m_window->pnlToolBar[5]);
    testing_support::BuildNewDiagram();
    EXPECT_EQ(size->text(), "50 x 15");
    EXPECT_EQ(m_window->lblDiagramSpacingX->text(), "22%");
    EXPECT_EQ(SetDiagramSize(40, 12), 0);
    EXPECT_EQ(size->text(), "40 x 12");
    // 40000 is over the 16-bit maximum of 32767, and the other two pairs have a count of 0 or
    // below. A refusal must leave the stored size alone, so the engine still reports 40 x 12.
    for (const auto& [rungs, columns] : {std::pair{40000, 12}, {40, 0}, {-1, 12}}) {
        EXPECT_EQ(SetDiagramSize(rungs, columns), -1) << rungs << " x " << columns;
        DiagramSize kept{};
        GETDLLDIAGRAMSIZESTRUCTURE(&kept);
        EXPECT_EQ(kept.rungs, 40);
        EXPECT_EQ(kept.columns, 12);
    }
}

TEST_F(SpacingBarTest, TheTextLayoutListShowsTheEnginesLayoutAndStoresTheUsersChoice) {
    ListComboBox* list = m_window->comboDiagramSpacingTextLayout;
    list->setCurrentIndex(1);
    EXPECT_EQ(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), 1);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    // The list shows "Normal" for both of these layouts. Showing it must not write that entry
    // back, so the engine keeps 2 or -1 and the diagram stays unmodified.
    for (const int32_t layout : {2, -1}) {
        ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, layout);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        list->setCurrentIndex(1);
        // Selecting an entry can itself store a layout and set the modified flag, so both are set
        // again before the list is refreshed.
        ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, layout);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        ShowSpacingTextLayout();
        EXPECT_EQ(list->currentText(), "Normal") << layout;
        EXPECT_EQ(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), layout) << "shown without its Click";
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << layout;
    }
}

} // namespace spacing_bar_test
