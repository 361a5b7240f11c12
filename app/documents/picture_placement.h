// Where a picture of a text stands: in its line, or floating at the left or
// right of the text, as Qt keeps a float in the frame it lays the picture in.
#pragma once

#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextFrameFormat>

namespace documents {

inline QTextFrameFormat::Position PlacementOfPicture(const QTextDocument& text, const QTextImageFormat& format) {
    const auto* frame = qobject_cast<const QTextFrame*>(text.objectForFormat(format));
    return frame == nullptr ? QTextFrameFormat::InFlow : frame->frameFormat().position();
}

} // namespace documents
