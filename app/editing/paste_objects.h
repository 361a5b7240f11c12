// Pasting a block's drawing objects and multi-cell symbols: placed with the
// cells or alone, fonts by name, texts appended, groups numbered anew.
#pragma once

#include "app/editing/paste_block.h"
#include "app/editing/paste_wire_ids.h"

#include <cstdint>
#include <string>
#include <vector>

namespace editing::paste {

class ObjectPaster {
public:
    ObjectPaster(const PasteBlock& block, std::vector<WireIdBox>& wireIdBoxes)
        : m_block(block), m_c(block.contents), m_wireIdBoxes(wireIdBoxes) {}

    // Objects, the old wire ids' boxes and multi-cell symbols; the paste's
    // result with them.
    int32_t paste(int32_t result);

    bool objectLimitReached() const { return m_objectLimit; }

private:
    bool placeObjects();
    void placeWithoutCells();
    void shiftWithCells();
    int32_t addObjects(int32_t result);
    void store(DrawingObject& object, const GridReference& reference);
    bool prepare(DrawingObject& object, int32_t set, const std::vector<std::string>& texts);
    void prepareText(DrawingObject& object, int32_t set, const std::vector<std::string>& texts) const;
    int32_t fontOf(int32_t index) const;
    void showLegendNotices();
    void pasteMultiCellSymbols();

    const PasteBlock& m_block;
    const copy_data::CopyDataContents& m_c;
    std::vector<WireIdBox>& m_wireIdBoxes;
    std::vector<DrawingObjectShort> m_objects;
    std::vector<GridReference> m_references;
    int32_t m_added = 0, m_firstAdded = 0;
    bool m_objectLimit = false, m_pictureBoxes = false, m_pageCounts = false;
};

} // namespace editing::paste
