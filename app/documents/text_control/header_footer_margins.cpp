// The distance boxes of the header and footer window: their texts, the texts
// they take and their limit, apart from the widgets that show them.

#include "app/documents/text_control/header_footer_margins.h"

#include "app/base/arrays.h"
#include "app/base/ini_values.h"
#include "platform/text/leading_number.h"

#include <cmath>

namespace documents {
namespace header_footer_margins {

// Converts a distance between twips, inches and the text of its box, keeping no state. Typed text
// is tested by MarginTextFits, read by MarginInches and capped by LimitedMarginText, all three
// through the same number reading.
constexpr float kTwipsPerInch = 1440.0F;
constexpr float kMostInches = 4.0F;
constexpr double kMostTypedInches = 99.99;
constexpr double kMostTypedMillimetres = 9999;
constexpr qsizetype kMostDecimals = 2;

// Text without a leading number counts as 0, so it passes the upper limits.
double numberOf(const QString& text) { return platform::text::leadingNumber(text.toStdString()).value_or(0.0); }

} // namespace header_footer_margins

int32_t MarginBoxLength(bool millimetres) { return millimetres ? 3 : 4; }

QString MarginText(int32_t twips, bool millimetres) {
    const float inches = static_cast<float>(twips) / header_footer_margins::kTwipsPerInch;
    if (!millimetres) return shell::NumberText(inches);
    // Rounding loses precision: 720 twips are 12.7 mm and show as "13", which reads back as about
    // 0.512 inches, not 0.5.
    return QString::number(std::lround(shell::InchesToMillimeters(inches)));
}

bool MarginTextFits(const QString& text, bool millimetres) {
    using namespace header_footer_margins;
    if (text.size() > MarginBoxLength(millimetres)) return false;
    const qsizetype point = text.indexOf(kDecimalPoint);
    // In inches "1.25" passes with two decimals, but ".125" has three and fails despite its
    // allowed length of 4.
    if (point >= 0 && (millimetres || text.count(kDecimalPoint) > 1 || text.size() - point - 1 > kMostDecimals)) {
        return false;
    }
    return numberOf(text) <= (millimetres ? kMostTypedMillimetres : kMostTypedInches);
}

float MarginInches(const QString& text, bool millimetres) {
    const auto number = static_cast<float>(header_footer_margins::numberOf(text));
    return millimetres ? shell::MillimetersToInches(number) : number;
}

QString LimitedMarginText(const QString& text, bool millimetres) {
    using namespace header_footer_margins;
    // Compared in inches for both units: "101" mm is about 3.98 and stays, "102" is about 4.02 and
    // is replaced.
    if (MarginInches(text, millimetres) <= kMostInches) return text;
    return millimetres ? shell::NumberText(shell::InchesToMillimeters(kMostInches)) : shell::NumberText(kMostInches);
}

} // namespace documents
