// Pasting a block's cells: symbols, lines, texts and crossovers made anew at
// the block's place, with its relations and sources; the block left highlighted.
#pragma once

#include "app/editing/paste_block.h"
#include "app/editing/paste_wire_ids.h"

#include <cstdint>
#include <map>
#include <vector>

namespace editing::paste {

class CellPaster {
public:
    explicit CellPaster(PasteBlock& block) : m_block(block), m_c(block.contents) {}

    // Pastes the cells and sets the block's area to the highlighted one.
    void paste();

    // The text boxes the old wire ids of cells that are no wires become.
    std::vector<WireIdBox>& wireIdBoxes() { return m_wireIds.boxes(); }

private:
    void placeCell(const Place& at);
    void finishCell(const Place& at);
    void pasteCrossovers();
    void highlightPasted();
    int32_t diagramSymbol(int32_t fileIndex);
    int32_t addSymbol(const LadSymbolShort& stored);
    void addSymbolDrawings(const LadSymbolShort& stored, int32_t firstRange, int32_t ranges);

    PasteBlock& m_block;
    const copy_data::CopyDataContents& m_c;
    std::vector<LadIndexCellShort> m_cells;
    OldWireIds m_wireIds;
    std::map<int32_t, int32_t> m_symbols;  // the file's symbol index: the diagram's
};

} // namespace editing::paste
