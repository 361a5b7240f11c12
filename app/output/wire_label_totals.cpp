// The pages the chosen labels need, the totals line and its limits, and the
// label size as the apply dialog shows them.

#include "app/output/wire_label_totals.h"

#include "app/base/arrays.h"

#include <algorithm>
#include <cmath>

namespace output {
namespace wire_label_totals {

// Turns label counts and a starting position into pages, and pages and sizes into the texts the
// dialog shows. CountPagesNeeded gives the page count that both WireLabelTotalsLine and
// WireLabelLimitMessage take next to the label count. Those two test the limits in the same order,
// labels before pages, so note and message speak of the same limit. The functions work on their
// arguments alone and keep no state.
constexpr double kTwipsPerInch = 1440.0;

// Rounds up: 31 labels at 30 per page need 2 pages, and 0 labels need none.
int64_t pagesFor(int64_t labels, int64_t perPage) { return (labels + perPage - 1) / perPage; }

// A length shown rounded to the decimals, without trailing zeros ("2", "50.8").
QString rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Default number formatting drops trailing zeros; halves round away from zero, so 2.625 at two
    // decimals shows as 2.63.
    return QString::number(std::round(value * scale) / scale);
}

} // namespace wire_label_totals

int32_t CountPagesNeeded(int32_t labels, int32_t column, int32_t row, int32_t labelsPerRow, int32_t rowsPerPage) {
    const int64_t perPage = int64_t{labelsPerRow} * rowsPerPage;
    if (labels <= 0 || perPage <= 0) return 0;
    if (column < 2 && row < 2) return static_cast<int32_t>(wire_label_totals::pagesFor(labels, perPage));
    // Positions left on the first page. With 3 labels per row, 10 rows and a start at column 2,
    // row 3, that is 30 - 6 - 1 = 23; 50 labels leave 27 for one more page, 2 in all.
    const int64_t firstPage = perPage - int64_t{labelsPerRow} * (row - 1) - (column - 1);
    // Held at 0 when the labels all fit on the first page, which still counts as one.
    const int64_t rest = std::max<int64_t>(0, labels - firstPage);
    return static_cast<int32_t>(1 + wire_label_totals::pagesFor(rest, perPage));
}

WireLabelTotals WireLabelTotalsLine(int32_t labels, int32_t pages) {
    QString note;
    // The limits themselves are allowed: 2500 labels pass and 2501 do not. When both limits are
    // passed, only the label note is shown.
    if (labels > kMostWireLabels) {
        note = QStringLiteral("(The Maximum Number Of Labels Is %1)").arg(kMostWireLabels);
    } else if (pages > kMostWireLabelPages) {
        note = QStringLiteral("(The Maximum Number of Pages Is %1)").arg(kMostWireLabelPages);
    }
    return {
        QStringLiteral("Total Labels Selected: %1,   Total Pages Needed: %2      %3").arg(labels).arg(pages).arg(note),
        !note.isEmpty()};
}

std::optional<QString> WireLabelLimitMessage(int32_t labels, int32_t pages) {
    if (labels > kMostWireLabels) {
        return QStringLiteral("The maximum number of labels allowed is %1. You currently need %2. You will need to "
                              "reduce the label count values before you can continue.")
            .arg(kMostWireLabels)
            .arg(labels);
    }
    if (pages > kMostWireLabelPages) {
        return QStringLiteral("The maximum number of pages allowed is %1. You current need %2. You will need to reduce "
                              "the label count values or select a label template that has more labels on it before "
                              "you can continue.")
            .arg(kMostWireLabelPages)
            .arg(pages);
    }
    return std::nullopt;
}

QString LabelSizeCaption(const LabelDocument& page, int32_t measurementScale) {
    const auto inches = [](int32_t twips) { return static_cast<float>(twips / wire_label_totals::kTwipsPerInch); };
    const float width = inches(page.labelWidth);
    const float height = inches(page.labelHeight);
    // Any scale but 1 gives inches. A label of 2880 by 1440 twips reads "2 x 1 Inches" or "50.8mm
    // x 25.4mm".
    if (measurementScale == 1) {
        return QStringLiteral("Label Size: %1mm x %2mm")
            .arg(wire_label_totals::rounded(shell::InchesToMillimeters(width), 1),
                 wire_label_totals::rounded(shell::InchesToMillimeters(height), 1));
    }
    return QStringLiteral("Label Size: %1 x %2 Inches")
        .arg(wire_label_totals::rounded(width, 2), wire_label_totals::rounded(height, 2));
}

} // namespace output
