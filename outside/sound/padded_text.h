// Blank-padded text fields of the records, and texts handed back through a
// caller's blank-filled buffer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tr10se {

// The text without the blanks and NULs around it.
inline std::string trimmedText(std::string_view text) {
    const auto isPad = [](char c) { return c == ' ' || c == '\0'; };
    const auto first = std::find_if_not(text.begin(), text.end(), isPad);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isPad).base();
    return first < last ? std::string(first, last) : std::string();
}

template <std::size_t N>
std::string trimmedField(const char (&field)[N]) {
    return trimmedText(std::string_view(field, N));
}

// Writes the text into the field, cut to its width and padded with blanks.
template <std::size_t N>
void setField(char (&field)[N], std::string_view text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

// A text out by reference: the caller's buffer holds N blanks and a NUL; at
// most N bytes are written, the rest stays blank. A null buffer is skipped.
inline void writeTextOut(char* buffer, std::string_view text) {
    if (!buffer) return;
    const std::size_t capacity = std::strlen(buffer);
    std::memset(buffer, ' ', capacity);
    std::memcpy(buffer, text.data(), std::min(capacity, text.size()));
}

} // namespace tr10se
