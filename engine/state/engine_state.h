// The one engine state: every table and setting of the diagram in memory.
// Tables are vectors whose index 0 exists but holds no record.
#pragma once

#include "engine/state/diagram_tables.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/geometry_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/protection.h"
#include "engine/state/render_state.h"
#include "engine/state/rung_usage.h"
#include "engine/state/simulation_state.h"
#include "engine/state/text_object_tables.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tr10::state {

// Width and height of a pane's snap-grid bitmap.
struct SnapGridSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Values fixed when the engine starts; they never change afterwards.
struct FixedValues {
    std::string infoCaption;
    std::string errorCaption;
    float checkValue = 0.0f;
    FileKindHeader diagramFileHeader{};
    // Longest single segment used to outline boxes, and the largest extent of
    // a shape being drawn with the mouse.
    int32_t maxSegmentLength = 0;
};

// Geometry, buffers and styles of the two panes and the 100 % reference.
struct PaneTables {
    std::vector<int32_t> origins;              // 0..2
    std::vector<float> zooms;                  // 0..2; entry 2 is 1.0
    std::vector<PictureBoxInfo> pictureBoxes;  // 0..2
    std::vector<BitmapObject> backBuffers;     // 0..1
    std::vector<DisplayStructure> displays;    // 0..2
    std::vector<SymbolSizeStructure> symbolSizes;  // 0..2
    std::vector<FontOptions> descriptionStyles;    // 0..1
    std::vector<FontOptions> wireIdStyles;         // 0..1
    std::vector<FontOptions> terminalIdStyles;     // 0..1
    std::vector<int16_t> verticalScrolls;          // 0..1
    std::vector<int16_t> horizontalScrolls;        // 0..1
    std::vector<DisplayStartStop> visibleRanges;   // 0..1
    std::vector<SnapGridSize> snapGridSizes;       // 0..1
    std::vector<BitmapObject> snapGridDots;        // 0..1
    std::vector<BitmapObject> snapGridMasks;       // 0..1
    std::vector<int32_t> formatTextWindows;        // 0..1
    FontOptions descriptionStyle100{};
    FontOptions wireIdStyle100{};
    FontOptions terminalIdStyle100{};
};

struct ColourTables {
    std::vector<SchemeInfo> schemes;       // 0 screen, 1 print
    std::vector<int32_t> standardColours;  // the 16 standard colours 0..15
    std::vector<HighlightGroup> highlightGroups;  // 0..2
};

// One entry of the list of what highlighted blocks hold: a kind and an
// identifier (a class type and class, a pointer, an object kind, ...).
struct BlockContentsEntry {
    int32_t kind = 0;
    int32_t identifier = 0;
    bool operator==(const BlockContentsEntry&) const = default;
};

struct EngineState {
    FixedValues fixed;
    std::string baseFolder;
    std::string tempFolder;

    PaneTables panes;
    ColourTables colours;
    XoverStructureShort crossover{};

    std::vector<BitmapObject> legendBitmaps;  // slots 1..9 used
    // The picture, commands 0..n, that the program fills for its symbol
    // previews and draws in place through its address.
    std::vector<SymbolDrawShort> libraryPicture = std::vector<SymbolDrawShort>(1);
    std::vector<std::string> contactLocationTexts;
    std::vector<ContactLocationRect> contactLocationRects;
    std::vector<ClassStructure> classTable;
    DataFileTables dataFile;  // the engine data file's other tables
    std::vector<MultiCellSymbol> multiCellSymbols;
    std::vector<DrawingObjectShort> multiCellObjects;
    std::vector<MultiCellSymbolObjectInfo> multiCellObjectInfo;
    std::vector<std::string> multiCellDrawingTexts;
    std::vector<DiagramWireStyle> wireStyles;
    std::vector<std::string> wireNumberTexts;
    std::vector<ActiveHelpIndexEntry> helpIndex;
    std::vector<WireNumberLabelCount> wireNumberLabelCounts;
    TextObjectTables textObjects;  // string tables, drawing layer, legend
    LadXoverTable ladXover;
    LadderIndex ladderIndex;
    std::vector<LadSymbolShort> symbols;  // LadSymbol 0..n; empty until first sized
    EngineSettings settings;
    std::vector<RungUsage> rungUsage;  // rungs 0..R
    GeometrySettings geometry;
    RenderState rendering;  // display flags, snap grid, the simulation view drawn from
    RelationTables relations;      // draw commands, groups, assignments and their ranges
    PowerSourceTables powerSources;
    LabelSheet labelSheet;         // the wire-label page and font
    int32_t wireColoursShown = 0;  // non-zero: wires drawn in their style's colour
    // Entries 1..n after entry 0 (0, 0); absent until the list is first reset.
    std::optional<std::vector<BlockContentsEntry>> blockContents;
    // Entries 1..n after entry 0: each group number above 0 that some cell
    // carries, in the order first met.
    std::vector<int32_t> cellGroupNumbers = std::vector<int32_t>(1);

    DiagramProtection protection;  // password, hint, permission slots, owner text
    PanelButtonTable panelButtons;
    FlowMapState flowMap;     // the simulation's flow map, test arrays and saved reset values
    SimulationState simulation;  // power switch, log and sound-effect settings

    // Backing store of the last text an export returned.
    std::string textResult;
};

EngineState& engineState();

// Replaces the whole state by a freshly constructed one.
void resetEngineState();

} // namespace tr10::state
