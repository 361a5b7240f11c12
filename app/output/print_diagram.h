// Opening the diagram print preview for the whole diagram or a block of it,
// with pane 0 at full size while the preview is open.
#pragma once

#include <cstdint>

namespace output {

// What printing needs of diagram editing: the block and object selections
// cleared without a redraw. Editing implements it and registers it in
// Program().links.
class PrintSelectionClearing {
public:
    virtual void UnhighlightAll() const = 0;

protected:
    // Registered, never owned through the interface.
    ~PrintSelectionClearing() = default;
};

// Opens the diagram print preview: custom 0 the whole diagram, 1 the block
// of rungs and columns given, cut to what the diagram uses ("Nothing To
// Print" when nothing of it is used). Pane 0 is at zoom 1 while the preview
// is open and has its zoom back afterwards, whatever happened.
void PrintDiagram(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn);

} // namespace output
