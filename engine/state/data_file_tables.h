// The engine data file's tables in the engine state: the symbol classes, the
// test-spot offsets, the line codes and the values kept as read.
#pragma once

#include "tr10/records.h"

#include <cstdint>
#include <vector>

namespace tr10::state {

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

std::vector<ClassStructure>& classTable();
DataFileTables& dataFile();

} // namespace tr10::state
