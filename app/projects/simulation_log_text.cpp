// Splitting and joining the simulation log file's lines.

#include "app/projects/simulation_log_text.h"

#include "platform/kernel/errors.h"

#include <algorithm>

namespace projects {

// Converts between the log file's text and its lines; reading accepts mixed line ends, while
// writing produces one kind.
int32_t SplitSimulationLogText(std::string_view text, std::vector<std::string>& lines) {
    namespace kernel = platform::kernel;
    if (text.find('\0') != std::string_view::npos) return kernel::kBadFileMode;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        if (lines.size() > static_cast<size_t>(kMostLogLines)) return kernel::kOverflow;
        // In "ab\r\ncd" the first end is 2 and the next start 4; a lone CR or LF advances by one.
        // Without a final line end, start passes the size and the loop stops.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return kernel::kNoError;
}

std::string SimulationLogText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

} // namespace projects
