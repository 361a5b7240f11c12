// Reading the number at the start of a text.

#include "platform/text/leading_number.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace platform::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number that did not fit a double was too small rather than too
// large: its exponent is negative, or it has none and no digit before the
// point other than 0.
bool tooSmall(std::string_view number) {
    const size_t exponent = number.find_first_of("eE");
    if (exponent != std::string_view::npos) return number.substr(exponent + 1).starts_with('-');
    return number.substr(0, number.find('.')).find_first_not_of('0') == std::string_view::npos;
}

} // namespace

std::optional<double> leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool startsWithNumber =
        !text.empty() && (isDigit(text[0]) || (text[0] == '.' && text.size() > 1 && isDigit(text[1])));
    if (!startsWithNumber) return std::nullopt;
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        const bool small = tooSmall(text.substr(0, static_cast<size_t>(end - text.data())));
        magnitude = small ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -magnitude : magnitude;
}

} // namespace platform::text
