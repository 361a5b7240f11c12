// The distance boxes of the header and footer window: their texts, the keys
// they take and their limit, apart from the widgets that show them.

#include "app/documents/header_footer_margins.h"

#include "app/base/arrays.h"
#include "app/base/ini_values.h"
#include "platform/text/leading_number.h"

#include <cmath>

namespace documents {
namespace header_footer_margins {

// Judges each typed key against the text left once the selection is taken out, since typing
// replaces it, and compares distances in inches so that one limit serves both units. A text that
// starts with no number counts as 0.
constexpr float kTwipsPerInch = 1440.0F;
constexpr float kMostInches = 4.0F;
constexpr double kMostTypedInches = 99.99;
constexpr double kMostTypedMillimetres = 9999;
constexpr QChar kDecimalPoint('.');

double numberOf(const QString& text) { return platform::text::leadingNumber(text.toStdString()).value_or(0.0); }

QString withoutSelection(const MarginBox& box) {
    return QString(box.text).remove(box.selectionStart, box.selectionLength);
}

// A third decimal, or a digit that would make the number too large.
bool refusesDigit(QChar digit, const MarginBox& box, const QString& rest, bool millimetres) {
    const qsizetype point = box.text.indexOf(kDecimalPoint);
    // With ".12" and the caret at the end, 3 - 1 gives 2 and the digit is refused, though a fourth
    // character would fit.
    if (point >= 0 && box.selectionStart - (point + 1) >= 2) return true;
    // The digit is tried at the end, wherever the caret stands: "99" and "9" make 999, too much in
    // inches.
    return numberOf(rest + digit) > (millimetres ? kMostTypedMillimetres : kMostTypedInches);
}

} // namespace header_footer_margins

int32_t MarginBoxLength(bool millimetres) { return millimetres ? 3 : 4; }

QString MarginText(int32_t twips, bool millimetres) {
    const float inches = static_cast<float>(twips) / header_footer_margins::kTwipsPerInch;
    if (!millimetres) return shell::NumberText(inches);
    // 1440 twips are 1 inch or 25.4 mm, shown as "25".
    return QString::number(std::lround(shell::InchesToMillimeters(inches)));
}

bool FilterMarginKey(QChar key, const MarginBox& box, bool millimetres) {
    using namespace header_footer_margins;
    // Must come before the length test, or a full box could not be corrected.
    if (key == kBackspaceKey) return true;
    const QString rest = withoutSelection(box);
    if (rest.size() >= MarginBoxLength(millimetres)) return false;
    if (key == kDecimalPoint) return !millimetres && !rest.contains(kDecimalPoint);
    // isDigit() also accepts digits of other scripts, hence the bound at 128.
    return key.isDigit() && key.unicode() < 128 && !refusesDigit(key, box, rest, millimetres);
}

float MarginInches(const QString& text, bool millimetres) {
    const auto number = static_cast<float>(header_footer_margins::numberOf(text));
    return millimetres ? shell::MillimetersToInches(number) : number;
}

QString LimitedMarginText(const QString& text, bool millimetres) {
    using namespace header_footer_margins;
    if (MarginInches(text, millimetres) <= kMostInches) return text;
    // "102" in millimetres is just over 4 inches and becomes "101.6", longer than typing allows:
    // the length limit binds keys only.
    return millimetres ? shell::NumberText(shell::InchesToMillimeters(kMostInches)) : shell::NumberText(kMostInches);
}

} // namespace documents
