// The text control's "Paragraph" dialog: alignment, the left, right and
// first-line indents in the ruler unit, the spacing before and after in
// points and the line spacing of the selected paragraphs.
#pragma once

#include "app/forms/documents/document_dialog.h"

#include <QTextBlockFormat>
#include <array>

class QComboBox;
class QSpinBox;
class QTextEdit;

namespace documents {

class frmDocumentParagraph : public DocumentDialog {
    Q_OBJECT
public:
    frmDocumentParagraph(QTextEdit& control, int32_t rulerUnit);

    // Left, Centered, Right, Justified.
    QComboBox* cboAlignment = nullptr;
    // Left, Right, First line.
    std::array<RulerMeasureBox*, 3> txtIndent{};
    // Before, After; points.
    std::array<QSpinBox*, 2> txtSpacing{};
    // Per cent of a single line.
    QSpinBox* txtLineSpacing = nullptr;

private:
    void preset();
    QTextBlockFormat chosenFormat() const;
    bool Apply() override;

    QTextEdit& m_control;
    // The format as the dialog first showed it.
    QTextBlockFormat m_shown;
};

} // namespace documents
