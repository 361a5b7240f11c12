// The program's one state.

#include "app/base/program_state.h"

namespace shell {

void ProgramState::reset() { *this = ProgramState{}; }

ProgramState& Program() {
    static ProgramState state;
    return state;
}

} // namespace shell
