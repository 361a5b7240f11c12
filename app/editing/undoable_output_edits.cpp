// An engine change of printing and export as one edit step: its undo point
// first, the diagram marked modified after it.

#include "app/editing/undoable_output_edits.h"

#include "app/base/program_state.h"
#include "app/editing/edit_step.h"
#include "app/output/undoable_edits.h"

namespace editing {
namespace undoable_output_edits {

class StepEdits final : public output::UndoableEdits {
public:
    void RunUndoable(int32_t undoKind, const std::function<void()>& change) const override {
        EditStep step(undoKind);
        change();
        step.Changed();
    }
};

// Stateless, so one constant serves the whole run.
constexpr StepEdits kStepEdits;

} // namespace undoable_output_edits

void RegisterUndoableOutputEdits() { shell::Program().links.UndoableEdits = &undoable_output_edits::kStepEdits; }

} // namespace editing
