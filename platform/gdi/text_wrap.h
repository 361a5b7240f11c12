// The one line breaker for texts in boxes: the engine's format-text window,
// the program's in-place text boxes and the export's text lines all break a
// text with it, so that a text breaks alike in the editor, on screen, on
// paper and in exported drawings. It breaks as a QPlainTextEdit of the same
// width and font does when it has no frame and a document margin of 0.
#pragma once

#include "platform/gdi/objects.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::gdi {

// A line as a run of the text's characters.
struct WrappedLine {
    int32_t first = 0;
    int32_t length = 0;
    friend bool operator==(const WrappedLine&, const WrappedLine&) = default;
};

// The lines of a Windows-1252 text in a box `width` pixels wide in the font.
// A CR LF pair ends a line and belongs to none; every other character
// belongs to exactly one line. Lines break between words, the blanks at a
// break staying at the end of the line before it; a word wider than the box
// is broken between characters. A width below 1 breaks only at CR LF. An
// empty text, and a text that ends in CR LF, ends with an empty line.
std::vector<WrappedLine> wrapText(std::string_view text, const FontSpec& font, int32_t width);

} // namespace platform::gdi
