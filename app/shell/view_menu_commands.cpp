// The diagram's View menu, the power command on the menu bar and the Options
// menu.

#include "app/base/command_bar.h"
#include "app/base/options_commands.h"
#include "app/base/program_state.h"
#include "app/base/view_commands.h"
#include "app/base/view_state.h"
#include "app/editing/editing_pending.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/command_dispatch.h"
#include "app/simulation/simulation_pending.h"

#include <QAction>
#include <QLabel>

namespace shell {
namespace {

constexpr int32_t kSoundEffectsItem = 160;

template <int32_t Code>
void view(const CommandItem&) {
    ViewCommand(Code);
}

template <int32_t Code>
void options(const CommandItem&) {
    OptionsMenuCommand(Code);
}

// "Split Screen Vertically" joins split panes, else splits them side by side.
void splitVertically(const CommandItem&) { ViewCommand(Program().views.SplitMode != 0 ? 10 : 0); }

// "Split Screen Horizontally" splits side by side when they lie one above the
// other, else one above the other.
void splitHorizontally(const CommandItem&) {
    ViewCommand(Program().views.SplitMode == kOneAboveTheOther ? 0 : 1);
}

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
    const QAction* item = bar != nullptr ? bar->find(kSoundEffectsItem) : nullptr;
    if (item != nullptr && CommandBar::isEnabled(item)) OptionsMenuCommand(5);
}

constexpr CommandRow kViewMenuRows[] = {
    {3, power},
    {146, splitVertically},
    {147, splitHorizontally},
    {148, view<4>},
    {149, view<3>},
    {150, view<2>},
    {151, view<5>},
    {152, view<6>},
    {153, view<7>},
    {155, options<0>},
    {156, options<1>},
    {157, options<2>},
    {158, options<6>},
    {159, options<4>},
    {160, soundEffects},
    {161, options<3>},
};

} // namespace

std::span<const CommandRow> ViewMenuRows() { return kViewMenuRows; }

} // namespace shell
