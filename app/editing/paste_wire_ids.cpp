// Old wire ids of a pasted block: the diagram's wire-id texts they name are
// read before the ids are cleared, and become descriptions or text boxes.

#include "app/editing/paste_wire_ids.h"

#include "app/base/cell_sides.h"
#include "app/base/fonts.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"

#include <algorithm>

namespace editing::paste {

namespace {

// The text boxes old wire ids become.
constexpr int32_t kWireIdPoints = 6;
constexpr int32_t kWireIdPadding = 8;
constexpr int32_t kFormatBit1 = 1 << 1;
constexpr int32_t kFormatBit3 = 1 << 3;

std::string wireIdText(int32_t index) {
    if (index < 1 || index > GETUBWIREIDTEXT()) return {};
    std::string text(static_cast<size_t>(std::max(GETWIREIDTEXTLENGTH(index), 0)), ' ');
    GETWIREIDTEXT(index, text.data());
    return text;
}

// The extent of the text in the wire-id boxes' font, on a device context of its own.
platform::gdi::Size wireIdExtent(const std::string& text) {
    namespace gdi = platform::gdi;
    const platform::Handle context = gdi::createCompatibleDC(0);
    const platform::Handle font = gdi::createFont(shell::TextStyleFont(kWireIdFont, kWireIdPoints, 0));
    const platform::Handle previous = gdi::selectObject(context, font);
    gdi::Size extent{};
    gdi::getTextExtentPoint32(context, text, &extent);
    gdi::selectObject(context, previous);
    gdi::deleteObject(font);
    gdi::deleteDC(context);
    return extent;
}

// Arial 6 beside the cell's symbol box of the 100 % geometry: left or right
// of a rung cell, above or below a side cell.
WireIdBox wireIdBox(const Place& at, bool leftTop, const std::string& text, int32_t widest) {
    const DisplayStructure display = fullSizeDisplay();
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, kFullSizePane);
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, at.rung, at.side, at.column, &box, 0, 0);
    const int32_t w = std::min(wireIdExtent(text).width + kWireIdPadding, widest);
    const int32_t h = wireIdExtent("^_").height;
    const int32_t middle = (box.top + box.bottom) / 2;
    const int32_t besideColumn = box.right - (box.right - box.left) / 2 + 2;
    WireIdBox made;
    made.text = text;
    DrawingObject& o = made.object;
    int32_t* v = o.values;
    if (at.side == 1) {
        v[0] = leftTop ? box.left - w - 2 : box.right + 1;
        v[2] = leftTop ? v[0] + w - 1 : v[0] + w + 2;
        v[1] = middle - h - 2;
        v[3] = v[1] + h - 1;
        v[tr10::kValueTextStyle] = leftTop ? kFormatBit1 | kFormatBit3 : kFormatBit3;
    } else {
        v[0] = besideColumn;
        v[2] = v[0] + w - 1;
        v[1] = leftTop ? box.top - h - 2 : box.bottom + h + 1;
        v[3] = leftTop ? v[1] + h - 1 : v[1] + h + 2;
        v[tr10::kValueTextStyle] = leftTop ? kFormatBit3 : 0;
    }
    o.kind = tr10::kObjectTextBox;
    v[tr10::kValueFontSize] = kWireIdPoints;
    v[tr10::kValueLineStyle] = h;
    o.color1 = 0;
    o.optionBits = kAnchoredBit;
    o.status = kSelected;
    for (size_t point = 0; point < 2; ++point) {
        int32_t rung = at.rung, side = shell::kRungSide, column = at.column, x = 0, y = 0;
        GETSYMBOLGRIDREFERENCEFROMPOINT(1, kFullSizePane, v[2 * point], v[2 * point + 1], 0, 0, &rung, &side, &column, &x, &y);
        made.reference.rungs[point] = at.rung;
        made.reference.sides[point] = shell::kRungSide;
        made.reference.columns[point] = at.column;
        made.reference.xOffsets[point] = x;
        made.reference.yOffsets[point] = y;
    }
    return made;
}

} // namespace

void OldWireIds::takeFrom(const PasteBlock& block, std::vector<LadIndexCellShort>& cells) {
    takeWireCellIds(cells);
    takeBoxIds(block, cells);
}

std::optional<std::string> OldWireIds::descriptionFor(size_t slot) const {
    const auto found = m_descriptions.find(slot);
    if (found == m_descriptions.end()) return std::nullopt;
    return wireIdText(found->second);
}

// A wire cell's description -1 becomes 0; its old id, where it has no
// description, becomes one.
void OldWireIds::takeWireCellIds(std::vector<LadIndexCellShort>& cells) {
    for (size_t slot = 0; slot < cells.size(); ++slot) {
        LadIndexCellShort& cell = cells[slot];
        if (cell.symbolPointer != tr10::kCellWire) continue;
        if (cell.descriptionText == -1) cell.descriptionText = 0;
        const int16_t id = cell.leftTopWireIdText >= 1 ? cell.leftTopWireIdText : cell.rightBottomWireIdText;
        if (cell.descriptionText == 0 && id >= 1) m_descriptions[slot] = id;
        cell.leftTopWireIdText = 0;
        cell.rightBottomWireIdText = 0;
    }
}

void OldWireIds::takeBoxIds(const PasteBlock& block, std::vector<LadIndexCellShort>& cells) {
    const int32_t widest = block.contents.fixed.horizontalLineLength;
    forEachPlace(block, [&](const Place& at) {
        LadIndexCellShort& cell = cells[at.slot];
        if (cell.symbolPointer == tr10::kCellMultiCellSymbol) return;
        // Read by value: the packed cell's fields lie at odd offsets.
        const int16_t ids[] = {cell.leftTopWireIdText, cell.rightBottomWireIdText};
        for (size_t end = 0; end < 2; ++end) {
            const std::string text = wireIdText(ids[end]);
            if (!text.empty()) m_boxes.push_back(wireIdBox(at, end == 0, text, widest));
        }
        cell.leftTopWireIdText = 0;
        cell.rightBottomWireIdText = 0;
    });
}

} // namespace editing::paste
