// The diagram's modified flags live in the engine.

#include "app/base/diagram_state.h"

#include "tr10.h"

namespace shell {

void SetDiagramModified() {
    ACCESSDIAGRAMMODIFIEDFLAG(1);
    SETAUTOSAVEDIAGRAMMODIFIEDFLAG();
}

} // namespace shell
