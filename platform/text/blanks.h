// Small helpers for single-byte Windows-1252 texts: trimming the blanks that
// fixed-length fields are padded with, and letter case as that code page has it.
#pragma once

#include <string_view>

namespace platform::text {

// The text without leading and trailing spaces (other white space is kept).
inline std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text without trailing spaces.
inline std::string_view trimTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Windows-1252 capitals: a-z, the accented small letters 0xE0..0xFE but the
// division sign, and the four letters whose capitals lie in 0x80..0x9F.
inline char upperCaseCp1252(char character) {
    const auto code = static_cast<unsigned char>(character);
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7)) {
        return static_cast<char>(code - 0x20);
    }
    switch (code) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return character;
    }
}

// The small letter of each capital that upperCaseCp1252 gives.
inline char lowerCaseCp1252(char character) {
    const auto code = static_cast<unsigned char>(character);
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) {
        return static_cast<char>(code + 0x20);
    }
    switch (code) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return character;
    }
}

} // namespace platform::text
