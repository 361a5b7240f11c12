// What the options windows reach of other subsystems: the context help of
// their pages, the power switch, the multi-cell pictures and the end of an
// edit step that changed the diagram.
#pragma once

#include "app/documents/help/active_help.h"

#include <cstdint>

namespace projects {

// The help kinds of the options windows' pages, named here for their windows.
inline constexpr int32_t kEnvironmentOptionsHelp = documents::kEnvironmentOptionsHelp;
inline constexpr int32_t kDiagramOptionsHelp = documents::kDiagramOptionsHelp;

// Shows the context-help topic of page `page` of the window's help kind.
void ShowOptionsPageHelp(int32_t helpKind, int32_t page);
// The power indicator and the power switch drawn again after their look changed.
void ShowPowerIndicatorLook();
void ShowPowerSwitchLook();
// The pictures of multi-cell symbols drawn again after the text styles changed.
void RefreshSymbolPictures();
// A change of the diagram outside any undo step: the diagram is marked
// modified (the autosave sees it) and undo and redo end.
void EndEditStepWithChange();
// A change undo does not take back (the diagram's protection): the diagram
// is marked modified (the autosave sees it); undo and redo stay.
void EndEditStepKeepingUndo();

} // namespace projects
