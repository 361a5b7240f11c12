// The cells of a pasted block: each cell's symbol found in the diagram or
// added with its drawings, its lines kept with their stored bits, its texts
// written anew; relations and sources between the cells and their texts.

#include "app/editing/paste_cells.h"

#include "app/base/highlight_geometry.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/version_one_upgrades.h"
#include "app/editing/edit_step.h"
#include "app/editing/paste_relations.h"
#include "app/editing/paste_sources.h"
#include "app/editing/symbol_placing.h"
#include "app/editing/text_edits.h"
#include "app/editing/wires.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace editing::paste {

using shell::Program;

namespace {

// The cell texts EditCellText stores.
constexpr int32_t kDescriptionText = 2;
constexpr int32_t kLeftTopTerminalText = 3;
constexpr int32_t kRightBottomTerminalText = 4;

QString fromEngine(const std::string& text) { return platform::text::fromCp1252(text); }

// The block's cells in the current form; older forms upgraded with the class
// of their symbol in the file and given their class's connecting lines.
std::vector<LadIndexCellShort> currentCells(const copy_data::CellBlock& block) {
    if (!block.cells.empty()) return block.cells;
    std::vector<LadIndexCellShort> cells(block.cellCount());
    for (size_t n = 0; n < cells.size(); ++n) {
        const int32_t symbol = block.cells10.empty() ? block.cells13[n].symbol : block.cells10[n].symbol;
        // Only positive values are indexes into the file's symbols; special cells such as wires
        // get class 0.
        const int32_t symbolClass = symbol > 0 ? block.symbols[static_cast<size_t>(symbol)].symbolClass : 0;
        cells[n] = block.cells10.empty() ? shell::UpgradeCellFromVersion13(block.cells13[n], symbolClass)
                                         : shell::UpgradeCellFromVersion10(block.cells10[n], symbolClass);
        SymbolLineCode lineCode{};
        GETSYMBOLLINECODESTRUCTURE(&lineCode, cells[n].lineCode);
        // The table runs through the columns first, then the sides, then the rungs, with an unused
        // slot 0 in every row. With 10 columns a row has 11 slots: n 0 to 10 is side 0, 11 to 21
        // side 1, and 22 starts side 0 of the next rung.
        const auto side = static_cast<int32_t>((n / static_cast<size_t>(block.shape.columns + 1)) % 2);
        ApplySymbolLineCode(cells[n], lineCode, side);
    }
    return cells;
}

// The stored cell as the diagram takes it: texts and relations are made
// anew afterwards, so no index of the file is left in it.
LadIndexCell withoutFileIndexes(LadIndexCellShort cell) {
    // Field by field: the packed cell's fields lie at odd offsets.
    const auto withoutIndex = [](int16_t text) { return text > 0 ? int16_t{0} : text; };
    cell.descriptionText = withoutIndex(cell.descriptionText);
    cell.leftTopTerminalIdText = withoutIndex(cell.leftTopTerminalIdText);
    cell.rightBottomTerminalIdText = withoutIndex(cell.rightBottomTerminalIdText);
    cell.assignmentPointer = 0;
    cell.secondAssignmentPointer = 0;
    // The highlight is set again by finishCell for every cell of the block.
    cell.highlight = 0;
    return shell::UnpackLadderCell(cell);
}

void renewShortBits(const Place& at) {
    LadIndexCell cell{};
    GETLADINDEX(at.rung, at.side, at.column, &cell);
    // The old bits are cleared in a copy and stored before the new ones are set, because the
    // setting calls work on the cell in the diagram.
    RESETSYMBOLLINESHORTBITSLONG(&cell);
    SETLADINDEX(at.rung, at.side, at.column, &cell);
    SETSYMBOLLINESHORTBITS(at.rung, at.side, at.column);
    SETADJOININGSYMBOLLINESHORTBITS(at.rung, at.side, at.column);
}

} // namespace

void CellPaster::paste() {
    m_cells = currentCells(m_c.cells);
    m_wireIds.takeFrom(m_block, m_cells);
    forEachPlace(m_block, [this](const Place& at) { placeCell(at); });
    // A pass of its own, since the bits of a cell and its neighbours can be settled only when the
    // whole block is in place.
    forEachPlace(m_block, renewShortBits);
    // Relations and sources come after the placing, because placeCell stores whole records with
    // cleared assignment pointers and would overwrite what was put there earlier.
    RelationPaster(m_block, m_cells).paste();
    pastePowerPoints(m_block);
    pasteTransformers(m_block);
    forEachPlace(m_block, [this](const Place& at) { finishCell(at); });
    pasteCrossovers();
    // This comes last, as it measures the cells finishCell has highlighted and replaces the
    // landing area that the steps before it read.
    highlightPasted();
}

void CellPaster::placeCell(const Place& at) {
    const LadIndexCellShort& cell = m_cells[at.slot];
    // Both line codes are read before the cell is changed, as placing a wire or symbol overwrites
    // them. At the end they go back with the connecting bits of the file's cell.
    const int32_t leftTop = GETLADINDEXLTLINE(at.rung, at.side, at.column);
    const int32_t rightBottom = GETLADINDEXRBLINE(at.rung, at.side, at.column);
    if (cell.symbolPointer == tr10::kCellWire) {
        SetCellLines(at.rung, at.side, at.column, 0, cell.wireStyles[kLeftTopStyle], cell.wireStyles[kRightBottomStyle]);
        SETLADINDEXLTWIREPTR(at.rung, at.side, at.column, cell.leftTopWireIdText);
        SETLADINDEXRBWIREPTR(at.rung, at.side, at.column, cell.rightBottomWireIdText);
    } else if (cell.symbolPointer > 0) {
        const int32_t symbol = diagramSymbol(cell.symbolPointer);
        PlaceSymbol(at.rung, at.side, at.column, symbol, 0);
        LadIndexCell placed = withoutFileIndexes(cell);
        // The record copied from the file still holds the file's symbol index, which means
        // something else in the diagram.
        placed.symbolPointer = symbol;
        SETLADINDEX(at.rung, at.side, at.column, &placed);
    } else if (cell.symbolPointer == tr10::kCellMultiCellSymbol) {
        const LadIndexCell placed = withoutFileIndexes(cell);
        SETLADINDEX(at.rung, at.side, at.column, &placed);
        // A cell of a multi-cell symbol keeps the line codes of its stored record, so the step at
        // the end is skipped.
        return;
    } else if (cell.symbolPointer != tr10::kCellEmpty) {
        // Any other special value leaves the diagram's cell untouched. An empty cell does go on,
        // so that its connecting bits are still taken over.
        return;
    }
    SETLADINDEXLTLINE(at.rung, at.side, at.column, withStoredLineBits(leftTop, cell.leftTopLine));
    SETLADINDEXRBLINE(at.rung, at.side, at.column, withStoredLineBits(rightBottom, cell.rightBottomLine));
}

// The diagram's symbol for the file's, added with its drawings when the
// diagram has none of that library and name.
int32_t CellPaster::diagramSymbol(int32_t fileIndex) {
    // Each file symbol is looked up or added once: if the first cell with file index 3 gets
    // diagram symbol 12, later cells with 3 get 12 from the map.
    if (const auto known = m_symbols.find(fileIndex); known != m_symbols.end()) return known->second;
    const LadSymbolShort& stored = m_c.cells.symbols[static_cast<size_t>(fileIndex)];
    const std::string library = trimmedText(stored.libraryName, sizeof(stored.libraryName));
    const std::string name = trimmedText(stored.name, sizeof(stored.name));
    int32_t symbol = ISSYMBOLLOADEDINLADSYMBOLARRAY(library.c_str(), name.c_str());
    if (symbol <= 0) symbol = addSymbol(stored);
    m_symbols[fileIndex] = symbol;
    return symbol;
}

int32_t CellPaster::addSymbol(const LadSymbolShort& stored) {
    // The bound can lie below 0, so it is raised to 0 and the first symbol gets index 1.
    const int32_t symbol = std::max(GETUBLADSYMBOL(), 0) + 1;
    SIZELADSYMBOLARRAY(symbol, 1);
    const int32_t ranges = 2 * GETCLASSMAXFRAMES(stored.symbolClass);
    // The new ranges follow the existing ones: a class with 2 frames needs 4 ranges, and behind 10
    // existing ones they take 11 to 14. The symbol's record keeps only the first.
    const int32_t firstRange = std::max(GETUBLADDRAWPTRS(), 0) + 1;
    addSymbolDrawings(stored, firstRange, ranges);
    LadSymbol record = shell::UnpackSymbolRecord(stored);
    record.drawPointer = ranges > 0 ? firstRange : 0;
    SETLADSYMBOLSTRUCTURE(symbol, &record);
    return symbol;
}

// The symbol's draw ranges from firstRange on, each with its drawings
// appended behind the diagram's last.
void CellPaster::addSymbolDrawings(const LadSymbolShort& stored, int32_t firstRange, int32_t ranges) {
    SIZELADDRAWPTRSARRAY(firstRange + ranges - 1, 1);
    for (int32_t k = 0; k < ranges; ++k) {
        const RangePair& range = m_c.cells.drawRanges[static_cast<size_t>(stored.drawPointer + k)];
        // A first of 0 with a last of -1 stands for a range without drawings; it is still stored,
        // so that the later ranges keep their positions.
        int32_t first = 0;
        int32_t last = -1;
        if (stored.drawPointer > 0 && range.first > 0 && range.last >= range.first) {
            // The bound is read anew for each range, since the range before it may have added
            // drawings. File drawings 7 to 9 behind 40 existing ones become 41 to 43, so number 8
            // goes to 42.
            first = std::max(GETUBLADDRAW(), 0) + 1;
            last = first + range.last - range.first;
            SIZELADDRAWARRAY(last, 1);
            for (int32_t n = range.first; n <= range.last; ++n) {
                const SymbolDraw draw = shell::UnpackDrawRecord(m_c.cells.draws[static_cast<size_t>(n)]);
                SETLADDRAWSTRUCTURE(first + n - range.first, &draw);
            }
        }
        SETLADDRAWPTRSSTART(firstRange + k, first);
        SETLADDRAWPTRSEND(firstRange + k, last);
    }
}

void CellPaster::finishCell(const Place& at) {
    // The highlight comes before the return below, so that cells of multi-cell symbols count in
    // the measured area too.
    SETLADINDEXHIGHLIGHT(at.rung, at.side, at.column, 1);
    const LadIndexCellShort& cell = m_cells[at.slot];
    if (cell.symbolPointer == tr10::kCellMultiCellSymbol) return;
    // The braces copy each index out of the packed record, so no reference to a packed field is
    // formed.
    const std::array<std::pair<int32_t, int16_t>, 3> texts{
        {{kDescriptionText, int16_t{cell.descriptionText}},
         {kLeftTopTerminalText, int16_t{cell.leftTopTerminalIdText}},
         {kRightBottomTerminalText, int16_t{cell.rightBottomTerminalIdText}}}};
    for (const auto& [kind, index] : texts) {
        if (index > 0) EditCellText(at.rung, at.side, at.column, kind, fromEngine(m_c.cells.cellTexts[static_cast<size_t>(index)]));
    }
    // An old wire id goes into the description as well, so it is written after the cell's own
    // texts.
    if (const std::optional<std::string> wireId = m_wireIds.descriptionFor(at.slot)) {
        EditCellText(at.rung, at.side, at.column, kDescriptionText, fromEngine(*wireId));
    }
}

void CellPaster::pasteCrossovers() {
    const copy_data::BlockShape& s = m_c.cells.shape;
    const int32_t most = GETXOVERMAXSELECTIONS();
    // A block that begins on side 1 has no crossover row at its first rung, so it starts with the
    // second. A block one rung high has none at all.
    for (int32_t i = s.firstSide == 0 ? 1 : 2; i <= s.rungs - 1; ++i) {
        for (int32_t j = 1; j <= s.side1CellsPerRow - 1; ++j) {
            // Rows are columns + 1 wide here too: with 5 columns, row 2 and column 3 is entry 3 +
            // 6 * 2 = 15. A style above the highest the diagram offers becomes that highest one.
            const int32_t style = m_c.cells.crossovers[static_cast<size_t>(j + (s.columns + 1) * i)];
            SETLADXOVER(m_block.area.firstRung + i - 1, m_block.area.firstColumn + j - 1, std::min(style, most));
        }
    }
}

void CellPaster::highlightPasted() {
    // This is a reference to the block's own area, so later steps that use the block see the
    // measured area. The stored position and the shifts stay as placeBlock set them.
    HighlightArea& area = m_block.area;
    area = {};
    GETHIGHLIGHTEDAREASIZE(0, &area);
    for (const int32_t pane : {0, 1}) shell::CalcHighlightAreaGeometry(pane, area, 1, 1);
    area.set = 1;
    Program().CurrentHighlightArea = area;
    RefreshRungUsage(0, 0);
}

} // namespace editing::paste
