// The text frame dialog: its rows, the preset from the caret's frame and the
// frame it gives back to the control. The border is the frame format's own,
// set on the frame after the control has applied the rest.

#include "app/forms/documents/frmDocumentFrame.h"

#include "app/base/app_message_box.h"
#include "app/forms/documents/ruler_measure.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace documents {
namespace frame_dialog {

// Edits the size, alignment, wrapping, distances and border of the text frame at the caret. The
// values travel in two ways: all but the border go through m_frame, which preset reads and Apply
// fills and hands to the control, while the border is read from and written to the QTextFrame in
// the document. Measures are in twips, 1440 to the inch, so the largest size is 31680 twips or 22
// inches. The border is shown in points and stored in pixels.
constexpr int32_t kMostSize = 22 * 1440;  // twips
constexpr int32_t kMostDistance = 4 * 1440;
constexpr int32_t kAboveAndBelowWrap = 1;
constexpr int32_t kBesideWrap = 3;
// A point is 4/3 of a pixel here: a 3 pt border is stored as 4, and a stored 4 shows as 3 pt.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kMostBorder = 12;  // points

// The innermost frame round the caret that is no table and not the text itself.
QTextFrame* textFrameAtCaret(const QTextEdit& control) {
    // The document's root frame is the one without a parent, so the loop ends there with null. For
    // a caret in a table inside a text frame, the current frame is the table; it is passed over
    // and the text frame round it is returned.
    for (QTextFrame* frame = control.textCursor().currentFrame(); frame != nullptr && frame->parentFrame() != nullptr;
         frame = frame->parentFrame()) {
        if (qobject_cast<QTextTable*>(frame) == nullptr) return frame;
    }
    return nullptr;
}

} // namespace frame_dialog

// m_frame is a copy, so the caller's record stays as it was, and what the dialog does not set goes
// back to the control unchanged.
frmDocumentFrame::frmDocumentFrame(DocumentTextControl& control, const TextFrameSpec& frame)
    : DocumentDialog("frmDocumentFrame", "Text Frame", control.RulerUnit()), m_control(control), m_frame(frame) {
    buildRows();
    FinishRows();
    preset();
}

void frmDocumentFrame::buildRows() {
    txtWidth = AddMeasure("txtWidth", "Width:", frame_dialog::kMostSize);
    txtHeight = AddMeasure("txtHeight", "Height:", frame_dialog::kMostSize);
    cboAlignment = AddRow("cboAlignment", "Alignment:", new QComboBox);
    cboAlignment->addItems({"Left", "Right", "Centered"});
    cboWrap = AddRow("cboWrap", "Text wrapping:", new QComboBox);
    cboWrap->addItems({"Beside the frame", "Above and below only"});
    const char* distances[] = {"Distance left:", "Distance top:", "Distance right:", "Distance bottom:"};
    for (size_t i = 0; i < txtDistance.size(); ++i) {
        txtDistance[i] =
            AddMeasure(QStringLiteral("txtDistance(%1)").arg(i), distances[i], frame_dialog::kMostDistance);
    }
    txtBorder = AddRow("txtBorder", "Border width:", new QDoubleSpinBox);
    txtBorder->setRange(0, frame_dialog::kMostBorder);
    // One step of 0.75 pt is exactly one pixel.
    txtBorder->setSingleStep(0.75);
    txtBorder->setSuffix(" pt");
}

void frmDocumentFrame::preset() {
    txtWidth->setTwips(m_frame.width);
    txtHeight->setTwips(m_frame.height);
    // The record counts alignments from 1 and the combo box from 0: 3 selects Centered at index 2.
    // A value out of range goes to the nearest end, so 0 shows Left.
    cboAlignment->setCurrentIndex(std::clamp(m_frame.alignment, 1, 3) - 1);
    // Every wrap mode other than 1 shows as beside the frame, and Apply writes that choice back as
    // 3.
    cboWrap->setCurrentIndex(m_frame.wrapMode == frame_dialog::kAboveAndBelowWrap ? 1 : 0);
    txtDistance[0]->setTwips(m_frame.leftDistance);
    txtDistance[1]->setTwips(m_frame.topDistance);
    txtDistance[2]->setTwips(m_frame.rightDistance);
    txtDistance[3]->setTwips(m_frame.bottomDistance);
    const QTextFrame* frame = frame_dialog::textFrameAtCaret(m_control);
    txtBorder->setValue(frame == nullptr ? 0 : frame->frameFormat().border() / frame_dialog::kPixelsPerPoint);
}

// A frame needs a width and a height; without them the dialog stays open.
bool frmDocumentFrame::Apply() {
    // Checked before m_frame is touched, so a refused Ok changes neither the record nor the
    // document.
    if (txtWidth->twips() <= 0 || txtHeight->twips() <= 0) {
        shell::AppMsgBox("A text frame needs a width and a height.",
                         platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
        return false;
    }
    m_frame.width = txtWidth->twips();
    m_frame.height = txtHeight->twips();
    m_frame.alignment = cboAlignment->currentIndex() + 1;
    m_frame.wrapMode = cboWrap->currentIndex() == 1 ? frame_dialog::kAboveAndBelowWrap : frame_dialog::kBesideWrap;
    m_frame.leftDistance = txtDistance[0]->twips();
    m_frame.topDistance = txtDistance[1]->twips();
    m_frame.rightDistance = txtDistance[2]->twips();
    m_frame.bottomDistance = txtDistance[3]->twips();
    m_control.SetTextFrameAtCaret(m_frame);
    // The frame is looked up again once the control has applied the record, so the border goes to
    // the frame that is then at the caret. With none there the border is skipped.
    if (QTextFrame* frame = frame_dialog::textFrameAtCaret(m_control)) {
        // frameFormat returns a copy; the changes reach the document through setFrameFormat, and
        // the rest of the format is kept.
        QTextFrameFormat format = frame->frameFormat();
        format.setBorder(txtBorder->value() * frame_dialog::kPixelsPerPoint);
        // The style follows the width, so a width of 0 also turns the border line off.
        format.setBorderStyle(txtBorder->value() > 0 ? QTextFrameFormat::BorderStyle_Solid
                                                     : QTextFrameFormat::BorderStyle_None);
        frame->setFrameFormat(format);
    }
    return true;
}

} // namespace documents
