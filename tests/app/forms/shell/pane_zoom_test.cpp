/*
 * Drives a pane's zoom by typed percentages, step buttons, a list choice and direct calls of
 * ZoomDiagram, and checks that the engine's zoom, the combo's text, the buttons and the scroll
 * bars agree. The input goes to the main window's controls; the results are read back both from
 * those controls and from the engine's GET functions. The scrolling tests take the visible range
 * or the bar limits first, change the zoom or the bars, and then ask the engine where a given
 * cell's box lies in the pane. A zoom is a fraction, so 0.4 is shown as "40%", and the range
 * tested ends at 0.1 and 1.0.
 */
#include "tests/support/deadline.h"
#include "tests/support/main_window_fixture.h"

#include "app/forms/shell/picture_box.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

using testing_support::MainWindowTest;

class PaneZoomTest : public MainWindowTest {
protected:
    // Keys as the window system delivers them: to the combo, which has the focus.
    void type(int32_t pane, const QString& keys) const {
        QComboBox* edit = m_window->ZoomPercentComboBox[pane];
        for (const QChar key : keys) {
            // Qt's codes for letters and digits equal their upper-case characters, so "a" is sent
            // as 65, Qt::Key_A, while the event's text keeps the case that was typed. A carriage
            // return has no such match and is mapped by hand.
            const int code = key == QChar(13) ? static_cast<int>(Qt::Key_Return) : key.toUpper().unicode();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
            // sendEvent runs the handlers before it returns, so the tests can check the result
            // right after type().
            QApplication::sendEvent(edit, &press);
        }
    }
    // Emitting the signal skips the mouse handling and the button's enabled state; only the
    // connected handler runs.
    void press(QToolButton* button) const { emit button->pressed(); }
};

TEST_F(PaneZoomTest, TypedPercentagesAreClampedAndShown) {
    struct Case {
        const char* typed;
        float zoom;
        const char* shown;
    };
    // 5 lies below the range and becomes 10%, 250 lies above it and becomes 100%, and in "4x0%"
    // the x is dropped, which leaves 40%.
    for (const Case& c : {Case{"5\r", 0.1f, "10%"}, Case{"250\r", 1.0f, "100%"}, Case{"4x0%\r", 0.4f, "40%"}}) {
        // Starts from an empty field, so that the keys form the whole entry and don't join the
        // percentage shown by the case before.
        m_window->ZoomPercentComboBox[0]->setEditText("");
        type(0, c.typed);
        EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), c.zoom) << c.typed;
        EXPECT_EQ(m_window->ZoomPercentComboBox[0]->currentText(), c.shown) << c.typed;
    }
    m_window->ZoomPercentComboBox[0]->setEditText("");
    // No return follows, so the 7 stays an unfinished entry and the zoom is still the 0.4 of the
    // last case. That is why the text goes back to "40%" below.
    type(0, "%a7");
    EXPECT_EQ(m_window->ZoomPercentComboBox[0]->currentText(), "7") << "letters and a leading % are swallowed";
    QFocusEvent lost(QEvent::FocusOut);
    QApplication::sendEvent(m_window->ZoomPercentComboBox[0], &lost);
    EXPECT_EQ(m_window->ZoomPercentComboBox[0]->currentText(), "40%") << "losing the focus restores the text";
}

TEST_F(PaneZoomTest, ButtonsStepInSinglesAndStopAtTheLimits) {
    // 0.95 is less than one step of 0.1 below the limit, so the press must stop at exactly 1.0 and
    // not reach 1.05.
    m_window->ZoomDiagram(0, 0.95f, true, 1, false, false, false);
    press(m_window->cmdZoomIn[0]);
    EXPECT_EQ(GETSCREENZOOMVALUE(0), 1.0f);
    EXPECT_FALSE(m_window->cmdZoomIn[0]->isEnabled()) << "zoom-in is disabled at 100 %";
    float expected = 1.0f;
    for (int32_t step = 1; step <= 8; ++step) {
        press(m_window->cmdZoomOut[0]);
        // Adds the step in float just as often as the button is pressed, so the rounding error
        // builds up alike and the zooms can be compared exactly. Eight steps down from 1.0 end at
        // 0.19999993, not 0.2, which the combo still shows as "20%".
        expected += -0.1f;
    }
    EXPECT_EQ(GETSCREENZOOMVALUE(0), expected);
    EXPECT_EQ(GETSCREENZOOMVALUE(0), 0.19999993f);
    EXPECT_TRUE(m_window->cmdZoomOut[0]->isEnabled());
    EXPECT_TRUE(m_window->cmdZoomIn[0]->isEnabled());
    EXPECT_EQ(m_window->ZoomPercentComboBox[0]->currentText(), "20%");
    // One more full step would give about 0.0999999, just under the lower limit, so the zoom
    // becomes exactly 0.1.
    press(m_window->cmdZoomOut[0]);
    EXPECT_EQ(GETSCREENZOOMVALUE(0), 0.1f);
    EXPECT_FALSE(m_window->cmdZoomOut[0]->isEnabled());
    // With false as the third argument the value is a step added to the zoom, not the zoom itself.
    // At the limit the step has no effect and the call returns 0.
    EXPECT_EQ(m_window->ZoomDiagram(0, -0.1f, false, 1, false, false, false), 0.0f) << "nothing changed";
}

TEST_F(PaneZoomTest, ZoomingInRecentresAndZoomingOutAtZeroStaysThere) {
    press(m_window->cmdZoomOut[0]);
    EXPECT_EQ(m_window->HScrollWindow[0]->value(), 0);
    EXPECT_EQ(m_window->VScrollWindow[0]->value(), 0);

    m_window->ZoomDiagram(0, 0.9f, true, 1, false, true, false);
    for (QScrollBar* bar : {m_window->HScrollWindow[0], m_window->VScrollWindow[0]}) {
        ASSERT_GT(bar->maximum(), 0);
        // Half way along, the pane has room to scroll both ways, so recentring isn't cut off by an
        // end of the range.
        bar->setValue(bar->maximum() / 2);
    }
    shell::RedrawDiagram();
    DisplayStartStop before{};
    GETDISPLAYSTARTSTOPSTRUCTURE(0, &before);
    // Whole-number middle of the visible columns: first 3 and last 10 give 3 + 7 / 2 = 6.
    const int32_t column = before.firstColumn + (before.lastColumn - before.firstColumn) / 2;
    const int32_t rung = before.firstRung + (before.lastRung - before.firstRung) / 2;
    press(m_window->cmdZoomIn[0]);
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 1.0f);
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, rung, 0, column, &box, GETDLLHSCROLL(0), GETDLLVSCROLL(0));
    const PictureBox* pane = m_window->picwindow[0];
    const QScrollBar* horizontal = m_window->HScrollWindow[0];
    const QScrollBar* vertical = m_window->VScrollWindow[0];
    // The middle cell is in the middle unless the bar is at an end.
    ASSERT_GT(horizontal->value(), 0);
    ASSERT_GT(vertical->value(), 0);
    if (horizontal->value() < horizontal->maximum()) {
        // Both halves are whole-number divisions, so the two middles may differ by a pixel.
        EXPECT_NEAR(box.left + GETDISPLAYCELLSIZEX(0) / 2, pane->width() / 2, 1);
    }
    if (vertical->value() < vertical->maximum()) {
        EXPECT_NEAR(box.top + GETDISPLAYCELLSIZEY(0) / 2, pane->height() / 2, 1);
    }
    EXPECT_EQ(GETDLLHSCROLL(0), horizontal->value()) << "the engine holds the new offsets";
    EXPECT_TRUE(m_window->HScrollWindowTag[0].isEmpty());
}

// Zooming out from the right end shortens the horizontal range, which scrolls
// the pane before it is recentred; the middle rung must still be the one seen before.
TEST_F(PaneZoomTest, ZoomingOutKeepsTheMiddleOfWhatWasSeenWhenABarIsShortened) {
    shell::Program().flags.ScreenReady = true;
    QScrollBar* horizontal = m_window->HScrollWindow[0];
    QScrollBar* vertical = m_window->VScrollWindow[0];
    horizontal->setValue(horizontal->maximum());
    vertical->setValue(vertical->maximum() / 2);
    shell::RedrawDiagram();
    DisplayStartStop before{};
    GETDISPLAYSTARTSTOPSTRUCTURE(0, &before);
    const int32_t rung = before.firstRung + (before.lastRung - before.firstRung) / 2;
    QComboBox* combo = m_window->ZoomPercentComboBox[0];
    const int index = combo->findText("60%");
    combo->setCurrentIndex(index);
    // setCurrentIndex alone doesn't send activated, which Qt keeps for a choice made by the user,
    // so the test sends it itself.
    emit combo->activated(index);
    ASSERT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.6f);
    ASSERT_GT(vertical->value(), 0);
    // At either end of the bar the middle rung could not be held in the middle, so the check below
    // needs a value strictly between.
    ASSERT_LT(vertical->value(), vertical->maximum());
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    PaneRect box{};
    // Only the box's top is used, so column 1 serves for the whole rung.
    GETSYMBOLBOXXY(&display, &sizes, rung, 0, 1, &box, GETDLLHSCROLL(0), GETDLLVSCROLL(0));
    EXPECT_NEAR(box.top + GETDISPLAYCELLSIZEY(0) / 2, m_window->picwindow[0]->height() / 2, 1);
}

TEST_F(PaneZoomTest, TheBarsReachTheFirstAndLastCellsAtEveryZoom) {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    QScrollBar* horizontal = m_window->HScrollWindow[0];
    QScrollBar* vertical = m_window->VScrollWindow[0];
    for (const float zoom : {1.0f, 0.5f, 0.1f}) {
        m_window->ZoomDiagram(0, zoom, true, 1, false, false, false);
        // What the pane's container shows: the pane less its overlap on every side.
        const int32_t overlap = GETDISPLAYOVERLAPSIZE(0);
        // With a pane 400 wide and an overlap of 20 this covers x from 20 to 379.
        const QRect shown(overlap, overlap, m_window->picwindow[0]->width() - 2 * overlap,
                          m_window->picwindow[0]->height() - 2 * overlap);
        for (const bool toEnd : {false, true}) {
            // The maximum is read after the zoom was set, since the bars' ranges change with it.
            horizontal->setValue(toEnd ? horizontal->maximum() : 0);
            vertical->setValue(toEnd ? vertical->maximum() : 0);
            DisplayStructure display{};
            SymbolSizeStructure sizes{};
            GETDLLDISPLAYSTRUCTURE(&display, 0);
            GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
            PaneRect box{};
            GETSYMBOLBOXXY(&display, &sizes, toEnd ? size.rungs : 1, 1, toEnd ? size.columns : 1, &box,
                           GETDLLHSCROLL(0), GETDLLVSCROLL(0));
            // A QRect made from two points includes both corners, so the cell must lie wholly
            // inside the part shown.
            EXPECT_TRUE(shown.contains(QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom))))
                << "zoom " << zoom << (toEnd ? ": the last" : ": the first") << " cell at " << box.left << ","
                << box.top << " in " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        }
    }
}

TEST_F(PaneZoomTest, KeysTypedIntoTheFocusedBoxAreFilteredAndReturnShowsTheZoom) {
    QComboBox* combo = m_window->ZoomPercentComboBox[0];
    m_window->show();
    m_window->activateWindow();
    // Without an active window Qt gives no widget the focus, and the keys below would have no
    // receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The selection is replaced by the first key taken, so the old percentage isn't mixed into the
    // new one.
    combo->lineEdit()->selectAll();
    // Keys reach the widget with the focus, as the window system delivers them.
    QTest::keyClicks(QApplication::focusWidget(), "4x0%+");
    EXPECT_EQ(combo->currentText(), "40%") << "only digits and a % after them are taken";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.4f);
    EXPECT_EQ(combo->currentText(), "40%");
    combo->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "7");
    // Key_Enter is the key of the number pad and must act like Return. The 7 is below the range,
    // so the zoom becomes 10%.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.1f);
    EXPECT_EQ(combo->currentText(), "10%") << "the zoom in force";
}

} // namespace
