// The text frame dialog: its rows, the preset from the frame's format and
// the format it gives the frame. Qt places a frame in the text's flow or
// floating at a side; it has no absolute position on the page.

#include "app/forms/documents/frmDocumentFrame.h"

#include "app/forms/documents/ruler_measure.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace documents {
namespace frame_dialog {

constexpr QTextFrameFormat::Position kPositions[] = {QTextFrameFormat::InFlow, QTextFrameFormat::FloatLeft,
                                                     QTextFrameFormat::FloatRight};
constexpr int32_t kMostSize = 22 * 1440;  // twips
constexpr int32_t kMostDistance = 4 * 1440;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kMostBorder = 12;  // points

// A fixed length in twips; a frame sized by its contents or by a share of the page has 0.
int32_t fixedTwips(const QTextLength& length) {
    return length.type() == QTextLength::FixedLength ? LayoutPixelsInTwips(length.rawValue()) : 0;
}

// 0 twips leaves the length to the frame's contents.
QTextLength lengthOfTwips(int32_t twips) {
    return twips > 0 ? QTextLength(QTextLength::FixedLength, TwipsInLayoutPixels(twips)) : QTextLength();
}

} // namespace frame_dialog

QTextFrame* frmDocumentFrame::FrameAtCaret(const QTextEdit& control) {
    QTextFrame* frame = control.textCursor().currentFrame();
    if (frame == nullptr || frame == control.document()->rootFrame()) return nullptr;
    return qobject_cast<QTextTable*>(frame) == nullptr ? frame : nullptr;
}

frmDocumentFrame::frmDocumentFrame(QTextFrame& frame, int32_t rulerUnit)
    : DocumentDialog("frmDocumentFrame", "Text Frame", rulerUnit), m_frame(frame) {
    buildRows();
    FinishRows();
    preset();
}

void frmDocumentFrame::buildRows() {
    txtWidth = AddMeasure("txtWidth", "Width:", frame_dialog::kMostSize);
    txtHeight = AddMeasure("txtHeight", "Height:", frame_dialog::kMostSize);
    cboAlignment = AddRow("cboAlignment", "Alignment:", new QComboBox);
    cboAlignment->addItems({"In the text", "Left", "Right"});
    const char* distances[] = {"Distance left:", "Distance top:", "Distance right:", "Distance bottom:"};
    for (size_t i = 0; i < txtDistance.size(); ++i) {
        txtDistance[i] = AddMeasure(QStringLiteral("txtDistance(%1)").arg(i), distances[i], frame_dialog::kMostDistance);
    }
    txtBorder = AddRow("txtBorder", "Border width:", new QDoubleSpinBox);
    txtBorder->setRange(0, frame_dialog::kMostBorder);
    txtBorder->setSingleStep(0.75);
    txtBorder->setSuffix(" pt");
}

void frmDocumentFrame::preset() {
    const QTextFrameFormat format = m_frame.frameFormat();
    txtWidth->setTwips(frame_dialog::fixedTwips(format.width()));
    txtHeight->setTwips(frame_dialog::fixedTwips(format.height()));
    const auto* position = std::find(std::begin(frame_dialog::kPositions), std::end(frame_dialog::kPositions), format.position());
    cboAlignment->setCurrentIndex(position == std::end(frame_dialog::kPositions) ? 0 : static_cast<int>(position - std::begin(frame_dialog::kPositions)));
    txtDistance[0]->setTwips(LayoutPixelsInTwips(format.leftMargin()));
    txtDistance[1]->setTwips(LayoutPixelsInTwips(format.topMargin()));
    txtDistance[2]->setTwips(LayoutPixelsInTwips(format.rightMargin()));
    txtDistance[3]->setTwips(LayoutPixelsInTwips(format.bottomMargin()));
    txtBorder->setValue(format.border() / frame_dialog::kPixelsPerPoint);
}

bool frmDocumentFrame::Apply() {
    QTextFrameFormat format = m_frame.frameFormat();
    format.setWidth(frame_dialog::lengthOfTwips(txtWidth->twips()));
    format.setHeight(frame_dialog::lengthOfTwips(txtHeight->twips()));
    format.setPosition(frame_dialog::kPositions[std::max(0, cboAlignment->currentIndex())]);
    format.setLeftMargin(TwipsInLayoutPixels(txtDistance[0]->twips()));
    format.setTopMargin(TwipsInLayoutPixels(txtDistance[1]->twips()));
    format.setRightMargin(TwipsInLayoutPixels(txtDistance[2]->twips()));
    format.setBottomMargin(TwipsInLayoutPixels(txtDistance[3]->twips()));
    format.setBorder(txtBorder->value() * frame_dialog::kPixelsPerPoint);
    format.setBorderStyle(txtBorder->value() > 0 ? QTextFrameFormat::BorderStyle_Solid
                                                 : QTextFrameFormat::BorderStyle_None);
    m_frame.setFrameFormat(format);
    return true;
}

} // namespace documents
