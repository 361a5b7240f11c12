// Commands on the selected drawing objects of the diagram's drawing layer.
#pragma once

namespace editing {

// Deletes the selected drawing objects with their texts and anchors, hides
// the drawing-tool options and marks the diagram modified when any went.
// The caller takes the undo snapshot and redraws.
void DeleteSelectedDrawingObjects();

}  // namespace editing
