// Test support: a diagram dumped as named tables of bytes, and the readable
// difference of two dumps, so a failing comparison says where it changed.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using DiagramTables = std::vector<std::pair<std::string, std::string>>;

namespace table_dump_detail {

inline std::string hexByte(char value) {
    static const char* const kDigits = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(value);
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

inline std::string describeTable(const std::string& name, const std::string& before, const std::string& after) {
    const auto [left, right] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    const size_t at = static_cast<size_t>(left - before.begin());
    std::string line = "\"" + name + "\": " + std::to_string(before.size()) + " bytes before, " +
                       std::to_string(after.size()) + " after; first difference at byte " + std::to_string(at);
    line += " (" + (left != before.end() ? hexByte(*left) : std::string("end")) + " -> " +
            (right != after.end() ? hexByte(*right) : std::string("end")) + ")";
    return line + "\n";
}

} // namespace table_dump_detail

// "" when the two dumps are equal; else one line per table that differs: its
// name, both sizes and the first byte that differs with both values.
inline std::string tableDifference(const DiagramTables& before, const DiagramTables& after) {
    std::string difference;
    const size_t common = std::min(before.size(), after.size());
    for (size_t n = 0; n < common; ++n) {
        if (before[n].first != after[n].first) {
            difference += "table " + std::to_string(n) + " is \"" + before[n].first + "\" before, \"" +
                          after[n].first + "\" after\n";
        } else if (before[n].second != after[n].second) {
            difference += table_dump_detail::describeTable(before[n].first, before[n].second, after[n].second);
        }
    }
    if (before.size() != after.size()) {
        difference += std::to_string(before.size()) + " tables before, " + std::to_string(after.size()) + " after\n";
    }
    return difference;
}

} // namespace testing_support
