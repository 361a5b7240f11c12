// The sample label on its one-frame label sheet: the text fitted to the
// label in the font, and its page placed at the picture's corner.

#include "app/output/sample_label.h"

#include "app/documents/wire_labels/label_sheet.h"
#include "app/documents/pages/page_renderer.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "app/base/standard_colors.h"

#include <QFrame>

namespace output {
namespace sample_label {

constexpr int32_t kPageLayoutView = 2;

documents::LabelSheet* sheetOf(QWidget* sample) { return qobject_cast<documents::LabelSheet*>(sample); }

} // namespace sample_label

QWidget* MakeSampleLabel(QWidget* picture) {
    auto* sheet = new documents::LabelSheet(picture);
    sheet->setObjectName("txSample");
    sheet->setFrameShape(QFrame::NoFrame);
    sheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet->SetViewMode(sample_label::kPageLayoutView);
    sheet->PrepareBlankPage(1440, 720);
    sheet->setEnabled(false);
    return sheet;
}

bool ShowSampleLabel(QWidget* sample, const LabelDocument& page, const LabelDocumentFontInfo& font,
                     const QString& text) {
    documents::LabelSheet* sheet = sample_label::sheetOf(sample);
    if (sheet == nullptr) return true;
    int32_t spacing = 0;
    QString fitted;
    const bool refused = documents::FitLabelText(page, font, text, spacing, fitted);
    sheet->PrepareBlankPage(page.labelWidth, page.labelHeight);
    documents::LabelFrame frame;
    frame.box = QRect(0, 0, page.labelWidth, page.labelHeight);
    frame.text = fitted;
    frame.style = documents::LabelTextStyleOf(font);
    frame.distances = {0, spacing, 0, 0};
    if (!refused) sheet->InsertFrame(frame);
    PlaceSampleLabel(sample);
    return refused;
}

// The page view keeps a gap around the page: the sheet is the page and its
// gaps wide and high and stands that gap up and left of the picture's corner.
void PlaceSampleLabel(QWidget* sample) {
    documents::LabelSheet* sheet = sample_label::sheetOf(sample);
    if (sheet == nullptr) return;
    const QSize page = documents::pageSizeAtZoom(*sheet, 1, sheet->parts().zoom);
    constexpr int gap = documents::kPageViewGap;
    sheet->setGeometry(-gap, -gap, page.width() + 2 * gap, page.height() + 2 * gap);
}

SampleFrame SampleLabelFrame(const QWidget* sample) {
    const auto* sheet = qobject_cast<const documents::LabelSheet*>(sample);
    if (sheet == nullptr || sheet->Frames().empty()) return {};
    const documents::LabelFrame& frame = sheet->Frames().front();
    return {frame.text, frame.distances[1], true};
}

} // namespace output
