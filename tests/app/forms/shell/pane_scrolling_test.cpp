/*
 * Checks how scroll bars, engine offsets, pane buffers and window surfaces move together, and how
 * arrow steps, the reset and the wheel act on the bars. A changed bar value goes to the engine's
 * offset, then to the pane's buffer and last to its window, and the bar's tag decides how far it
 * gets. The drawing tests paint a marker colour first, so a surface that still shows it was not
 * drawn. The stepping and wheel tests call RegisterMessageHooks before they act on the bars.
 */
#include "tests/support/main_window_fixture.h"

#include "app/base/pane_drawing.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/picture_box.h"
#include "platform/gdi/surfaces.h"
#include "platform/user/input_state.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

using testing_support::MainWindowTest;
namespace gdi = platform::gdi;
namespace user = platform::user;

constexpr QRgb kMarker = 0xFF123456;

class PaneScrollingTest : public MainWindowTest {
protected:
    // Returns a reference, so fill() on the result changes the pane's real buffer, while assigning
    // it to a QImage takes a snapshot.
    static QImage& buffer(int32_t pane) {
        return gdi::selectedBitmap(shell::Program().PaneBuffers[pane].memoryDc)->image;
    }
    // What the pane's window surface holds, read without painting it.
    QImage shownPane(int32_t pane) const {
        return *gdi::targetImage(*gdi::findDeviceContext(m_window->picwindow[pane]->hDC()));
    }
    // Paints the pane's window over with the marker colour.
    void markWindow(int32_t pane) const {
        const PictureBox* box = m_window->picwindow[pane];
        // This is kMarker's colour in the other byte order: red 12, green 34, blue 56, with blue
        // in the high byte. The + 1 takes the rectangle past the last column and row.
        RECTANGLEFILLABS(box->hDC(), 0, 0, box->width() + 1, box->height() + 1, 0x563412, 0x563412, 0, 1);
    }
    // Sends one wheel notch (+1 away from the user) to the receiver with the cursor over a widget.
    static void wheel(QWidget* receiver, const QWidget* cursorOver, int32_t direction) {
        const QPoint at = cursorOver->mapToGlobal(QPoint(cursorOver->width() / 2, cursorOver->height() / 2));
        // The cursor must be in place before the event is sent, since its position decides what
        // scrolls.
        user::setCursorPosition({at.x(), at.y()});
        // Qt counts wheel angles in eighths of a degree, so 120 is one notch of 15 degrees. A
        // negative value is a turn towards the user.
        QWheelEvent event(QPointF(1, 1), QPointF(at), QPoint(), QPoint(0, 120 * direction), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &event);
    }
};

TEST_F(PaneScrollingTest, RangesFollowTheDiagramSize) {
    for (const float zoom : {1.0f, 0.1f}) {
        SETSCREENZOOMVALUE(0, zoom);
        // The zoom is set first, because the ranges are worked out from the diagram's size at that
        // zoom.
        m_window->UpdateScrollRanges(0);
        const QScrollBar* vertical = m_window->VScrollWindow[0];
        const QScrollBar* horizontal = m_window->HScrollWindow[0];
        // The range is what doesn't fit: 2000 pixels of diagram in a pane of 600 scroll by 1400. A
        // diagram of 200 gives -400, which is raised to 0 and leaves the bar disabled.
        const int32_t height = GETDISPLAYTOTALSIZEY(0) - m_window->picwindow[0]->height();
        const int32_t width = GETDISPLAYTOTALSIZEX(0) - m_window->picwindow[0]->width();
        EXPECT_EQ(vertical->maximum(), std::max(height, 0)) << zoom;
        EXPECT_EQ(horizontal->maximum(), std::max(width, 0)) << zoom;
        EXPECT_EQ(vertical->isEnabled(), height > 0) << zoom;
        EXPECT_EQ(vertical->pageStep(), GETDISPLAYCELLSIZEY(0) - 1) << zoom;
        EXPECT_EQ(horizontal->pageStep(), GETDISPLAYCELLSIZEX(0) - 1) << zoom;
    }
    // The loop ends at zoom 0.1 and these two checks rely on that, so that value has to stay last
    // in its list.
    EXPECT_EQ(m_window->VScrollWindow[0]->maximum(), 0) << "the diagram fits at 10 %";
    EXPECT_FALSE(m_window->VScrollWindow[0]->isEnabled());
}

TEST_F(PaneScrollingTest, AMovedBarScrollsTheEngineAndTheTagDecidesTheRest) {
    ASSERT_GT(m_window->VScrollWindow[0]->maximum(), 100);
    struct Case {
        const char* tag;
        bool bufferRedrawn;
        bool windowRefreshed;
    };
    int32_t value = 0;
    // An empty tag updates buffer and window, "1" the buffer alone and "2" neither. The engine's
    // offset follows the bar in all three cases.
    for (const Case& c : {Case{"", true, true}, Case{"1", true, false}, Case{"2", false, false}}) {
        // The value has to change each time, because a QScrollBar reports nothing when it is set
        // to the value it already has.
        value += 40;
        // A buffer the engine scrolls must hold the pane as drawn before; one
        // it leaves alone keeps a marker no drawing makes.
        if (c.bufferRedrawn) {
            shell::DrawWholePane(0, false, shell::Program().CurrentHighlightArea);
        } else {
            buffer(0).fill(kMarker);
        }
        // The window is marked after the buffer is prepared, and the snapshot follows at once, so
        // any difference found later comes from the scrolling.
        markWindow(0);
        const QImage markedWindow = shownPane(0);
        // The tag has to be there before setValue, which runs the scroll handling before it
        // returns.
        m_window->VScrollWindowTag[0] = c.tag;
        m_window->VScrollWindow[0]->setValue(value);
        m_window->VScrollWindowTag[0].clear();
        EXPECT_EQ(GETDLLVSCROLL(0), value) << c.tag;
        // Kept as a copy, because the full redraw on the next line goes into the same buffer.
        const QImage scrolled = buffer(0);
        shell::DrawWholePane(0, false, shell::Program().CurrentHighlightArea);
        EXPECT_EQ(scrolled == buffer(0), c.bufferRedrawn)
            << c.tag << ": the buffer is the whole pane at the new offsets";
        EXPECT_EQ(shownPane(0) == markedWindow, !c.windowRefreshed) << c.tag;
    }
}

TEST_F(PaneScrollingTest, ArrowStepsAccelerateUntilABarIsPressed) {
    m_window->RegisterMessageHooks(nullptr);
    QScrollBar* bar = m_window->HScrollWindow[0];
    // The ten steps add up to 98 (1 to 8 make 36, plus twice 31), so the bar's end can't cut one
    // of them short.
    ASSERT_GT(bar->maximum(), 200);
    EXPECT_EQ(m_window->VScrollWindow[0]->singleStep(), 31);
    std::vector<int32_t> moves;
    for (int32_t n = 0; n < 10; ++n) {
        const int32_t before = bar->value();
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        moves.push_back(bar->value() - before);
    }
    // Steps grow by one up to 8 and then jump to 31.
    EXPECT_EQ(moves, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 31, 31}));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The press goes to one bar, pane 1's vertical one, yet the step must fall back to 1 on all
    // four.
    QApplication::sendEvent(m_window->VScrollWindow[1], &press);
    for (QScrollBar* each : {m_window->VScrollWindow[0], m_window->VScrollWindow[1], bar, m_window->HScrollWindow[1]}) {
        EXPECT_EQ(each->singleStep(), 1);
    }
}

TEST_F(PaneScrollingTest, ActionLinkBordersMoveOnlyWithPaneZero) {
    // The window is split so that pane 1 has a bar with a range to move.
    m_window->SetSplitMode(1);
    shell::ResizeDiagramWindows(false, false, true);
    auto& borders = m_window->Documents->ucAnimatedBorderSimulationActionLink;
    ucAnimatedBorder border(m_window->picwindow[0]);
    border.move(200, 300);
    borders.push_back(&border);
    const QPoint templatePlace = borders[0]->pos();
    m_window->VScrollWindow[0]->setValue(40);
    m_window->HScrollWindow[0]->setValue(10);
    // Scrolling down by 40 and right by 10 moves the border up and left by the same amounts: 200 -
    // 10 and 300 - 40.
    EXPECT_EQ(border.pos(), QPoint(190, 260));
    EXPECT_EQ(borders[0]->pos(), templatePlace) << "the hidden template stays";
    ASSERT_GT(m_window->VScrollWindow[1]->maximum(), 30);
    m_window->VScrollWindow[1]->setValue(30);
    EXPECT_EQ(border.pos(), QPoint(190, 260)) << "pane 1's scrolling leaves them";
    // The list holds a pointer to a local object, so it has to be taken out before border is
    // destroyed at the end of the test.
    borders.pop_back();
}

TEST_F(PaneScrollingTest, ResetPutsTheBarsAtZeroWithoutScrolling) {
    m_window->VScrollWindow[0]->setValue(50);
    // Filled after the scroll to 50, which draws into the buffer itself; from here on, a lost
    // marker can come from the reset alone.
    buffer(0).fill(kMarker);
    m_window->ResetScrollBars();
    EXPECT_EQ(m_window->VScrollWindow[0]->value(), 0);
    EXPECT_EQ(buffer(0).pixel(3, 3), kMarker) << "nothing drawn";
    EXPECT_TRUE(m_window->VScrollWindowTag[0].isEmpty());
    // Ordinary scrolling must work again after the reset, so the engine has to follow this move.
    m_window->VScrollWindow[0]->setValue(20);
    EXPECT_EQ(GETDLLVSCROLL(0), 20);
}

TEST_F(PaneScrollingTest, TheWheelScrollsWhatLiesUnderTheCursor) {
    // The window is shown and settled first, because the wheel is aimed by screen position and the
    // widgets need their final places.
    m_window->show();
    settle();
    m_window->RegisterMessageHooks(nullptr);
    QScrollBar* vertical = m_window->VScrollWindow[0];
    QScrollBar* horizontal = m_window->HScrollWindow[0];
    QComboBox* combo = m_window->ZoomPercentComboBox[0];
    // moved is null where neither bar may react. sign turns the bar's single step into the
    // expected change: a notch towards the user raises the value.
    struct Case {
        const char* what;
        QWidget* receiver;
        QWidget* cursorOver;
        int32_t direction;
        bool buttonDown;
        QScrollBar* moved;
        int32_t sign;
    };
    const Case cases[] = {
        {"pane, towards the user", m_window->picwindow[0], m_window->picwindow[0], -1, false, vertical, 1},
        {"pane, away from the user", m_window->picwindow[0], m_window->picwindow[0], 1, false, vertical, -1},
        {"the horizontal bar", horizontal, horizontal, -1, false, horizontal, 1},
        {"the combo, cursor over the pane", combo, m_window->picwindow[0], -1, false, vertical, 1},
        {"a button held", m_window->picwindow[0], m_window->picwindow[0], -1, true, nullptr, 0},
        {"the status bar", m_window.get(), m_window->pnlstatus[1], -1, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Starting at 100 leaves room to move both ways, so a step in the wrong direction can't be
        // hidden by the end of the range.
        vertical->setValue(100);
        horizontal->setValue(100);
        const QString zoomText = combo->currentText();
        // The steps are read before the wheel event, so the expected move rests on the step in
        // force when it arrives.
        const int32_t verticalStep = vertical->singleStep();
        const int32_t horizontalStep = horizontal->singleStep();
        // The button state is shared input state, so it is set for this one event and released
        // before the next case.
        user::setKeyDown(user::VK_LBUTTON, c.buttonDown);
        wheel(c.receiver, c.cursorOver, c.direction);
        user::setKeyDown(user::VK_LBUTTON, false);
        GETMOUSEBUTTON();
        const int32_t verticalMove = c.moved == vertical ? c.sign * verticalStep : 0;
        const int32_t horizontalMove = c.moved == horizontal ? c.sign * horizontalStep : 0;
        EXPECT_EQ(vertical->value(), 100 + verticalMove) << c.what;
        EXPECT_EQ(horizontal->value(), 100 + horizontalMove) << c.what;
        // A combo box normally changes its entry on a wheel event, so its text is checked in every
        // case, also where it received the event itself.
        EXPECT_EQ(combo->currentText(), zoomText) << c.what;
    }
    // Here the combo is both receiver and under the cursor, unlike in the table, so the zoom text
    // changes.
    wheel(combo, combo, -1);
    EXPECT_EQ(combo->currentText(), "90%") << "the combo under the cursor keeps the wheel";
    vertical->setValue(0);
    vertical->setEnabled(false);
    // The notch is towards the user, which would raise an enabled bar from 0, so a value of 0
    // isn't just the lower end holding it.
    wheel(m_window->picwindow[0], m_window->picwindow[0], -1);
    EXPECT_EQ(vertical->value(), 0) << "a disabled bar does not move";
}

} // namespace
