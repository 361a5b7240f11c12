// The tables of the engine data file besides the class table (test-spot
// offsets, the kept 16-bit table, symbol line codes) and the accessors of all
// of them. Indexes outside a table read 0 and write nothing.
#pragma once

#include "tr10/class_table.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tr10::model {

// Offsets indexed (pane 0..lastPane, side 0..lastSide, point 1..lastPoint),
// stored pane outermost and point innermost, as in the file.
struct TestSpotTable {
    int32_t lastPane = -1;
    int32_t lastSide = -1;
    int32_t lastPoint = 0;
    std::vector<TestSpotPair> pairs;
};

struct DataFileTables {
    TestSpotTable testSpots;
    std::vector<int16_t> keptValues;         // read and kept; nothing uses it
    std::vector<SymbolLineCode> lineCodes;   // index = line style
};

// Class n's record, or null outside the class table.
const ClassStructure* findClass(int32_t classNumber);

// One field of class n, or 0 outside the class table.
int32_t classField(int32_t classNumber, int32_t ClassStructure::*field);

std::optional<SymbolLineCode> symbolLineCode(int32_t lineStyle);
bool storeSymbolLineCode(int32_t lineStyle, const SymbolLineCode& lineCode);

std::optional<TestSpotPair> testSpotOffset(int32_t pane, int32_t side, int32_t point);

} // namespace tr10::model
