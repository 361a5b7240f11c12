// Writable static objects of the kinds the program-state check must find,
// beside constants it must leave alone.
#include <string>

namespace shell {

struct ProgramState {
    int value = 0;
};

ProgramState& Program() {
    static ProgramState state;
    return state;
}

int WindowCount = 0;
const int kLimit = 7;

namespace {
std::string lastName;
} // namespace

int nextTicket() {
    static int ticket = 0;
    return ++ticket + kLimit + static_cast<int>(lastName.size()) + WindowCount;
}

} // namespace shell
