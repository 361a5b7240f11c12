// The measures of the diagram that cutting it into pages needs, in pixels of
// pane 0 at zoom 1: from the engine in the program, chosen values in tests.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace output {

// Single values of the cell geometry.
struct CellMeasures {
    int32_t cellWidth = 0;    // X
    int32_t cellHeight = 0;   // Y
    int32_t overlap = 0;      // O
    int32_t upperHeight = 0;  // Eu: texts above a rung line's cell
    int32_t lowerHeight = 0;  // El: texts below it
    int32_t leftWidth = 0;    // Gl: texts left of a vertical cell
    int32_t rightWidth = 0;   // Gr: texts right of it
};

class PageGeometry {
public:
    virtual ~PageGeometry() = default;
    virtual CellMeasures measures() const = 0;
    // Width the diagram needs for that many columns, height for that many rungs.
    virtual int32_t totalWidth(int32_t columns) const = 0;
    virtual int32_t totalHeight(int32_t rungs) const = 0;
    // Whether any part of the cell meets the clip rectangle when the picture
    // is shifted by the offsets.
    virtual bool isCellVisible(int32_t rung, int32_t side, int32_t column, int32_t xOffset, int32_t yOffset,
                               const PaneRect& clip) const = 0;
};

// The engine's geometry of pane 0.
class EnginePageGeometry : public PageGeometry {
public:
    CellMeasures measures() const override;
    int32_t totalWidth(int32_t columns) const override;
    int32_t totalHeight(int32_t rungs) const override;
    bool isCellVisible(int32_t rung, int32_t side, int32_t column, int32_t xOffset, int32_t yOffset,
                       const PaneRect& clip) const override;
};

} // namespace output
