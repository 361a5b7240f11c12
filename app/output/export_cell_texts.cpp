// The three cell-text passes of the grid layer (descriptions, wire numbers,
// terminal ids): one routine, each pass a row of data.

#include "app/output/diagram_export.h"

#include "app/base/engine_text.h"
#include "app/output/export_text_setup.h"

#include <array>
#include <span>
#include <utility>

namespace output {

namespace export_cell_texts {

struct CellAt {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// What one pass works with, set up once.
struct PassState {
    ExportBuild& build;
    const FontOptions& style;
    const ExportPassFont& font;
    int32_t colour = 0;
    int32_t layoutType = 0;
    // In text layouts other than 0 and 1 a description box keeps the top and
    // bottom of the box before it.
    PaneRect descriptionBox{};
    std::pair<int32_t, int32_t> hiddenSize{-1, -1};
};

PaneRect descriptionBox(PassState& pass, const CellAt& cell, const PaneRect& symbolBox) {
    GETDESCBOXXY(pass.layoutType, &pass.build.pane.sizes, cell.rung, cell.side, cell.column, &symbolBox,
                 &pass.descriptionBox);
    return pass.descriptionBox;
}

PaneRect leftTopIdBox(PassState& pass, const CellAt& cell, const PaneRect& symbolBox) {
    PaneRect box{};
    GETLTBOXIDXYFROMSYMXY(&pass.style, cell.side, &symbolBox, &box);
    return box;
}

PaneRect rightBottomIdBox(PassState& pass, const CellAt& cell, const PaneRect& symbolBox) {
    PaneRect box{};
    GETRBBOXIDXYFROMSYMXY(&pass.style, cell.side, &symbolBox, &box);
    return box;
}

// One text of a cell: where its index and text come from, its box, the
// hidden box's size and the written box from that box, and its alignment.
struct CellText {
    int32_t (*index)(int32_t rung, int32_t side, int32_t column);
    shell::EngineTextLength length;
    shell::EngineTextRead read;
    PaneRect (*box)(PassState& pass, const CellAt& cell, const PaneRect& symbolBox);
    // The hidden box is (right - left + width) by (bottom - top + height).
    std::pair<int32_t, int32_t> hiddenGrowth;
    // The written box is 1 inside on the left, top and right; its bottom moves by side.
    std::array<int32_t, 2> bottomMove;
    // Only a box over 1 by 1 gets its text.
    bool needsRoom;
    // The screen writes terminal ids on one line however narrow their box:
    // the hidden box is then wide enough for any id.
    bool oneLine;
    std::array<int32_t, 2> horizontal; // by side: 0 left, 1 centre, 2 right
};

constexpr CellText kDescriptionText{GETLADINDEXDESCRIPTIONPTR, GETDESCRIPTIONTEXTLENGTH, GETDESCRIPTIONTEXT,
                                    descriptionBox, {0, 0}, {-1, 1}, false, false,
                                    {0, 1}};
constexpr std::array<CellText, 2> kTerminalIdTexts{{
    {GETLADINDEXLTTERMINALPTR, GETTERMINALIDTEXTLENGTH, GETTERMINALIDTEXT, leftTopIdBox, {-1, 1}, {-1, -1}, true, true,
     {2, 2}},
    {GETLADINDEXRBTERMINALPTR, GETTERMINALIDTEXTLENGTH, GETTERMINALIDTEXT, rightBottomIdBox, {-1, 1}, {-1, -1}, true,
     true, {2, 0}},
}};

bool isDescribedSymbol(int32_t symbol, int32_t description) {
    return symbol != tr10::kCellEmpty && symbol != tr10::kCellWire && symbol != tr10::kCellMultiCellSymbol &&
           description != -1;
}

bool isNumberedWire(int32_t symbol, int32_t description) { return symbol == tr10::kCellWire && description != -1; }

bool hasTerminals(int32_t symbol, int32_t) {
    return symbol != tr10::kCellEmpty && symbol != tr10::kCellMultiCellSymbol;
}

// A pass: its style record, the cells it takes (by symbol pointer and
// description index), their texts, and the vertical alignment and code.
struct CellTextPass {
    void (*style)(FontOptions* style);
    bool (*takes)(int32_t symbol, int32_t description);
    std::span<const CellText> texts;
    int32_t vertical; // 0 top, 2 bottom
    int32_t verticalCode;
};

const CellTextPass kDescriptionPass{GETDLLDESCRIPTIONZOOM100STRUCTURE, isDescribedSymbol,
                                    std::span<const CellText>(&kDescriptionText, 1), 2, 8};
const CellTextPass kWireNumberPass{GETDLLWIREIDZOOM100STRUCTURE, isNumberedWire,
                                   std::span<const CellText>(&kDescriptionText, 1), 2, 8};
const CellTextPass kTerminalIdPass{GETDLLTERMINALIDZOOM100STRUCTURE, hasTerminals, kTerminalIdTexts, 0, 0};

// Wider than any terminal id's text.
constexpr int32_t kOneLineWidth = 2000;

void sizeHiddenBox(PassState& pass, const CellText& text, const PaneRect& box) {
    const int32_t width = text.oneLine ? kOneLineWidth : box.right - box.left + text.hiddenGrowth.first;
    const std::pair<int32_t, int32_t> size{width,
                                           box.bottom - box.top + text.hiddenGrowth.second};
    if (size == pass.hiddenSize) return;
    pass.build.textBox.resize(size.first, size.second);
    pass.hiddenSize = size;
}

void exportCellText(PassState& pass, const CellTextPass& kind, const CellText& text, const CellAt& cell,
                    const PaneRect& symbolBox) {
    const PaneRect box = text.box(pass, cell, symbolBox);
    if (text.needsRoom && (box.right <= box.left || box.bottom <= box.top)) return;
    sizeHiddenBox(pass, text, box);
    const int32_t index = text.index(cell.rung, cell.side, cell.column);
    if (index <= 0) return;
    const QString written = shell::EngineText(text.length, text.read, index);
    pass.build.textBox.setText(written);
    const auto side = static_cast<size_t>(cell.side == 1 ? 1 : 0);
    AddExportTextLines(pass.build, written, pass.font.metrics, pass.font.widthFactor, box.left + 1, box.top + 1,
                       box.right - 1, box.bottom + text.bottomMove[side], kExportGridLayer.toString(),
                       pass.font.style, text.horizontal[side], kind.vertical, pass.colour, 0, kind.verticalCode);
}

void exportCellTexts(PassState& pass, const CellTextPass& kind, const CellAt& cell) {
    const int32_t symbol = GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column);
    if (!kind.takes(symbol, GETLADINDEXDESCRIPTIONPTR(cell.rung, cell.side, cell.column))) return;
    const PaneRect symbolBox = pass.build.pane.symbolBox(cell.rung, cell.side, cell.column);
    for (const CellText& text : kind.texts) exportCellText(pass, kind, text, cell, symbolBox);
}

// Side 0, then side 1, each rung and column of the range.
void runCellTextPass(ExportBuild& build, const CellTextPass& kind, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                     int32_t columnTo) {
    FontOptions style{};
    kind.style(&style);
    const ExportPassFont font(build, shell::EngineText(GETFONTNAMELENGTH, GETFONTNAME, style.font), style.size,
                              style.style);
    PassState pass{build, style, font, ExportTextColour(style.color), ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0)};
    for (int32_t side = 0; side <= 1; ++side) {
        for (int32_t rung = rungFrom; rung <= rungTo; ++rung) {
            for (int32_t column = columnFrom; column <= columnTo; ++column) {
                exportCellTexts(pass, kind, {rung, side, column});
            }
        }
    }
}

} // namespace export_cell_texts

void DisplayDrawDescriptionTextProcedure(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                                         int32_t columnTo) {
    export_cell_texts::runCellTextPass(build, export_cell_texts::kDescriptionPass, rungFrom, rungTo, columnFrom,
                                       columnTo);
}

void DisplayDrawWireNumberTextProcedure(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                                        int32_t columnTo) {
    export_cell_texts::runCellTextPass(build, export_cell_texts::kWireNumberPass, rungFrom, rungTo, columnFrom,
                                       columnTo);
}

void DisplayDrawTerminalIDText(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                               int32_t columnTo) {
    export_cell_texts::runCellTextPass(build, export_cell_texts::kTerminalIdPass, rungFrom, rungTo, columnFrom,
                                       columnTo);
}

} // namespace output
