// The text control's "Image" attributes dialog: how the control keeps and
// sizes pictures it inserts, and the selected picture's scale, alignment,
// wrapping and distances from the text (shown only with a picture selected).
#pragma once

#include "app/documents/text_control/document_text_control.h"
#include "app/forms/documents/document_dialog.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace documents {

class frmDocumentImage : public DocumentDialog {
    Q_OBJECT
public:
    // `picture` describes the control's selected picture; none without one.
    frmDocumentImage(DocumentTextControl& control, const std::optional<ImageSpec>& picture);

    // The image saving modes 0..2 and size modes 0..3, in their order.
    QComboBox* cboSavingMode = nullptr;
    QComboBox* cboSizeMode = nullptr;
    // Per cent of the picture's own size.
    QSpinBox* txtScaleX = nullptr;
    QSpinBox* txtScaleY = nullptr;
    QCheckBox* chkKeepProportions = nullptr;
    // Left, Right, Centered: alignments 1, 2, 3.
    QComboBox* cboAlignment = nullptr;
    // Beside the picture, Above and below only.
    QComboBox* cboWrap = nullptr;
    // Left, Top, Right, Bottom.
    std::array<RulerMeasureBox*, 4> txtDistance{};

private:
    void buildRows();
    void preset();
    void followScale(QSpinBox* changed, QSpinBox* other, double ratio);
    bool Apply() override;

    DocumentTextControl& m_control;
    std::optional<ImageSpec> m_picture;
};

} // namespace documents
