// One CAD text per line of the hidden text box, placed in a box of the
// diagram by the horizontal and vertical alignment.

#include "app/output/diagram_export.h"
#include "app/output/export_text_setup.h"

#include <algorithm>
#include <array>

namespace output {

namespace export_text_lines {

// By alignment 0 left, 1 centre, 2 right: the CAD control's code.
constexpr std::array<int32_t, 3> kHorizontalCodes = {0, 6, 2};

int32_t lineX(int32_t horizontal, int32_t x1, int32_t x2) {
    if (horizontal == 1) return x1 + (x2 - x1) / 2;
    return horizontal == 2 ? x2 : x1;
}

int32_t horizontalCode(int32_t horizontal) {
    const bool known = horizontal >= 0 && horizontal < static_cast<int32_t>(kHorizontalCodes.size());
    // An alignment outside 0..2 is treated as left, as in lineX.
    return kHorizontalCodes[known ? static_cast<size_t>(horizontal) : 0];
}

// The first line's y: 0 top, 1 middle, 2 bottom.
int32_t firstLineY(int32_t vertical, int32_t y1, int32_t y2, int32_t lineHeight, int32_t lines) {
    if (vertical == 1) {
        const int32_t free = (y2 - y1) - lineHeight * lines;
        // For y 0 to 100 and three lines of 16, 52 pixels are free and the first line is at 27.
        // Text taller than the box makes the free space negative, and the maximum keeps the start
        // at y1 + 1.
        return std::max(y1 + 1, y1 + free / 2 + 1);
    }
    // With the same numbers the first line is at 100 - 32 - 1 = 67 and the last at 99. Text that
    // is too tall starts at y1.
    if (vertical == 2) return std::max(y1, y2 - lineHeight * (lines - 1) - 1);
    return y1;
}

} // namespace export_text_lines

// The text box must already hold this text in its font and width, since the line breaks come from
// there.
void AddExportTextLines(ExportBuild& build, const QString& text, const platform::gdi::TextMetrics& metrics,
                        double widthFactor, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QString& layer,
                        const QString& styleName, int32_t horizontal, int32_t vertical, int32_t penColour,
                        double penWidth, int32_t verticalCode) {
    QString flat = text;
    // The line lengths are used as offsets into the text, so the break characters must not be
    // counted in it.
    flat.remove(QStringLiteral("\r\n"));
    if (flat.trimmed().isEmpty()) return;
    const int32_t lines = build.textBox.lineCount();
    if (lines <= 0) return;
    const int32_t x = export_text_lines::lineX(horizontal, x1, x2);
    const int32_t lineHeight = ExportLineHeight(metrics);
    int32_t y = export_text_lines::firstLineY(vertical, y1, y2, lineHeight, lines);
    qsizetype start = 0;
    for (int32_t line = 0; line < lines; ++line) {
        const int32_t length = std::max(build.textBox.lineLength(line), 0);
        CadBox written;
        // Trimming keeps spaces at a break from shifting centred or right-aligned lines. An empty
        // line still takes its height.
        build.drawing.AddVDText(x, y, flat.mid(start, length).trimmed(), metrics.ascent, widthFactor, styleName,
                                export_text_lines::horizontalCode(horizontal), layer, penColour, penWidth, written,
                                verticalCode);
        start += length;
        y += lineHeight;
    }
}

} // namespace output
