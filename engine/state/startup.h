// The engine's start-up values and tables, and its folders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tr10::state {

// Resets the whole engine state to what it is right after loading.
void initialiseEngine();

void setEnginePaths(std::string baseFolder, std::string tempFolder);

// Re-creates a text table as 0..newUpperBound keeping entries 1..newUpperBound;
// entry 0 comes out empty and new entries are empty.
void redimPreserveStringArray(std::vector<std::string>& table, int32_t newUpperBound);

} // namespace tr10::state
