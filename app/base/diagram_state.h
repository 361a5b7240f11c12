// Marking the diagram changed, for saving and for the autosave.
#pragma once

namespace shell {

// Sets the engine's diagram-modified and autosave-modified flags; called
// after every change of the diagram.
void SetDiagramModified();

// Whether the diagram has changed since it was last saved or loaded.
bool IsDiagramModified();

} // namespace shell
