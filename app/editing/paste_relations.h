// The relations between a pasted block's cells: assignments, common points
// and switch groups, each made anew with the cells' new places.
#pragma once

#include "app/editing/paste_block.h"

#include <cstddef>
#include <set>
#include <vector>

namespace editing::paste {

class RelationPaster {
public:
    RelationPaster(const PasteBlock& block, const std::vector<LadIndexCellShort>& cells)
        : m_block(block), m_c(block.contents), m_cells(cells) {}

    void paste();

private:
    void pasteAssignments(const Place& at);
    void pasteCommonPoints(const Place& at);
    void pasteSwitchGroup(const Place& at);
    const LadSymbolShort* fileSymbol(const LadIndexCellShort& cell) const;
    int32_t classOf(const LadIndexCellShort& cell) const;
    void moveToBlock(int32_t& rung, int32_t& column) const;

    const PasteBlock& m_block;
    const copy_data::CopyDataContents& m_c;
    const std::vector<LadIndexCellShort>& m_cells;
    std::set<size_t> m_handled;  // cells already made a member of a common point or switch group
};

} // namespace editing::paste
