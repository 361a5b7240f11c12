// The diagram's modified flags live in the engine.

#include "app/base/diagram_state.h"

#include "tr10.h"

namespace shell {

void SetDiagramModified() {
    ACCESSDIAGRAMMODIFIEDFLAG(1);
    SETAUTOSAVEDIAGRAMMODIFIEDFLAG();
}

bool IsDiagramModified() {
    constexpr int32_t kReadModifiedFlag = 2;
    return ACCESSDIAGRAMMODIFIEDFLAG(kReadModifiedFlag) != 0;
}

} // namespace shell
