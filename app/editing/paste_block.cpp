// The helpers every step of a paste uses: the walk over the block's cells,
// the paste's messages, the diagram's full-size geometry and its size.

#include "app/editing/paste_block.h"

#include "app/base/app_message_box.h"
#include "outside/convert/tr10convert.h"

namespace editing::paste {

using namespace platform::user;

// Supplies the small services the steps of a paste share. The walk turns the block's own cell
// numbers, which count from 1, into diagram positions, so a block landing at rung 5 has its rung 1
// there, and hands over the file's table slot with each.
void forEachPlace(const PasteBlock& block, const std::function<void(const Place&)>& visit) {
    const copy_data::CellBlock& cells = block.contents.cells;
    copy_data::ForEachBlockCell(cells.shape, [&](int32_t rung, int32_t side, int32_t column) {
        visit({block.area.firstRung + rung - 1, side, block.area.firstColumn + column - 1, cells.slot(column, side, rung)});
    });
}

void notice(const QString& text) { shell::AppMsgBox(text, MB_OK | MB_ICONASTERISK); }
void warning(const QString& text) { shell::AppMsgBox(text, MB_OK | MB_ICONEXCLAMATION); }

DisplayStructure fullSizeDisplay() {
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, kFullSizePane);
    return display;
}

int32_t diagramRungs() { return GETUBLADINDEX(1); }
int32_t diagramColumns() { return GETUBLADINDEX(3); }

std::string trimmedText(const char* text, size_t length) {
    // The text is a fixed-length field, so its length is passed in. An all-blank field finds
    // nothing, and npos + 1 wraps to 0, which erases it entirely.
    std::string value(text, length);
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

int32_t withStoredLineBits(int32_t code, int32_t storedCode) {
    // Only the two status bits come from the stored code; the rest of the caller's code is kept.
    const int32_t status = GETCONNECTINGLINESTATUS(storedCode, 0);
    SETCONNECTINGLINELONG(&code, status & 1, status & 2, 0, 0, 1);
    return code;
}

} // namespace editing::paste
