// The engine state's single instance, and the table accessors that reach
// into it.

#include "engine/state/engine_state.h"

#include <malloc.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tr10::state {

namespace {

std::unique_ptr<EngineState>& stateInstance() {
    static auto state = std::make_unique<EngineState>();
    return state;
}

// More starts than a test word has bits share no more passes.
constexpr size_t kMostPendingFloods = 32;

// Emptied before the floods are made, which reach the maps through flowMaps().
void makePendingFloods(PendingFloods& pending) {
    std::vector<FloodStart> starts;
    std::swap(starts, pending.starts);
    pending.make(starts);
    starts.clear();
    std::swap(starts, pending.starts);  // its capacity kept
}

} // namespace

EngineState& engineState() { return *stateInstance(); }

// The old state's many small lists (a large map's flood regions take tens of
// megabytes of them) leave free pages inside the heap, which it keeps while
// any later block lies above them: they are given back to the system.
void resetEngineState() {
    stateInstance() = std::make_unique<EngineState>();
    malloc_trim(0);
}

PaneTables& panes() { return engineState().panes; }
ColourTables& colours() { return engineState().colours; }
FixedValues& fixed() { return engineState().fixed; }
std::string& baseFolder() { return engineState().baseFolder; }
std::string& tempFolder() { return engineState().tempFolder; }
std::string& textResult() { return engineState().textResult; }
std::optional<std::vector<BlockContentsEntry>>& blockContents() { return engineState().blockContents; }
std::vector<int32_t>& cellGroupNumbers() { return engineState().cellGroupNumbers; }
std::vector<LadSymbolShort>& symbols() { return engineState().symbols; }
std::vector<MultiCellSymbol>& multiCellSymbols() { return engineState().multiCellSymbols; }
std::vector<DrawingObjectShort>& multiCellObjects() { return engineState().multiCellObjects; }
std::vector<MultiCellSymbolObjectInfo>& multiCellObjectInfo() { return engineState().multiCellObjectInfo; }
std::vector<std::string>& multiCellDrawingTexts() { return engineState().multiCellDrawingTexts; }
std::vector<DiagramWireStyle>& wireStyles() { return engineState().wireStyles; }
std::vector<std::string>& wireNumberTexts() { return engineState().wireNumberTexts; }
int32_t& wireColoursShown() { return engineState().wireColoursShown; }
std::vector<std::string>& contactLocationTexts() { return engineState().contactLocationTexts; }
std::vector<ContactLocationRect>& contactLocationRects() { return engineState().contactLocationRects; }
std::vector<ActiveHelpIndexEntry>& helpIndex() { return engineState().helpIndex; }
std::vector<BitmapObject>& legendBitmaps() { return engineState().legendBitmaps; }
std::vector<SymbolDrawShort>& libraryPicture() { return engineState().libraryPicture; }
XoverStructureShort& crossover() { return engineState().crossover; }
std::vector<ClassStructure>& classTable() { return engineState().classTable; }
DataFileTables& dataFile() { return engineState().dataFile; }
EngineSettings& settings() { return engineState().settings; }
LabelSheet& labelSheet() { return engineState().labelSheet; }
LabelCounts& wireNumberLabelCounts() { return engineState().wireNumberLabelCounts; }
PanelButtonTable& panelButtons() { return engineState().panelButtons; }
PowerSourceTables& powerSources() { return engineState().powerSources; }
RelationTables& relations() { return engineState().relations; }
LadderIndex& ladderIndex() { return engineState().ladderIndex; }
LadXoverTable& ladXover() { return engineState().ladXover; }
TextObjectTables& textObjects() { return engineState().textObjects; }
FlowMapState& flowMaps() {
    FlowMapState& maps = engineState().flowMap;
    if (!maps.pendingFloods.starts.empty()) makePendingFloods(maps.pendingFloods);
    return maps;
}

void floodLater(const FloodStart& start, void (*make)(const std::vector<FloodStart>&)) {
    PendingFloods& pending = engineState().flowMap.pendingFloods;
    if (pending.starts.size() >= kMostPendingFloods) makePendingFloods(pending);
    pending.make = make;
    pending.starts.push_back(start);
}
GeometrySettings& geometrySettings() { return engineState().geometry; }
DiagramProtection& protection() { return engineState().protection; }
RenderState& rendering() { return engineState().rendering; }
std::vector<RungUsage>& rungUsage() { return engineState().rungUsage; }
SimulationState& simulation() { return engineState().simulation; }

} // namespace tr10::state
