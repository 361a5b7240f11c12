// The running simulation's overlays: small boxes beside a cell that show a
// delay's remaining time, a counter's count, or a fault or lock label,
// written straight into the panes' back buffers and copied to their windows.
#pragma once

#include "engine/render/cell_layer.h"
#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tr10::render {

using platform::Handle;

// The overlay box of a cell: above a side-1 cell, right of a side-0 one.
PaneRect statusBoxOf(int32_t side, const PaneRect& cellBox, float zoom);
// The same box filled and outlined; returns it.
PaneRect drawRunningStatusBox(Handle deviceContext, int32_t side, const PaneRect& cellBox, float zoom);

// Fills the cell's overlay box with the background in every shown pane,
// copies it grown by 1 to the window, and redraws the cell's description
// and terminal-id texts that the box may have covered. The box's count or
// remaining time is no longer shown.
void eraseRunningStatusBox(int32_t rung, int32_t side, int32_t column);

// A remaining time as shown: a point and one or two decimals below one
// second (".95", ".5"), else whole seconds ("3"); `below` chooses the form.
// Both round to the nearest shown digit, halves away from zero.
std::string remainingTimeText(float seconds, bool belowOneSecond);

// Draws the remaining time in standard colour n in every pane that shows the
// cell's symbol, but only where its text differs from the previous time's
// in the same form; true when it drew somewhere. The text is kept for the
// whole redraws after, in view or not.
bool showRemainingDelay(int32_t rung, int32_t side, int32_t column, float remaining, float previous,
                        int32_t standardColour);
// The same, keeping the time in `lastShown` when it was drawn.
void showAndKeepRemainingDelay(int32_t rung, int32_t side, int32_t column, float remaining, float& lastShown,
                               int32_t standardColour);
// The standard colours of a remaining delay: towards activation, towards release.
constexpr int32_t kDelayToActivationColour = 2;
constexpr int32_t kDelayToReleaseColour = 12;

// Draws the count in every pane that shows the cell's symbol, unless the
// cell has a fault code; true when it drew somewhere. The count is kept as
// a remaining time is.
bool showCounterValue(int32_t rung, int32_t side, int32_t column, int32_t count, int32_t standardColour);

// A fault or lock label and its scheme entry.
struct StatusLabel {
    std::string_view text;
    int32_t entry = 0;
};

// The label of a symbol of that class type and class with the cell's fault
// code and lock bits; none when nothing is to be shown.
std::optional<StatusLabel> symbolStatusLabel(int32_t classType, int32_t symbolClass, int32_t faultCode,
                                             int32_t lockBits);

// The labels of the symbols of the range whose symbol or label box meets
// the clip rectangle, in the pane's geometry at the scrolls; a cell without
// a label shows the count or remaining time kept for it.
void drawSymbolStatus(Handle deviceContext, int32_t pane, const PaneRect& clip, CellRange range,
                      int32_t horizontalScroll, int32_t verticalScroll);

// No count or remaining time is kept: the running look ended.
void forgetRunningOverlays();

// Redraws the labels over the whole of pane 0 (and pane 1 while the screen
// is split) in its back buffer and copies the pane to its window.
void updateAllSymbolStatus();

// The low 4 bits of a connecting-line code when its bit 2 equals the
// selector, else the code shifted right by 4.
int32_t connectingLineStatus(int32_t code, int32_t selector);

} // namespace tr10::render
