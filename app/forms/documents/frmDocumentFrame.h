// The text control's "Text Frame" attributes dialog for the frame at the
// caret: its size in the ruler unit, its alignment, whether the text flows
// beside it or only above and below, its distances from the text and its
// border.
#pragma once

#include "app/documents/text_control/document_text_control.h"
#include "app/forms/documents/document_dialog.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;

namespace documents {

class frmDocumentFrame : public DocumentDialog {
    Q_OBJECT
public:
    // The control's caret is in the text frame that `frame` describes.
    frmDocumentFrame(DocumentTextControl& control, const TextFrameSpec& frame);

    RulerMeasureBox* txtWidth = nullptr;
    RulerMeasureBox* txtHeight = nullptr;
    // Left, Right, Centered: the frame record's alignments 1, 2, 3.
    QComboBox* cboAlignment = nullptr;
    // Beside the frame, Above and below only.
    QComboBox* cboWrap = nullptr;
    // Left, Top, Right, Bottom.
    std::array<RulerMeasureBox*, 4> txtDistance{};
    // Points; 0 none.
    QDoubleSpinBox* txtBorder = nullptr;

private:
    void buildRows();
    void preset();
    bool Apply() override;

    DocumentTextControl& m_control;
    TextFrameSpec m_frame;
};

} // namespace documents
