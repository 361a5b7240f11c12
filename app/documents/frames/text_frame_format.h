// The format of a document's text frame: Qt's float, size and margins, and
// the alignment, wrap mode and place Qt has no room for, in properties of its
// own; and which frames of a text hold text.
#pragma once

#include <QTextFormat>
#include <QTextFrameFormat>
#include <cstdint>
#include <vector>

class QTextDocument;
class QTextFrame;

namespace documents {

// The alignments and wrap mode of frames and pictures that Qt can tell apart.
inline constexpr int32_t kLeftAlignment = 1;
inline constexpr int32_t kRightAlignment = 2;
inline constexpr int32_t kAboveAndBelowWrap = 1;
inline constexpr int32_t kSidesWrap = 3;

// Qt floats a frame left or right of the text, or keeps it in the flow: the
// asked alignment, wrap mode and place are kept in the frame's own properties.
inline constexpr int kFrameAlignmentProperty = QTextFormat::UserProperty + 1;
inline constexpr int kFrameWrapModeProperty = QTextFormat::UserProperty + 2;
inline constexpr int kFrameXProperty = QTextFormat::UserProperty + 3;
inline constexpr int kFrameYProperty = QTextFormat::UserProperty + 4;
// A text box a file places from the top edge of its page keeps that place
// (pixels), for its pages to place it there.
inline constexpr int kFramePageTopProperty = QTextFormat::UserProperty + 5;

// A frame that holds text: neither a table nor the frame Qt gives a floating picture.
bool IsTextFrame(const QTextFrame& frame);
// The text frames of a text in order, those in cells and in other frames too.
std::vector<QTextFrame*> TextFramesOf(const QTextDocument& text);

} // namespace documents
