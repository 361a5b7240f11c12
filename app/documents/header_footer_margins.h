// The header and footer window's two distance boxes without their widgets:
// the text a distance shows, the keys a box takes, the limit on leaving it.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace documents {

// The measurement unit that shows distances in millimetres; any other shows inches.
inline constexpr int32_t kMillimetreUnit = 1;
// The character the backspace key types.
inline constexpr QChar kBackspaceKey(8);

// The most characters a box takes by typing: 3 in millimetres, 4 in inches.
int32_t MarginBoxLength(bool millimetres);

// A distance in twips as its box shows it: whole millimetres, or inches as a decimal number.
QString MarginText(int32_t twips, bool millimetres);

// A box's text with its selection; the caret stands at the selection's start.
struct MarginBox {
    QString text;
    int32_t selectionStart = 0;
    int32_t selectionLength = 0;
};

// Whether a typed character goes into the box: digits, "." and backspace
// only; "." not in millimetres nor when the text (its selection left out)
// holds one; at most two decimals before the caret; no digit that makes the
// text with it appended exceed 99.99 inches or 9999 millimetres; nothing
// that makes the text longer than the box takes.
bool FilterMarginKey(QChar key, const MarginBox& box, bool millimetres);

// The box's distance in inches.
float MarginInches(const QString& text, bool millimetres);

// A distance above 4 inches becomes "4" in inches, "101.6" in millimetres;
// any other text stays.
QString LimitedMarginText(const QString& text, bool millimetres);

} // namespace documents
