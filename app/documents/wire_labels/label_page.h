// The wire-label page: the one walk over its label cells that the preview,
// the label counts and the label sheet share, and the checks that decide
// whether a page or a label font can be used.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <functional>

namespace documents {

// The height of one screen pixel in twips: the walk's tolerance at the foot of a page.
inline constexpr int32_t kLabelGridPixelTwips = 15;

// One cell of the grid: the whole cell with its four tapes and, inside it,
// the label, in twips from the page's top-left corner; row and column count
// from 0.
struct LabelCell {
    int64_t x = 0;
    int64_t y = 0;
    int64_t width = 0;
    int64_t height = 0;
    int64_t labelX = 0;
    int64_t labelY = 0;
    int64_t labelWidth = 0;
    int64_t labelHeight = 0;
    int32_t row = 0;
    int32_t column = 0;
};

// Visits the cells of one page row by row from the top-left margin corner. A
// row starts while its cells end above the bottom margin (less one pixel); a
// row ends when the next cell would pass the right margin. A page whose cells
// with their spaces do not advance across and down is walked over nothing.
void LabelGrid(const LabelDocument& page, const std::function<void(const LabelCell&)>& visit);

// The cells of the grid's first row and the number of rows on one page.
void CountLabelsOnPage(const LabelDocument& page, int32_t& labelsPerRow, int32_t& rowsPerPage);

// 1 when the page can be used, else the (negative) code of its first failing
// check, whose message is shown (information icon) when asked; the
// measurement scale 1 words the limits in millimetres.
int32_t ValidateLabelPage(int32_t measurementScale, const LabelDocument& page, bool showMessages);

// True when every field of the font lies in its range and its name is not blank.
bool ValidateLabelFont(const LabelDocumentFontInfo& font);

// The label font every reader falls back to: 8-point Arial, centred, line spacing 125%.
LabelDocumentFontInfo DefaultLabelFont();

// The engine's label font, or the default font when the stored one fails its check.
LabelDocumentFontInfo ReadLabelFont();
// The engine's label page, or "Generic Labels" when the stored one fails its
// check in the measurement scale.
LabelDocument ReadLabelPage(int32_t measurementScale);

} // namespace documents
