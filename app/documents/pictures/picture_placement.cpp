// Which picture a position or a point of a text's layout shows, and where
// the layout shows a floating one.

#include "app/documents/pictures/picture_placement.h"

#include "app/documents/pictures/picture_distances.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <algorithm>

namespace documents {

// Finds pictures through the text's fragments and floating ones through the frame their format
// points to. FloatingPictureBox takes the room off the frame's laid out rectangle, and the drop
// and the hit test both build on that box. A position without a picture gives an invalid format,
// which has no frame and so an empty box.
QTextImageFormat PictureFormatAt(const QTextDocument& text, int position) {
    const QTextBlock block = text.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position)) return it.fragment().charFormat().toImageFormat();
    }
    return {};
}

QRectF FloatingPictureBox(const QTextDocument& text, const QTextImageFormat& format) {
    auto* frame = qobject_cast<QTextFrame*>(text.objectForFormat(format));
    if (frame == nullptr || frame->frameFormat().position() == QTextFrameFormat::InFlow) return {};
    return text.documentLayout()->frameBoundingRect(frame).marginsRemoved(FloatingPictureRoom(text, format));
}

double FloatingPictureDrop(const QTextDocument& text, const QTextImageFormat& format, int position) {
    const QRectF picture = FloatingPictureBox(text, format);
    if (picture.isNull()) return 0;
    const QRectF paragraph = text.documentLayout()->blockBoundingRect(text.findBlock(position));
    // Held at 0 when the picture starts above its paragraph: tops of 70 and 52 give 18, tops of 40
    // and 52 give 0.
    return std::max(0.0, picture.top() - paragraph.top());
}

double FloatingPictureColumnOffset(QTextFrameFormat::Position placement, double width, double column) {
    return placement == QTextFrameFormat::FloatRight ? std::max(0.0, column - width) : 0.0;
}

int FloatingPictureAt(const QTextDocument& text, QPointF point) {
    const int position = text.documentLayout()->hitTest(point, Qt::ExactHit);
    if (position < 0) return -1;
    // An empty box contains no point, so ordinary characters and pictures in their line end as -1
    // here.
    return FloatingPictureBox(text, PictureFormatAt(text, position)).contains(point) ? position : -1;
}

} // namespace documents
