// Which picture a position or a point of a text's layout shows.

#include "app/documents/pictures/picture_placement.h"

#include "app/documents/pictures/picture_distances.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

namespace documents {

QTextImageFormat PictureFormatAt(const QTextDocument& text, int position) {
    const QTextBlock block = text.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position)) return it.fragment().charFormat().toImageFormat();
    }
    return {};
}

int FloatingPictureAt(const QTextDocument& text, QPointF point) {
    const int position = text.documentLayout()->hitTest(point, Qt::ExactHit);
    if (position < 0) return -1;
    const QTextImageFormat format = PictureFormatAt(text, position);
    auto* frame = qobject_cast<QTextFrame*>(text.objectForFormat(format));
    if (frame == nullptr || frame->frameFormat().position() == QTextFrameFormat::InFlow) return -1;
    const QRectF picture = text.documentLayout()->frameBoundingRect(frame).marginsRemoved(FloatingPictureRoom(text, format));
    return picture.contains(point) ? position : -1;
}

} // namespace documents
