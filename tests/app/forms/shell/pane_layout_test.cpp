/*
 * Checks the arithmetic that places the diagram panes, their scroll bars, zoom groups and the
 * second toolbar around the window divider. Split mode 0 has one pane, mode 1 sets two side by
 * side and mode 2 stacks them. Each case stores a divider position, runs the layout and works out
 * the expected rectangles from the central widget's size and the divider's real geometry. Sums are
 * done in twips, 15 to the pixel, while widgets report pixels, so values are converted at each
 * crossing.
 */
#include "tests/support/main_window_fixture.h"

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/picture_box.h"

#include <QComboBox>
#include <QFrame>
#include <QScrollBar>
#include <QToolButton>

namespace {

using testing_support::MainWindowTest;

using PaneLayoutTest = MainWindowTest;

// The Part's quantities in twips: V and Hs 17 px, T2 the second toolbar, S the status panel.
constexpr int32_t kBar = 17 * 15;
constexpr int32_t kSecondToolbar = 450;
constexpr int32_t kStatus = 315;
// Two zoom buttons of 17 pixels and the percent box of 58, together 1380 twips or 92 pixels. The
// horizontal bar starts to the right of them.
constexpr int32_t kZoomGroup = 255 + 255 + 870;

TEST_F(PaneLayoutTest, PanesBarsAndZoomGroupsSitWhereTheSplitModePutsThem) {
    struct Case {
        int32_t mode;
        int32_t width;
        int32_t height;
    };
    for (const Case& c : {Case{0, 1000, 700}, Case{1, 1000, 700}, Case{2, 900, 760}, Case{1, 700, 500}}) {
        shell::Program().views.SplitMode = c.mode;
        shell::Program().Settings.dividerLeft = 6000;
        shell::Program().Settings.dividerTop = 5000;
        layOut(1280, 1024, c.width, c.height);
        // The divider is placed before the panes are resized, since the panes are measured from
        // its edges.
        m_window->PlaceWindowDivider(c.mode);
        shell::ResizeDiagramWindows(false, false, true);
        const int32_t w = m_window->centralWidget()->width() * 15;
        const int32_t h = m_window->centralWidget()->height() * 15;
        // The panes start 125 pixels, or 1875 twips, below the top of the central widget.
        const int32_t b = (48 + 77) * 15;
        const QRect divider = m_window->WindowDivider->geometry();
        // Read back from the widget and not from the settings, because whole pixels lose the
        // remainder: a stored 5000 becomes pixel 333, which is 4995 twips.
        const int32_t dl = divider.x() * 15, dt = divider.y() * 15, dw = divider.width() * 15,
                      dh = divider.height() * 15;
        // c1 stays empty in mode 0, where the loop moves on before using it.
        QRect c0, c1;
        if (c.mode == 0) c0 = pixels(0, b, w - kBar, h - b - kBar - kStatus);
        if (c.mode == 1) {
            // The left pane gives up room for its own bar before the divider: with the divider at
            // 6000 twips, 5745 remain, so 383 pixels of pane and 17 of bar.
            c0 = pixels(0, b, dl - kBar, h - b - kBar - kStatus);
            c1 = pixels(dl + dw, b + kSecondToolbar, w - dl - kBar - dw, h - b - kSecondToolbar - kBar - kStatus);
        }
        if (c.mode == 2) {
            // The upper pane ends at the divider, so the status panel's height is taken off the
            // lower pane alone.
            c0 = pixels(0, b, w - kBar, dt - b - kBar);
            c1 = pixels(0, dt + dh + kSecondToolbar, w - kBar, h - dt - dh - kSecondToolbar - kStatus - kBar);
        }
        // QRect::bottom() would give y + height - 1, one pixel above the edge where the bars
        // begin.
        const auto bottom = [](const QRect& r) { return r.y() + r.height(); };
        EXPECT_EQ(m_window->picwindow[3]->geometry(), c0) << c.mode;
        const int32_t overlap = GETDISPLAYOVERLAPSIZE(0);
        // The drawing surface reaches past its frame by the overlap on all four sides: with an
        // overlap of 4, a frame 983 wide gets a surface 991 wide that starts at -4.
        EXPECT_EQ(m_window->picwindow[0]->geometry(),
                  QRect(-overlap, -overlap, c0.width() + 2 * overlap, c0.height() + 2 * overlap));
        EXPECT_EQ(m_window->VScrollWindow[0]->geometry(), QRect(c0.width(), c0.y(), 17, c0.height())) << c.mode;
        EXPECT_EQ(m_window->HScrollWindow[0]->geometry(),
                  QRect(kZoomGroup / 15, bottom(c0), c0.width() - kZoomGroup / 15, 17));
        EXPECT_EQ(m_window->cmdZoomOut[0]->pos(), QPoint(0, bottom(c0)));
        EXPECT_EQ(m_window->cmdZoomIn[0]->pos(), QPoint(17, bottom(c0)));
        EXPECT_EQ(m_window->picZoomPercent[0]->pos(), QPoint(34, bottom(c0) - 1));
        // isVisibleTo asks whether the widget would show if the main window did, so the window
        // needn't be on screen.
        EXPECT_EQ(m_window->VScrollWindow[1]->isVisibleTo(m_window.get()), c.mode != 0);
        EXPECT_EQ(m_window->pnlToolBarSecondWindow->isVisibleTo(m_window.get()), c.mode != 0);
        if (c.mode == 0) continue;
        EXPECT_EQ(m_window->picwindow[4]->geometry(), c1) << c.mode;
        const int32_t barLeft = c.mode == 1 ? c1.x() + c1.width() : c1.width();
        EXPECT_EQ(m_window->VScrollWindow[1]->geometry(), QRect(barLeft, c1.y(), 17, c1.height())) << c.mode;
        EXPECT_EQ(m_window->HScrollWindow[1]->geometry(),
                  QRect(c1.x() + kZoomGroup / 15, bottom(c1), c1.width() - kZoomGroup / 15, 17));
        EXPECT_EQ(m_window->cmdZoomOut[1]->pos(), QPoint(c1.x(), bottom(c1)));
        // The toolbar's 30 pixels are kSecondToolbar's 450 twips. It spans the pane and its
        // vertical bar, hence the extra 17.
        EXPECT_EQ(m_window->pnlToolBarSecondWindow->geometry(), QRect(c1.x(), c1.y() - 30, c1.width() + 17, 30));
        EXPECT_EQ(m_window->Documents->picActiveHelp->geometry(), QRect(c1.x(), c1.y(), c1.width() + 17,
                                                                        c1.height() + 18));
    }
}

TEST_F(PaneLayoutTest, DividerIsKeptInsideTheWindow) {
    const int32_t w = m_window->centralWidget()->width() * 15;
    const int32_t h = m_window->centralWidget()->height() * 15;
    struct Case {
        int32_t mode;
        int32_t stored;
        int32_t expected;
    };
    // Each limit is tried exactly and one pixel beyond. In mode 1 a divider too far right is
    // pulled back to 160 pixels from the edge. In mode 2 one too low goes near the middle instead:
    // with h at 9000, a stored 7500 stays but 7515 becomes 4575.
    const Case cases[] = {
        {1, 3000, 3000}, {1, w - 160 * 15, w - 160 * 15}, {1, w - 159 * 15, w - 160 * 15},
        {2, h - 100 * 15, h - 100 * 15}, {2, h - 99 * 15, h / 2 + 75},
    };
    for (const Case& c : cases) {
        // Both settings get the stored value; the mode decides which one is checked.
        shell::Program().Settings.dividerLeft = shell::Program().Settings.dividerTop = c.stored;
        m_window->PlaceWindowDivider(c.mode);
        const QRect divider = m_window->WindowDivider->geometry();
        if (c.mode == 1) {
            EXPECT_EQ(shell::Program().Settings.dividerLeft, c.expected) << c.stored;
            // The divider runs from pixel 125 to one pixel short of the status panel.
            EXPECT_EQ(divider, QRect(c.expected / 15, 48 + 77, 9, (m_window->pnlstatus[0]->y() - 125) * 15 / 15 - 1));
        } else {
            EXPECT_EQ(shell::Program().Settings.dividerTop, c.expected) << c.stored;
            EXPECT_EQ(divider, QRect(0, c.expected / 15, m_window->width() - 2, 9));
        }
    }
}

} // namespace
