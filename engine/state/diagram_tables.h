// The diagram's smaller tables and settings as data: the engine data file's
// tables, engine-wide settings, the label sheet, panel buttons, power
// sources and the relation tables.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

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

// Every value is 0 at start and kept as the program gives it.
struct EngineSettings {
    DiagramSize diagramSize{};
    int32_t gridLayerShown = 0;
    int32_t drawingLayerShown = 0;
    int32_t gridLayerLocked = 0;
    int32_t drawingLayerLocked = 0;
    int32_t diagramModified = 0;
    int32_t modifiedSinceAutosave = 0;
    int32_t rungNumberFontSize = 0;  // points
    int32_t rungNumberJustification = 0;
    int32_t lastPaneUsed = 0;
    int32_t splitType = 0;  // 0 one pane; any other value shows and draws the second pane too
};

struct LabelSheet {
    LabelDocument document{};
    LabelDocumentFontInfo font{};
};

using LabelCounts = std::vector<WireNumberLabelCount>;

constexpr int32_t kPanelButtons = 20;
// A button's action slots 1..10 (slot 0 unused).
constexpr int32_t kFirstActionSlot = 1;
constexpr int32_t kLastActionSlot = 10;

struct PanelButtonTable {
    std::vector<PanelButtonStructureShort> buttons = std::vector<PanelButtonStructureShort>(kPanelButtons);
};

// Both tables exist only once the program sizes them for a diagram.
struct PowerSourceTables {
    std::vector<PowerPoint> powerPoints;
    std::vector<XfmrShort> transformers;
};

// Every table starts as 0..0; record 0 holds no record.
struct RelationTables {
    std::vector<SymbolDrawShort> draws = std::vector<SymbolDrawShort>(1);
    std::vector<LadDrawPtrs> drawPtrs = std::vector<LadDrawPtrs>(1);
    std::vector<CommonPointShort> commonPoints = std::vector<CommonPointShort>(1);
    std::vector<CommonPointPtrs> commonPointPtrs = std::vector<CommonPointPtrs>(1);
    std::vector<LadSwitchGroup> switchGroups = std::vector<LadSwitchGroup>(1);
    std::vector<LadSwitchGroupPtrs> switchGroupPtrs = std::vector<LadSwitchGroupPtrs>(1);
    std::vector<LadAssignmentShort> assignments = std::vector<LadAssignmentShort>(1);
    std::vector<LadAssignmentPtrs> assignmentPtrs = std::vector<LadAssignmentPtrs>(1);
};

} // namespace tr10::state
