// The ruler's measure: unit steps, numbered and small marks over the page,
// snapping, and a paragraph's indents read from its block format.

#include "app/documents/bars/ruler_scale.h"

#include <QTextBlockFormat>
#include <QTextDocument>
#include <cmath>

namespace documents {
namespace {

// A numbered step of the unit and how many small steps it holds.
struct RulerStep {
    double twips;
    int32_t parts;
};

// Any unit other than centimetres is measured in inches: a small step is 1440 / 8 = 180 twips
// there, and about 141.7 in centimetres.
RulerStep stepOf(int32_t unit) {
    if (unit == kRulerCentimetres) return {1440 / 2.54, 4};
    return {1440, 8};
}

} // namespace

int32_t LayoutPixelsInTwips(double pixels) { return static_cast<int32_t>(std::lround(pixels * kTwipsPerDocumentPixel)); }

double TwipsInLayoutPixels(int32_t twips) { return twips / kTwipsPerDocumentPixel; }

std::vector<RulerMark> NumberedMarks(const RulerScale& scale, int32_t unit) {
    const double step = stepOf(unit).twips;
    std::vector<RulerMark> marks;
    // Whole steps that fit on each side of the margin: with inches, a margin at 1800 and a page of
    // 12240 twips, 1 before and 7 after.
    const int32_t before = static_cast<int32_t>(std::floor(scale.marginStart / step));
    const int32_t after = static_cast<int32_t>(std::floor((scale.pageLength - scale.marginStart) / step));
    for (int32_t n = -before; n <= after; ++n) {
        // The margin itself gets no number; the labels count upwards away from it on both sides.
        if (n == 0) continue;
        marks.push_back({scale.toPixel(scale.marginStart + n * step), QString::number(std::abs(n))});
    }
    return marks;
}

std::vector<double> MinorMarks(const RulerScale& scale, int32_t unit) {
    const RulerStep step = stepOf(unit);
    const double minor = step.twips / step.parts;
    std::vector<double> marks;
    const int32_t first = -static_cast<int32_t>(std::floor(scale.marginStart / minor));
    for (int32_t n = first; scale.marginStart + n * minor <= scale.pageLength; ++n) {
        // A multiple of parts is a numbered mark's place; the remainder is 0 for negative n too,
        // so this holds before the margin.
        if (n % step.parts != 0) marks.push_back(scale.toPixel(scale.marginStart + n * minor));
    }
    return marks;
}

int32_t SnapToRulerUnit(double twips, int32_t unit) {
    const RulerStep step = stepOf(unit);
    const double minor = step.twips / step.parts;
    // Rounds to a mark first, then to whole twips, as centimetre marks are fractional: 300 becomes
    // mark 2, at 283.46, so 283.
    return static_cast<int32_t>(std::lround(std::round(twips / minor) * minor));
}

ParagraphIndents IndentsOf(const QTextBlockFormat& format, const QTextDocument& document) {
    ParagraphIndents indents;
    const double left = format.leftMargin() + format.indent() * document.indentWidth();
    indents.left = LayoutPixelsInTwips(left);
    // The text indent counts from the left indent, so a hanging one is negative: 40 and -20 pixels
    // give left 600, firstLine 300.
    indents.firstLine = LayoutPixelsInTwips(left + format.textIndent());
    indents.right = LayoutPixelsInTwips(format.rightMargin());
    for (const QTextOption::Tab& tab : format.tabPositions()) indents.tabs.push_back(LayoutPixelsInTwips(tab.position));
    return indents;
}

} // namespace documents
