// Parts of the program that the shell calls before they are built stand in
// as pending placeholders in their owners' folders. A placeholder does
// nothing, changes nothing and says so where it is declared; when called it
// notes its name here, so that tests can see that a caller reached it.
#pragma once

#include <string>
#include <vector>

namespace shell {

void NotePendingCall(const char* name);

// The names noted since the last clear, in call order.
const std::vector<std::string>& PendingCalls();
void ClearPendingCalls();

} // namespace shell
