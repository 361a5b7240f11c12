// The one engine state: every table and setting of the diagram in memory,
// for the few routines that need all of it. Everything else includes the
// header of the table it uses. Tables are vectors whose index 0 exists but
// holds no record.
#pragma once

#include "engine/state/colour_tables.h"
#include "engine/state/contact_locations.h"
#include "engine/state/crossover_settings.h"
#include "engine/state/data_file_tables.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/fixed_values.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/geometry_settings.h"
#include "engine/state/help_index.h"
#include "engine/state/label_sheet.h"
#include "engine/state/ladder_index.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/pane_tables.h"
#include "engine/state/panel_button_table.h"
#include "engine/state/picture_tables.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/protection.h"
#include "engine/state/query_lists.h"
#include "engine/state/relation_tables.h"
#include "engine/state/render_state.h"
#include "engine/state/rung_usage.h"
#include "engine/state/simulation_state.h"
#include "engine/state/symbols.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/wire_tables.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tr10::state {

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
