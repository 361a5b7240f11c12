// The record forms of the oldest diagram files and of copy-data files before
// version 1.4, with the conversions that need nothing of the engine.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <string>

namespace shell {

#pragma pack(push, 1)
// The cell of version-1 diagrams and of version-1.0 copy data (33 bytes).
struct CellVersion10 {
    int16_t symbol;
    uint8_t leftTopLine;
    uint8_t rightBottomLine;
    uint8_t unused;
    int16_t wireIds[2];
    int16_t terminalIds[2];
    int16_t description;
    int16_t assignment;
    uint8_t enabled;
    uint8_t rotation;  // 255 means rotated
    int16_t runTimeStatus;
    uint8_t faultCode;
    uint8_t frame;
    uint8_t highlight;
    uint8_t mapValue;
    float property1;
    float property2;
};
static_assert(sizeof(CellVersion10) == 33, "the version-1.0 cell is 33 bytes");

// The cell of copy-data files 1.1 to 1.3 (42 bytes).
struct CellVersion13 {
    int16_t symbol;
    uint8_t leftTopLine;
    uint8_t rightBottomLine;
    uint8_t unused1[8];
    int16_t wireIds[2];
    int16_t terminalIds[2];
    int16_t description;
    int16_t assignment;
    uint8_t enabled;
    uint8_t rotation;
    int16_t runTimeStatus;
    uint8_t faultCode;
    uint8_t frame;
    uint8_t highlight;
    int16_t unused2;
    uint8_t mapValue;
    float property1;
    float property2;
};
static_assert(sizeof(CellVersion13) == 42, "the version-1.3 cell is 42 bytes");

// The transformer of version-1 diagrams and version-1.0 copy data: its middle cell.
struct TransformerVersion10 {
    int16_t rung;
    uint8_t side;
    int16_t column;
    uint8_t type;
    uint8_t rotated;
    uint8_t enabled;
    uint8_t firstSecondary;
};
static_assert(sizeof(TransformerVersion10) == 9, "the old transformer is 9 bytes");

// The fixed fields of an old panel button before and after its label.
struct PanelButtonVersion101Slots {
    int16_t rungs[11];
    uint8_t sides[11];
    int16_t columns[11];
    uint8_t classTypes[11];
    uint8_t actionCodes[11];
};
struct PanelButtonVersion101Tail {
    int16_t values[7];
    uint8_t value8;
    uint8_t actionCount;
};
#pragma pack(pop)

// An old panel button as read: its label was stored with its own length.
struct PanelButtonVersion101 {
    PanelButtonVersion101Slots fields{};
    std::string label;
    PanelButtonVersion101Tail tail{};
};

// The old transformer as the stored Xfmr: single primary winding, blank labels.
XfmrShort ConvertLegacyTransformer(const TransformerVersion10& old);

// The old panel button as the stored record: the label cut or padded with
// blanks to 60 characters, every other field in the same order.
PanelButtonStructureShort UpgradePanelButtonFromVersion101(const PanelButtonVersion101& old);

// The 1-based record number of (rung, side, column) among the cells of a
// version-1 diagram of the given columns: rung by rung, column by column,
// side 0 before side 1.
int64_t LegacyCellIndex(int32_t rung, int32_t side, int32_t column, int32_t columns);

}  // namespace shell
