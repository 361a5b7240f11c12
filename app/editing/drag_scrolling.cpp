// The drags' automatic scrolling and scrolling a cell into view.

#include "app/editing/drag_scrolling.h"

#include "app/base/design_input.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace editing {
namespace drag_scrolling {

// Moves a pane's picture by changing the scroll values that the input window holds. A drag works
// turn by turn: the cursor is mapped to pane pixels, the engine turns it into a step, and the step
// is added to the current scroll. Bringing a cell into view measures its symbol box once against
// the visible rectangle, then scrolls each axis by the distance found, in steps that shrink
// towards the end.
constexpr int32_t kComfortMargin = 10;
constexpr int32_t kLargeStep = 500;
constexpr int32_t kLargeStepFrom = 1001;
constexpr int32_t kMediumStep = 100;
constexpr int32_t kSmallStep = 10;

shell::DiagramInputWindow* window() { return shell::Program().windows.InputWindow; }

// The right and bottom edges give up the overlap twice, the left and top once: overlap 5, extra 10
// and width 400 give 15 to 380.
PaneRect inset(int32_t pane, int32_t extra) {
    const int32_t overlap = GETDISPLAYOVERLAPSIZE(pane);
    const QWidget* picture = window()->DiagramPicture(pane);
    return {overlap + extra, overlap + extra, picture->width() - 2 * overlap - extra,
            picture->height() - 2 * overlap - extra};
}

// How far the box lies outside [low, high] along one axis, plus half the
// visible length, so that the box ends up well inside; 0 when it lies within.
int32_t distanceOutside(int32_t boxLow, int32_t boxHigh, int32_t low, int32_t high) {
    // With 0 to 400 visible, a box at 450 to 480 gives 480 + 200 - 400 = 280, which brings it to
    // 170 to 200. A box outside at both ends follows its low end.
    const int32_t half = (high - low) / 2;
    if (boxLow < low) return boxLow - half;
    if (boxHigh > high) return boxHigh + half - high;
    return 0;
}

int32_t stepFor(int32_t remaining) {
    // A distance of 280 goes as two steps of 100 and eight of 10; the last step is the remainder
    // itself, so the sum is exact.
    if (remaining >= kLargeStepFrom) return kLargeStep;
    if (remaining > kMediumStep) return kMediumStep;
    if (remaining > kSmallStep) return kSmallStep;
    return remaining;
}

// Scrolls one axis by the distance in steps; a step past the range sets its end and stops.
void scrollInSteps(int32_t pane, int32_t distance, bool vertical) {
    int32_t remaining = std::abs(distance);
    const int32_t sign = distance < 0 ? -1 : 1;
    const auto along = [vertical](QPoint point) { return vertical ? point.y() : point.x(); };
    const int32_t maximum = along(window()->PaneScrollMaximum(pane));
    while (remaining > 0) {
        const int32_t step = stepFor(remaining);
        // Read again on each turn, so that writing the point back leaves the other axis as it
        // stands.
        QPoint scroll = window()->PaneScroll(pane);
        int32_t value = along(scroll) + sign * step;
        // Tested before the clamp, which would hide that the range was exceeded; landing exactly
        // on an end does not stop the loop.
        const bool stop = value > maximum || value < 0;
        value = std::clamp(value, 0, maximum);
        (vertical ? scroll.ry() : scroll.rx()) = value;
        window()->SetPaneScroll(pane, scroll);
        if (stop) return;
        remaining -= step;
    }
}

} // namespace drag_scrolling


QPoint CursorInPane(int32_t pane) {
    return drag_scrolling::window()->DiagramPicture(pane)->mapFromGlobal(shell::CursorAndWindowUnderIt().screen);
}

QPoint AutoScrollStep(int32_t pane, PanePoint& point) {
    QWidget* picture = drag_scrolling::window()->DiagramPicture(pane);
    const QPoint scroll = drag_scrolling::window()->PaneScroll(pane);
    const QPoint maximum = drag_scrolling::window()->PaneScrollMaximum(pane);
    int32_t dx = 0, dy = 0;
    AUTOSCROLLINGVALUES(drag_scrolling::window()->WindowHandle(picture), &point, picture->width(), picture->height(), scroll.x(),
                        maximum.x(), scroll.y(), maximum.y(), GETDISPLAYOVERLAPSIZE(pane), 1, &dx, 1, &dy);
    return {dx, dy};
}

void ScrollPaneBy(int32_t pane, QPoint step) {
    if (step.isNull()) return;
    drag_scrolling::window()->SetPaneScroll(pane, drag_scrolling::window()->PaneScroll(pane) + step);
}

void AutoScrollPane(int32_t pane) {
    const QPoint cursor = CursorInPane(pane);
    // The engine may pull this point back to the edge; here it is a local copy that is dropped.
    PanePoint point{cursor.x(), cursor.y()};
    ScrollPaneBy(pane, AutoScrollStep(pane, point));
}

void ScrollCellIntoView(int32_t pane, int32_t rung, int32_t side, int32_t column) {
    if ((pane != 0 && pane != 1) || drag_scrolling::window() == nullptr) return;
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, pane);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    const QPoint scroll = drag_scrolling::window()->PaneScroll(pane);
    const PaneRect comfort = drag_scrolling::inset(pane, drag_scrolling::kComfortMargin);
    if (ISCELLVISIBLE(pane, &display, &sizes, rung, side, column, scroll.x(), scroll.y(), &comfort) != 0) return;
    const PaneRect visible = drag_scrolling::inset(pane, 0);
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, rung, side, column, &box, scroll.x(), scroll.y());
    // Both distances come from the box at the scroll read above, so they are taken before either
    // axis moves.
    const int32_t dx = drag_scrolling::distanceOutside(box.left, box.right, visible.left, visible.right);
    const int32_t dy = drag_scrolling::distanceOutside(box.top, box.bottom, visible.top, visible.bottom);
    drag_scrolling::scrollInSteps(pane, dx, false);
    drag_scrolling::scrollInSteps(pane, dy, true);
}

} // namespace editing
