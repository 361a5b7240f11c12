// The diagram's string tables and its drawing-layer and legend objects.
// Every table starts as 0..0.
#pragma once

#include "engine/state/table_access.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tr10::state {

// Text lengths are 16-bit in the diagram file: a longer text could be
// written but never read back, so setters refuse it.
constexpr size_t kMaxTextLength = 32767;

using Texts = std::vector<std::string>;
using DrawingObjects = std::vector<DrawingObjectShort>;

// The diagram's own string tables; the multi-cell symbols' text-box texts
// are EngineState::multiCellDrawingTexts.
struct StringTables {
    Texts descriptions = Texts(1);
    Texts wireIds = Texts(1);
    Texts terminalIds = Texts(1);
    Texts legendTexts = Texts(1);
    Texts fontNames = Texts(1);
    Texts legendFontNames = Texts(1);
    Texts drawingLayerTexts = Texts(1);
};

// Drawing-object set 0 and its anchoring, always of the same upper bound.
struct DrawingLayer {
    DrawingObjects objects = DrawingObjects(1);
    std::vector<GridReference> gridReferences = std::vector<GridReference>(1);
};

struct LegendTables {
    DrawingObjects objects = DrawingObjects(1);
    std::array<int32_t, 4> sizes{};  // types 1..4
};

// Drawing-object arrays of the program, lent to the engine by the address of
// their element 0 and known to it by id. Only the latest few are kept; an id
// is never given twice, so a forgotten id resolves to nothing.
struct BorrowedObjectTables {
    struct Loan {
        int32_t id;
        DrawingObjectShort* first;
    };
    std::deque<Loan> loans;
    int32_t nextId = 0;
};

struct TextObjectTables {
    StringTables texts;
    DrawingLayer drawingLayer;
    LegendTables legend;
    BorrowedObjectTables borrowed;
};

TextObjectTables& textObjects();

} // namespace tr10::state
