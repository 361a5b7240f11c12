// The number at the start of a text: blanks, signs, fractions, exponents,
// and numbers too large or too small for a double.

#include "platform/text/leading_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using platform::text::leadingNumber;

TEST(LeadingNumber, ReadsTheNumberATextStartsWith) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"12.6", 12.6},     {"  -7.5x", -7.5},   {"\t 3 , name", 3.0}, {"+41", 41.0},    {".5", 0.5},
        {"1e3", 1000.0},    {"1.5e", 1.5},       {"0x10", 0.0},        {"-0", -0.0},     {"1e400", kInfinity},
        {"-1e400", -kInfinity},                  {"1e-400", 0.0},      {"0.000", 0.0},   {"abc", std::nullopt},
        {"", std::nullopt}, {"- 3", std::nullopt}, {".", std::nullopt}, {"+.x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.number) << '"' << c.text << '"';
}

} // namespace
