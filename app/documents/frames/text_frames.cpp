// Text frames of a document text control: inserting one with its alignment,
// size, wrap mode and distances, and reading and changing the caret's frame.

#include "app/documents/text_control/document_errors.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/frames/text_frame_format.h"

#include "app/base/twips.h"

#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

namespace documents {
namespace {

// Converts between TextFrameSpec, measured in twips, and Qt's frame format, measured in pixels.
// Inserting a frame and changing the one at the caret apply the same check, then build a complete
// format from the spec; reading takes the values back out. Qt's position cannot tell every
// alignment and wrap mode apart, so both are also kept as asked in the frame's own properties,
// which are what reading uses.
qreal framePixels(int32_t twips) { return twips / static_cast<qreal>(shell::TwipsPerPixel); }
int32_t frameTwips(qreal pixels) { return qRound(pixels * shell::TwipsPerPixel); }

bool isValidFrame(const TextFrameSpec& spec) {
    return spec.width > 0 && spec.height > 0 && spec.leftDistance >= 0 && spec.topDistance >= 0 &&
           spec.rightDistance >= 0 && spec.bottomDistance >= 0;
}

QTextFrameFormat frameFormatOf(const TextFrameSpec& spec) {
    QTextFrameFormat format;
    format.setPosition(PlacementOf(spec.alignment, spec.wrapMode));
    format.setWidth(framePixels(spec.width));
    format.setHeight(framePixels(spec.height));
    format.setLeftMargin(framePixels(spec.leftDistance));
    format.setTopMargin(framePixels(spec.topDistance));
    format.setRightMargin(framePixels(spec.rightDistance));
    format.setBottomMargin(framePixels(spec.bottomDistance));
    format.setProperty(kFrameAlignmentProperty, spec.alignment);
    format.setProperty(kFrameWrapModeProperty, spec.wrapMode);
    // x and y are stored as given, not in pixels, so specOf must read them back without
    // converting.
    format.setProperty(kFrameXProperty, spec.x);
    format.setProperty(kFrameYProperty, spec.y);
    return format;
}

TextFrameSpec specOf(const QTextFrame& frame) {
    const QTextFrameFormat format = frame.frameFormat();
    TextFrameSpec spec;
    // The frame's opening marker takes the character just before its first position: a frame
    // inserted at 5 has its text start at 6 and reports 5.
    spec.position = frame.firstPosition() - 1;
    spec.alignment = format.intProperty(kFrameAlignmentProperty);
    spec.wrapMode = format.intProperty(kFrameWrapModeProperty);
    spec.x = format.intProperty(kFrameXProperty);
    spec.y = format.intProperty(kFrameYProperty);
    spec.width = frameTwips(format.width().rawValue());
    spec.height = frameTwips(format.height().rawValue());
    spec.leftDistance = frameTwips(format.leftMargin());
    spec.topDistance = frameTwips(format.topMargin());
    spec.rightDistance = frameTwips(format.rightMargin());
    spec.bottomDistance = frameTwips(format.bottomMargin());
    return spec;
}

// The innermost frame round the caret that is no table and not the root.
QTextFrame* textFrameAt(const QTextCursor& cursor) {
    // The root frame alone has no parent, so reaching it ends the walk with nothing found.
    for (QTextFrame* frame = cursor.currentFrame(); frame != nullptr && frame->parentFrame() != nullptr;
         frame = frame->parentFrame()) {
        if (qobject_cast<QTextTable*>(frame) == nullptr) return frame;
    }
    return nullptr;
}

} // namespace

// Wrap mode 1 outranks the alignment: alignment 2 stays in the flow with it, but floats right with
// wrap mode 3. Alignments other than right float left.
QTextFrameFormat::Position PlacementOf(int32_t alignment, int32_t wrapMode) {
    if (wrapMode == kAboveAndBelowWrap) return QTextFrameFormat::InFlow;
    return alignment == kRightAlignment ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft;
}

// The frame of the toolbar: at the caret, floating at the left, 2000 by 1000 twips, 100 twips apart from the text.
void DocumentTextControl::InsertTextFrame() { InsertTextFrameWith(TextFrameSpec{}); }

bool DocumentTextControl::InsertTextFrameWith(const TextFrameSpec& spec) {
    QTextCursor cursor = textCursor();
    // -1 stands for the caret. The count includes the final paragraph mark, so an empty text still
    // takes position 0.
    const bool placeValid = spec.position >= -1 && spec.position < document()->characterCount();
    if (!isValidFrame(spec) || !placeValid) {
        RaiseError(kDocumentBadTextFrame);
        return false;
    }
    // Moving the cursor drops its selection; at -1 a selection stays, and insertFrame moves the
    // selected text into the new frame.
    if (spec.position >= 0) cursor.setPosition(spec.position);
    cursor.insertFrame(frameFormatOf(spec));
    // textCursor() gave a copy; handing it back puts the caret inside the new frame, where
    // TextFrameAtCaret finds it.
    setTextCursor(cursor);
    return true;
}

std::optional<TextFrameSpec> DocumentTextControl::TextFrameAtCaret() const {
    const QTextFrame* frame = textFrameAt(textCursor());
    if (frame == nullptr) return std::nullopt;
    return specOf(*frame);
}

void DocumentTextControl::SetTextFrameAtCaret(const TextFrameSpec& spec) {
    QTextFrame* frame = textFrameAt(textCursor());
    if (frame == nullptr) return;
    if (!isValidFrame(spec)) return RaiseError(kDocumentBadTextFrame);
    // Replaces the whole format but leaves the frame where it stands: spec.position is not read
    // here.
    frame->setFrameFormat(frameFormatOf(spec));
}

} // namespace documents
