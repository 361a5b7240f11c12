// Twips to and from the wire-label page window's inches and millimetres.

#include "app/output/label_page_units.h"

#include "app/base/arrays.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace output {
namespace {

// Converts between whole twips and lengths in inches or millimetres shown with three decimals. A
// thousandth of an inch is 1.44 twips, so a trip there and back can move a length slightly: 2
// twips show as 0.001 inches and return as 1.
constexpr double kTwipsPerInch = 1440.0;

// Rounds halves to the even neighbour: the default rounding mode.
double roundToThousandths(double value) { return std::nearbyint(value * 1000.0) / 1000.0; }

int32_t wholeTwips(double twips) {
    const double rounded = std::nearbyint(twips);
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // Casting a double outside the range of int32_t is undefined, so the value is clamped first.
    return static_cast<int32_t>(std::clamp(rounded, kLowest, kHighest));
}

} // namespace

QString LabelUnitCaption(int32_t measurementScale) {
    return measurementScale == kMillimetreScale ? QStringLiteral("Millimeters") : QStringLiteral("Inches");
}

double TwipsToLabelUnits(int32_t measurementScale, int32_t twips) {
    const float inches = static_cast<float>(twips) / static_cast<float>(kTwipsPerInch);
    if (measurementScale == kMillimetreScale) return roundToThousandths(shell::InchesToMillimeters(inches));
    return roundToThousandths(inches);
}

int32_t LabelUnitsToTwips(int32_t measurementScale, double value) {
    if (measurementScale != kMillimetreScale) return wholeTwips(kTwipsPerInch * value);
    // The rounding to thousandths can change the result: 1 mm is 0.03937 inches, becomes 0.039 and
    // gives 56 twips, where the unrounded value would give 57.
    const double inches = roundToThousandths(shell::MillimetersToInches(static_cast<float>(value)));
    return wholeTwips(kTwipsPerInch * inches);
}

} // namespace output
