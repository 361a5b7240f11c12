// Line breaking on Qt's text layout with the options of QPlainTextEdit: wrap
// at word boundaries, or anywhere when a word does not fit.

#include "platform/gdi/text_wrap.h"

#include "platform/gdi/qt_fonts.h"
#include "platform/text/cp1252.h"

#include <QTextLayout>
#include <QTextOption>
#include <limits>

namespace platform::gdi {
namespace {

// Cuts the text at each CR LF and lays out every piece on its own, collecting the lines in text
// order with positions counted from the start of the whole text.
constexpr std::string_view kLineBreak = "\r\n";

void wrapParagraph(std::string_view paragraph, int32_t offset, const QFont& font, int32_t width,
                   std::vector<WrappedLine>& lines) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text::fromCp1252(paragraph), font);
    layout.setTextOption(option);
    const qreal lineWidth = width > 0 ? width : std::numeric_limits<int32_t>::max();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what fills the line, so textLength is read only afterwards.
        line.setLineWidth(lineWidth);
        // The sum is a byte position only while fromCp1252 gives one UTF-16 unit per byte.
        lines.push_back({offset + line.textStart(), line.textLength()});
    }
    layout.endLayout();
}

} // namespace

std::vector<WrappedLine> wrapText(std::string_view text, const FontSpec& font, int32_t width) {
    const QFont qt = qtFont(font);
    std::vector<WrappedLine> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(kLineBreak, start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        wrapParagraph(paragraph, static_cast<int32_t>(start), qt, width, lines);
        if (end == std::string_view::npos) return lines;
        // For "ab\r\ncd" the second piece starts at 4, giving {0, 2} and {4, 2}; after a final CR
        // LF, start equals the size, which substr accepts.
        start = end + kLineBreak.size();
    }
}

} // namespace platform::gdi
