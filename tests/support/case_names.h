#pragma once

// The name of a GoogleTest case made from a table row's own words: letters
// and digits kept, every other run of characters one underscore.

#include <cctype>
#include <string>

namespace testing_support {

inline std::string CaseName(const std::string& words) {
    std::string name;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

} // namespace testing_support
