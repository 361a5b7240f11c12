// The own handlers of the diagram's View menu, the power command on the
// menu bar and the Options menu.

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/program_state.h"
#include "app/base/view_state.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/command_handlers.h"
#include "app/shell/options_commands.h"
#include "app/shell/view_commands.h"
#include "app/simulation/power_sequences.h"

#include <QAction>
#include <QLabel>
#include <array>

namespace shell::handlers {
namespace {

constexpr int32_t kFontsPage = 1;
// The view command that gives each split mode: one pane, side by side, one above the other.
constexpr std::array<int32_t, 3> kSplitCommands = {10, 0, 1};

// The menu items choose the split by the current one; a toolbar button or a
// context item names the split mode it wants in its parameter.
void splitTo(const CommandItem& item, int32_t chosenByMenu) {
    const int32_t mode = ParameterValueOr(item, chosenByMenu);
    if (mode >= 0 && mode < static_cast<int32_t>(kSplitCommands.size())) ViewCommand(kSplitCommands[mode]);
}

} // namespace

// "Split Screen Vertically" joins split panes, else splits them side by side.
void splitVertically(const CommandItem& item) { splitTo(item, Program().views.SplitMode != 0 ? 0 : kSideBySide); }

// "Split Screen Horizontally" splits side by side when they lie one above the
// other, else one above the other.
void splitHorizontally(const CommandItem& item) {
    splitTo(item, Program().views.SplitMode == kOneAboveTheOther ? kSideBySide : kOneAboveTheOther);
}

// The options open on their "Fonts" page, or on the page a toolbar button names.
void diagramOptions(const CommandItem& item) { ShowDiagramOptions(ParameterValueOr(item, kFontsPage)); }

// Only while the power switch can be used.
void power(const CommandItem&) {
    const frmMain* window = Program().windows.MainWindow;
    if (window == nullptr || !window->PowerSwitchImage->isEnabled()) return;
    editing::CommitTextEdits();
    simulation::PowerSwitchImage_MouseDown(0, 0, 0, 0, 0);
}

// The sound effects go on or off only while the item offers it.
void soundEffects(const CommandItem&) {
    const CommandBar* bar = Program().windows.MainMenu;
    const QAction* item = bar != nullptr ? bar->find(commands::kSoundEffectsEnabled) : nullptr;
    if (item != nullptr && CommandBar::isEnabled(item)) OptionsMenuCommand(5);
}

} // namespace shell::handlers
