// The simulation log file's text: lines ended by carriage return and line
// feed. Read without any window, so the whole text is checked before the
// list changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace projects {

// The most lines the log holds, as its maximum setting allows.
inline constexpr int32_t kMostLogLines = 99999;

// The lines of a text, each ended by CR LF, LF or CR (none after the last
// end): 0, or 54 (bad file mode) for a text with a NUL byte, 6 (overflow) for
// more lines than the log holds; lines is then incomplete.
int32_t SplitSimulationLogText(std::string_view text, std::vector<std::string>& lines);
// The lines as the file's text, each ended by CR LF.
std::string SimulationLogText(const std::vector<std::string>& lines);

} // namespace projects
