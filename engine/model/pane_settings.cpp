// Choosing and filling the per-pane tables.

#include "engine/model/pane_settings.h"

#include "engine/state/table_access.h"

#include <utility>

namespace tr10::model {
namespace {

// Picks the table that a style kind or scroll axis stands for out of the PaneTables the caller
// passes, and reads or writes one record in it. No state is held here. Writes go through
// storeRecord and scroll reads through recordAt, with the pane number as the index.
const std::vector<int16_t>& scrollTable(const state::PaneTables& panes, ScrollAxis axis) {
    return axis == ScrollAxis::Vertical ? panes.verticalScrolls : panes.horizontalScrolls;
}

std::vector<int16_t>& scrollTable(state::PaneTables& panes, ScrollAxis axis) {
    // The cast only takes back the const that as_const added; panes is mutable here, so writing
    // through the result is well defined.
    return const_cast<std::vector<int16_t>&>(scrollTable(std::as_const(panes), axis));
}

} // namespace

std::vector<FontOptions>& paneTextStyles(state::PaneTables& panes, TextStyleKind kind) {
    switch (kind) {
    case TextStyleKind::Description: return panes.descriptionStyles;
    case TextStyleKind::WireId: return panes.wireIdStyles;
    case TextStyleKind::TerminalId: break;
    }
    // TerminalId leaves the switch to get here, so every path returns a table.
    return panes.terminalIdStyles;
}

FontOptions& referenceTextStyle(state::PaneTables& panes, TextStyleKind kind) {
    switch (kind) {
    case TextStyleKind::Description: return panes.descriptionStyle100;
    case TextStyleKind::WireId: return panes.wireIdStyle100;
    case TextStyleKind::TerminalId: break;
    }
    return panes.terminalIdStyle100;
}

void setScrollValue(state::PaneTables& panes, ScrollAxis axis, int32_t pane, int32_t value) {
    // Narrowing wraps: 40000 is stored as -25536, and scrollValue later returns that.
    const auto low = static_cast<int16_t>(value);
    state::storeRecord(scrollTable(panes, axis), pane, &low);
}

int32_t scrollValue(const state::PaneTables& panes, ScrollAxis axis, int32_t pane) {
    const int16_t* value = state::recordAt(scrollTable(panes, axis), pane);
    return value ? *value : 0;
}

void setPictureBox(state::PaneTables& panes, int32_t pane, int32_t deviceContext, int32_t window, int32_t scaleWidth,
                   int32_t scaleHeight) {
    // Both handles are plain int32_t, so initializers in the wrong order would still compile.
    const PictureBoxInfo info{window, deviceContext, scaleWidth, scaleHeight};
    state::storeRecord(panes.pictureBoxes, pane, &info);
}

void setFormatTextWindows(state::PaneTables& panes, int32_t first, int32_t second) {
    state::storeRecord(panes.formatTextWindows, 0, &first);
    state::storeRecord(panes.formatTextWindows, 1, &second);
}

} // namespace tr10::model
