// Storing the times of a timing relay in its cell.

#include "app/simulation/relay_delays.h"

#include "app/editing/edit_step.h"
#include "tr10.h"

namespace simulation {

void StoreRelayDelays(int32_t rung, int32_t side, int32_t column, float first, float second) {
    editing::EditStep step;
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    cell.property1 = first;
    cell.property2 = second;
    SETLADINDEX(rung, side, column, &cell);
    step.Changed();
}

} // namespace simulation
