// The paragraph dialog: its rows, the preset from the caret's paragraph and
// the block format it merges into the selected paragraphs.

#include "app/forms/documents/frmDocumentParagraph.h"

#include "app/documents/exchange/paragraph_spacing.h"
#include "app/forms/documents/ruler_measure.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace documents {
namespace paragraph_dialog {

// Shows the format of the caret's paragraph and merges what the user changes into the selected
// paragraphs. preset fills the boxes from the text cursor's block format and keeps what
// chosenFormat reads back from them in m_shown. Apply reads the boxes again and takes out what
// equals m_shown before merging, so selected paragraphs that differ keep the properties the user
// left alone. The boxes work in twips, points and per cent, the block format in layout pixels, so
// lengths are converted both ways.
constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
constexpr int32_t kMostIndent = 22 * 1440;  // twips
constexpr int32_t kTwipsPerPoint = 20;
// The same length as kMostIndent: 22 * 1440 / 20 = 1584 points.
constexpr int kMostSpacing = 1584;  // points
constexpr int kSingleSpacing = 100;

} // namespace paragraph_dialog

frmDocumentParagraph::frmDocumentParagraph(QTextEdit& control, int32_t rulerUnit)
    : DocumentDialog("frmDocumentParagraph", "Paragraph", rulerUnit), m_control(control) {
    cboAlignment = AddRow("cboAlignment", "Alignment:", new QComboBox);
    // The rows must stay in the order of kAlignments, since chosenFormat uses the row as an index
    // into it.
    cboAlignment->addItems({"Left", "Centered", "Right", "Justified"});
    const char* indents[] = {"Indent left:", "Indent right:", "First line:"};
    for (size_t i = 0; i < txtIndent.size(); ++i) {
        txtIndent[i] = AddMeasure(QStringLiteral("txtIndent(%1)").arg(i), indents[i], paragraph_dialog::kMostIndent);
    }
    // A negative first line hangs the first line out to the left of the
    // paragraph's other lines, as a list item's label does.
    txtIndent[2]->setMinimum(-txtIndent[2]->maximum());
    const char* spacings[] = {"Spacing before:", "Spacing after:"};
    for (size_t i = 0; i < txtSpacing.size(); ++i) {
        txtSpacing[i] = AddRow(QStringLiteral("txtSpacing(%1)").arg(i), spacings[i], new QSpinBox);
        txtSpacing[i]->setRange(0, paragraph_dialog::kMostSpacing);
        txtSpacing[i]->setSuffix(" pt");
    }
    txtLineSpacing = AddRow("txtLineSpacing", "Line spacing:", new QSpinBox);
    txtLineSpacing->setRange(50, 500);
    txtLineSpacing->setSingleStep(50);
    txtLineSpacing->setSuffix(" %");
    FinishRows();
    preset();
}

void frmDocumentParagraph::preset() {
    const QTextBlockFormat format = m_control.textCursor().blockFormat();
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    cboAlignment->setCurrentIndex(ChoiceIndex(paragraph_dialog::kAlignments, horizontal));
    txtIndent[0]->setTwips(LayoutPixelsInTwips(format.leftMargin()));
    txtIndent[1]->setTwips(LayoutPixelsInTwips(format.rightMargin()));
    txtIndent[2]->setTwips(LayoutPixelsInTwips(format.textIndent()));
    // A paragraph without a space before of its own shows 0. The division is in whole numbers, so
    // 250 twips show as 12 pt, not 12.5.
    txtSpacing[0]->setValue(LayoutPixelsInTwips(OwnSpaceBefore(format).value_or(0)) / paragraph_dialog::kTwipsPerPoint);
    txtSpacing[1]->setValue(LayoutPixelsInTwips(format.bottomMargin()) / paragraph_dialog::kTwipsPerPoint);
    // Fixed and minimum line heights are lengths, not per cent, so a paragraph with another kind
    // of line height shows 100 %.
    const bool proportional = format.lineHeightType() == QTextBlockFormat::ProportionalHeight;
    txtLineSpacing->setValue(proportional ? static_cast<int>(format.lineHeight()) : paragraph_dialog::kSingleSpacing);
    // This comes last because it reads the filled boxes. Comparing with the boxes and not with the
    // paragraph's format keeps their rounding from passing as a change: 12.5 pt shown as 12 is not
    // written back as 12.
    m_shown = chosenFormat();
}

QTextBlockFormat frmDocumentParagraph::chosenFormat() const {
    QTextBlockFormat format;
    // A combo box without a current row gives -1, which falls back to Left.
    format.setAlignment(paragraph_dialog::kAlignments[std::max(0, cboAlignment->currentIndex())]);
    format.setLeftMargin(TwipsInLayoutPixels(txtIndent[0]->twips()));
    format.setRightMargin(TwipsInLayoutPixels(txtIndent[1]->twips()));
    format.setTextIndent(TwipsInLayoutPixels(txtIndent[2]->twips()));
    SetOwnSpaceBefore(format, TwipsInLayoutPixels(txtSpacing[0]->value() * paragraph_dialog::kTwipsPerPoint));
    format.setBottomMargin(TwipsInLayoutPixels(txtSpacing[1]->value() * paragraph_dialog::kTwipsPerPoint));
    format.setLineHeight(txtLineSpacing->value(), QTextBlockFormat::ProportionalHeight);
    return format;
}

// Only what the user changed goes to the selected paragraphs.
bool frmDocumentParagraph::Apply() {
    QTextBlockFormat format = chosenFormat();
    DropUnchangedProperties(format, m_shown);
    // A changed spacing is a share of a single line whatever kind the paragraph had.
    if (format.hasProperty(QTextFormat::LineHeight)) {
        // chosenFormat gives the same height type each time, so the type counts as unchanged and
        // is dropped. Without setting it again, 150 merged into a paragraph of fixed height would
        // mean a length of 150 and not 150 %.
        format.setProperty(QTextFormat::LineHeightType, QTextBlockFormat::ProportionalHeight);
    }
    QTextCursor cursor = m_control.textCursor();
    // Merging touches only the properties that are set in format, in each paragraph of the
    // selection.
    cursor.mergeBlockFormat(format);
    m_control.setTextCursor(cursor);
    return true;
}

} // namespace documents
