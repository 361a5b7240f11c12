// The program's start-up: RunProgram runs StartProgram, which checks the
// screen, finds the folders, checks the libraries and data files, loads the
// main window, the global tables, the settings and the first diagram, sets up
// the panes and finally starts the input poll. A failed check shows its
// message and ends the program at once, writing and deleting nothing.
#pragma once

#include <stdexcept>

namespace shell {


// What a replaced EndProgram throws so that start-up stops where it ended.
struct StartupEnded : std::runtime_error {
    StartupEnded() : std::runtime_error("start-up ended") {}
};

// Runs StartProgram with its error handler; RunFlags::StartUpRunning is set meanwhile.
void RunProgram();
void StartProgram();

// Ends the process at once from anywhere in a start-up that a signal cut
// short: nothing of the user's was changed yet, so nothing is saved; the
// instance's temporary folder goes unless it holds the recovered autosave
// copy, which the next start then offers again.
[[noreturn]] void EndStartUpOnSignal();

} // namespace shell
