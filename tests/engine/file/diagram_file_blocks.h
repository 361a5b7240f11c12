// Test support: reads the bytes of a diagram file of the current format block
// by block, so tests can check where each block starts and what it holds.
#pragma once

#include "engine/file/diagram_file_layout.h"
#include "outside/sound/include/tr10se.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

using tr10::file::DiagramBlock;

// Tables hold records 1..n at indexes 0..n-1.
struct DiagramFileImage {
    tr10::file::DiagramFileHead head{};
    std::map<DiagramBlock, size_t> offsets;  // 0-based start of each block present
    size_t end = 0;                          // where the last block ends

    std::vector<PowerPointShort> powerPoints;
    std::vector<XfmrShort> transformers;
    std::vector<CellAddress> cellAddresses;
    std::vector<LadIndexCellShort> cells;
    std::vector<LadDrawPtrs> drawPtrs;
    std::vector<SymbolDrawShort> symbolDraws;
    std::vector<LadSymbolShort> symbols;
    std::vector<uint8_t> crossovers;
    std::vector<LadAssignmentShort> assignments;
    std::vector<LadAssignmentPtrs> assignmentPtrs;
    std::vector<CommonPointShort> commonPoints;
    std::vector<CommonPointPtrs> commonPointPtrs;
    std::vector<PanelButtonStructureShort> panelButtons;
    std::vector<std::string> descriptions;
    std::vector<DrawingObjectShort> drawingObjects;
    std::vector<GridReference> gridReferences;
    std::vector<std::string> drawingTexts;
    std::vector<std::string> fontNames;
    std::array<int16_t, 4> legendSizes{};
    std::vector<DrawingObjectShort> legendObjects;
    std::vector<std::string> legendTexts;
    std::vector<std::string> legendFontNames;
    std::optional<tr10::file::LegendBitmapTable> legendPictureTable;
    std::vector<MultiCellSymbol> multiCellSymbols;
    std::vector<DrawingObjectShort> multiCellObjects;
    std::vector<MultiCellSymbolObjectInfo> multiCellObjectInfo;
    std::vector<std::string> multiCellTexts;
    std::vector<LadSwitchGroup> switchGroups;
    std::vector<LadSwitchGroupPtrs> switchGroupPtrs;
    std::vector<SoundEffectChannel> soundChannels;
    LabelDocument labelDocument{};
    LabelDocumentFontInfo labelFont{};
    std::vector<WireNumberLabelCount> labelCounts;
    std::array<std::string, tr10::file::kEmbeddedDocuments> documents;  // main document, workbook, notes
    FontOptionsShort terminalIdStyle{};
    std::vector<std::string> terminalIds;
};

// The file's blocks, or nothing when the bytes end before the last block.
std::optional<DiagramFileImage> inspectDiagramFile(const std::string& bytes);

// The bytes of the file at that 1-based position and length.
std::string bytesAt(const std::string& file, int64_t oneBasedPosition, int64_t length);

} // namespace testing_support
