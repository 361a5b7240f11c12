// What printing and export need of diagram editing: an engine change run as
// one undoable edit. Editing implements it and registers it in Program().links.
#pragma once

#include <cstdint>
#include <functional>

namespace output {

class UndoableEdits {
public:
    // Saves the whole diagram as the undo point of the kind, runs the change
    // and marks the diagram modified.
    virtual void RunUndoable(int32_t undoKind, const std::function<void()>& change) const = 0;

protected:
    // Registered, never owned through the interface.
    ~UndoableEdits() = default;
};

} // namespace output
