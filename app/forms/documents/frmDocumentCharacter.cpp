// The character dialog: its rows, the preset from the caret's format and
// the format it merges into the selection.

#include "app/forms/documents/frmDocumentCharacter.h"

#include "app/base/app_message_box.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextEdit>
#include <algorithm>
#include <optional>

namespace documents {
namespace character_dialog {

// Presets the controls from the format at the caret, turns them back into a character format on
// Ok, and merges the difference into the selection. chosenFormat is the one place that reads the
// controls, and it runs twice: at the end of preset, to record what was first shown in m_shown,
// and in Apply, to get what is shown now. Apply drops what is equal in both before merging. The
// colour is held in m_colour, not read back from the swatch, since the swatch cannot show that
// there is none.
constexpr int kLargestSize = 1638;
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The order is that of the position buttons and their captions in buildRows; preset and
// chosenFormat both rely on it.
constexpr QTextCharFormat::VerticalAlignment kPositions[] = {
    QTextCharFormat::AlignNormal, QTextCharFormat::AlignSuperScript, QTextCharFormat::AlignSubScript};

} // namespace character_dialog

frmDocumentCharacter::frmDocumentCharacter(QTextEdit& control)
    : DocumentDialog("frmDocumentCharacter", "Character", 0), m_control(control) {
    buildRows();
    FinishRows();
    preset();
}

void frmDocumentCharacter::buildRows() {
    cboFont = AddRow("cboFont", "Font:", new QFontComboBox);
    cboSize = AddRow("cboSize", "Size:", new QComboBox);
    // Editable so that sizes outside the list, such as 10.5, can be shown and typed; chosenFormat
    // checks the range.
    cboSize->setEditable(true);
    for (int size : character_dialog::kSizes) cboSize->addItem(QString::number(size));
    chkBold = AddRow("chkBold", "Style:", new QCheckBox("Bold"));
    chkItalic = AddRow("chkItalic", QString(), new QCheckBox("Italic"));
    chkUnderline = AddRow("chkUnderline", "Effects:", new QCheckBox("Underline"));
    chkStrikeout = AddRow("chkStrikeout", QString(), new QCheckBox("Strikethrough"));
    const char* positions[] = {"Normal", "Superscript", "Subscript"};
    for (size_t i = 0; i < optPosition.size(); ++i) {
        optPosition[i] = AddRow(QStringLiteral("optPosition(%1)").arg(i), i == 0 ? "Position:" : "",
                                new QRadioButton(positions[i]));
    }
    picColor = AddRow("picColor", "Color:", new QLabel);
    picColor->setAutoFillBackground(true);
    cmdColor = AddButtonRow("cmdColor", "Color...");
    connect(cmdColor, &QPushButton::clicked, this, [this] { pickColour(); });
}

void frmDocumentCharacter::preset() {
    const QTextCharFormat format = m_control.currentCharFormat();
    const QFont font = format.font();
    cboFont->setCurrentFont(font);
    cboSize->setCurrentText(QString::number(font.pointSizeF()));
    chkBold->setChecked(font.bold());
    chkItalic->setChecked(font.italic());
    chkUnderline->setChecked(font.underline());
    chkStrikeout->setChecked(font.strikeOut());
    const int position = ChoiceIndex(character_dialog::kPositions, format.verticalAlignment());
    optPosition[static_cast<size_t>(position)]->setChecked(true);
    // Without a foreground property the text has no colour of its own. An invalid colour records
    // that, where reading the brush would give black and make it look chosen.
    SetColour(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor());
    // This must come last, after every control has its value. Both sides of the later comparison
    // pass through the controls, so what they cannot show is no change: a weight of 600 checks
    // Bold, reads back as QFont::Bold both times, and the text keeps its 600. A size that
    // chosenFormat refuses leaves an empty format here.
    m_shown = chosenFormat().value_or(QTextCharFormat());
}

void frmDocumentCharacter::SetColour(const QColor& colour) {
    m_colour = colour;
    QPalette palette = picColor->palette();
    // Black stands in for no colour in the swatch, while m_colour stays invalid.
    palette.setColor(QPalette::Window, colour.isValid() ? colour : QColor(Qt::black));
    picColor->setPalette(palette);
}

void frmDocumentCharacter::pickColour() {
    const QColor picked = QColorDialog::getColor(m_colour.isValid() ? m_colour : QColor(Qt::black), this, "Color",
                                                 QColorDialog::DontUseNativeDialog);
    // Cancelling the colour dialog returns an invalid colour, which must not replace the present
    // one.
    if (picked.isValid()) SetColour(picked);
}

// The format the controls show; a size that is no number gives none.
std::optional<QTextCharFormat> frmDocumentCharacter::chosenFormat() const {
    bool isNumber = false;
    const double size = cboSize->currentText().toDouble(&isNumber);
    if (!isNumber || size < 1 || size > character_dialog::kLargestSize) return std::nullopt;
    QTextCharFormat format;
    format.setFontFamilies({cboFont->currentFont().family()});
    format.setFontPointSize(size);
    format.setFontWeight(chkBold->isChecked() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chkItalic->isChecked());
    format.setFontUnderline(chkUnderline->isChecked());
    format.setFontStrikeOut(chkStrikeout->isChecked());
    for (size_t i = 0; i < optPosition.size(); ++i) {
        if (optPosition[i]->isChecked()) format.setVerticalAlignment(character_dialog::kPositions[i]);
    }
    // With no colour chosen the property stays unset, so the merge leaves the text's own colours
    // as they are.
    if (m_colour.isValid()) format.setForeground(m_colour);
    return format;
}

// Only what the user changed goes to the selection, so that a selection of
// mixed formats keeps the rest of its own. A size outside 1 to the largest
// is refused and keeps the dialog open.
bool frmDocumentCharacter::Apply() {
    std::optional<QTextCharFormat> format = chosenFormat();
    if (!format) {
        shell::AppMsgBox(
            QStringLiteral("The size must be a number of points from 1 to %1.").arg(character_dialog::kLargestSize),
            platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
        cboSize->setFocus();
        return false;
    }
    // Merging writes the properties the format holds and leaves the others alone, so a property
    // must be removed, not set to a default, to spare it. If just Italic was toggled, a selection
    // with several sizes keeps them.
    DropUnchangedProperties(*format, m_shown);
    m_control.mergeCurrentCharFormat(*format);
    return true;
}

} // namespace documents
