// The test hook's record of calls: while it records, every call of the
// library's interface adds one line with its name and arguments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tr10se {

void recordCalls(bool on);
bool recordingCalls();
void addCallLine(const std::string& line);
const std::string& callLog();

namespace detail {

inline std::string argumentText(const char* text) { return '"' + std::string(text ? text : "") + '"'; }

template <typename T>
std::string argumentText(T value) {
    static_assert(std::is_integral_v<T>);
    return std::to_string(value);
}

} // namespace detail

// Adds NAME(argument,argument,...) while recording; texts go in double quotes.
template <typename... Arguments>
void logCall(std::string_view name, Arguments... arguments) {
    if (!recordingCalls()) return;
    const std::vector<std::string> texts{detail::argumentText(arguments)...};
    std::string line(name);
    line += '(';
    for (size_t i = 0; i < texts.size(); ++i) line += (i ? "," : "") + texts[i];
    line += ')';
    addCallLine(line);
}

} // namespace tr10se
