// The text control's "Character" dialog: font, size, bold, italic,
// underline, strikethrough, colour and position (normal, superscript,
// subscript) of the selection, preset from the format at the caret.
#pragma once

#include "app/forms/documents/document_dialog.h"

#include <QColor>
#include <QTextCharFormat>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QRadioButton;
class QTextEdit;

namespace documents {

class frmDocumentCharacter : public DocumentDialog {
    Q_OBJECT
public:
    explicit frmDocumentCharacter(QTextEdit& control);

    // The colour Ok gives the text; invalid leaves the text's own.
    void SetColour(const QColor& colour);
    QColor Colour() const { return m_colour; }

    QFontComboBox* cboFont = nullptr;
    // Points; editable.
    QComboBox* cboSize = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QCheckBox* chkStrikeout = nullptr;
    // Normal, Superscript, Subscript.
    std::array<QRadioButton*, 3> optPosition{};
    // The colour's swatch; Color... opens the colour dialog preset with it.
    QLabel* picColor = nullptr;
    QPushButton* cmdColor = nullptr;

private:
    void buildRows();
    void preset();
    std::optional<QTextCharFormat> chosenFormat() const;
    void pickColour();
    bool Apply() override;

    QTextEdit& m_control;
    QColor m_colour;
    // The format as the dialog first showed it.
    QTextCharFormat m_shown;
};

} // namespace documents
