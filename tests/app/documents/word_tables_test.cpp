// Word tables come in with the lines their style, the table and each cell
// give on each side and with their rows' heights, where the file puts them
// between the margins, with their cells' text placed as the cell or the
// style says and the empty paragraphs beside them, as a word processor draws
// them, and keep them through the exports and the program's own documents;
// LibreOffice's RTF of such files alike.

#include "app/base/twips.h"
#include "app/documents/tables/cell_lines.h"
#include "app/documents/document_files.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/table_widths.h"
#include "app/documents/word/zip_package.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Where gtest finds it to print a line.
namespace documents {
inline void PrintTo(const CellLine& line, std::ostream* out) {
    *out << line.pixels << " px, style " << int(line.style) << ", " << line.colour.name().toStdString();
}
} // namespace documents

// Its own namespace: the file is compiled in one unit with others.
namespace word_tables_test {
namespace {

using documents::CellLine;
using documents::CellSide;
using documents::DocumentTextControl;

const QString kFixtures = QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES);
constexpr auto kSolid = QTextFrameFormat::BorderStyle_Solid;
constexpr auto kDouble = QTextFrameFormat::BorderStyle_Double;
const CellLine kNoLine{};

// The first table after the text.
const QTextTable* tableAfter(const QTextDocument& document, const QString& text) {
    const int position = document.find(text).selectionEnd();
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table != nullptr && table->firstPosition() > position) return table;
    }
    return nullptr;
}

// The line a cell's side shows: its own, else its table's grid.
CellLine shownLine(const QTextTable& table, int row, int column, CellSide side) {
    const QTextTableCellFormat format = table.cellAt(row, column).format().toTableCellFormat();
    if (const std::optional<CellLine> own = documents::OwnCellLine(format, side)) return *own;
    if (!documents::ShowsCellLines(table.format())) return kNoLine;
    return {table.format().border(), kSolid, QColor()};
}

struct SideCase {
    const char* what;
    int row;
    int column;
    CellSide side;
    CellLine line;
};

void expectSides(const QTextTable& table, const std::vector<SideCase>& cases) {
    for (const SideCase& expected : cases) {
        SCOPED_TRACE(expected.what);
        EXPECT_EQ(shownLine(table, expected.row, expected.column, expected.side), expected.line);
    }
}

// The table "Boxed" of the fixture as LibreOffice wrote it: its lines above
// and below, double and red, and the thick blue one under its first row.
void expectBoxed(const QTextDocument& text) {
    const QTextTable* boxed = tableAfter(text, "Boxed");
    ASSERT_NE(boxed, nullptr);
    const CellLine red{2, kDouble, QColor(Qt::red)};
    const CellLine blue{4, kSolid, QColor(Qt::blue)};
    expectSides(*boxed, {
                            {"above", 0, 0, CellSide::Top, red},
                            {"above, right cell", 0, 1, CellSide::Top, red},
                            {"under the first row", 0, 1, CellSide::Bottom, blue},
                            {"left edge", 0, 0, CellSide::Left, kNoLine},
                            {"between the columns", 1, 0, CellSide::Right, kNoLine},
                            {"below", 1, 1, CellSide::Bottom, red},
                        });
}

void expectGrid(const QTextDocument& text) {
    const QTextTable* grid = tableAfter(text, "Grid");
    ASSERT_NE(grid, nullptr);
    for (int cell = 0; cell < 4; ++cell) {
        for (const CellSide side : documents::kCellSides) {
            SCOPED_TRACE(testing::Message() << "cell " << cell << ", side " << int(side));
            const CellLine line = shownLine(*grid, cell / 2, cell % 2, side);
            EXPECT_TRUE(line.shown());
            EXPECT_EQ(line.style, kSolid);
        }
    }
}

// The text as the pane draws it, on white.
QImage drawnText(QTextDocument& text) {
    QImage page(text.size().toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    text.drawContents(&painter);
    return page;
}

// The colours drawn down the middle of the table's first column, from its top to its bottom.
std::vector<QRgb> drawnDownFirstColumn(QTextDocument& text, const QTextTable& table) {
    const QRectF box = text.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(&table));
    const QImage page = drawnText(text);
    std::vector<QRgb> drawn;
    const int x = int(box.left() + box.width() / 4);
    for (int y = int(box.top()); y < int(box.bottom()) && y < page.height(); ++y) drawn.push_back(page.pixel(x, y));
    return drawn;
}

// A Word package of the styles and the body's content.
QByteArray package(const QByteArray& styles, const QByteArray& body) {
    const QByteArray rootRelationships =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
    const QByteArray mainRelationships =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";
    const QByteArray start = R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
    const QByteArray stylesStart = R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)";
    QByteArray bytes;
    EXPECT_TRUE(documents::WriteZipPackage({{"[Content_Types].xml", "<Types/>"},
                                            {"_rels/.rels", rootRelationships},
                                            {"word/document.xml", start + body + "</w:body></w:document>"},
                                            {"word/_rels/document.xml.rels", mainRelationships},
                                            {"word/styles.xml", stylesStart + styles + "</w:styles>"}},
                                           bytes));
    return bytes;
}

// The Word export, the RTF export and the program's own document.
const std::vector<std::pair<const char*, int32_t>> kEveryExport{{"back.docx", documents::kWordXmlFormat},
                                                                 {"back.rtf", documents::kRichTextFormat},
                                                                 {"back.tds", DocumentTextControl::kOwnFormat}};

class WordTables : public testing_support::TextControlTest {
protected:
    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }
    // Saves the text in each of the formats and checks the text loaded back from it.
    void expectThrough(const std::vector<std::pair<const char*, int32_t>>& formats,
                       const std::function<void(const QTextDocument&)>& expect) {
        for (const auto& [file, format] : formats) {
            SCOPED_TRACE(file);
            ASSERT_EQ(control->Save(path(file), 0, format).number, 0);
            DocumentTextControl back;
            ASSERT_EQ(back.Load(path(file), 0, format).number, 0);
            expect(*back.document());
        }
    }
    // Loads the fixture's Word file and LibreOffice's RTF of it (`name`
    // without its extension) and checks the text of each as it comes in and
    // through each export.
    void expectWordAndItsRtf(const char* name, const std::function<void(const QTextDocument&)>& expect) {
        for (const auto& [extension, format] : {std::pair<const char*, int32_t>{".docx", documents::kWordXmlFormat},
                                                std::pair<const char*, int32_t>{".rtf", documents::kRichTextFormat}}) {
            SCOPED_TRACE(extension);
            ASSERT_EQ(control->Load(kFixtures + u'/' + name + extension, 0, format).number, 0);
            expect(*control->document());
            expectThrough(kEveryExport, expect);
        }
    }
    // Writes a Word file of the paragraph "Rows" and a table of the rows
    // (w:tr elements) and an empty one after them; returns its path.
    QString rowsFile(const char* name, const QByteArray& rows) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(package("", "<w:p><w:r><w:t>Rows</w:t></w:r></w:p><w:tbl>" + rows +
                                   "<w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>"));
        return file.fileName();
    }
    testing_support::TemporaryFolder folder;
};

// The height the pane draws each row of the table at, from the tops of its first column's cells.
std::vector<double> drawnRowHeights(const QTextDocument& text, const QTextTable& table) {
    std::vector<double> tops;
    for (int row = 0; row < table.rows(); ++row) {
        tops.push_back(text.documentLayout()->blockBoundingRect(table.cellAt(row, 0).firstCursorPosition().block()).top());
    }
    std::vector<double> heights;
    for (size_t row = 1; row < tops.size(); ++row) heights.push_back(tops[row] - tops[row - 1]);
    return heights;
}

// The table after the paragraph "Rows" and the heights the pane draws its rows at, but the last; none without it.
struct DrawnRows {
    const QTextTable* table = nullptr;
    std::vector<double> heights;
};

DrawnRows drawnRows(const QTextDocument& text) {
    const QTextTable* table = tableAfter(text, "Rows");
    return {table, table == nullptr ? std::vector<double>() : drawnRowHeights(text, *table)};
}

// The heights LibreOffice gives the rows of the fixture's table "Rows": as
// tall as its text, at least an inch, exactly half an inch (drawn at least).
void expectRowHeights(const QTextDocument& text) {
    const QTextTable* rows = tableAfter(text, "Rows");
    ASSERT_NE(rows, nullptr);
    QTextCursor end(rows->lastCursorPosition());
    end.movePosition(QTextCursor::NextBlock);
    const std::vector<double> drawn = drawnRowHeights(text, *rows);
    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_LT(drawn[0], 40) << "as its text";
    EXPECT_NEAR(drawn[1], 96, 1) << "at least an inch";
    EXPECT_NEAR(text.documentLayout()->blockBoundingRect(end.block()).top() -
                    text.documentLayout()->blockBoundingRect(rows->cellAt(2, 0).firstCursorPosition().block()).top(),
                48, 2)
        << "exactly half an inch";
}

// LibreOffice writes a table's lines on each cell, in Word files and RTF:
// they come in side by side, are drawn, and go out and back through the
// Word export and the program's own document; its rows at their heights.
TEST_F(WordTables, LinesLibreOfficeWritesOnEachCellComeInAndGoOutAndBack) {
    for (const auto& [fixture, fixtureFormat] :
         {std::pair<const char*, int32_t>{"/table-lines-libreoffice.docx", documents::kWordXmlFormat},
          std::pair<const char*, int32_t>{"/table-lines-libreoffice.rtf", documents::kRichTextFormat}}) {
        SCOPED_TRACE(fixture);
        ASSERT_EQ(control->Load(kFixtures + fixture, 0, fixtureFormat).number, 0);
        expectGrid(*control->document());
        expectBoxed(*control->document());
        expectRowHeights(*control->document());
        const std::vector<QRgb> drawn =
            drawnDownFirstColumn(*control->document(), *tableAfter(*control->document(), "Boxed"));
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), qRgb(255, 0, 0)), drawn.end()) << "the red line above";
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), qRgb(0, 0, 255)), drawn.end())
            << "the blue line under the first row";
        expectThrough(kEveryExport, [](const QTextDocument& back) {
            expectGrid(back);
            expectBoxed(back);
            expectRowHeights(back);
        });
    }
}

// The RTF export gives each cell its own lines side by side, which
// LibreOffice, where it is installed, reads and writes back into a Word file.
TEST_F(WordTables, TheRtfExportGivesEachCellItsOwnLines) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ASSERT_EQ(control->Load(kFixtures + "/table-lines-libreoffice.docx", 0, documents::kWordXmlFormat).number, 0);
    ASSERT_EQ(control->Save(path("lines.rtf"), 0, documents::kRichTextFormat).number, 0);
    QProcess libreOffice;
    libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + path("profile"), "--convert-to",
                                "docx:MS Word 2007 XML", "--outdir", path("again"), path("lines.rtf")});
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
    DocumentTextControl back;
    ASSERT_EQ(back.Load(path("again/lines.docx"), 0, documents::kWordXmlFormat).number, 0);
    expectGrid(*back.document());
    expectBoxed(*back.document());
}

// How far right of the margin the pane draws a table's left line, in twips:
// the middle of the leftmost ink a little below the table's top line, the
// first page painted at twice its size.
double shownLeftLineTwips(DocumentTextControl& control) {
    constexpr double kTwipsPerPixel = 1440.0 / 96 / 2;
    control.SetPrintZoom(200);
    QImage page(QSize(12240, 15840) / kTwipsPerPixel, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        EXPECT_TRUE(control.PrintPageOn(1, painter));
    }
    const auto inked = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 224; };
    const auto firstInked = [&](int from, int to, const auto& at) {
        while (from < to && !at(from)) ++from;
        return from;
    };
    const int top = firstInked(0, page.height(), [&](int y) {
        return firstInked(0, page.width(), [&](int x) { return inked(x, y); }) < page.width();
    });
    const int below = top + 6;
    const int first = firstInked(0, page.width(), [&](int x) { return inked(x, below); });
    const int past = firstInked(first, page.width(), [&](int x) { return !inked(x, below); });
    return (first + past) / 2.0 * kTwipsPerPixel - control.SectionPageOf(1).leftMargin;
}

// A table's Word and RTF exports tell where it stands (w:tblInd, \trleft),
// so that LibreOffice, where it is installed, puts its left line where the
// pane draws it, not a cell's padding further left: LibreOffice, writing
// each as RTF again, gives the line's place as its \trleft.
TEST_F(WordTables, LibreOfficePutsAnExportedTableWhereThePaneDrawsIt) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    control->InsertTable(2, 2);
    const double shown = shownLeftLineTwips(*control);
    ASSERT_EQ(control->Save(path("table.docx"), 0, documents::kWordXmlFormat).number, 0);
    ASSERT_EQ(control->Save(path("table-rtf.rtf"), 0, documents::kRichTextFormat).number, 0);
    QProcess libreOffice;
    libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + path("profile"), "--convert-to", "rtf",
                                "--outdir", path("again"), path("table.docx"), path("table-rtf.rtf")});
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
    for (const char* written : {"again/table.rtf", "again/table-rtf.rtf"}) {
        SCOPED_TRACE(written);
        QFile file(path(written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch left = QRegularExpression(R"(\\trleft(-?\d+))").match(QString::fromLatin1(file.readAll()));
        ASSERT_TRUE(left.hasMatch());
        EXPECT_NEAR(left.captured(1).toInt(), shown, 8) << "one pixel of the pane's page";
    }
}

// How much wider than the first column each other column of the table is
// as the text lays it out, in pixels: each cell of its first row is as wide
// as its text's room and its padding.
std::vector<double> widerThanFirst(const QTextDocument& text, const QTextTable& table) {
    std::vector<double> wider;
    double first = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(0, column);
        const documents::CellPadding padding = documents::PaddingOfCell(cell, table.format());
        const double width = text.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).width() +
                             (padding.left + padding.right) / double(shell::TwipsPerPixel);
        if (column == 0) first = width;
        if (column > 0) wider.push_back(width - first);
    }
    return wider;
}

// A cell padded further than the others widens its column in the pane, and
// both exports give the columns the widths the pane draws on the page
// (within the pixels Qt's layout rounds a column's width to).
TEST_F(WordTables, AColumnACellsPaddingWidensGoesOutAsThePaneDrawsIt) {
    constexpr int32_t kPageLayoutView = 2;
    control->SetViewMode(kPageLayoutView);
    control->InsertTable(2, 3);
    QTextTable* table = control->textCursor().currentTable();
    QTextTableCell padded = table->cellAt(1, 1);
    documents::SetPaddingOfCell(padded, {30, 120, 30, 180}, table->format());
    const std::vector<double> shown = widerThanFirst(*control->document(), *table);
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_GT(shown[0], 15) << "the pane widens the padded cell's column";
    for (const auto& [file, format] : {kEveryExport[0], kEveryExport[1]}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(control->Save(path(file), 0, format).number, 0);
        DocumentTextControl back;
        ASSERT_EQ(back.Load(path(file), 0, format).number, 0);
        back.document()->setTextWidth(control->document()->textWidth());
        const QTextTable* read = tableAfter(*back.document(), "");
        ASSERT_NE(read, nullptr);
        const std::vector<double> given = widerThanFirst(*back.document(), *read);
        ASSERT_EQ(given.size(), shown.size());
        for (size_t column = 0; column < shown.size(); ++column) EXPECT_NEAR(given[column], shown[column], 2);
    }
}

QByteArray cell(const QByteArray& properties) { return "<w:tc><w:tcPr>" + properties + "</w:tcPr><w:p/></w:tc>"; }

// A cell's own side goes over its table's, the table's over its style's;
// the table's outer edges hold at its edges, its inside lines within.
TEST_F(WordTables, EachSideTakesTheCellsLineElseTheTablesElseItsStyles) {
    const QByteArray styles =
        R"(<w:style w:type="table" w:styleId="Lines"><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="12"/><w:left w:val="single" w:sz="12"/><w:bottom w:val="single" w:sz="12"/><w:right w:val="single" w:sz="12"/><w:insideH w:val="single" w:sz="12"/><w:insideV w:val="single" w:sz="12"/></w:tblBorders></w:tblPr></w:style>)";
    const QByteArray body =
        "<w:p><w:r><w:t>Lines</w:t></w:r></w:p><w:tbl><w:tblPr><w:tblStyle w:val=\"Lines\"/><w:tblBorders>"
        "<w:insideV w:val=\"nil\"/><w:bottom w:val=\"double\" w:sz=\"24\" w:color=\"00FF00\"/></w:tblBorders></w:tblPr>"
        "<w:tr>" + cell(R"(<w:tcBorders><w:right w:val="dotted" w:sz="6" w:color="auto"/></w:tcBorders>)") + cell("") +
        "</w:tr><w:tr>" + cell("") + cell(R"(<w:tcBorders><w:top w:val="none"/></w:tcBorders>)") + "</w:tr></w:tbl>";
    QFile file(path("lines.docx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(package(styles, body));
    file.close();
    ASSERT_EQ(control->Load(path("lines.docx"), 0, documents::kWordXmlFormat).number, 0);
    const QTextTable* table = tableAfter(*control->document(), "Lines");
    ASSERT_NE(table, nullptr);
    const CellLine style{2, kSolid, QColor()};
    expectSides(*table, {
                            {"the style's edge", 0, 0, CellSide::Top, style},
                            {"the style's inside line", 0, 1, CellSide::Bottom, style},
                            {"the table's own bottom", 1, 0, CellSide::Bottom, {4, kDouble, QColor(Qt::green)}},
                            {"the table hides its style's inside line", 0, 1, CellSide::Left, kNoLine},
                            {"the cell's own side", 0, 0, CellSide::Right, {1, QTextFrameFormat::BorderStyle_Dotted, QColor()}},
                            {"the cell hides its table's line", 1, 1, CellSide::Top, kNoLine},
                        });
}

// Widths, colours and kinds out of range or unknown are brought into range, never refused.
TEST_F(WordTables, DamagedLinesComeInAsTheNearestLineWordDraws) {
    struct Case {
        const char* what;
        const char* side;
        CellLine line;
    };
    const std::vector<Case> cases{
        {"no width: half a point", R"(w:val="single")", {1, kSolid, QColor()}},
        {"negative width: the thinnest", R"(w:val="single" w:sz="-40")", {1, kSolid, QColor()}},
        {"too wide: 12 points", R"(w:val="single" w:sz="100000")", {16, kSolid, QColor()}},
        {"no number", R"(w:val="single" w:sz="1e999")", {1, kSolid, QColor()}},
        {"a colour that is none", R"(w:val="single" w:sz="12" w:color="12345G")", {2, kSolid, QColor()}},
        {"a kind we do not draw: single", R"(w:val="wave" w:sz="12" w:color="0000FF")", {2, kSolid, QColor(Qt::blue)}},
        {"no kind: none", R"(w:sz="12")", kNoLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray body = "<w:p><w:r><w:t>Lines</w:t></w:r></w:p><w:tbl><w:tr>" +
                                cell("<w:tcBorders><w:top " + QByteArray(c.side) + "/></w:tcBorders>") +
                                "</w:tr></w:tbl>";
        QFile file(path("damaged.docx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(package("", body));
        file.close();
        ASSERT_EQ(control->Load(path("damaged.docx"), 0, documents::kWordXmlFormat).number, 0);
        const QTextTable* table = tableAfter(*control->document(), "Lines");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(shownLine(*table, 0, 0, CellSide::Top), c.line);
    }
}

// Rows at least or exactly as tall as they say (exact ones drawn at least:
// Qt cuts no cell short) come in so drawn and keep their heights through both
// exports and the program's own document; heights that are none or absurd do no harm.
TEST_F(WordTables, RowsComeInAndGoOutAndBackAtTheirHeights) {
    struct Row {
        const char* what;
        const char* height;  // w:trHeight's attributes, none for a row without one
        double pixels;       // 0: as tall as its text
    };
    const std::vector<Row> rows{
        {"no height", nullptr, 0},
        {"at least an inch", R"(w:val="1440")", 96},
        {"exactly half an inch", R"(w:val="720" w:hRule="exact")", 48},
        {"auto: as its text", R"(w:val="1440" w:hRule="auto")", 0},
        {"no number", R"(w:val="tall")", 0},
        {"negative", R"(w:val="-1440")", 0},
        {"taller than any page: 22 inches", R"(w:val="1e12" w:hRule="atLeast")", 22 * 96},
    };
    QByteArray table;
    for (const Row& row : rows) {
        const QByteArray height = row.height == nullptr ? "" : "<w:trPr><w:trHeight " + QByteArray(row.height) + "/></w:trPr>";
        table += "<w:tr>" + height + "<w:tc><w:p><w:r><w:t>" + row.what + "</w:t></w:r></w:p></w:tc></w:tr>";
    }
    const QString file = rowsFile("rows.docx", table);
    const auto expectHeights = [&rows](const QTextDocument& text) {
        const auto [table, drawn] = drawnRows(text);
        ASSERT_EQ(drawn.size(), rows.size());
        for (size_t row = 0; row < rows.size(); ++row) {
            SCOPED_TRACE(rows[row].what);
            if (rows[row].pixels > 0) {
                EXPECT_NEAR(drawn[row], rows[row].pixels, 1);
                const QTextBlock words = table->cellAt(int(row), 0).firstCursorPosition().block();
                ASSERT_GT(words.layout()->lineCount(), 0);
                EXPECT_LT(words.layout()->lineAt(0).naturalTextRect().bottom(), 40)
                    << "the text at the top of its row, the room under it";
            } else {
                EXPECT_NEAR(drawn[row], drawn[0], 0.5);
            }
        }
        EXPECT_LT(drawn[0], 40);
    };
    ASSERT_EQ(control->Load(file, 0, documents::kWordXmlFormat).number, 0);
    expectHeights(*control->document());
    expectThrough(kEveryExport, expectHeights);
}

// A cell's last paragraph's space after makes its row that much taller, as
// in Word (Qt leaves it out), also under a least height it fits in; the
// paragraph keeps its own space after and the cell its own padding through
// both exports and the program's own document, so that the row grows no more;
// an edit of the space after in the pane changes the row with it.
TEST_F(WordTables, ACellsLastSpaceAfterMakesItsRowTaller) {
    static constexpr int kAfterTwips = 288;  // 0.2 in, as LibreOffice's "Table Contents"
    constexpr double kAfter = kAfterTwips / 15.0;
    const QByteArray plain = "<w:p><w:r><w:t>plain</w:t></w:r></w:p>";
    const QByteArray spaced = R"(<w:p><w:pPr><w:spacing w:after="288"/></w:pPr><w:r><w:t>spaced</w:t></w:r></w:p>)";
    struct Row {
        const char* what;
        QByteArray content;
        bool leastAnInch;
        int like;      // the row it is as tall as, but for `extra`; -1 for none
        double extra;  // pixels
    };
    const std::vector<Row> rows{
        {"plain", plain, false, -1, 0},
        {"0.2 in after", spaced, false, 0, kAfter},
        {"two plain paragraphs", plain + plain, false, -1, 0},
        {"the first of two 0.2 in after", spaced + plain, false, 2, kAfter},
        {"the last of two 0.2 in after", plain + spaced, false, 2, kAfter},
        {"0.2 in after, at least an inch", spaced, true, -1, 0},
    };
    QByteArray table;
    for (const Row& row : rows) {
        const QByteArray height = row.leastAnInch ? R"(<w:trPr><w:trHeight w:val="1440"/></w:trPr>)" : "";
        table += "<w:tr>" + height + "<w:tc>" + row.content + "</w:tc></w:tr>";
    }
    const QString file = rowsFile("spaced.docx", table);
    const auto expectRows = [&rows](const QTextDocument& text) {
        const auto [table, drawn] = drawnRows(text);
        ASSERT_EQ(drawn.size(), rows.size());
        for (size_t row = 0; row < rows.size(); ++row) {
            SCOPED_TRACE(rows[row].what);
            if (rows[row].leastAnInch) {
                EXPECT_NEAR(drawn[row], 96, 1);
            }
            if (rows[row].like >= 0) {
                EXPECT_NEAR(drawn[row], drawn[size_t(rows[row].like)] + rows[row].extra, 1);
            }
            if (!rows[row].leastAnInch) {
                EXPECT_EQ(documents::PaddingOfCell(table->cellAt(int(row), 0), table->format()),
                          documents::TablePadding(table->format()))
                    << "the cell's own padding";
            }
        }
        const QTextBlock spacedParagraph = text.find("spaced").block();
        EXPECT_EQ(std::lround(spacedParagraph.blockFormat().bottomMargin() * 15), kAfterTwips);
    };
    ASSERT_EQ(control->Load(file, 0, documents::kWordXmlFormat).number, 0);
    expectRows(*control->document());
    QTextBlockFormat unspaced;
    unspaced.setBottomMargin(0);
    control->document()->find("spaced").mergeBlockFormat(unspaced);
    const std::vector<double> edited = drawnRows(*control->document()).heights;
    ASSERT_EQ(edited.size(), rows.size());
    EXPECT_NEAR(edited[1], edited[0], 1) << "the space after taken away in the pane";
    control->undo();
    expectRows(*control->document());
    expectThrough(kEveryExport, expectRows);
}

bool isBold(const QTextDocument& text, const QString& words) {
    QTextCursor cursor = text.find(words);
    EXPECT_FALSE(cursor.isNull()) << words.toStdString();
    cursor.setPosition(cursor.selectionStart() + 1);
    return cursor.charFormat().fontWeight() >= QFont::Bold;
}

bool isShaded(const QTextTable& table, int row, int column) {
    return table.cellAt(row, column).format().background().style() != Qt::NoBrush;
}

// What "Light Shading" draws in each table of the fixture, as its look selects the style's parts.
void expectLightShading(const QTextDocument& text) {
    const QTextTable* looked = tableAfter(text, "Looked");
    const QTextTable* totalled = tableAfter(text, "Totalled");
    ASSERT_NE(looked, nullptr);
    ASSERT_NE(totalled, nullptr);
    struct Case {
        const char* what;
        bool actual;
        bool expected;
    };
    const std::vector<Case> cases{
        {"header row bold", isBold(text, "Looked R1C2"), true},
        {"first column bold", isBold(text, "Looked R3C1"), true},
        {"body plain", isBold(text, "Looked R3C2"), false},
        {"first band shaded", isShaded(*looked, 1, 1), true},
        {"second band plain", isShaded(*looked, 2, 1), false},
        {"third band shaded", isShaded(*looked, 3, 2), true},
        {"header not shaded", isShaded(*looked, 0, 1), false},
        {"a look without header: first row plain", isBold(text, "Totalled R1C2"), false},
        {"a look with a total row: last row bold", isBold(text, "Totalled R4C2"), true},
        {"a look without bands: no shading", isShaded(*totalled, 1, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    const CellLine thin{8.0 / 6, kSolid, QColor(Qt::black)};
    expectSides(*looked, {
                             {"above the table", 0, 1, CellSide::Top, thin},
                             {"under the header", 0, 1, CellSide::Bottom, thin},
                             {"no grid between columns", 1, 0, CellSide::Right, kNoLine},
                             {"no grid between rows", 1, 1, CellSide::Bottom, kNoLine},
                             {"below the table", 3, 2, CellSide::Bottom, thin},
                         });
}

QColor shading(const QTextTable& table, int row, int column) {
    const QBrush background = table.cellAt(row, column).format().background();
    return background.style() == Qt::NoBrush ? QColor() : background.color();
}

// The table "Cornered": bands two rows and two columns wide, each corner cell in its own colour.
void expectCorners(const QTextDocument& text) {
    const QTextTable* table = tableAfter(text, "Cornered");
    ASSERT_NE(table, nullptr);
    const QColor band(0xC0, 0xC0, 0xC0);
    struct Case {
        const char* what;
        int row;
        int column;
        QColor colour;
    };
    const std::vector<Case> cases{
        {"north-west corner", 0, 0, QColor(Qt::red)},
        {"north-east corner", 0, 4, QColor(Qt::green)},
        {"south-west corner", 5, 0, QColor(Qt::blue)},
        {"south-east corner", 5, 4, QColor(Qt::yellow)},
        {"first row band", 1, 3, band},
        {"the first row band's second row", 2, 3, band},
        {"second row band", 3, 3, QColor()},
        {"the first column band's second column", 3, 2, band},
        {"second bands of both", 4, 3, QColor()},
    };
    for (const Case& c : cases) EXPECT_EQ(shading(*table, c.row, c.column), c.colour) << c.what;
    EXPECT_TRUE(text.find("Cornered R6C5").charFormat().fontItalic()) << "the south-east corner's italics";
    expectSides(*table, {{"under the south-east corner", 5, 4, CellSide::Bottom, {4, kSolid, QColor(Qt::magenta)}}});
}

// A table style's conditional formats (header row, first column, banded
// rows, total row, corner cells, bands of more than one row or column) come
// in as the table's look selects them, as the cells' own shading, lines and
// bold words, and so go out and back.
TEST_F(WordTables, TableStylesPartsComeInAsTheTablesLookSelectsThem) {
    ASSERT_EQ(control->Load(kFixtures + "/table-styles.docx", 0, documents::kWordXmlFormat).number, 0);
    expectLightShading(*control->document());
    expectCorners(*control->document());
    expectThrough({{"styled.docx", documents::kWordXmlFormat}, {"styled.tds", DocumentTextControl::kOwnFormat}},
                  [](const QTextDocument& back) {
                      expectLightShading(back);
                      expectCorners(back);
                  });
}

// The edges of the text's column in the pane, in its pixels.
struct Column {
    qreal left;
    qreal right;
};

Column columnOf(const QTextDocument& text) {
    const QTextFrameFormat root = text.rootFrame()->frameFormat();
    return {root.leftMargin(), text.textWidth() - root.rightMargin()};
}

// The box of the table's first cell's first paragraph (Qt gives a table's
// bounding box from there), as tall as the table, and as wide as the table with its margins.
QRectF drawnBox(const QTextDocument& text, const QTextTable& table) {
    return text.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(&table));
}

// The first and the last pixel of the table's top line, the row a little
// above its first paragraph that is drawn darkest.
std::pair<int, int> drawnTopLine(QTextDocument& text, const QTextTable& table) {
    const QImage page = drawnText(text);
    const int top = int(drawnBox(text, table).top());
    std::pair<int, int> line{0, -1};
    for (int y = std::max(top - 10, 0); y <= top; ++y) {
        int first = 0;
        while (first < page.width() && qGray(page.pixel(first, y)) > 96) ++first;
        int last = page.width() - 1;
        while (last > first && qGray(page.pixel(last, y)) > 96) --last;
        if (last - first > line.second - line.first) line = {first, last};
    }
    return line;
}

// "Centred", about three inches wide, stands in the middle of the column.
void expectCentred(const QTextDocument& shown) {
    QTextDocument& text = const_cast<QTextDocument&>(shown);
    const QTextTable* table = tableAfter(text, "Centred");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->format().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const auto [left, right] = drawnTopLine(text, *table);
    const Column column = columnOf(text);
    EXPECT_NEAR(right - left, 3 * 96, 16);
    EXPECT_NEAR(left - column.left, column.right - right, 2) << "as far from each margin";
}

// A table centred between the margins (w:jc, \trqc) comes in so drawn and
// goes out and back so.
TEST_F(WordTables, ACentredTableComesInCentredAndGoesOutAndBack) {
    expectWordAndItsRtf("table-centred", expectCentred);
}

// A grid of one row and two columns of an inch and a half, the colour auto.
QByteArray gridRow() {
    QByteArray grid;
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        grid += "<w:" + QByteArray(side) + R"( w:val="single" w:sz="8" w:color="auto"/>)";
    }
    return "<w:tblBorders>" + grid + R"(</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="2160"/>)"
           R"(<w:gridCol w:w="2160"/></w:tblGrid><w:tr>)" + cell("") + cell("") + "</w:tr>";
}

// On the pages (the print, a PDF, the page view), whose margins are the
// page's, a table three inches wide of its own (w:tblW) stands centred or
// at the right of the page's column, as wide as it says.
TEST_F(WordTables, AlignedTablesStandSoOnThePages) {
    for (const auto& [word, alignment] : {std::pair<const char*, Qt::Alignment>{"center", Qt::AlignHCenter},
                                          std::pair<const char*, Qt::Alignment>{"right", Qt::AlignRight}}) {
        SCOPED_TRACE(word);
        QFile file(path("aligned.docx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(package("", "<w:p><w:r><w:t>Rows</w:t></w:r></w:p><w:tbl><w:tblPr><w:tblW w:w=\"4320\" "
                               "w:type=\"dxa\"/><w:jc w:val=\"" + QByteArray(word) + "\"/>" + gridRow() +
                                   "</w:tbl><w:p/>"));
        file.close();
        ASSERT_EQ(control->Load(file.fileName(), 0, documents::kWordXmlFormat).number, 0);
        const documents::DocumentPages pages(control->parts());
        QTextDocument& page = *const_cast<QTextDocument*>(pages.sectionText(0, nullptr));
        const QTextTable* table = tableAfter(page, "Rows");
        ASSERT_NE(table, nullptr);
        const auto [left, right] = drawnTopLine(page, *table);
        const QTextFrameFormat margins = page.rootFrame()->frameFormat();
        const qreal columnRight = page.pageSize().width() - margins.rightMargin();
        EXPECT_NEAR(right - left, 3 * 96, 6) << "as wide as it says";
        if (alignment == Qt::AlignRight) {
            EXPECT_NEAR(right, columnRight, 3) << "at the column's right edge";
        } else {
            EXPECT_NEAR(left - margins.leftMargin(), columnRight - right, 3) << "as far from each margin";
        }
    }
}

// Each of Word's and RTF's words for where a table stands; a word either
// does not know stands it at the left.
TEST_F(WordTables, EachWordForATablesPlaceStandsItThere) {
    struct Case {
        const char* what;
        QByteArray file;
        int32_t format;
        Qt::Alignment alignment;
    };
    const auto word = [](const char* value) {
        return package("", "<w:p><w:r><w:t>Rows</w:t></w:r></w:p><w:tbl><w:tblPr><w:jc w:val=\"" + QByteArray(value) +
                               "\"/></w:tblPr><w:tr>" + cell("") + "</w:tr></w:tbl><w:p/>");
    };
    const auto rtf = [](const char* word) {
        return "{\\rtf1\\ansi Rows\\par\\trowd" + QByteArray(word) +
               "\\cellx1440\\pard\\intbl A\\cell\\row\\pard\\par}";
    };
    const std::vector<Case> cases{
        {"Word's centre", word("center"), documents::kWordXmlFormat, Qt::AlignHCenter},
        {"Word's right", word("right"), documents::kWordXmlFormat, Qt::AlignRight},
        {"Word's end", word("end"), documents::kWordXmlFormat, Qt::AlignRight},
        {"Word's start", word("start"), documents::kWordXmlFormat, Qt::AlignLeft},
        {"a word Word does not know", word("both"), documents::kWordXmlFormat, Qt::AlignLeft},
        {"RTF's centre", rtf("\\trqc"), documents::kRichTextFormat, Qt::AlignHCenter},
        {"RTF's right", rtf("\\trqr"), documents::kRichTextFormat, Qt::AlignRight},
        {"RTF's left", rtf("\\trql"), documents::kRichTextFormat, Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path("placed"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
        file.close();
        ASSERT_EQ(control->Load(file.fileName(), 0, c.format).number, 0);
        const QTextTable* table = tableAfter(*control->document(), "Rows");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->format().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
    }
}

// Where a cell of the table "Styled" puts its text: its paragraphs' side,
// and between its top and bottom.
struct PlacedText {
    const char* what;
    int row;
    int column;
    Qt::Alignment side;
    QTextCharFormat::VerticalAlignment height;
};

// The style centres every cell's text both ways, its header row puts it at
// the right and the bottom, a cell of its own at the top.
const std::vector<PlacedText> kStyledCells{
    {"header row", 0, 1, Qt::AlignRight, QTextCharFormat::AlignBottom},
    {"the cell's own top", 1, 0, Qt::AlignHCenter, QTextCharFormat::AlignTop},
    {"the style's centre", 1, 1, Qt::AlignHCenter, QTextCharFormat::AlignMiddle},
    {"the style's centre, last row", 2, 2, Qt::AlignHCenter, QTextCharFormat::AlignMiddle},
};

// The box the pane draws a cell's first paragraph in, its space after included.
QRectF drawnCellParagraph(const QTextDocument& text, const QTextTable& table, int row, int column) {
    const QTextBlock words = table.cellAt(row, column).firstCursorPosition().block();
    return text.documentLayout()->blockBoundingRect(words).adjusted(0, 0, 0, words.blockFormat().bottomMargin());
}

void expectStyledCells(const QTextDocument& text) {
    const QTextTable* table = tableAfter(text, "Styled");
    ASSERT_NE(table, nullptr);
    for (const PlacedText& cell : kStyledCells) {
        SCOPED_TRACE(cell.what);
        const QTextTableCell placed = table->cellAt(cell.row, cell.column);
        EXPECT_EQ(placed.firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, cell.side);
        const QTextCharFormat::VerticalAlignment height = placed.format().verticalAlignment();
        EXPECT_EQ(height == QTextCharFormat::AlignNormal ? QTextCharFormat::AlignTop : height, cell.height)
            << "Qt's normal place is the top";
    }
    // The second row's first cell has its text at the row's top, half an inch above the next row's.
    const QRectF top = drawnCellParagraph(text, *table, 1, 0);
    const QRectF middle = drawnCellParagraph(text, *table, 1, 1);
    const qreal rowBottom = top.top() + 48;
    EXPECT_NEAR(middle.top() - top.top(), rowBottom - middle.bottom(), 4) << "as far from the row's top and bottom";
    EXPECT_GT(middle.top() - top.top(), 3) << "off the top";
    EXPECT_NEAR(drawnCellParagraph(text, *table, 0, 1).bottom(), top.top(), 4) << "the header's text at its bottom";
}

// A table style's paragraph alignment and the place of its cells' text
// between top and bottom (its own and its header row's), under a cell's own
// place, come in as LibreOffice draws them, and go out and back.
TEST_F(WordTables, CellsPlaceTheirTextAsTheirStyleOrTheirOwnSays) {
    expectWordAndItsRtf("table-style-cells", expectStyledCells);
}

// The darkest grey of each line drawn across the middle of the first column
// of the table after the text, from its top line to its bottom line.
std::vector<int> darkestOfLines(QTextDocument& text, const QString& after) {
    const QTextTable* table = tableAfter(text, after);
    EXPECT_NE(table, nullptr);
    if (table == nullptr) return {};
    const QRectF box = drawnBox(text, *table);
    const QImage page = drawnText(text);
    const int x = int(box.left() + box.width() / 4);
    std::vector<int> lines;
    bool inLine = false;
    for (int y = std::max(int(box.top()) - 3, 0); y < std::min(int(box.bottom()) + 3, page.height()); ++y) {
        const int grey = qGray(page.pixel(x, y));
        if (grey < 224 && !inLine) lines.push_back(grey);
        if (grey < 224) lines.back() = std::min(lines.back(), grey);
        inLine = grey < 224;
    }
    return lines;
}

// The lines above and below the one row of the table after "Rows" are
// black: Qt's own grey (128) with its edges smoothed would be lighter still.
void expectBlackGrid(const QTextDocument& shown) {
    const std::vector<int> lines = darkestOfLines(const_cast<QTextDocument&>(shown), "Rows");
    ASSERT_EQ(lines.size(), 2U) << "above and below";
    EXPECT_LT(lines[0], 16);
    EXPECT_LT(lines[1], 16);
}

// A grid of Word's colour "auto", or of none in RTF, is the text's: black,
// and goes out and back so.
TEST_F(WordTables, GridsOfNoColourAreDrawnBlack) {
    const std::vector<std::tuple<const char*, QByteArray, int32_t>> files{
        {"Word's grid of the colour auto",
         package("", "<w:p><w:r><w:t>Rows</w:t></w:r></w:p><w:tbl><w:tblPr>" + gridRow() + "</w:tbl><w:p/>"),
         documents::kWordXmlFormat},
        {"RTF's sides without a colour",
         "{\\rtf1\\ansi Rows\\par\\trowd\\clbrdrt\\brdrs\\brdrw15\\clbrdrl\\brdrs\\brdrw15\\clbrdrb\\brdrs\\brdrw15"
         "\\clbrdrr\\brdrs\\brdrw15\\cellx1440\\pard\\intbl A\\cell\\row\\pard\\par}",
         documents::kRichTextFormat},
    };
    for (const auto& [what, bytes, format] : files) {
        SCOPED_TRACE(what);
        QFile file(path("lined"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_EQ(control->Load(file.fileName(), 0, format).number, 0);
        expectBlackGrid(*control->document());
        expectThrough(kEveryExport, expectBlackGrid);
    }
}

// The pane's box of the paragraph that starts with the text.
QRectF drawnParagraph(const QTextDocument& text, const QString& words) {
    return text.documentLayout()->blockBoundingRect(text.find(words).block());
}

// How many empty paragraphs of the text the pane shows between the heights:
// each in a box of its own between them. Qt draws the empty blocks it hides
// beside a table over the table.
int shownEmptyParagraphs(const QTextDocument& text, qreal from, qreal to) {
    constexpr qreal kLineWidth = 3;
    int shown = 0;
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (!it.currentBlock().isValid() || it.currentBlock().length() > 1) continue;
        const QRectF box = text.documentLayout()->blockBoundingRect(it.currentBlock());
        if (box.height() > 0 && box.top() > from - kLineWidth && box.bottom() < to + kLineWidth) ++shown;
    }
    return shown;
}

// The fixture's empty paragraphs after "Heading", between the tables
// "First" and "Second" and after "Third" each show as an empty line, and no
// other: none between "Close" and the table "Third", where the file has none.
void expectEmptyParagraphsShown(const QTextDocument& text) {
    const QTextTable* first = tableAfter(text, "Heading");
    const QTextTable* second = tableAfter(text, "First 12");
    const QTextTable* third = tableAfter(text, "Close");
    ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
    const struct {
        const char* what;
        qreal from;
        qreal to;
        int shown;
    } gaps[]{
        {"under the heading", drawnParagraph(text, "Heading").bottom(), drawnBox(text, *first).top(), 1},
        {"between the tables", drawnBox(text, *first).bottom(), drawnBox(text, *second).top(), 1},
        {"between Close and its table", drawnParagraph(text, "Close").bottom(), drawnBox(text, *third).top(), 0},
        {"after the table", drawnBox(text, *third).bottom(), drawnParagraph(text, "After").top(), 1},
    };
    for (const auto& gap : gaps) {
        EXPECT_EQ(shownEmptyParagraphs(text, gap.from, gap.to), gap.shown) << gap.what;
    }
}

// A file's empty paragraph between a heading and a table, between two
// tables and after a table shows as an empty line, as LibreOffice shows it,
// none comes where the file has none, and they go out and back so, and into
// a plain text as an empty line each.
TEST_F(WordTables, EmptyParagraphsBesideTablesShowAsEmptyLines) {
    expectWordAndItsRtf("tables-beside-empty-paragraphs", expectEmptyParagraphsShown);
    ASSERT_EQ(control->Save(path("plain.txt"), 0, documents::kPlainTextFormat).number, 0);
    QFile plain(path("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(plain.readAll()).split("\r\n"),
              QStringList({"Heading", "", "First 11\tFirst 12", "", "Second 11\tSecond 12", "Close",
                           "Third 11\tThird 12", "", "After"}));
}

} // namespace
} // namespace word_tables_test
