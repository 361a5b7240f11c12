// The pending shell routines that the windows and subsystems call: each
// notes its call with its arguments and does nothing else.

#include "app/base/diagram_spacing.h"
#include "app/base/pending_calls.h"
#include "app/base/view_commands.h"

namespace shell {

void ViewCommand(int32_t code) { NotePendingCall("ViewCommand", code); }

void ShowDiagramSpacingX() { NotePendingCall("ShowDiagramSpacingX"); }
void ShowDiagramSpacingY() { NotePendingCall("ShowDiagramSpacingY"); }
void ShowSpacingTextLayout() { NotePendingCall("ShowSpacingTextLayout"); }

} // namespace shell
