// Test support for the program's tests: the diagram as the program sees it
// through the engine's exports (every cell of the ladder index, the objects of
// the drawing layer and of the multi-cell symbols, the assignment ranges, the
// power sources, the modified flags), dumped
// as named tables for a comparison before and after.
#pragma once

#include "tests/support/table_dump.h"
#include "tr10.h"

#include <string>

namespace testing_support {

namespace exported_tables_detail {

template <class Record>
void appendBytes(std::string& bytes, const Record& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof(record));
}

inline std::string ladderCells() {
    std::string bytes;
    for (int32_t rung = 0; rung <= GETUBLADINDEX(1); ++rung) {
        for (int32_t side = 0; side <= GETUBLADINDEX(2); ++side) {
            for (int32_t column = 0; column <= GETUBLADINDEX(3); ++column) {
                LadIndexCell cell{};
                GETLADINDEX(rung, side, column, &cell);
                appendBytes(bytes, cell);
            }
        }
    }
    return bytes;
}

inline std::string drawingObjects(int32_t set) {
    std::string bytes;
    for (int32_t object = 1; object <= GETUBDRAWINGOBJECTS(set); ++object) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(set, object, &record);
        appendBytes(bytes, record);
    }
    return bytes;
}

template <class Record>
std::string records(int32_t upperBound, void (*get)(int32_t, Record*)) {
    std::string bytes;
    for (int32_t n = 1; n <= upperBound; ++n) {
        Record record{};
        get(n, &record);
        appendBytes(bytes, record);
    }
    return bytes;
}

} // namespace exported_tables_detail

inline DiagramTables exportedDiagramTables() {
    using namespace exported_tables_detail;
    return {
        {"ladder cells", ladderCells()},
        {"drawing objects", drawingObjects(0)},
        {"multi-cell objects", drawingObjects(1)},
        {"assignments", records(GETUBLADASSIGNMENT(), GETLADASSIGNMENTSTRUCTURE)},
        {"assignment ranges", records(GETUBLADASSIGNMENTPTRS(), GETLADASSIGNMENTPTRSSTRUCTURE)},
        {"power points", records(GETUBPOWERPOINT(), GETPOWERPOINTSTRUCTURE)},
        {"modified", std::to_string(ACCESSDIAGRAMMODIFIEDFLAG(2))},
        {"modified since the autosave", std::to_string(GETAUTOSAVEDIAGRAMMODIFIEDFLAG())},
    };
}

} // namespace testing_support
