// Engine start-up: the fixed values and the tables every diagram starts with,
// and the two folders.

#include "engine/state/startup.h"

#include "engine/state/engine_state.h"
#include "engine/state/file_kind_header.h"
#include "engine/state/fixed_values.h"
#include "engine/state/pane_tables.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::state {
namespace {

// Builds the state the engine has before any diagram is loaded. initialiseEngine resets the shared
// EngineState, then fills in the fixed values, and only then creates the tables, so the reset
// cannot undo them. The tables are numbered 0..upper bound, so each holds one record more than its
// bound. The two folders and the resizing of text tables are handled by separate functions that
// initialiseEngine does not call.
constexpr std::string_view kDiagramFileTitle = "The Trellisande Ladder Diagram File, by VEK Software";
constexpr int16_t kDiagramFileKind = 1;

// A table with records 0..upperBound, all zero.
template <class Record>
std::vector<Record> table(int32_t upperBound) {
    // An upper bound of 2 gives three records; Record{} makes numbers 0 and strings empty.
    return std::vector<Record>(static_cast<size_t>(upperBound) + 1, Record{});
}

// Index 2 is the reference, so tables bounded at 1 have no record for it and must not be indexed
// with 2.
void createPaneTables(PaneTables& panes) {
    panes.origins = std::vector<int32_t>(3, kPaneOrigin);
    panes.zooms = table<float>(2);
    panes.zooms[2] = 1.0f;  // the reference is always drawn at 100 %
    panes.pictureBoxes = table<PictureBoxInfo>(2);
    panes.backBuffers = table<BitmapObject>(1);
    panes.displays = table<DisplayStructure>(2);
    panes.symbolSizes = table<SymbolSizeStructure>(2);
    panes.descriptionStyles = table<FontOptions>(1);
    panes.wireIdStyles = table<FontOptions>(1);
    panes.terminalIdStyles = table<FontOptions>(1);
    panes.verticalScrolls = table<int16_t>(1);
    panes.horizontalScrolls = table<int16_t>(1);
    panes.visibleRanges = table<DisplayStartStop>(1);
    panes.snapGridSizes = table<SnapGridSize>(1);
    panes.snapGridDots = table<BitmapObject>(1);
    panes.snapGridMasks = table<BitmapObject>(1);
    panes.formatTextWindows = table<int32_t>(1);
}

// A bound of 0 leaves just the blank record 0, so upperBoundOf returns 0, not the -1 of a table
// that does not exist, and loops over 1..n do nothing.
void createTables(EngineState& state) {
    createPaneTables(state.panes);
    state.colours.schemes = table<SchemeInfo>(1);
    state.colours.standardColours = table<int32_t>(15);
    state.colours.highlightGroups = table<HighlightGroup>(2);
    state.legendBitmaps = table<BitmapObject>(kLastLegendBitmapSlot);
    state.contactLocationTexts = table<std::string>(0);
    state.contactLocationRects = table<ContactLocationRect>(0);
    state.classTable = table<ClassStructure>(kLastSymbolClass);
    state.multiCellSymbols = table<MultiCellSymbol>(0);
    state.multiCellObjects = table<DrawingObjectShort>(0);
    state.multiCellObjectInfo = table<MultiCellSymbolObjectInfo>(0);
    state.multiCellDrawingTexts = table<std::string>(0);
    state.wireStyles = table<DiagramWireStyle>(0);
    state.wireNumberTexts = table<std::string>(0);
    state.helpIndex = table<ActiveHelpIndexEntry>(0);
    state.wireNumberLabelCounts = table<WireNumberLabelCount>(0);
}

} // namespace

void initialiseEngine() {
    resetEngineState();
    EngineState& state = engineState();
    state.fixed.infoCaption = "The Trellisande";
    state.fixed.errorCaption = "The Trellisande [Error]";
    state.fixed.checkValue = kCheckValue;
    state.fixed.diagramFileHeader = makeFileKindHeader(kDiagramFileTitle, kDiagramFileKind, kCurrentDiagramFormat);
    state.fixed.maxSegmentLength = kMaxSegmentLength;
    state.crossover.markBoxSize[0] = kCrossoverMarkBoxSize;
    state.crossover.markBoxSize[1] = kCrossoverMarkBoxSize;
    createTables(state);
}

void setEnginePaths(std::string baseFolder, std::string tempFolder) {
    // The state:: prefix is needed because the parameter of the same name hides the function.
    state::baseFolder() = std::move(baseFolder);
    state::tempFolder() = std::move(tempFolder);
}

void redimPreserveStringArray(std::vector<std::string>& table, int32_t newUpperBound) {
    // A negative bound counts as 0, so entry 0 exists for the clear below.
    const size_t size = static_cast<size_t>(std::max(newUpperBound, 0)) + 1;
    // Shrinking drops the entries past the end: bound 2 turns "x", "a", "b", "c" into "", "a",
    // "b".
    table.resize(size);
    table[0].clear();
}

} // namespace tr10::state
