// Test support: writes diagram files of the older formats 1.03 to 1.07, and
// bare headers of other file kinds and versions, so that the reader can be
// tested on files no current writer makes. The layouts are written out here
// on their own, block by block, rather than taken from the engine.
#pragma once

#include "outside/sound/include/tr10se.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct LegacyCell {
    int16_t rung;
    uint8_t side;
    int16_t column;
    LadIndexCellShort cell;  // written in the 42-byte form before 1.05
};

// Tables hold records 1..n at indexes 0..n-1; each count is its table's size.
struct LegacyDiagram {
    float version = 1.07f;
    DiagramSize size{2, 3};
    FontOptionsShort descriptionStyle{};
    FontOptionsShort wireIdStyle{};
    FontOptionsShort thirdStyle{};
    std::array<DisplayStructureShort, 3> displays{};
    std::array<SymbolSizeStructureShort, 3> symbolSizes{};
    int16_t textLayoutType = 0;
    int16_t terminalIdStyleFlag = 0;

    std::vector<PowerPointShort> powerPoints;
    std::vector<XfmrShort> transformers;
    std::vector<LegacyCell> cells;
    std::vector<RangePair> drawPtrs;
    std::vector<SymbolDrawShort> draws;
    std::vector<LadSymbolShort> symbols;
    std::vector<LadAssignmentShort> assignments;
    std::vector<RangePair> assignmentPtrs;
    std::vector<CommonPointShort> commonPoints;
    std::vector<RangePair> commonPointPtrs;
    std::vector<std::string> descriptions;
    std::vector<std::string> oldWireIds;
    std::vector<std::string> terminalIds;
    std::vector<DrawingObjectShort> drawingObjects;  // from 1.05 each followed by a zero grid reference
    std::vector<std::string> drawingTexts;
    std::vector<std::string> fontNames;
    std::array<int16_t, 4> legendSizes{};
    std::vector<DrawingObjectShort> legendObjects;
    std::vector<std::string> legendTexts;
    std::vector<std::string> legendFontNames;
    std::array<std::optional<std::string>, 9> legendPictures;  // slots 1..9
    std::vector<MultiCellSymbol> multiCellSymbols;          // from 1.04
    std::vector<DrawingObjectShort> multiCellObjects;       // from 1.04, one placement each
    std::vector<MultiCellSymbolObjectInfo> multiCellObjectInfo;
    std::vector<std::string> multiCellTexts;
    std::vector<LadSwitchGroup> switchGroups;  // from 1.05
    std::vector<RangePair> switchGroupPtrs;
    std::array<SoundEffectChannel, 20> soundChannels{};  // from 1.06
};

// The file's bytes; blockStarts, when given, receives where each block (and
// each table within a block) starts.
std::string legacyDiagramBytes(const LegacyDiagram& diagram, std::vector<size_t>* blockStarts = nullptr);

// A cell holding the symbol pointer, enabled, with both connecting lines.
LadIndexCellShort usedCell(int16_t symbolPointer);

// An empty diagram of 2 rungs and 3 columns with symbols 1 to 7 (7 a coil,
// class type 9), the font "Arial", a wire-id style and a third style, and the
// same 100 % geometry in every pane entry.
LegacyDiagram smallLegacyDiagram(float version);

// The small diagram with each kind of reference the format has in it once,
// pointing where it should: cell texts, assignments, common points, switch
// groups, drawings, power points, a transformer, a drawing-layer text box, a
// legend picture and a multi-cell symbol.
LegacyDiagram referencingLegacyDiagram(float version);

// The 133-byte header of the system's files with that kind, version and
// check value.
std::string fileKindHeaderBytes(int16_t kind, float version, float checkValue = 12345.54321f);

} // namespace testing_support
