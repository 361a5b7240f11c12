// Pending: the services of printing and export that the shell calls. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

namespace output {

// Lets the printer the program prints to follow the system's default printer.
void FollowDefaultPrinter();

} // namespace output
