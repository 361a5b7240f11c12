// The Wire Labels pane's sheet outside a build: the sheet shown without a
// template, the frames' border width for printing and the pane's caption.

#include "app/documents/wire_labels/wire_labels.h"

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_sheet.h"

#include <QLabel>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace documents {
namespace wire_label_sheet {
namespace {

// Works on the one wire-label sheet outside a build: prepares it blank, resets it to a notice,
// changes its frames' borders and sets the caption above it. The functions that touch the sheet
// look it up on each call and do nothing when there is none. The resetting function sets page,
// colours and view itself, because emptying the sheet leaves them as they were.
constexpr int32_t kResetBackColour = 0xDCDCDC;  // RGB(220, 220, 220)
// Letter paper in twips, 1440 to the inch: 8.5 inches are 12240 and 11 inches 15840.
constexpr int32_t kLetterWidth = 12240;
constexpr int32_t kLetterHeight = 15840;

void writeResetText(DocumentParts& parts) {
    QTextCursor cursor(&parts.mainText());
    QTextCharFormat font;
    font.setFontFamilies({QStringLiteral("Arial")});
    font.setFontPointSize(10);
    font.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("\n\n\n\n- A Label Template Has Not Been Selected Yet -"), font);
    // After inserting, the cursor stands in the last paragraph; selecting the whole text centres
    // all five.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

} // namespace
} // namespace wire_label_sheet

void PrepareWireLabelSheet(const LabelDocument& page) {
    if (LabelSheet* sheet = LabelSheetOf(kWireLabelSheet)) sheet->PrepareBlankPage(page.pageWidth, page.pageHeight);
}

void ResetWireLabelsDocument() {
    namespace reset = wire_label_sheet;
    LabelSheet* sheet = LabelSheetOf(kWireLabelSheet);
    if (sheet == nullptr) return;
    sheet->EmptySheet();
    // Read, changed and written back, so the section's other settings are kept.
    SectionPage page = sheet->SectionPageOf(1);
    page.width = reset::kLetterWidth;
    page.height = reset::kLetterHeight;
    sheet->SetSectionPage(1, page);
    sheet->SetBackColour(reset::kResetBackColour);
    sheet->SetForeColour(0);
    sheet->SetViewMode(kFloatingTextView);
    sheet->ReplaceContentQuietly(reset::writeResetText);
    // Puts the cursor back at the start of the notice.
    QTextCursor start = sheet->textCursor();
    start.movePosition(QTextCursor::Start);
    sheet->setTextCursor(start);
}

// The sheet is hidden while the widths change, and stays hidden when show is false. A width of 0
// removes the border; 1 to 14 twips print as a hairline.
void SetLabelFrameBorderWidth(int32_t width, bool show) {
    LabelSheet* sheet = LabelSheetOf(kWireLabelSheet);
    if (sheet == nullptr) return;
    sheet->hide();
    // Ids run from 1 up to and including the number of frames.
    for (int32_t id = 1; id <= static_cast<int32_t>(sheet->Frames().size()); ++id) sheet->SetFrameBorderWidth(id, width);
    if (show) sheet->show();
}

void ShowLabelTemplateName(const QString& name) {
    const DocumentControls* controls = shell::Program().windows.MainDocuments;
    if (controls == nullptr || controls->lblDocumentName == nullptr) return;
    // A name of blanks alone counts as none.
    const QString shown = name.trimmed();
    controls->lblDocumentName->setText(QStringLiteral("Label Template - ") +
                                       (shown.isEmpty() ? QStringLiteral("No Label Template Specified") : shown));
}

} // namespace documents
