// The engine state's single instance.

#include "engine/state/engine_state.h"

#include <memory>

namespace tr10::state {

namespace {

std::unique_ptr<EngineState>& stateInstance() {
    static auto state = std::make_unique<EngineState>();
    return state;
}

} // namespace

EngineState& engineState() { return *stateInstance(); }

void resetEngineState() { stateInstance() = std::make_unique<EngineState>(); }

} // namespace tr10::state
