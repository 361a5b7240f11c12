// The control words of RTF's table rows and cells: the row's place and
// padding, the cells' lines, merges, padding and the place of their text.

#include "app/documents/rtf/rtf_table_words.h"

#include "app/documents/rtf/rtf_line_kinds.h"
#include "app/documents/rtf/rtf_numbers.h"
#include "app/documents/tables/cell_lines.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/table_widths.h"

#include <algorithm>
#include <cmath>

namespace documents::rtf {
namespace {

// Where a row stands between the margins, where its table is not at the left.
QByteArray rowAlignmentWord(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return "\\trqc";
    if (alignment & Qt::AlignRight) return "\\trqr";
    return {};
}

} // namespace

// The lines round each cell of a table that shows them, as wide as the table's.
QByteArray TableLines(const QTextTableFormat& format) {
    if (!ShowsCellLines(format)) return {};
    const int lineTwips = int(std::lround(format.border() * shell::TwipsPerPixel));
    const QByteArray width = Decimal(std::clamp(lineTwips, 1, kWidestLineTwips));
    QByteArray lines;
    for (const char* side : {"t", "l", "b", "r"}) lines += "\\clbrdr" + QByteArray(side) + "\\brdrs\\brdrw" + width;
    return lines;
}

// RTF's word for the kind of line; any kind RTF does not name is single.
QByteArray LineKindWord(QTextFrameFormat::BorderStyle style) {
    for (const auto& [kind, word] : kRtfLineKinds) {
        if (kind == style) return '\\' + QByteArray(word.data(), qsizetype(word.size()));
    }
    return "\\brdrs";
}

// Where a cell puts its text between top and bottom, where that is not the top.
QByteArray CellAlignmentWord(QTextCharFormat::VerticalAlignment alignment) {
    if (alignment == QTextCharFormat::AlignMiddle) return "\\clvertalc";
    if (alignment == QTextCharFormat::AlignBottom) return "\\clvertalb";
    return {};
}

// A cell spanning rows starts a merge down them in its first row and is merged into it below.
QByteArray VerticalMergeWord(const QTextTableCell& cell, int row) {
    if (cell.rowSpan() <= 1) return {};
    return cell.row() == row ? "\\clvmgf" : "\\clvmrg";
}

// The row's place between the margins and where the pane draws its table
// (table_widths.h), and its cells' padding: the left one as half the gap
// between them for older readers, and on each side in twips.
QByteArray RowStart(const QTextTableFormat& format) {
    const CellPadding padding = TablePadding(format);
    return "\\trowd" + rowAlignmentWord(format.alignment()) + "\\trleft" + Decimal(TableIndentTwips(format)) +
           "\\trgaph" + Decimal(padding.left) + "\\trpaddl" + Decimal(padding.left) + "\\trpaddt" +
           Decimal(padding.top) + "\\trpaddr" + Decimal(padding.right) + "\\trpaddb" + Decimal(padding.bottom) +
           "\\trpaddfl3\\trpaddft3\\trpaddfr3\\trpaddfb3";
}

// A cell's padding where it is not its table's. Word takes \clpadl for the
// top and \clpadt for the left side, and other readers follow it.
QByteArray CellPaddingWords(const QTextTableCell& cell, const QTextTableFormat& table) {
    const CellPadding padding = PaddingOfCell(cell, table);
    if (padding == TablePadding(table)) return {};
    return "\\clpadfl3\\clpadl" + Decimal(padding.top) + "\\clpadft3\\clpadt" + Decimal(padding.left) +
           "\\clpadfb3\\clpadb" + Decimal(padding.bottom) + "\\clpadfr3\\clpadr" + Decimal(padding.right);
}

} // namespace documents::rtf
