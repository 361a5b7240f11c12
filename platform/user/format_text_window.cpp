// The format-text window on the line breaker.

#include "platform/user/format_text_window.h"

#include "platform/handles/handle_registry.h"

namespace platform::user {
namespace {

// Breaks a text into lines for one font and width and answers queries about those lines. The
// layout is cached: a new font, a new text or a changed width drops it, and the next query wraps
// the text anew through lines(). The font is resolved to a copied spec when it is set, so layout
// never goes back to the handle.
gdi::FontSpec specOfFont(Handle font) {
    const gdi::Font* found = handles().find<gdi::Font>(font);
    if (!found) found = handles().find<gdi::Font>(gdi::getStockObject(gdi::StockObject::SystemFont));
    return found ? found->spec : gdi::FontSpec{};
}

} // namespace

FormatTextWindow::FormatTextWindow()
    : Window(WindowKind::EditControl), m_fontSpec(specOfFont(gdi::getStockObject(gdi::StockObject::SystemFont))) {}

void FormatTextWindow::setFont(Handle font) {
    Window::setFont(font);
    m_fontSpec = specOfFont(font);
    m_lines.reset();
}

void FormatTextWindow::move(int32_t x, int32_t y, int32_t width, int32_t height) {
    m_left = x;
    m_top = y;
    // Compared before m_width is overwritten. Place and height don't enter into wrapping, so
    // changing them alone keeps the layout.
    if (width != m_width) m_lines.reset();
    m_width = width;
    m_height = height;
}

void FormatTextWindow::setText(const std::string& text) {
    Window::setText(text);
    m_lines.reset();
}

int32_t FormatTextWindow::lineCount() const { return static_cast<int32_t>(lines().size()); }

int32_t FormatTextWindow::lineIndex(int32_t line) const {
    const gdi::WrappedLine* found = this->line(line);
    return found ? found->first : -1;
}

int32_t FormatTextWindow::lineLength(int32_t line) const {
    const gdi::WrappedLine* found = this->line(line);
    return found ? found->length : 0;
}

const std::vector<gdi::WrappedLine>& FormatTextWindow::lines() const {
    if (!m_lines) m_lines = gdi::wrapText(text(), m_fontSpec, m_width);
    return *m_lines;
}

// Points into the cached vector, so the result holds only until the layout is dropped. With 3
// lines, 2 gives the last one, while 3 and -1 give null.
const gdi::WrappedLine* FormatTextWindow::line(int32_t n) const {
    const std::vector<gdi::WrappedLine>& all = lines();
    return n >= 0 && static_cast<size_t>(n) < all.size() ? &all[static_cast<size_t>(n)] : nullptr;
}

} // namespace platform::user
