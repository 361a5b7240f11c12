// The Insert commands: power point sets and transformers placed by the
// engine near the first visible cell, and modules read from their data files.

#include "app/shell/edit_commands.h"

#include "app/base/cell_sides.h"
#include "app/base/events.h"
#include "app/base/file_browser.h"
#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/block_selection.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/edit_step.h"
#include "app/editing/object_selection.h"
#include "app/editing/symbol_placing.h"
#include "app/projects/multi_cell_data_files.h"
#include "tr10.h"

#include <array>
#include <optional>

namespace shell {
namespace {

// Codes up to this one go to SETPOWERPOINTS, the higher ones to SETXFMR.
constexpr int32_t kLastPowerPointSet = 2;
constexpr int32_t kShowMessages = 1;
constexpr int32_t kDrawLines = 1;
constexpr int32_t kAlongRung = 1;
constexpr int32_t kNoLineSave = 0;

// Per code: the supply's kind or the transformer's type, and the
// transformer's primary winding (the engine's labelling).
struct PowerSource {
    int32_t type;
    int32_t primary;
};

// Indexed by the command code, so the order is fixed. Codes 4 to 6 are one transformer type with
// primaries 0 to 2, and 7 to 9 another; for codes 0 to 2 the primary is not read.
constexpr std::array<PowerSource, 10> kPowerSources = {{
    {3, 0}, {1, 0}, {2, 0}, {6, 0}, {5, 0}, {5, 1}, {5, 2}, {4, 0}, {4, 1}, {4, 2},
}};

// Per code: the browser's setup, the recent-file slot, the undo action and
// the data file's kind.
struct ModuleSource {
    int32_t browserSetup;
    int32_t recentSlot;
    int32_t undoAction;
    int32_t fileKind;
};

// Indexed by the command code as well: code 2 opens browser setup 28, uses the variable-speed slot
// and undo action 15, and reads file kind 3.
constexpr std::array<ModuleSource, 4> kModuleSources = {{
    {26, kPlcIoFiles, 14, 1},
    {27, kTerminalStripFiles, 13, 2},
    {28, kVariableSpeedFiles, 15, 3},
    {29, kSoftStarterFiles, 16, 4},
}};

// Past the first rung or column the search starts two further on.
int32_t startNear(int32_t firstVisible) { return firstVisible > 1 ? firstVisible + 2 : firstVisible; }

} // namespace

void InsertPowerSourceCommand(int32_t code) {
    if (code < 0 || code >= static_cast<int32_t>(kPowerSources.size())) return;
    const PowerSource& source = kPowerSources[static_cast<size_t>(code)];
    const int32_t wireStyle = editing::GetSelectedWireStyle();
    // With rung 1 first in view the search starts at 1; with rung 5 it starts at 7. Columns work
    // the same way.
    const int32_t rung = startNear(GETDLLDISPLAYSTARTSTOPRUNGSTART(0));
    const int32_t column = startNear(GETDLLDISPLAYSTARTSTOPCOLSTART(0));
    // Both start at 0 and count as a placement only when the engine has made them positive;
    // otherwise no cell is reported as changed and the pane does not scroll.
    int32_t placedRung = 0;
    int32_t placedColumn = 0;
    if (code <= kLastPowerPointSet) {
        SETPOWERPOINTS(source.type, wireStyle, rung, column, nullptr, kShowMessages, kDrawLines, &placedRung,
                       &placedColumn);
    } else {
        SETXFMR(source.type, source.primary, wireStyle, rung, kAlongRung, column, kShowMessages, kNoLineSave,
                &placedRung, &placedColumn);
    }
    editing::EditStep step;
    if (placedRung > 0 && placedColumn > 0) step.CellsChanged({{0, 0}});
    if (placedRung > 0 && placedColumn > 0) editing::ScrollCellIntoView(0, placedRung, shell::kRungSide, placedColumn);
    RedrawDiagram();
    WaitMouseRelease();
}

void InsertModuleCommand(int32_t code) {
    if (code < 0 || code >= static_cast<int32_t>(kModuleSources.size())) return;
    const ModuleSource& source = kModuleSources[static_cast<size_t>(code)];
    ProcessPendingEvents();
    // A reference, so the assignment after a successful insertion updates the shared table itself.
    RecentFile& slot = Program().tables.RecentFileSlot[static_cast<size_t>(source.recentSlot)];
    const std::unique_ptr<FileBrowser> browser = LoadFileBrowser();
    browser->Setup(kNoOwnerHandle, source.browserSetup, slot.folder, slot.name, true, false);
    int32_t symbol = 0;
    int32_t symbolRung = 0;
    int32_t symbolColumn = 0;
    // Left empty until a file is chosen, so a cancelled browser opens no edit step. Once opened,
    // the step lasts until the function returns, past the selecting and redrawing.
    std::optional<editing::EditStep> step;
    if (!browser->PRV_Cancel) {
        step.emplace(source.undoAction);
        if (projects::InsertMultiCellDataFile(browser->PRV_RetPath, browser->PRV_RetName, source.fileKind, 0, 0,
                                              symbol, symbolRung, symbolColumn) != 0) {
            // Stored only when the insertion reports success. The name comes first and the folder
            // second, the reverse of the call above.
            slot = {browser->PRV_RetName, browser->PRV_RetPath, QString()};
        }
    }
    editing::RefreshRungUsage(0, 0);
    // Still 0 after a cancelled browser, in which case the user's current selection is left alone.
    if (symbol <= 0) return;
    // The old selection goes first, so that only the new module ends up selected.
    editing::UnselectAndRedraw();
    editing::SelectMultiCellSymbol(symbol);
    editing::ScrollCellIntoView(0, symbolRung, shell::kRungSide, symbolColumn);
    RedrawDiagram();
}

} // namespace shell
