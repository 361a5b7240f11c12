// Reading a diagram file of format 1.01 (the engine reads only later ones):
// parsed and checked whole, then put into the engine's tables field by field
// with the old records upgraded and the symbols renumbered.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// Reads the file into the engine. Status 0 when read; 1 after a read error
// or a damaged file, 2 when it is not a diagram, 3 for an invalid size, 4
// when it does not exist, each after its message. Result 1 when read, else
// 0. A file refused changes nothing; one read replaces the whole diagram.
int32_t ReadVersion1Diagram(int32_t& status, const QString& path);

} // namespace projects
