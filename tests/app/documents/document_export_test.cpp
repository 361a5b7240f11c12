// Exported copies of a whole document in the formats other word processors
// read (Word and RTF): read back, they hold the header and footer, the links
// other programs can follow and the table's column widths; a second reader
// (python-docx, the RTF control words) and the program find their lists,
// tables' widths and lines and floating pictures, and no paragraph the
// document does not show; an exported HTML page's links as a browser and the
// program read them; a link's target as such a file gives it. Headings are
// heading paragraph styles at the sizes the text shows, list items stand at
// their levels' indents and tables have single lines and their padding.

#include "app/base/twips.h"
#include "app/documents/document_files.h"
#include "app/documents/formats/document_page_html.h"
#include "app/documents/exchange/heading_styles.h"
#include "app/documents/links/link_exchange.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/blocks_beside_tables.h"
#include "app/documents/tables/table_widths.h"
#include "tests/app/documents/handed_on_document.h"
#include "tests/app/documents/python_docx_reading.h"
#include "tests/app/documents/text_pictures.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace document_export_test {
namespace {

using documents::DocumentTextControl;
using documents::kFirstPageFooterPart;
using documents::kFirstPageHeaderPart;
using documents::kFooterPart;
using documents::kHeaderPart;

struct Format {
    const char* name;
    int32_t number;
    friend void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }
};

class ExportedCopy : public ::testing::TestWithParam<Format> {
protected:
    QString path() const { return QString::fromStdString(folder.file(std::string("copy.") + GetParam().name)); }

    // Another control, holding a text of its own, loads the copy whole.
    void loadBack() {
        read.setPlainText("the previous text");
        ASSERT_EQ(read.Load(path(), 0, GetParam().number).number, 0);
    }

    const bool application = (testing_support::ensureWidgetApplication(), true);
    testing_support::TemporaryFolder folder;
    DocumentTextControl written;
    DocumentTextControl read;
};

TEST_P(ExportedCopy, HoldsTheHeaderFooterFollowableLinksAndColumnWidths) {
    const QString notes = QString::fromStdString(folder.file("pump notes.pdf"));
    testing_support::fillHandedOnDocument(written, notes);
    ASSERT_EQ(written.Save(path(), 0, GetParam().number).number, 0);
    loadBack();
    testing_support::expectHandedOnDocumentReadBack(read, notes);
}

// What a page shows at its top and bottom: the first page its own parts where it has them.
struct PageEdges {
    QString header;
    QString footer;
    friend bool operator==(const PageEdges&, const PageEdges&) = default;
    friend void PrintTo(const PageEdges& edges, std::ostream* out) {
        *out << '"' << edges.header.toStdString() << "\" / \"" << edges.footer.toStdString() << '"';
    }
};

QString shownPart(const DocumentTextControl& control, int page, int32_t part, int32_t firstPagePart) {
    const QTextDocument* first = control.parts().part(firstPagePart);
    const QTextDocument* shown = page == 1 && first != nullptr ? first : control.parts().part(part);
    return shown == nullptr ? QString() : shown->toPlainText();
}

PageEdges edgesOfPage(const DocumentTextControl& control, int page) {
    return {shownPart(control, page, kHeaderPart, kFirstPageHeaderPart),
            shownPart(control, page, kFooterPart, kFirstPageFooterPart)};
}

// Each set of parts, read back, shows the same on the first page and on those after it.
TEST_P(ExportedCopy, ShowsTheSameHeadersAndFootersOnTheFirstPageAndTheOthers) {
    const struct {
        const char* name;
        int32_t set;
    } cases[] = {
        {"a header alone", kHeaderPart},
        {"a footer alone", kFooterPart},
        {"the first page with a header of its own", kHeaderPart | kFirstPageHeaderPart | kFooterPart},
        {"only the first page with a footer", kFirstPageFooterPart},
        {"a header, and the first page with a footer of its own", kHeaderPart | kFirstPageFooterPart},
        {"all four", documents::kAllHeaderFooterParts},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        written.ResetDocument();
        written.setPlainText("body");
        written.SetHeaderFooterFlags(row.set);
        for (const int32_t code : documents::kHeaderFooterParts) {
            if (QTextDocument* part = written.parts().part(code)) part->setPlainText(QString("part %1").arg(code));
        }
        ASSERT_EQ(written.Save(path(), 0, GetParam().number).number, 0);
        loadBack();
        EXPECT_EQ(read.toPlainText(), "body");
        EXPECT_EQ(edgesOfPage(read, 1), edgesOfPage(written, 1));
        EXPECT_EQ(edgesOfPage(read, 2), edgesOfPage(written, 2));
    }
}

// The handed-on document, then a title and headings of the levels below it
// made with the styles dialog's levels, a picture floating left of "Panel
// photo:", two bullets, numbers on two levels, a picture in its line and a
// table of fixed columns, its lines shown and wider padding, after an empty
// line that Qt lays it over.
const std::vector<int32_t> kFixedColumns{1440, 2160, 4320};
struct Heading {
    const char* text;
    int level;
};
const std::vector<Heading> kHeadings{{"Motor Starter Manual", 1}, {"Wiring", 2}, {"Terminals", 3}};
// The cell padding of the handed-on table and of the fixed one, in twips:
// top, left, bottom and right.
const std::vector<documents::CellPadding> kPaddings{{30, 30, 30, 30}, {45, 60, 90, 120}};
// The floating picture's distances from the text in twips, left, top, right
// and bottom, as the picture dialog sets them: 0.05, 0.07, 0.1 and 0 inches.
constexpr std::array<int32_t, 4> kFloatDistances{72, 101, 144, 0};
struct ListItem {
    const char* text;
    QTextListFormat::Style style;
    int indent;
};
const std::vector<ListItem> kListItems{{"Check the supply", QTextListFormat::ListDisc, 1},
                                       {"Close the door", QTextListFormat::ListDisc, 1},
                                       {"Start the pump", QTextListFormat::ListDecimal, 1},
                                       {"Open the valve", QTextListFormat::ListDecimal, 2},
                                       {"Stop the pump", QTextListFormat::ListDecimal, 1}};

void fillWholeDocument(DocumentTextControl& control, const QString& localFile, const QString& picture) {
    testing_support::fillHandedOnDocument(control, localFile);
    QTextCursor cursor(control.document());
    cursor.movePosition(QTextCursor::End);
    for (const Heading& heading : kHeadings) {
        cursor.insertText(heading.text);
        documents::ApplyHeadingLevel(cursor, heading.level);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    cursor.insertText("Panel photo:");
    const documents::ImageSpec floating{.position = cursor.block().position(),
                                        .leftDistance = kFloatDistances[0],
                                        .topDistance = kFloatDistances[1],
                                        .rightDistance = kFloatDistances[2],
                                        .bottomDistance = kFloatDistances[3]};
    ASSERT_EQ(control.InsertImageFile(picture, floating).number, 0);
    std::map<int, QTextList*> lists;  // by style and indent
    for (const ListItem& item : kListItems) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertText(item.text);
        QTextList*& list = lists[item.style * 10 + item.indent];
        if (list == nullptr) {
            QTextListFormat format;
            format.setStyle(item.style);
            format.setIndent(item.indent);
            list = cursor.createList(format);
        } else {
            list->add(cursor.block());
        }
    }
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("Inline picture: ");
    const int inlineAt = cursor.position();
    const documents::ImageSpec inLine{.position = inlineAt, .wrapMode = documents::kAboveAndBelowWrap};
    ASSERT_EQ(control.InsertImageFile(picture, inLine).number, 0);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    control.setTextCursor(cursor);
    control.InsertTable(2, 3);
    control.SetTableAttributesAtCaret({true, 0.75, kPaddings[1], 0, kFixedColumns});
    QTextTable* table = control.textCursor().currentTable();
    const char* const cells[] = {"Motor", "M1", "Pump", "Valve", "Y1", "Inlet"};
    for (int cell = 0; cell < 6; ++cell) {
        table->cellAt(cell / 3, cell % 3).firstCursorPosition().insertText(cells[cell]);
    }
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("End");
}

// The paragraphs and tables of the main text as it shows them: "[table]" for a table.
QStringList shownParagraphs(const QTextDocument& text) {
    QStringList shown;
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (qobject_cast<QTextTable*>(it.currentFrame()) != nullptr) {
            shown << "[table]";
        } else if (it.currentBlock().isValid() && !documents::IsHiddenBesideTable(it.currentBlock())) {
            shown << it.currentBlock().text().remove(QChar::ObjectReplacementCharacter);
        }
    }
    return shown;
}

const QStringList kShownParagraphs{"Links: the site, the notes and start",
                                   "[table]",
                                   "Motor Starter Manual",
                                   "Wiring",
                                   "Terminals",
                                   "Panel photo:",
                                   "Check the supply",
                                   "Close the door",
                                   "Start the pump",
                                   "Open the valve",
                                   "Stop the pump",
                                   "Inline picture: ",
                                   "[table]",
                                   "End"};

std::vector<const QTextTable*> tablesOf(const QTextDocument& text) {
    std::vector<const QTextTable*> tables;
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
    }
    return tables;
}

QTextBlock blockOf(const QTextDocument& text, const QString& shown) {
    return text.findBlock(int(text.toPlainText().indexOf(shown)));
}

// The point size the block's first characters are shown at.
double shownPointSize(const QTextBlock& block) { return block.begin().fragment().charFormat().font().pointSizeF(); }

// Files hold sizes in half points.
constexpr double kHalfPoint = 0.5;

// Each heading is one of its level at the size the written text showed it;
// the paragraph after the headings is body text.
void expectHeadingsReadBack(const QTextDocument& text, const QTextDocument& written) {
    for (const Heading& heading : kHeadings) {
        SCOPED_TRACE(heading.text);
        const QTextBlock block = blockOf(text, heading.text);
        EXPECT_EQ(block.blockFormat().headingLevel(), heading.level);
        EXPECT_NEAR(shownPointSize(block), shownPointSize(blockOf(written, heading.text)), kHalfPoint / 2);
        EXPECT_GT(block.begin().fragment().charFormat().fontWeight(), QFont::Medium);
    }
    EXPECT_EQ(blockOf(text, "Panel photo:").blockFormat().headingLevel(), 0);
}

// A table laid out at the widths of its columns with one line between its
// cells, which touch, and the padding it was written with, in each of its cells.
void expectSingleLined(const QTextTable& table, const documents::CellPadding& padding) {
    const QTextTableFormat format = table.format();
    EXPECT_EQ(format.cellSpacing(), 0);
    EXPECT_TRUE(format.borderCollapse());
    EXPECT_EQ(documents::TablePadding(format), padding);
    EXPECT_EQ(documents::PaddingOfCell(table.cellAt(1, 1), format), padding);
}

// What the program reads back: the paragraphs it shows, the headings, the
// lists with their levels and numbers and no paragraph indented more than
// its list, both tables' widths, lines and padding, the float of each picture.
void expectWholeDocumentReadBack(const QTextDocument& text, const QTextDocument& written) {
    EXPECT_EQ(shownParagraphs(text), kShownParagraphs);
    expectHeadingsReadBack(text, written);
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().indent(), 0) << "no staircase at " << block.text().toStdString();
    }
    for (const ListItem& item : kListItems) {
        SCOPED_TRACE(item.text);
        const QTextBlock block = text.findBlock(int(text.toPlainText().indexOf(item.text)));
        ASSERT_NE(block.textList(), nullptr);
        EXPECT_EQ(documents::ShownListStyle(block.textList()->format()), item.style);
        EXPECT_EQ(block.textList()->format().indent(), item.indent);
    }
    for (const char* plain : {"Panel photo:", "Inline picture: ", "End"}) {
        EXPECT_EQ(text.findBlock(int(text.toPlainText().indexOf(plain))).textList(), nullptr) << plain;
    }
    const QTextBlock last = text.findBlock(int(text.toPlainText().indexOf("Stop the pump")));
    EXPECT_EQ(documents::ListLabels(text).at(last.position()), "2.") << "the numbers run on round the second level";
    const std::vector<const QTextTable*> tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 2U);
    EXPECT_EQ(documents::TableColumnTwips(tables[1]->format(), 3, testing_support::kHandedOnTextTwips), kFixedColumns);
    for (size_t index = 0; index < tables.size(); ++index) {
        EXPECT_TRUE(documents::ShowsCellLines(tables[index]->format()));
        expectSingleLined(*tables[index], kPaddings[index]);
    }
    text.documentLayout()->documentSize();
    const double fixedWidth = std::accumulate(kFixedColumns.begin(), kFixedColumns.end(), 0) / shell::TwipsPerPixel;
    const double drawnWidth = text.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(tables[1])).width();
    // Qt draws the outer lines of a table of fixed columns outside them, two pixels a side.
    EXPECT_GE(drawnWidth, fixedWidth - 1) << "the fixed columns";
    EXPECT_LE(drawnWidth, fixedWidth + 4) << "the fixed columns and the lines round them, no gaps";
    EXPECT_EQ(testing_support::PlacementsOf(text),
              (std::vector<QTextFrameFormat::Position>{QTextFrameFormat::FloatLeft, QTextFrameFormat::InFlow}));
    ASSERT_FALSE(testing_support::PicturesOf(text).empty());
    EXPECT_EQ(documents::PictureDistances(testing_support::PicturesOf(text)[0]), kFloatDistances)
        << "the floating picture keeps its distances from the text";
}

// The package as python-docx reads it (Debian's own interpreter, which has it).

// The headings' paragraphs have Word's heading styles, which are headings
// (outline levels) at the sizes the text shows, bold; other paragraphs are Normal.
void expectDocxHeadings(const QJsonObject& read, const std::map<QString, QString>& styleOf,
                        const QTextDocument& written) {
    const QJsonObject styles = read["headings"].toObject();
    for (const Heading& heading : kHeadings) {
        SCOPED_TRACE(heading.text);
        const QString name = QString("Heading %1").arg(heading.level);
        EXPECT_EQ(styleOf.at(heading.text), name);
        const QJsonObject style = styles[name].toObject();
        EXPECT_NEAR(style["size"].toDouble(), shownPointSize(blockOf(written, heading.text)), kHalfPoint / 2);
        EXPECT_TRUE(style["bold"].toBool());
        EXPECT_EQ(style["outline"].toString(), QString::number(heading.level - 1));
    }
    EXPECT_EQ(styleOf.at("Panel photo:"), "Normal");
}

void expectDocxSecondReading(const QString& path, const QString& localFile, const QTextDocument& written) {
    const QJsonObject read = testing_support::readByPythonDocx(path);
    QStringList texts;
    std::map<QString, std::pair<QString, QString>> listOf;  // text: list, level
    std::map<QString, QString> styleOf;
    for (const QJsonValue paragraph : read["paragraphs"].toArray()) {
        const QJsonObject row = paragraph.toObject();
        texts << row["text"].toString();
        listOf[row["text"].toString()] = {row["list"].toString(), row["level"].toString()};
        styleOf[row["text"].toString()] = row["style"].toString();
    }
    expectDocxHeadings(read, styleOf, written);
    QStringList expected = kShownParagraphs;
    expected.removeAll("[table]");
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(read["last"].toBool()) << "the body ends with a paragraph";
    const QJsonObject formats = read["formats"].toObject();
    const auto formatOf = [&](const char* text) {
        const auto& [list, level] = listOf[text];
        return formats[list].toObject()[level].toString() + "/" + level;
    };
    EXPECT_EQ(formatOf("Check the supply"), "bullet/0");
    EXPECT_EQ(listOf["Close the door"], listOf["Check the supply"]);
    EXPECT_EQ(formatOf("Start the pump"), "decimal/0");
    EXPECT_EQ(formatOf("Open the valve"), "decimal/1");
    EXPECT_EQ(listOf["Stop the pump"], listOf["Start the pump"]);
    EXPECT_EQ(listOf["Panel photo:"].first, "");
    const QJsonArray tables = read["tables"].toArray();
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].toObject()["type"].toString(), "pct") << "columns that share the text keep the table's share";
    EXPECT_EQ(tables[1].toObject()["type"].toString(), "dxa");
    EXPECT_EQ(tables[1].toObject()["width"].toString(), "7920") << "fixed columns make the table's width";
    for (qsizetype index = 0; index < tables.size(); ++index) {
        EXPECT_EQ(tables[index].toObject()["lines"].toInt(), 6);
        const documents::CellPadding& padding = kPaddings[size_t(index)];
        EXPECT_EQ(tables[index].toObject()["padding"].toArray(),
                  QJsonArray({QString::number(padding.top), QString::number(padding.left),
                              QString::number(padding.bottom), QString::number(padding.right)}));
    }
    QJsonArray places;
    places.append(QJsonArray({"margin", "left"}));
    EXPECT_EQ(read["floats"].toArray(), places) << "the float stands against the column's left edge, as the pane shows it";
    const auto units = [](size_t side) {
        return QString::number(kFloatDistances[side] * documents::kEnglishUnitsPerTwip);
    };
    // One floating picture: an array of one array, built so that no compiler
    // takes the outer braces for a copy of the inner array.
    QJsonArray floats;
    floats.append(QJsonArray({units(1), units(3), units(0), units(2)}));
    EXPECT_EQ(read["floatDistances"].toArray(), floats)
        << "the picture's distances from the text, top, bottom, left and right, as the picture dialog gives them";
    EXPECT_EQ(read["inline"].toInt(), 1);
    EXPECT_EQ(read["header"].toString(), "Pump station");
    EXPECT_EQ(read["footer"].toString(), "Sheet 1, see the manual");
    EXPECT_EQ(read["links"].toArray(), QJsonArray({QUrl::fromLocalFile(localFile).toString(QUrl::FullyEncoded),
                                                    testing_support::kHandedOnSite}));
}

// The number kind (\levelnfc) of the first level of the list an RTF paragraph names by \ls.
QString rtfListKind(const QString& rtf, const QString& override) {
    const QRegularExpression overrides(R"(\\listoverride\\listid(\d+)\\listoverridecount0\\ls(\d+)\})");
    for (const QRegularExpressionMatch& match : overrides.globalMatch(rtf)) {
        if (match.captured(2) != override) continue;
        const QRegularExpression list(R"(\{\\list\\listtemplateid\d+\{\\listlevel\\levelnfc(\d+)[^\n]*\\listid)" +
                                      match.captured(1) + "\\}");
        return list.match(rtf).captured(1);
    }
    return {};
}

// Each heading names its level's style, which the style sheet names as Word
// does, an outline level and bold at the size the text shows; so do the heading's characters.
void expectRtfHeadings(const QString& rtf, const QTextDocument& written) {
    EXPECT_TRUE(rtf.contains(QRegularExpression(R"(\{\\stylesheet\{\\s0\\f0\\fs\d+ Normal;\})")));
    for (const Heading& heading : kHeadings) {
        SCOPED_TRACE(heading.text);
        const QString level = QString::number(heading.level);
        const QString outline = "\\outlinelevel" + QString::number(heading.level - 1);
        const QString size = "\\fs" + QString::number(std::lround(shownPointSize(blockOf(written, heading.text)) * 2));
        const QString style = QRegularExpression::escape("{\\s" + level + outline + "\\b" + size) + "[^}]* heading " +
                              level + ";\\}";
        EXPECT_TRUE(rtf.contains(QRegularExpression(style)));
        const QString paragraph = QRegularExpression::escape("\\pard\\s" + level + outline) + "[^ ]* " +
                                  QRegularExpression::escape("{\\b") + "[^ ]*" +
                                  QRegularExpression::escape(size + " " + heading.text + "}");
        EXPECT_TRUE(rtf.contains(QRegularExpression(paragraph)));
    }
}

void expectRtfSecondReading(const QString& path, const QTextDocument& written) {
    const QString rtf = QString::fromLatin1(testing_support::readBytes(path.toStdString()));
    expectRtfHeadings(rtf, written);
    std::map<QString, std::pair<QString, QString>> listOf;  // text: \ls, \ilvl
    for (const ListItem& item : kListItems) {
        const QString words = R"(\\pard[^ ]*\\ls(\d+)\\ilvl(\d+)[^{]*\{\\listtext[^}]*\}\{)";
        const QRegularExpression paragraph(words + item.text);
        const QRegularExpressionMatch match = paragraph.match(rtf);
        EXPECT_TRUE(match.hasMatch()) << item.text;
        listOf[item.text] = {match.captured(1), match.captured(2)};
    }
    EXPECT_EQ(rtfListKind(rtf, listOf["Check the supply"].first), "23") << "bullets";
    EXPECT_EQ(listOf["Check the supply"].second, "0");
    EXPECT_EQ(listOf["Close the door"], listOf["Check the supply"]);
    EXPECT_EQ(rtfListKind(rtf, listOf["Start the pump"].first), "0") << "decimal numbers";
    EXPECT_EQ(listOf["Open the valve"].second, "1");
    EXPECT_EQ(rtfListKind(rtf, listOf["Open the valve"].first), "0");
    EXPECT_EQ(listOf["Stop the pump"], listOf["Start the pump"]);
    EXPECT_EQ(rtf.count(QRegularExpression(R"(\\clbrdrt\\brdrs\\brdrw\d+\\clbrdrl\\brdrs\\brdrw\d+\\clbrdrb\\brdrs)"
                                           R"(\\brdrw\d+\\clbrdrr\\brdrs\\brdrw\d+\\cellx)")),
              12) << "every cell of both tables has its lines";
    EXPECT_EQ(rtf.count(QRegularExpression(R"(\{\\shp\{\\\*\\shpinst[^\n]*\\shpwr2)")), 1)
        << "one picture shape, the text round it";
    EXPECT_EQ(rtf.count("{\\sp{\\sn posh}{\\sv 1}}"), 1) << "at the left";
    const std::array<const char*, 4> sides{"dxWrapDistLeft", "dyWrapDistTop", "dxWrapDistRight", "dyWrapDistBottom"};
    for (size_t side = 0; side < sides.size(); ++side) {
        const int64_t units = kFloatDistances[side] * documents::kEnglishUnitsPerTwip;
        const QString property = QString("{\\sp{\\sn %1}{\\sv %2}}").arg(sides[side]).arg(units);
        EXPECT_EQ(rtf.count(property), 1) << sides[side];
    }
    EXPECT_EQ(rtf.count("{\\pict"), 3)
        << "the floating picture, its stand-in for readers without shapes, the inline one";
    EXPECT_FALSE(rtf.contains(QRegularExpression(R"(\\pard(\\[a-z]+-?\d*)* \\par\n)"))) << "no empty paragraph";
}

// One document holding all a user hands on: another reader finds it in the
// copy, and the program reads it back as it was.
TEST_P(ExportedCopy, KeepsListsTableWidthsAndLinesFloatsAndShowsNoParagraphMore) {
    const QString notes = QString::fromStdString(folder.file("wiring.txt"));
    const QString picture = QString::fromStdString(folder.file("panel.png"));
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(picture));
    fillWholeDocument(written, notes, picture);
    ASSERT_EQ(shownParagraphs(*written.document()), kShownParagraphs);
    ASSERT_EQ(written.Save(path(), 0, GetParam().number).number, 0);
    if (GetParam().number == documents::kWordXmlFormat) {
        expectDocxSecondReading(path(), notes, *written.document());
    } else {
        expectRtfSecondReading(path(), *written.document());
    }
    loadBack();
    testing_support::expectHandedOnDocumentReadBack(read, notes);
    expectWholeDocumentReadBack(read.parts().mainText(), *written.document());
}

// Headings whose characters have sizes of their own, as a Word or RTF file
// brings them, in a control zoomed in: each level's heading style has the
// size its headings show at 100 %, so that a word processor applying the
// style again keeps their look; a level without headings keeps the program's size.
TEST_P(ExportedCopy, GivesEachHeadingStyleTheSizeItsHeadingsShow) {
    const struct {
        const char* text;
        int level;
        double points;
    } headings[] = {{"Motor Starter Manual", 1, 14}, {"Wiring", 2, 13}, {"Terminals", 3, 11}, {"Terminal X1", 3, 9}};
    written.SetZoom(150);
    QTextCursor cursor(written.document());
    for (const auto& heading : headings) {
        QTextBlockFormat paragraph;
        paragraph.setHeadingLevel(heading.level);
        QTextCharFormat characters;
        characters.setFontWeight(QFont::Bold);
        characters.setFontPointSize(heading.points);
        cursor.insertBlock(paragraph, characters);
        cursor.insertText(heading.text, characters);
    }
    ASSERT_EQ(written.Save(path(), 0, GetParam().number).number, 0);
    QFont fullSize = written.document()->defaultFont();
    fullSize.setPointSizeF(fullSize.pointSizeF() * 100 / 150);
    const std::map<int, double> expected{{1, 14}, {2, 13}, {3, 11}, {4, documents::HeadingPointSize(4, fullSize)}};
    if (GetParam().number == documents::kWordXmlFormat) {
        const QJsonObject styles = testing_support::readByPythonDocx(path())["headings"].toObject();
        for (const auto& [level, points] : expected) {
            EXPECT_NEAR(styles[QString("Heading %1").arg(level)].toObject()["size"].toDouble(), points, kHalfPoint / 2)
                << level;
        }
    } else {
        const QString rtf = QString::fromLatin1(testing_support::readBytes(path().toStdString()));
        for (const auto& [level, points] : expected) {
            const QString style =
                QString("{\\s%1\\outlinelevel%2\\b\\fs%3\\").arg(level).arg(level - 1).arg(std::lround(points * 2));
            EXPECT_TRUE(rtf.contains(style)) << style.toStdString();
        }
    }
}

// Tables that touch are one table to a word processor: the empty line between
// two tables stays, so that both come back.
TEST_P(ExportedCopy, KeepsTheLineBetweenTwoTables) {
    written.setPlainText("Above\n");
    QTextCursor cursor(written.document());
    cursor.movePosition(QTextCursor::End);
    written.setTextCursor(cursor);
    written.InsertTable(1, 2);
    cursor.movePosition(QTextCursor::End);
    written.setTextCursor(cursor);
    written.InsertTable(1, 3);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("Below");
    ASSERT_EQ(written.Save(path(), 0, GetParam().number).number, 0);
    loadBack();
    EXPECT_EQ(shownParagraphs(*read.document()), QStringList({"Above", "[table]", "", "[table]", "Below"}));
    const std::vector<const QTextTable*> tables = tablesOf(*read.document());
    ASSERT_EQ(tables.size(), 2U);
    EXPECT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(tables[1]->columns(), 3);
}

INSTANTIATE_TEST_SUITE_P(OtherWordProcessors, ExportedCopy,
                         testing::Values(Format{"docx", documents::kWordXmlFormat},
                                         Format{"rtf", documents::kRichTextFormat}),
                         [](const testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

// Each link of the page as a reader of HTML finds it: its text and target.
std::vector<std::pair<QString, QString>> anchorsOf(const QString& page) {
    QTextDocument text;
    text.setHtml(page);
    std::vector<std::pair<QString, QString>> anchors;
    QString previous;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && href == previous) {
                anchors.back().first += it.fragment().text();
            } else if (!href.isEmpty()) {
                anchors.emplace_back(it.fragment().text(), href);
            }
            previous = href;
        }
    }
    return anchors;
}

// An exported page links to what a browser follows, and the program reads
// those links back as links, whether it loads the page or inserts it.
TEST(ExportedHtmlPage, LinksToWhatABrowserFollowsAndReadsBackAsLinks) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString notes = QString::fromStdString(folder.file("pump notes.pdf"));
    const QString page = QString::fromStdString(folder.file("copy.html"));
    DocumentTextControl written;
    testing_support::fillHandedOnDocument(written, notes);
    ASSERT_EQ(written.Save(page, 0, documents::kHtmlFormat).number, 0);

    const QString html = QString::fromStdString(testing_support::readBytes(page.toStdString()));
    const std::vector<std::pair<QString, QString>> followable{
        {"the site", testing_support::kHandedOnSite}, {"the notes", QUrl::fromLocalFile(notes).toString(QUrl::FullyEncoded)}};
    EXPECT_EQ(anchorsOf(html), followable);
    EXPECT_FALSE(html.contains(documents::kActionLinkMarker, Qt::CaseInsensitive)) << "the action link goes as its text";

    DocumentTextControl loaded;
    loaded.setPlainText("the previous text");
    ASSERT_EQ(loaded.Load(page, 0, documents::kHtmlFormat).number, 0);
    testing_support::expectHandedOnLinksReadBack(*loaded.document(), notes);

    DocumentTextControl inserted;
    inserted.setPlainText("before after");
    QTextCursor caret = inserted.textCursor();
    caret.setPosition(7);
    inserted.setTextCursor(caret);
    ASSERT_EQ(inserted.Load(page, 0, documents::kHtmlFormat, DocumentTextControl::FileScope::Selection).number, 0);
    EXPECT_TRUE(inserted.toPlainText().startsWith("before Links: ")) << inserted.toPlainText().toStdString();
    testing_support::expectHandedOnLinksReadBack(*inserted.document(), notes);
}

// The target a file gives a link, and the link's data read back from it.
TEST(ExportedLinkTarget, OtherProgramsFollowAddressesAndFilesOnlyThisOneActionLinks) {
    const struct {
        const char* name;
        QString data;
        QString target;
        QString readBack;
    } cases[] = {
        {"a web address as it is", "https://example.com/a%20b?c=1&d=2#e", "https://example.com/a%20b?c=1&d=2#e",
         "https://example.com/a%20b?c=1&d=2#e"},
        {"a mail address", "mailto:service@example.com", "mailto:service@example.com", "mailto:service@example.com"},
        {"an address starting www.", " www.example.com/pumps ", "http://www.example.com/pumps",
         "http://www.example.com/pumps"},
        {"a file", "/home/user/pump notes #2.pdf", "file:///home/user/pump%20notes%20%232.pdf",
         "/home/user/pump notes #2.pdf"},
        {"a file beside the document", "notes\\pump 100%.pdf", "notes/pump%20100%25.pdf", "notes/pump 100%.pdf"},
        {"an action link", testing_support::kHandedOnAction, "", ""},
        {"an action link in small letters", "[simulationaction_link],,,,,1,1,1,1,0", "", ""},
        {"no target", "  ", "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QString target = documents::LinkTargetOfField({row.data, documents::kLinkFieldType, 1});
        EXPECT_EQ(target, row.target);
        if (target.isEmpty()) continue;
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(target);
        const std::optional<documents::FieldAttributes> field = documents::FieldOfLink(link);
        ASSERT_TRUE(field.has_value());
        EXPECT_EQ(field->data, row.readBack);
    }
}

} // namespace
} // namespace document_export_test
