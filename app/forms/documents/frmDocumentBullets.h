// The text control's "Bullets and Numbering" dialog: bullets with their
// symbol, numbers with their format, or none, and the list's indent level,
// preset from the list at the caret and given to the selected paragraphs.
#pragma once

#include "app/forms/documents/document_dialog.h"

#include <array>

class QComboBox;
class QRadioButton;
class QSpinBox;
class QTextEdit;

namespace documents {

class frmDocumentBullets : public DocumentDialog {
    Q_OBJECT
public:
    explicit frmDocumentBullets(QTextEdit& control);

    // Bullets, Numbers, None.
    std::array<QRadioButton*, 3> optListType{};
    // Disc, Circle, Square.
    QComboBox* cboBullet = nullptr;
    // 1, 2, 3; a, b, c; A, B, C; i, ii, iii; I, II, III.
    QComboBox* cboNumber = nullptr;
    // Levels of the document's indent width.
    QSpinBox* txtIndent = nullptr;

private:
    void buildRows();
    void preset();
    void enableFormats();
    bool Apply() override;

    QTextEdit& m_control;
};

} // namespace documents
