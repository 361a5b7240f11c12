/*
 * Checks that a text survives being stored and built again, and that the reader turns down stored
 * forms that could not be built. The first half writes documents with a cursor, sends each through
 * StoredText, JSON and bytes into another document, and compares dumps of the two. The second half
 * puts together small JSON forms by hand, in which contents name formats and lists by index, and
 * asks only whether StoredTextOfJson takes them. Both halves hand the reader a count of the cells
 * it may still use, by reference.
 */
#include "app/documents/own_format/stored_text.h"

#include "app/documents/pictures/picture_placement.h"
#include "app/documents/own_format/text_format_json.h"
#include "tests/support/text_formats_dump.h"
#include "tests/support/widget_application.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPen>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <functional>
#include <gtest/gtest.h>

// Its own namespace: the file is compiled in one unit with others.
namespace stored_text_test {
namespace {

using documents::StoredText;

QImage picture(const QColor& colour) {
    QImage image(3, 2, QImage::Format_ARGB32);
    // A new QImage's pixels are undefined until they are filled.
    image.fill(colour);
    return image;
}

QString dataUrl(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The result serves both as the name of a picture and as the address of its resource, so the
    // two must be made from the same bytes.
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

// Frames at the text's start, one right after another and one inside
// another, and a paragraph of its own characters after them.
void framesTogether(QTextDocument& text) {
    QTextCursor cursor(&text);
    QTextFrameFormat boxed;
    boxed.setBorder(2);
    boxed.setPadding(3);
    // A percentage, so that the kind of length has to be kept as well as its number.
    boxed.setWidth(QTextLength(QTextLength::PercentageLength, 50));
    QTextFrame* first = cursor.insertFrame(boxed);
    // insertFrame moves the cursor into the new frame, so this text lands inside it.
    cursor.insertText("inside");
    cursor.insertFrame(QTextFrameFormat())->firstCursorPosition().insertText("deeper");
    // The cursor is still in the inner frame here. One past the last position of the first frame
    // is the start of the paragraph that follows it, which is where the second frame has to go to
    // stand right after the first.
    cursor.setPosition(first->lastPosition() + 1);
    QTextFrame* second = cursor.insertFrame(boxed);
    cursor.setPosition(second->lastPosition() + 1);
    QTextCharFormat large;
    large.setFontPointSize(20);
    // Sets the format of the paragraph's own characters, which Qt keeps apart from the formats of
    // its runs and which the stored form holds as "characters" beside "runs".
    cursor.setBlockCharFormat(large);
    cursor.insertText("after");
}

// Cells spanning rows and columns, a cell of its own format, a table first in
// a cell, a frame after a cell's text and a paragraph of its own characters after the table.
void tablesInTables(QTextDocument& text) {
    QTextCursor cursor(&text);
    cursor.insertText("Before");
    QTextTableFormat format;
    format.setCellPadding(4);
    format.setBorder(1.5);
    format.setBorderBrush(QBrush(Qt::darkBlue));
    format.setHeaderRowCount(1);
    // One width of each kind: fixed, a percentage, and the default QTextLength, which is variable.
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100),
                                      QTextLength(QTextLength::PercentageLength, 30), QTextLength()});
    QTextTable* table = cursor.insertTable(3, 3, format);
    // The two merges cover columns 0 and 1 of row 0, then rows 1 and 2 of column 2. The nine
    // positions of the grid become seven cells, with spans in both directions.
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(1, 2, 2, 1);
    QTextTableCellFormat cell;
    cell.setBackground(Qt::yellow);
    cell.setLeftPadding(7);
    table->cellAt(1, 0).setFormat(cell);
    table->cellAt(0, 0).firstCursorPosition().insertText("spans two");
    // The cell is still empty, so the nested table comes first in it with no text ahead.
    QTextTable* nested = table->cellAt(2, 1).firstCursorPosition().insertTable(1, 2);
    nested->cellAt(0, 1).firstCursorPosition().insertText("nested");
    QTextCursor inCell = table->cellAt(1, 1).firstCursorPosition();
    inCell.insertText("a");
    inCell.insertFrame(QTextFrameFormat())->firstCursorPosition().insertText("framed");
    // insertTable left the cursor in the first cell; this moves it to the paragraph after the
    // table. No text is added there, so the italic set below exists only as that paragraph's own
    // format.
    cursor.setPosition(table->lastPosition() + 1);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.setBlockCharFormat(italic);
}

// Pictures floating left and right and in their line, named by a resource or their data.
void picturesOfEveryPlacement(QTextDocument& text) {
    text.addResource(QTextDocument::ImageResource, QUrl("picture1"), picture(Qt::red));
    const QString data = dataUrl(picture(Qt::blue));
    // This resource's address is the picture's whole data, unlike "picture1", whose name says
    // nothing of its content.
    text.addResource(QTextDocument::ImageResource, QUrl(data), picture(Qt::blue));
    QTextImageFormat named;
    named.setName("picture1");
    named.setWidth(30);
    named.setHeight(20);
    // The four distances become 0, 144, 288 and 432, all different, so that two sides exchanged on
    // the way would show.
    for (size_t side = 0; side < 4; ++side) {
        named.setProperty(documents::kPictureDistanceProperties[side], int(144 * side));
    }
    QTextCursor cursor(&text);
    // Given a float position, insertImage puts the picture in a frame of its own; the overload
    // without one, used further down, makes it a character in the line.
    cursor.insertImage(named, QTextFrameFormat::FloatLeft);
    cursor.insertText("beside");
    cursor.insertImage(named, QTextFrameFormat::FloatRight);
    QTextImageFormat inLine;
    inLine.setName(data);
    cursor.insertImage(inLine);
    // The same picture again with the same format: Qt reports the two neighbours as one run of two
    // picture characters, so the count has to be kept as well as the format.
    cursor.insertImage(inLine);
}

// Characters and paragraphs of values of every kind, an empty paragraph of
// its own characters, and lists with numbers of their own.
void formatsOfEveryKind(QTextDocument& text) {
    QTextCharFormat characters;
    // Width, line style and cap all differ from a default pen, so a pen stored by its colour alone
    // would not compare equal.
    characters.setTextOutline(QPen(QBrush(Qt::red), 0.5, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin));
    characters.setUnderlineColor(Qt::green);
    characters.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    characters.setFontLetterSpacing(120);
    characters.setFontCapitalization(QFont::SmallCaps);
    characters.setFontFamilies({"Liberation Sans", "Liberation Serif"});
    characters.setToolTip("tip");
    characters.setFontFixedPitch(true);
    characters.setBackground(QBrush(Qt::gray, Qt::Dense4Pattern));
    // A property from the range Qt leaves to applications, so the stored form cannot rely on a
    // list of the properties Qt names.
    characters.setProperty(QTextFormat::UserProperty + 7, 3);
    QTextBlockFormat paragraph;
    paragraph.setTabPositions(
        {QTextOption::Tab(40, QTextOption::DelimiterTab, u','), QTextOption::Tab(90, QTextOption::CenterTab)});
    paragraph.setLineHeight(12, QTextBlockFormat::FixedHeight);
    paragraph.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
    // The alpha of 40 makes this colour translucent, so the fourth component has to be kept too.
    paragraph.setBackground(QColor(10, 20, 30, 40));
    paragraph.setMarker(QTextBlockFormat::MarkerType::Checked);
    paragraph.setNonBreakableLines(true);
    paragraph.setHeadingLevel(4);
    QTextCursor cursor(&text);
    cursor.setBlockFormat(paragraph);
    cursor.insertText("every kind", characters);
    QTextCharFormat large;
    large.setFontPointSize(20);
    // No text follows in this paragraph, so the 20 point size lives only in its own characters'
    // format. The next insertBlock passes a plain format to keep the size from carrying over.
    cursor.insertBlock(QTextBlockFormat(), large);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("first");
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListLowerAlpha);
    numbers.setNumberPrefix("(");
    numbers.setNumberSuffix(")");
    numbers.setIndent(3);
    QTextList* list = cursor.createList(numbers);
    // Membership of a list is part of the block format, so a fresh format takes this paragraph out
    // of the list that createList began.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("between");
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("second");
    // Makes "second" the list's second item although "between" stands outside it: one list,
    // interrupted, which must not come back as two.
    list->add(cursor.block());
}

// Through the JSON form's bytes, as a file holds it.
std::unique_ptr<QTextDocument> storedAndBuilt(const QTextDocument& text) {
    const QByteArray bytes = QJsonDocument(documents::StoredTextJson(documents::StoredTextOf(text))).toJson();
    // Far more than any of the shapes uses, so the limit plays no part in the round trip.
    int64_t cells = 100;
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    const std::optional<StoredText> stored = documents::StoredTextOfJson(json, cells);
    auto built = std::make_unique<QTextDocument>();
    // Text that the build has to replace. It is set before the spy exists, so this change is not
    // among those counted.
    built->setPlainText("the text before");
    // A layout of the text lays it out once it is whole, not after each piece.
    const QSignalSpy edits(built.get(), &QTextDocument::contentsChanged);
    // A refused form is not built, as there is nothing to dereference; both expectations below
    // then fail, and the second prints the JSON that was refused.
    if (stored) documents::BuildStoredText(*stored, *built);
    EXPECT_EQ(edits.count(), 2) << "the text emptied, then built in one edit";
    EXPECT_TRUE(stored.has_value()) << bytes.toStdString();
    return built;
}

TEST(StoredText, EveryShapeOfTextIsBuiltAgainAsItWas) {
    testing_support::ensureWidgetApplication();
    const struct {
        const char* name;
        std::function<void(QTextDocument&)> make;
    } shapes[] = {
        {"an empty text", [](QTextDocument&) {}},
        {"an empty list item",
         [](QTextDocument& text) { QTextCursor(&text).createList(QTextListFormat::ListDecimal); }},
        {"frames together", framesTogether},
        {"tables in tables", tablesInTables},
        {"pictures of every placement", picturesOfEveryPlacement},
        {"formats of every kind", formatsOfEveryKind},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        QTextDocument text;
        shape.make(text);
        const std::unique_ptr<QTextDocument> built = storedAndBuilt(text);
        using testing_support::textDump;
        // Dumps are compared rather than the documents, and the expected empty string stands for
        // no difference, so a failure prints what differs.
        EXPECT_EQ(testing_support::textDifference(textDump(text), textDump(*built)), "");
        // The build must leave no step to undo, or an undo could bring back "the text before".
        EXPECT_FALSE(built->isUndoAvailable());
    }
}

// --- what the reader refuses ---------------------------------------------------

// The cases' formats by index: 0 a paragraph's, 1 characters', 2 a frame's, 3 a
// table's of two columns, 4 a list's, 5 a picture's, 6 a cell's spanning two rows.
QJsonArray caseFormats() {
    QTextTableFormat table;
    // The table cases depend on this: a form of two columns agrees with the format, and one of a
    // single column is refused.
    table.setColumns(2);
    QTextCharFormat tallCell = QTextTableCellFormat();
    tallCell.setTableCellRowSpan(2);
    QJsonArray formats;
    // The position in this list is the index used in the contents, so a new format belongs at the
    // end. Copying into plain QTextFormat loses nothing, since the properties and the type live in
    // the shared base.
    for (const QTextFormat& format : std::initializer_list<QTextFormat>{QTextBlockFormat(), QTextCharFormat(),
                                                                        QTextFrameFormat(), table, QTextListFormat(),
                                                                        QTextImageFormat(), tallCell}) {
        formats.append(documents::FormatJson(format));
    }
    return formats;
}

// The content with P for a plain paragraph.
QJsonObject storedCase(QString content, const QJsonArray& formats, const QJsonObject& pictures) {
    // Replaces every capital P in the content, so a case cannot use that letter for anything else.
    content.replace("P", R"({"paragraph": 0, "characters": 1, "runs": [[1, "x"]]})");
    const QJsonDocument parsed = QJsonDocument::fromJson(content.toUtf8());
    // Guards the cases themselves: content with a slip in its JSON would parse to nothing and be
    // refused, and a case expecting refusal would pass for the wrong reason.
    EXPECT_TRUE(parsed.isArray()) << content.toStdString();
    // There is one list, of format 4, so "list": 0 is the only index that exists and "list": 1
    // points past the end.
    return {{"formats", formats}, {"lists", QJsonArray{4}}, {"pictures", pictures}, {"content", parsed.array()}};
}

QJsonObject withProperty(const char* property, const QJsonArray& value) {
    // A property is keyed by its number as text, and its value is a pair of the kind's tag and the
    // value itself.
    return {{"type", QTextFormat::CharFormat}, {"properties", QJsonObject{{property, value}}}};
}

QString cellAt(int row, int column, const char* content = "[P]") {
    // Rows and columns count from 0. The entry has no field for a span, which comes from a
    // character format instead, as in tallCellAt.
    return QString(R"({"row": %1, "column": %2, "content": %3})").arg(row).arg(column).arg(content);
}

// A cell whose paragraph's characters (format 6) span two rows.
QString tallCellAt(int row, int column) {
    // The cell also takes the position below, so a valid grid leaves that one out: a tall cell at
    // 0,0 goes with cells at 0,1 and 1,1 only.
    return cellAt(row, column, R"([{"paragraph": 0, "characters": 6, "runs": []}])");
}

// A table of the given rows and columns between two paragraphs.
QString tableOf(const QStringList& cells, int rows = 2, int columns = 2) {
    // The paragraphs on both sides keep the table from being first or last, places where the cases
    // show a frame to be refused.
    return QString(R"([P, {"table": 3, "rows": %1, "columns": %2, "cells": [%3]}, P])")
        .arg(rows)
        .arg(columns)
        .arg(cells.join(','));
}

QString paragraphWith(const char* fields) {
    // The fields are the "runs" and, where wanted, a "list". A run is its format's index, its text
    // and, for a placed picture, a third number.
    return QString(R"([{"paragraph": 0, "characters": 1, %1}])").arg(fields);
}

TEST(StoredText, AFormTheBuilderCannotMakeAgainIsRefused) {
    testing_support::ensureWidgetApplication();
    // Row by row, the order the reader asks for; the case with the first two exchanged is refused.
    const QStringList grid{cellAt(0, 0), cellAt(0, 1), cellAt(1, 0), cellAt(1, 1)};
    const QString frame = R"({"frame": 2, "content": [P]})";
    QString nested = "[P]";
    // Each turn wraps the content in one more frame between two paragraphs, so that after eleven
    // turns the depth is all that is wrong with it.
    for (int level = 0; level < 11; ++level) nested = R"([P, {"frame": 2, "content": )" + nested + "}, P]";
    const QJsonArray formats = caseFormats();
    // Each copy gets one bad format at index 7, which the content "[P]" never uses, so these cases
    // pass only if the reader checks every format and not just those in use.
    QJsonArray badTag = formats, objectIndex = formats, halfInt = formats, noColour = formats;
    badTag.append(withProperty("4096", {"sound", 1}));
    objectIndex.append(withProperty("0", {"int", 1}));
    halfInt.append(withProperty("4096", {"int", 1.5}));
    noColour.append(withProperty("4096", {"colour", "red"}));
    const struct {
        const char* name;
        QString content;
        // The accepted cases come first and use the same helpers as the rest, which shows that a
        // refusal comes from the one thing changed and not from the frame around it.
        bool accepted;
        QJsonArray formats;
        QJsonObject pictures;
    } cases[] = {
        {"a paragraph", "[P]", true, formats, {}},
        {"a frame and a full table", tableOf(grid).replace("[P,", "[P, " + frame + ", P,"), true, formats, {}},
        {"a cell two rows tall", tableOf({tallCellAt(0, 0), cellAt(0, 1), cellAt(1, 1)}), true, formats, {}},
        {"a list item and a floating picture", paragraphWith(R"("list": 0, "runs": [[5, "\ufffc", 1]])"), true, formats,
         {}},
        {"no content", "[]", false, formats, {}},
        {"a frame first", "[" + frame + ", P]", false, formats, {}},
        {"two frames together", "[P, " + frame + ", " + frame + ", P]", false, formats, {}},
        {"a frame last", "[P, " + frame + "]", false, formats, {}},
        {"a table as a frame", R"([P, {"frame": 3, "content": [P]}, P])", false, formats, {}},
        {"frames eleven deep", nested, false, formats, {}},
        {"a paragraph of a characters' format", R"([{"paragraph": 1, "characters": 1, "runs": []}])", false, formats,
         {}},
        {"a format past the end", R"([{"paragraph": 9, "characters": 1, "runs": []}])", false, formats, {}},
        {"a paragraph without its characters' format", R"([{"paragraph": 0, "runs": []}])", false, formats, {}},
        {"a run holding a paragraph mark", paragraphWith(R"("runs": [[1, "a\u2029b"]])"), false, formats, {}},
        {"an empty run", paragraphWith(R"("runs": [[1, ""]])"), false, formats, {}},
        {"text placed as a picture", paragraphWith(R"("runs": [[1, "x", 1]])"), false, formats, {}},
        {"a list not there", paragraphWith(R"("list": 1, "runs": [])"), false, formats, {}},
        {"a cell missing", tableOf({cellAt(0, 0), cellAt(0, 1), cellAt(1, 0)}), false, formats, {}},
        {"cells out of order", tableOf({cellAt(0, 1), cellAt(0, 0), cellAt(1, 0), cellAt(1, 1)}), false, formats, {}},
        {"cells that overlap", tableOf({tallCellAt(0, 0), cellAt(0, 1), cellAt(1, 0), cellAt(1, 1)}), false, formats,
         {}},
        {"a cell past the grid", tableOf(grid + QStringList{cellAt(2, 0)}), false, formats, {}},
        {"columns the table's format does not give", tableOf({cellAt(0, 0), cellAt(1, 0)}, 2, 1), false, formats, {}},
        {"more cells than are left", tableOf(grid, 60), false, formats, {}},
        {"a value of no known kind", "[P]", false, badTag, {}},
        {"an object index", "[P]", false, objectIndex, {}},
        {"a whole number that is not whole", "[P]", false, halfInt, {}},
        {"a colour that is no colour", "[P]", false, noColour, {}},
        {"a picture that is no PNG", "[P]", false, formats, {{"picture1", "AAAA"}}},
    };
    for (const auto& c : cases) {
        // A new count for each case, since the reader takes it by reference. The table of 60 rows
        // and 2 columns has 120 positions and so goes past 100.
        int64_t cellsLeft = 100;
        const QJsonObject stored = storedCase(c.content, c.formats, c.pictures);
        EXPECT_EQ(documents::StoredTextOfJson(stored, cellsLeft).has_value(), c.accepted) << c.name;
    }
}

} // namespace
} // namespace stored_text_test
