// Storing the rung-number options of a cell and of the diagram.

#include "app/editing/edit_step.h"
#include "app/projects/grid_windows.h"
#include "tr10.h"

namespace projects {

// Writes only the options that differ from what the engine holds and marks the step changed with
// each write, so confirming unchanged values leaves it unmarked. The number belongs to the given
// cell, while font size and justification are set without one.
void StoreRungNumberOptions(int32_t rung, int32_t side, int32_t column, int32_t number,
                            std::optional<int32_t> fontSize, int32_t justification) {
    editing::EditStep step;
    float stored = 0;
    GETLADINDEXPROPERTY1(rung, side, column, &stored);
    if (stored != static_cast<float>(number)) {
        SETLADINDEXPROPERTY1(rung, side, column, static_cast<float>(number));
        step.Changed();
    }
    // No font size given means the current one stays.
    if (fontSize && *fontSize != GETRUNGNUMBERFONTSIZE()) {
        SETRUNGNUMBERFONTSIZE(*fontSize);
        step.Changed();
    }
    if (justification != GETRUNGNUMBERJUSTIFICATION()) {
        SETRUNGNUMBERJUSTIFICATION(justification);
        step.Changed();
    }
}

} // namespace projects
