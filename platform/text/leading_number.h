// The number a text starts with, read the one way the program reads numbers
// typed into texts, kept in settings or listed in index files.
#pragma once

#include <optional>
#include <string_view>

namespace platform::text {

// The decimal number at the start of the text after blanks and tabs: an
// optional sign, digits with an optional fraction (".5" counts), and an
// optional exponent. Nothing when the text does not start with a number. A
// number too large for a double reads as infinity of its sign, one too small
// as 0.
std::optional<double> leadingNumber(std::string_view text);

} // namespace platform::text
