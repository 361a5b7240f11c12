// The design-mode input poll: on every tick of the main window's poll timer
// it reads the buttons, the keys and the cursor, keeps the pane's pointer and
// the hover information current, hands a press on and does the housekeeping.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace editing {

// The pointer a tick decides for the pane (1 to 8 are the resize handles of
// the selected drawing object, as the engine numbers them).
enum HotPointerCode : int32_t {
    kPointerUndecided = -1,
    kPointerNothing = 0,   // crosshair
    kPointerMove = 9,      // inside the selected object or on the highlighted block
    kPointerDefault = 10,  // not produced by the poll
    kPointerArrow = 11,    // over a cell or a drawing object, or Shift held
    kPointerNoDrop = 12,   // a drag over a place that is taken
};

// One tick; the poll timer's only work.
void TrackDiagramMouse();
// The key part of a tick.
void PollDiagramKeys();
// Gives the pane the pointer of the code, only when it differs from the
// pane's pointer; a code outside the table leaves it.
void SetHotAreaPointer(QWidget* pane, int32_t code);
// Empties both panes' tool tips and, when it shows a text, the hover status.
void ClearWindowTips();
// The hover status: the text in pnlstatus(8), rung in (6) and column in
// (7); a rung or column of 0 leaves its panel empty.
void ShowHoverStatus(const QString& text, int32_t rung, int32_t column);
// The pane under the cursor at the last tick: 0 or 1, -1 over none.
int32_t CurrentPane();

} // namespace editing
