// An RTF table whose rows have fewer, wider cells than others, by their
// edges or by the merge flags, reads as cells spanning the columns under
// them, lined as the file lines them and with no empty cell beside them.

#include "app/documents/rtf/rtf_format.h"
#include "app/documents/tables/cell_lines.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/widget_application.h"

#include <QByteArray>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextTableCell>
#include <gtest/gtest.h>
#include <optional>

// Its own namespace: the file is compiled in one unit with others.
namespace rtf_table_grid_test {
namespace {

// A cell lined on every side, as LibreOffice and our export write it, up to the edge.
QByteArray linedCell(const char* edge) {
    return QByteArray("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                      "\\clbrdrr\\brdrs\\brdrw10\\cellx") +
           edge;
}

// Rows of three cells round a middle row, defined and filled as given.
QByteArray tableAround(const QByteArray& middleCells, const QByteArray& middleText) {
    const QByteArray three = linedCell("2200") + linedCell("4400") + linedCell("6861");
    return "{\\rtf1\\ansi\n\\trowd\\trgaph108" + three + "\n\\pard\\intbl a\\cell b\\cell c\\cell\\row\n" +
           "\\trowd\\trgaph108" + middleCells + "\n\\pard\\intbl " + middleText + "\\row\n" + "\\trowd\\trgaph108" +
           three + "\n\\pard\\intbl d\\cell e\\cell f\\cell\\row\n\\pard after\\par}";
}

QTextTable* onlyTable(const QTextDocument& text) {
    const QList<QTextFrame*> frames = text.rootFrame()->childFrames();
    return frames.size() == 1 ? qobject_cast<QTextTable*>(frames[0]) : nullptr;
}

QString cellText(const QTextTableCell& cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Whether the cell draws a line on the side: its own, else the table's grid.
bool drawsLine(const QTextTable& table, const QTextTableCell& cell, documents::CellSide side) {
    const std::optional<documents::CellLine> own = documents::OwnCellLine(cell.format().toTableCellFormat(), side);
    if (own) return own->shown();
    return table.format().border() > 0 && table.format().borderStyle() != QTextFrameFormat::BorderStyle_None;
}

struct WideCellCase {
    const char* name;
    QByteArray middleCells;
    QByteArray middleText;
};

TEST(RtfTableGrid, AWideCellSpansTheColumnsUnderIt) {
    testing_support::ensureWidgetApplication();
    const WideCellCase cases[] = {
        {"by its edges", linedCell("2200") + linedCell("6861"), "narrow\\cell wide\\cell"},
        {"merged by its flags", linedCell("2200") + "\\clmgf" + linedCell("4400") + "\\clmrg" + linedCell("6861"),
         "narrow\\cell wide\\cell \\cell"},
    };
    for (const WideCellCase& wide : cases) {
        SCOPED_TRACE(wide.name);
        const documents::FormatRead read = documents::ReadRtf(tableAround(wide.middleCells, wide.middleText), {});
        ASSERT_EQ(read.status.number, 0);
        QTextTable* table = onlyTable(*read.text);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rows(), 3);
        ASSERT_EQ(table->columns(), 3);
        EXPECT_EQ(cellText(table->cellAt(1, 0)), "narrow");
        const QTextTableCell spanning = table->cellAt(1, 1);
        EXPECT_EQ(cellText(spanning), "wide");
        EXPECT_EQ(spanning.columnSpan(), 2);
        EXPECT_EQ(table->cellAt(1, 2).firstPosition(), spanning.firstPosition());
        EXPECT_EQ(cellText(table->cellAt(2, 2)), "f");
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                for (const documents::CellSide side : documents::kCellSides) {
                    EXPECT_TRUE(drawsLine(*table, table->cellAt(row, column), side))
                        << "cell " << row << "," << column << " side " << int(side);
                }
            }
        }
    }
}

} // namespace
} // namespace rtf_table_grid_test
