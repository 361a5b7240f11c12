// The text control's "Text Frame" attributes dialog: the size of the text
// frame at the caret in the ruler unit, its alignment (in the text, at the
// left or at the right with the text flowing round it), its distances from
// the text around it and its border.
#pragma once

#include "app/forms/documents/document_dialog.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QTextEdit;
class QTextFrame;

namespace documents {

class frmDocumentFrame : public DocumentDialog {
    Q_OBJECT
public:
    // The frame is one of the control's; it must outlive the dialog.
    frmDocumentFrame(QTextFrame& frame, int32_t rulerUnit);

    // The text frame at the control's caret, none in the text itself or in a table.
    static QTextFrame* FrameAtCaret(const QTextEdit& control);

    RulerMeasureBox* txtWidth = nullptr;
    RulerMeasureBox* txtHeight = nullptr;
    // In the text, Left, Right.
    QComboBox* cboAlignment = nullptr;
    // Left, Top, Right, Bottom.
    std::array<RulerMeasureBox*, 4> txtDistance{};
    // Points; 0 none.
    QDoubleSpinBox* txtBorder = nullptr;

private:
    void buildRows();
    void preset();
    bool Apply() override;

    QTextFrame& m_frame;
};

} // namespace documents
