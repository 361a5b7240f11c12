// A new diagram built as the program builds one, from the built-in project
// template with the system symbols of the build's data folder: the diagram
// the window and command tests start from.
#pragma once

#include <QString>
#include <cstdint>

namespace testing_support {

// Power type 0 leaves the grid empty; 1 to 3 place that supply from rung 1.
void BuildNewDiagram(int32_t powerType = 0);
// The build's data folder, whose "Library" holds the system library.
QString BuiltDataFolder();

} // namespace testing_support
