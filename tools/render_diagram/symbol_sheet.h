// A sheet of every symbol of symbol library and copy-data files: each frame
// drawn by the engine in a horizontal and in a vertical cell, enlarged, with
// the symbol's name, class and class type beside it.
#pragma once

#include <string>
#include <vector>

// Writes the sheet as a PNG file; false, with the reason on standard error,
// when a file cannot be read or the picture cannot be written.
bool renderSymbolSheet(const std::vector<std::string>& files, const std::string& output);
