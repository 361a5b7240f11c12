// Fitting one label's text: repeated on as many lines as the label holds,
// measured with the sheet's own text layout, and the spacing its frame gets.

#include "app/documents/wire_labels/label_sheet.h"
#include "app/documents/wire_labels/label_text.h"
#include "app/documents/wire_labels/wire_labels.h"

#include <cmath>

namespace documents {
namespace label_fitting {
namespace {

// The measuring frame's height: tall enough for any text a label can hold.
constexpr int kMeasuringHeight = 30240;

// The text on as many lines as fit in the label's height, at least one; a
// text wider or higher than the label keeps its single line.
QString repeatedToFit(LabelFrame frame, const LabelDocument& labels) {
    const QString line = frame.text;
    LabelTextExtent extent = MeasureLabelText(frame);
    if (extent.width > labels.labelWidth || extent.height > labels.labelHeight) return line;
    QString kept = line;
    for (;;) {
        frame.text = kept + QLatin1Char('\n') + line;
        if (MeasureLabelText(frame).height > labels.labelHeight) return kept;
        kept = frame.text;
    }
}

// The largest distance 2 at which every line of the frame still shows.
int32_t spacingFor(LabelFrame frame) {
    const LabelTextExtent extent = MeasureLabelText(frame);
    const int32_t most = frame.box.height() - static_cast<int32_t>(std::ceil(extent.height));
    for (int32_t spacing = most;; --spacing) {
        frame.distances[1] = spacing;
        if (MeasureLabelText(frame).shownLines >= extent.lines || spacing <= most - frame.box.height()) {
            return spacing;
        }
    }
}

} // namespace
} // namespace label_fitting

bool FitLabelText(const LabelDocument& labels, const LabelDocumentFontInfo& font, const QString& text,
                  int32_t& spacing, QString& fittedText) {
    spacing = 0;
    fittedText.clear();
    LabelFrame frame;
    frame.style = LabelTextStyleOf(font);
    if (!LabelSheetAcceptsStyle(frame.style)) return true;
    frame.box = QRect(0, 0, labels.labelWidth, label_fitting::kMeasuringHeight);
    frame.text = text;
    frame.text = label_fitting::repeatedToFit(frame, labels);
    frame.box.setHeight(labels.labelHeight);
    spacing = label_fitting::spacingFor(frame);
    fittedText = frame.text;
    return false;
}

} // namespace documents
