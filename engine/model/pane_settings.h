// The per-pane records the program hands the engine: picture boxes, back
// buffers, geometry, symbol sizes, text styles and scroll values. The tables
// themselves live in PaneTables (state/pane_tables.h); this picks the right one.
#pragma once

#include "engine/state/pane_tables.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

enum class TextStyleKind { Description, WireId, TerminalId };
enum class ScrollAxis { Vertical, Horizontal };

// The per-pane styles (panes 0..1) and the 100 % style of one kind.
std::vector<FontOptions>& paneTextStyles(state::PaneTables& panes, TextStyleKind kind);
FontOptions& referenceTextStyle(state::PaneTables& panes, TextStyleKind kind);

// Stores the low 16 bits as the pane's scroll value; nothing outside 0..1.
void setScrollValue(state::PaneTables& panes, ScrollAxis axis, int32_t pane, int32_t value);
// The pane's scroll value sign-extended; 0 outside 0..1.
int32_t scrollValue(const state::PaneTables& panes, ScrollAxis axis, int32_t pane);

// Stores a pane's picture box (0..2); the program passes the device context
// before the window, the record keeps the window first.
void setPictureBox(state::PaneTables& panes, int32_t pane, int32_t deviceContext, int32_t window, int32_t scaleWidth,
                   int32_t scaleHeight);

void setFormatTextWindows(state::PaneTables& panes, int32_t first, int32_t second);

} // namespace tr10::model
