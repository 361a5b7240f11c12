// The measure of a document ruler: where the page and its margins lie in the
// ruler's pixels, the numbered marks of the ruler unit, and a paragraph's
// indents and tab stops in twips, so that painting and dragging agree.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class QTextBlockFormat;
class QTextDocument;

namespace documents {

// The control's ruler units (inches 2, centimetres 0).
inline constexpr int32_t kRulerInches = 2;
inline constexpr int32_t kRulerCentimetres = 0;
// Document units are pixels at 100 %, 15 twips each.
inline constexpr double kTwipsPerDocumentPixel = 15.0;
// The text layout's lengths in twips and back, rounded to whole twips.
int32_t LayoutPixelsInTwips(double pixels);
double TwipsInLayoutPixels(int32_t twips);

struct RulerScale {
    double origin = 0;             // the ruler pixel of the page's edge
    double pixelsPerTwip = 1 / kTwipsPerDocumentPixel;
    int32_t pageLength = 0;        // twips along the ruler
    int32_t marginStart = 0;       // twips from the page's near edge
    int32_t marginEnd = 0;         // twips from the page's far edge
    double toPixel(double twips) const { return origin + twips * pixelsPerTwip; }
    double toTwips(double pixel) const { return (pixel - origin) / pixelsPerTwip; }
};

// A numbered mark: its pixel and its number of units counted from the near margin.
struct RulerMark {
    double pixel = 0;
    QString label;
};
std::vector<RulerMark> NumberedMarks(const RulerScale& scale, int32_t unit);
// The pixels of the small marks between the numbered ones, over the whole page.
std::vector<double> MinorMarks(const RulerScale& scale, int32_t unit);
// Twips rounded to the nearest small mark of the unit.
int32_t SnapToRulerUnit(double twips, int32_t unit);

// A paragraph's indents in twips from the margins: the left indent and the
// first line's start from the left margin, the right indent from the right
// margin; the tab stops from the left margin.
struct ParagraphIndents {
    int32_t left = 0;
    int32_t firstLine = 0;
    int32_t right = 0;
    std::vector<int32_t> tabs;
    friend bool operator==(const ParagraphIndents&, const ParagraphIndents&) = default;
};
ParagraphIndents IndentsOf(const QTextBlockFormat& format, const QTextDocument& document);

} // namespace documents
