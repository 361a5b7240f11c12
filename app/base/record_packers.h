// Converters between an engine record's long form and the stored form the
// program keeps in its own files, which is byte for byte the engine's short
// form. Unpacking widens and cannot fail. Packing gives no record when a
// value does not fit its stored width (the run-time error Overflow, 6, for
// the calling operation to report): nothing is cut silently. Only texts
// longer than their stored length are cut on the right.
#pragma once

#include "app/base/symbol_library_format.h"
#include "tr10.h"

#include <cstdint>
#include <optional>

namespace shell {

std::optional<LadIndexCellShort> PackLadderCell(const LadIndexCell& cell);
LadIndexCell UnpackLadderCell(const LadIndexCellShort& stored);

std::optional<LadSymbolShort> PackSymbolRecord(const LadSymbol& symbol);
LadSymbol UnpackSymbolRecord(const LadSymbolShort& stored);

std::optional<SymbolDrawShort> PackDrawRecord(const SymbolDraw& draw);
SymbolDraw UnpackDrawRecord(const SymbolDrawShort& stored);

std::optional<DrawingObjectShort> PackDrawingObject(const DrawingObject& object);
DrawingObject UnpackDrawingObject(const DrawingObjectShort& stored);

std::optional<PowerPointShort> PackPowerPoint(const PowerPoint& point);
PowerPoint UnpackPowerPoint(const PowerPointShort& stored);

std::optional<XfmrShort> PackTransformer(const Xfmr& transformer);
Xfmr UnpackTransformer(const XfmrShort& stored);

std::optional<LadAssignmentShort> PackAssignment(const LadAssignment& assignment);
LadAssignment UnpackAssignment(const LadAssignmentShort& stored);

std::optional<CommonPointShort> PackCommonPoint(const CommonPoint& point);
CommonPoint UnpackCommonPoint(const CommonPointShort& stored);

std::optional<PanelButtonStructureShort> PackPanelButton(const PanelButtonStructure& button);
PanelButtonStructure UnpackPanelButton(const PanelButtonStructureShort& stored);

std::optional<FontOptionsShort> PackTextStyle(const FontOptions& style);
FontOptions UnpackTextStyle(const FontOptionsShort& stored);

std::optional<DisplayStructureShort> PackDisplayRecord(const DisplayStructure& display);
DisplayStructure UnpackDisplayRecord(const DisplayStructureShort& stored);

std::optional<SymbolSizeStructureShort> PackSymbolSize(const SymbolSizeStructure& sizes);
SymbolSizeStructure UnpackSymbolSize(const SymbolSizeStructureShort& stored);

// The engine's long form of a symbol's property block, bytes 100 to 215 of
// its LadSymbol record.
struct SymbolPropertyWords {
    char propertyText1[40];
    char propertyText2[40];
    int32_t costLow;
    int32_t costHigh;
    int32_t propertyWords[5];
    int32_t propertyValues[2];
};
static_assert(sizeof(SymbolPropertyWords) == 116, "SymbolPropertyWords is 116 bytes");

// A library symbol's properties as the engine's long property block: texts
// and cost copied, the options widened, the reserved values copied.
SymbolPropertyWords UnpackSymbolProperties(const LibrarySymbolProperties& properties);

// The handover's property record in the library's arrangement: texts copied,
// the cost's two halves joined into one exact 64-bit count of ten-thousandths.
LibrarySymbolProperties PackSymbolProperties(const SymbolProperties& properties);

// A stored drawing object of a symbol picture as a stored draw command: the
// kind and flags, its first eight points and its two colours; the sub-list,
// frame, status and the last two points are dropped.
SymbolDrawShort DrawingObjectToDrawRecord(const DrawingObjectShort& object);

#pragma pack(push, 1)
// The selection record of diagram copy-data files older than version 1.4.
struct OldHighlightArea {
    int16_t leading[3];
    uint8_t sides[2];
    int16_t extent[5];
    uint8_t paneFlags[2];
    uint8_t unused[2];
    SymbolSizeStructureShort rectangles[7];  // left, top, right, bottom each
    int16_t moveOffsets[2];
};
static_assert(sizeof(OldHighlightArea) == 82, "OldHighlightArea is 82 bytes");
#pragma pack(pop)

// The old record as the current HighlightArea: rectangles 0 and 1 the area,
// 3 and 4 the outlines, 6 both outline extensions; rectangles 2 and 5 are
// not used.
HighlightArea UnpackOldHighlightArea(const OldHighlightArea& old);

} // namespace shell
