// The selections cleared for printing, as UnhighlightAll clears them.

#include "app/editing/print_selection_clearing.h"

#include "app/base/program_state.h"
#include "app/editing/object_selection.h"
#include "app/output/print_diagram.h"

namespace editing {
namespace {

class SelectionClearing final : public output::PrintSelectionClearing {
public:
    void UnhighlightAll() const override { editing::UnhighlightAll(); }
};

// Stateless, so one constant serves the whole run.
constexpr SelectionClearing kSelectionClearing;

} // namespace

void RegisterPrintSelectionClearing() { shell::Program().links.PrintSelection = &kSelectionClearing; }

} // namespace editing
