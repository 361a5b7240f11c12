// Pending: what opening a diagram needs of the version-1 reader. Until it is
// built it notes its call (shell::NotePendingCall), reads nothing and says so.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// Reads a diagram file of format 1.01 into the engine: 0 when read, else
// status 1 with the error's text. Pending: status 1, the file cannot be read yet.
int32_t ReadVersionOneDiagram(const QString& path, QString& errorText);

} // namespace projects
