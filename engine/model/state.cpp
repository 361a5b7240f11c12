// The engine state's single instance.

#include "engine/model/state.h"

namespace tr10::model {

EngineState& engineState() {
    static EngineState state;
    return state;
}

} // namespace tr10::model
