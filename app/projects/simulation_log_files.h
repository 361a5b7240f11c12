// Saving the main window's simulation log list to a text file and loading
// one back into it, each line ended by carriage return and line feed.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// Asks for a log file in the file browser and writes, or reads, the list.
void SaveSimulationLog();
void LoadSimulationLog();

// Writes the list's lines to the file, replacing it whole: 0, or the error's
// number after its message.
int32_t WriteSimulationLogFile(const QString& path);
// Replaces the list by the file's lines, once the whole file is read, and
// raises the engine's maximum number of log lines to their number: 0, or the
// error's number after its message, the list unchanged. A file with a NUL
// byte or more lines than the log holds is refused.
int32_t ReadSimulationLogFile(const QString& path);

} // namespace projects
