// The header and footer window's two distance boxes without their widgets:
// the text a distance shows, the texts a box takes, the limit on leaving it.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace documents {

// The measurement unit that shows distances in millimetres; any other shows inches.
inline constexpr int32_t kMillimetreUnit = 1;

// The most characters a box takes by typing: 3 in millimetres, 4 in inches.
int32_t MarginBoxLength(bool millimetres);

// A distance in twips as its box shows it: whole millimetres, or inches as a decimal number.
QString MarginText(int32_t twips, bool millimetres);

// The character a box takes besides the digits.
inline constexpr QChar kDecimalPoint('.');

// Whether typing may leave the text of digits and points in a box: a point
// in inches only, one, with at most two decimals after it; no number above
// 99.99 inches or 9999 millimetres; no longer than the box takes.
bool MarginTextFits(const QString& text, bool millimetres);

// The box's distance in inches.
float MarginInches(const QString& text, bool millimetres);

// A distance above 4 inches becomes "4" in inches, "101.6" in millimetres;
// any other text stays.
QString LimitedMarginText(const QString& text, bool millimetres);

} // namespace documents
