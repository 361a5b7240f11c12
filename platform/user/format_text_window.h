// The hidden multi-line edit control in which the engine lays out the texts
// of text boxes: the program registers one, the engine sizes it to a box,
// gives it a font and a text, and reads back where the text's lines break.
#pragma once

#include "platform/gdi/objects.h"
#include "platform/gdi/text_wrap.h"
#include "platform/user/windows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::user {

class FormatTextWindow : public Window {
public:
    FormatTextWindow();

    // Keeps a copy of the font's description, so the window lays out alike
    // after the font is deleted; an id that is no font gives the system font.
    void setFont(Handle font) override;

    // Places the window in its parent; the text breaks at its width.
    void move(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t left() const { return m_left; }
    int32_t top() const { return m_top; }
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }

    // A Windows-1252 text; CR LF pairs end its lines. Set through the window
    // registry too, so the layout always follows the text the window holds.
    void setText(const std::string& text) override;

    // The number of lines, 1 or more.
    int32_t lineCount() const;
    // The position in the text of the first character of line n (from 0);
    // -1 for a line that does not exist.
    int32_t lineIndex(int32_t line) const;
    // The number of characters of line n, without the CR LF that ends it and
    // with the blanks at a break between words; 0 for a line that does not exist.
    int32_t lineLength(int32_t line) const;

private:
    const std::vector<gdi::WrappedLine>& lines() const;
    const gdi::WrappedLine* line(int32_t n) const;

    gdi::FontSpec m_fontSpec;
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    // Laid out when first asked after a change.
    mutable std::optional<std::vector<gdi::WrappedLine>> m_lines;
};

} // namespace platform::user
