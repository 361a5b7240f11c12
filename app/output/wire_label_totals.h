// What the apply dialog says about the labels chosen: the pages they need
// from a starting position, the totals line with its limit note, the message
// that refuses a count over a limit, and the label size caption.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace output {

inline constexpr int32_t kMostWireLabels = 2500;
inline constexpr int32_t kMostWireLabelPages = 100;

// The pages the labels need when the first page starts at the 1-based column
// and row; only the first page has positions left empty before the start.
int32_t CountPagesNeeded(int32_t labels, int32_t column, int32_t row, int32_t labelsPerRow, int32_t rowsPerPage);

struct WireLabelTotals {
    QString text;
    // Over one of the two limits: the line is shown red.
    bool overLimit = false;
};
WireLabelTotals WireLabelTotalsLine(int32_t labels, int32_t pages);

// The message that refuses the labels when they pass a limit; none within both.
std::optional<QString> WireLabelLimitMessage(int32_t labels, int32_t pages);

// "Label Size: " with the label's width and height in inches, or in
// millimetres for the measurement scale 1.
QString LabelSizeCaption(const LabelDocument& page, int32_t measurementScale);

} // namespace output
