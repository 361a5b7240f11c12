// The record of calls that reached pending placeholders.

#include "app/base/pending_calls.h"

namespace shell {
namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> noted;
    return noted;
}

} // namespace

void NotePendingCall(const char* name) { calls().emplace_back(name); }

const std::vector<std::string>& PendingCalls() { return calls(); }

void ClearPendingCalls() { calls().clear(); }

} // namespace shell
