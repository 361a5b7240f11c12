// What the help pane reaches of diagram editing to name the thing under the
// cursor. Editing implements it; start-up registers it (Program().links.ActiveHelp).
#pragma once

#include <QPoint>
#include <cstdint>

namespace documents {

class ActiveHelpServices {
public:
    // Whether the point of pane 0 (client pixels, with the pane's scroll
    // values) lies in the selected block of cells or on its handle.
    virtual bool InBlockSelection(QPoint point, QPoint scroll) const = 0;
    // The drawing-object kind the drawing-tool button draws; 0 for none.
    virtual int32_t DrawingToolKind(int32_t button) const = 0;

protected:
    // Registered, never owned through the interface.
    ~ActiveHelpServices() = default;
};

} // namespace documents
