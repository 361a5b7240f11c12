// Storing a panel button as its editor left it, once the editor has closed:
// an edit of the diagram that undo cannot take back.
#pragma once

#include "app/simulation/panel_action_rows.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace simulation {

// Panel button 0..19 takes the trimmed label and the actions, slot by slot
// from 1 (an action of class type 0 leaves its slot empty, and the slots
// after the last action are emptied), and their number as its count. The
// diagram is marked modified and undo and redo are cleared, since their
// snapshots no longer fit. A button outside 0..19 is left alone.
void StorePanelButton(int32_t button, const QString& label, const std::vector<PanelAction>& actions);

} // namespace simulation
