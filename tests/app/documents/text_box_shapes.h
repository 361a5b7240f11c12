// The shape a text box's frame is drawn at, for the readers' tests: Qt counts
// a frame's margins in its width and height, so the shape's size is the
// frame's less its margins.
#pragma once

#include <QSizeF>
#include <QTextFrameFormat>

namespace testing_support {

inline QSizeF shapeSizeOf(const QTextFrameFormat& format) {
    return {format.width().rawValue() - format.leftMargin() - format.rightMargin(),
            format.height().rawValue() - format.topMargin() - format.bottomMargin()};
}

} // namespace testing_support
