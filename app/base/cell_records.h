// What the program knows about one grid cell for its menus: the cell under
// the mouse and what the menus and the symbol menu icon read of a cell.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace shell {

// The cell under the mouse: rung and column 0 when none; side 1 the cell on
// the rung line, 0 the cell between rungs; the hot-area code; pane 0 or 1,
// -1 when the mouse is over no cell.
struct HoverCell {
    int32_t rung = 0;
    int32_t column = 0;
    int32_t side = 0;
    int32_t hotArea = 0;
    int32_t pane = 0;
};

// A symbol's property block in its long form: two texts, the part cost, five options (2 = maintained).
struct SymbolPropertiesLong {
    QString text1;
    QString text2;
    int64_t cost = 0;
    std::array<int32_t, 5> options{};
    std::array<int32_t, 2> reserved{};
};

// What the menus know about one cell. The names, draw pointer, flow-map
// value, class, class type and properties are the cell's symbol's, filled
// only for a symbol number above 0; the rest are the cell's own. Symbol
// number: 0 empty, -1 wire cell, -2/-3 transformer end cells, -4
// multi-cell-symbol cell, 1 power point, 2..6 transformer middle cell, above
// 6 a library symbol. Text indexes are -1 where the cell has no such box.
struct CellInfo {
    QString libraryName;
    QString symbolName;
    int32_t symbolNumber = 0;
    int32_t drawPointer = 0;
    int32_t leftTopLine = 0;
    int32_t rightBottomLine = 0;
    int32_t lineStyleBits = 0;
    int32_t leftTopWireId = 0;
    int32_t rightBottomWireId = 0;
    int32_t leftTopTerminalId = 0;
    int32_t rightBottomTerminalId = 0;
    int32_t description = 0;
    int32_t assignmentPointer = 0;
    int32_t switchGroup = 0;
    int32_t enabled = 0;
    int32_t rotated = 0;
    int32_t runTimeStatus = 0;
    int32_t defect = 0;
    int32_t frame = 0;
    int32_t reservedCellByte = 0;
    int32_t flowMapValue = 0;
    int32_t symbolClass = 0;
    int32_t classType = 0;
    int16_t bitProperties = 0;
    float property1 = 0;
    float property2 = 0;
    SymbolPropertiesLong properties;
    int32_t wireLabelLock = 0;
};

} // namespace shell
