// Word documents (format 13) through the text control: what it writes loads
// back with its marks, links and tables, outside readers read it, and a
// package in Word's own shape loads.

#include "app/documents/word/docx_format.h"

#include "app/documents/document_files.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/links/marked_fields.h"
#include "app/documents/exchange/paragraph_spacing.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/word/zip_package.h"
#include "tests/app/documents/anchored_floats.h"
#include "tests/app/documents/handed_on_document.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QTextImageFormat>
#include <QUrl>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <array>
#include <gtest/gtest.h>

// Its own namespace: the file is compiled in one unit with others.
namespace docx_format_test {
namespace {

using documents::DocumentTextControl;
// The format number handed to Save and Load throughout these tests. Both calls report through a
// result whose number is 0 on success, which is what the assertions on .number compare.
constexpr int32_t kDocx = documents::kWordXmlFormat;
// The query holds an ampersand on purpose. XML cannot carry a bare one in an attribute, so the
// address survives a round trip only if it is escaped on writing and unescaped on reading.
const QString kSite = "https://example.com/motors?a=1&b=2";
// An action link is no address that another program could open. The tests expect it to leave no
// hyperlink in the package, so that just its shown text comes back.
const QString kActionLink = "[SIMULATIONACTION_LINK],,,,,1,1,1,1,0";

// Starts from an empty format, so the result carries just the properties that the callback sets
// and leaves the rest to defaults. The parameter is a plain function pointer: a lambda without
// captures converts to it, one with captures would not compile.
QTextCharFormat marks(void (*set)(QTextCharFormat&)) {
    QTextCharFormat format;
    set(format);
    return format;
}

// Inserts the text at the cursor as a link field. The editAttribute travels as the third field
// attribute; fillDocument gives 0 to the site and 1 to the action, and the round trip test expects
// the site's 0 back.
void insertField(QTextCursor& cursor, const QString& text, const QString& data, int32_t editAttribute) {
    documents::InsertMarkedField(cursor, text, {data, documents::kLinkFieldType, editAttribute});
}

// A paragraph of marked runs, a centred one, tabs and line breaks, two links, a table and a picture.
void fillDocument(DocumentTextControl& control) {
    QTextCursor cursor(control.document());
    // These six characters fix the offset of "bold": it begins at position 6, which the selection
    // test relies on when it selects 4 characters from there. Changing this text moves that
    // selection.
    cursor.insertText("Start ");
    cursor.insertText("bold", marks([](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }));
    // The empty format is given explicitly because insertText without one goes on in the format at
    // the cursor. The space would then join the bold run, and the outside reader's list of bold
    // runs would no longer be exactly "bold".
    cursor.insertText(" ", QTextCharFormat());
    cursor.insertText("italic", marks([](QTextCharFormat& f) { f.setFontItalic(true); }));
    cursor.insertText(" ", QTextCharFormat());
    cursor.insertText("under", marks([](QTextCharFormat& f) { f.setFontUnderline(true); }));
    cursor.insertText(" ", QTextCharFormat());
    // One run with a family, a size and a colour of its own, so that the three are seen to travel
    // together. The colour is not a pure one, so a value rounded to a basic colour would show.
    cursor.insertText("mono", marks([](QTextCharFormat& f) {
                          f.setFontFamilies({"Liberation Mono"});
                          f.setFontPointSize(14);
                          f.setForeground(QColor(200, 0, 0));
                      }));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Passing both formats matters: the block format centres the paragraph, and the empty
    // character format stops the monospaced red text from carrying on into it.
    cursor.insertBlock(centred, QTextCharFormat());
    // A line separator breaks the line within one paragraph, where a newline would begin another.
    // The outside reader must therefore report one paragraph with a break, which its script prints
    // as a slash.
    cursor.insertText(QString("Centred\tafter a tab") + QChar::LineSeparator + "next line");
    // A fresh block format ends the centring here; a block inserted without one would take over
    // the alignment of the paragraph before.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("Links: ");
    insertField(cursor, "the site", kSite, 0);
    cursor.insertText(" and ", QTextCharFormat());
    insertField(cursor, "the action", kActionLink, 1);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // The cursor stands in an empty paragraph, and Qt keeps that paragraph ahead of the table. It
    // is the extra empty line which the round trip test takes out of the expected text.
    QTextTable* table = cursor.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText("Coil");
    // A bold run inside a cell. The Python script collects bold runs from the body's own
    // paragraphs, which leave table cells out, so this one does not appear in its "B:" line but is
    // checked after loading back.
    table->cellAt(0, 1).firstCursorPosition().insertText("K1", marks([](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }));
    table->cellAt(1, 0).firstCursorPosition().insertText("Lamp");
    table->cellAt(1, 1).firstCursorPosition().insertText("H1");
    // After insertTable the cursor is inside the first cell. Without this move, "End" and the
    // picture would land in the table instead of the paragraph after it.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("End");
    // Width and height differ so that swapping them would show. At 9525 English metric units to
    // the pixel, the width of 6 pixels is written as 57150.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    cursor.insertImage(picture, "picture1");
}

// Gives the format of the first character of the first match. The search ignores case and runs
// from the start of the document, so the text asked for must not occur earlier in another place. A
// text that is not found is recorded as a failure and yields an empty format, without ending the
// test.
QTextCharFormat formatOfText(const QTextDocument& document, const QString& text) {
    QTextCursor cursor = document.find(text);
    EXPECT_FALSE(cursor.isNull()) << text.toStdString();
    // charFormat describes the character before the cursor, so the cursor goes one past the start
    // of the match. For "bold" at position 6 it stands at 7 and reads the "b"; at 6 it would read
    // the space before.
    cursor.setPosition(cursor.selectionStart() + 1);
    return cursor.charFormat();
}

// Looks just at the direct children of the root frame, so a table nested in a cell is not found
// here but through its outer table's child frames. Returns null when there is none, which callers
// must assert before using the result.
const QTextTable* firstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
    }
    return nullptr;
}

// The first table after the text.
const QTextTable* tableAfter(const QTextDocument& document, const QString& text) {
    // The end of the match is the mark to pass: a table counts if its first cell begins after it.
    // In the Word package "End" stands between the two tables, so the search skips the merged one
    // and returns the full-width one.
    const int position = document.find(text).selectionEnd();
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table != nullptr && table->firstPosition() > position) return table;
    }
    return nullptr;
}

// The pictures the text shows, in its order, as the text holds them.
struct ShownPicture {
    // The stored pixels, taken from the document's resources under the picture's name. It is a
    // null image if no such resource is held, so a later pixel check fails rather than passing by
    // chance.
    QImage image;
    // The size set in the text's image format, which is independent of the pixel count: the Word
    // package shows an image of 4 by 2 pixels at 20 by 10.
    QSizeF size;
};

std::vector<ShownPicture> picturesOf(const QTextDocument& text) {
    std::vector<ShownPicture> pictures;
    // Walking the blocks from the document's beginning passes through table cells too, since their
    // paragraphs are ordinary blocks in the same chain. The pictures therefore come out in reading
    // order wherever they stand.
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment of ordinary text turns into an invalid image format, which is how the
            // loop tells pictures from words.
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (!format.isValid()) continue;
            const QVariant resource = text.resource(QTextDocument::ImageResource, QUrl(format.name()));
            pictures.push_back({resource.value<QImage>(), {format.width(), format.height()}});
        }
    }
    return pictures;
}

class DocxFile : public testing_support::TextControlTest {
protected:
    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }

    // Another control, holding a text of its own, loads the file whole.
    void loadBack(const QString& file) {
        // The earlier text makes sure that loading replaces the contents. Were anything of it
        // left, the comparisons of the whole plain text would fail.
        read.setPlainText("the previous text");
        // A fatal assertion leaves just this helper, so the calling test goes on after a failed
        // load; its later checks then fail as well, and this first failure is the one to read.
        ASSERT_EQ(read.Load(file, 0, kDocx).number, 0);
    }

    // Each test gets its own folder, so file names such as "copy.docx" can be used again in
    // different tests, and the folder's entries can be compared exactly with what one Save leaves.
    testing_support::TemporaryFolder folder;
    // A second control beside the fixture's own. Reading into it shows that what is checked came
    // through the file and not from state left in the control that wrote it.
    DocumentTextControl read;
};

TEST_F(DocxFile, AWrittenDocumentLoadsBackWithItsMarksLinksTableAndPicture) {
    fillDocument(*control);
    ASSERT_EQ(control->Save(path("copy.docx"), 0, kDocx).number, 0);
    EXPECT_EQ(folder.entries(), std::set<std::string>{"copy.docx"});  // no temporary file beside it
    loadBack(path("copy.docx"));
    const QTextDocument& text = *read.document();
    // The empty line that Qt lays the table over is no paragraph of the file.
    EXPECT_EQ(read.toPlainText(), control->toPlainText().replace("the action\n\n", "the action\n"));

    EXPECT_EQ(formatOfText(text, "bold").fontWeight(), QFont::Bold);
    // The run beside the bold one must stay unmarked; this fails if a mark is given to the whole
    // paragraph instead of to its run.
    EXPECT_NE(formatOfText(text, "Start").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOfText(text, "italic").fontItalic());
    EXPECT_TRUE(formatOfText(text, "under").fontUnderline());
    const QTextCharFormat mono = formatOfText(text, "mono");
    EXPECT_EQ(mono.fontFamilies().toStringList(), QStringList{"Liberation Mono"});
    EXPECT_EQ(mono.fontPointSize(), 14);
    EXPECT_EQ(mono.foreground().color(), QColor(200, 0, 0));
    // The alignment value can also hold vertical flags, so it is masked down to the horizontal
    // ones before the comparison.
    EXPECT_EQ(text.find("Centred").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(text.find("Start").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // The action link, which only this program follows, comes back as its text.
    const std::vector<documents::MarkedField> fields = documents::MarkedFields(text);
    // Two fields went in and one comes out. The count is asserted first because the next lines
    // read the first entry, which would be out of range in an empty list.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].text, "the site");
    EXPECT_EQ(fields[0].attributes, (documents::FieldAttributes{kSite, documents::kLinkFieldType, 0}));

    const QTextTable* table = firstTable(text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(formatOfText(text, "K1").fontWeight(), QFont::Bold);

    const std::vector<ShownPicture> pictures = picturesOf(text);
    ASSERT_EQ(pictures.size(), 1u);
    // The last pixel of the 6 by 4 picture, column 5 and row 3 counted from zero. It can be read
    // only if the whole image came back at its full size.
    EXPECT_EQ(pictures[0].image.pixelColor(5, 3), QColor(Qt::blue));
    EXPECT_EQ(pictures[0].size, QSizeF(6, 4));
}

TEST_F(DocxFile, MergedCellsAndANestedTableLoadBackAsTheyWere) {
    QTextCursor cursor(control->document());
    cursor.insertText("Before");
    QTextTable* table = cursor.insertTable(3, 3);
    table->cellAt(0, 0).firstCursorPosition().insertText("wide");
    // The arguments are row, column, number of rows, number of columns: this joins columns 0 and 1
    // of the top row. Together with the next merge, which joins column 2 over all three rows, the
    // table needs both kinds of span in one file.
    table->mergeCells(0, 0, 1, 2);
    table->cellAt(0, 2).firstCursorPosition().insertText("tall");
    table->mergeCells(0, 2, 3, 1);
    // The nested table goes into the bottom left cell, which neither merge touches. Its row can
    // then be checked after loading although a cell merged down from the top also covers that row.
    QTextCursor inner = table->cellAt(2, 0).firstCursorPosition();
    QTextTable* innerTable = inner.insertTable(1, 2);
    innerTable->cellAt(0, 1).firstCursorPosition().insertText("inner");
    // format returns a copy, so the border is changed there and handed back with setFormat. The
    // outer table keeps its border, which lets one file cover a table with grid lines and one
    // without.
    QTextTableFormat withoutGrid = innerTable->format();
    withoutGrid.setBorder(0);
    innerTable->setFormat(withoutGrid);
    ASSERT_EQ(control->Save(path("merged.docx"), 0, kDocx).number, 0);

    loadBack(path("merged.docx"));
    EXPECT_EQ(read.toPlainText(), control->toPlainText());
    const QTextTable* readTable = firstTable(*read.document());
    ASSERT_NE(readTable, nullptr);
    EXPECT_EQ(readTable->rows(), 3);
    EXPECT_EQ(readTable->columns(), 3);
    EXPECT_EQ(readTable->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(readTable->cellAt(0, 2).rowSpan(), 3);
    // A nested table is a child frame of the table that holds it. Exactly one is expected, so the
    // merged cells must not have produced further frames.
    ASSERT_EQ(readTable->childFrames().size(), 1);
    const QTextTable* readInner = qobject_cast<QTextTable*>(readTable->childFrames()[0]);
    ASSERT_NE(readInner, nullptr);
    // The outer table is asked which of its cells holds the inner table's first position. Row 2
    // shows that the nested table came back in the cell it was put in and not merely somewhere in
    // the outer table.
    EXPECT_EQ(readTable->cellAt(readInner->firstPosition()).row(), 2);
    EXPECT_EQ(readInner->columns(), 2);
    // Grid lines shown and not shown.
    EXPECT_GT(readTable->format().border(), 0);
    EXPECT_EQ(readInner->format().border(), 0);
}

TEST_F(DocxFile, TheSelectionIsSavedAloneAndLoadsInPlaceOfAnotherSelection) {
    fillDocument(*control);
    control->SetSelection(6, 4);  // "bold"
    // With the Selection scope the package holds just the four selected characters and their mark,
    // not the document around them.
    ASSERT_EQ(control->Save(path("part.docx"), 0, kDocx, DocumentTextControl::FileScope::Selection).number, 0);

    read.setPlainText("one two three");
    // Selects "two": position 4 after "one " and a length of 3. The load must replace exactly
    // that, so the words on both sides and their spaces stay.
    read.SetSelection(4, 3);
    ASSERT_EQ(read.Load(path("part.docx"), 0, kDocx, DocumentTextControl::FileScope::Selection).number, 0);
    EXPECT_EQ(read.toPlainText(), "one bold three");
    EXPECT_EQ(formatOfText(*read.document(), "bold").fontWeight(), QFont::Bold);
    // A single undo has to bring the old words back. Were the removal of the selection and the
    // insertion of the loaded text two undo steps, the text would stop halfway.
    read.undo();
    EXPECT_EQ(read.toPlainText(), "one two three");
}

// A package as Word writes one: the main part named by the package's
// relationships, styles, content controls, revisions, bookmarks, a picture,
// a hyperlink element and HYPERLINK and PAGE fields, a table with cells
// merged across and down, and properties we do not keep.
const char* const kWordMainPart = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"
 xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
 xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
 xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
 xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"
 xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" mc:Ignorable="w14"><w:body>
<w:sdt><w:sdtPr><w:id w:val="7"/></w:sdtPr><w:sdtContent><w:p><w:r><w:t>Contents</w:t></w:r></w:p></w:sdtContent></w:sdt>
<w:p w:rsidR="00A1" w14:paraId="1A2B"><w:pPr><w:pStyle w:val="Heading1"/><w:rPr><w:b/></w:rPr></w:pPr>
<w:bookmarkStart w:id="0" w:name="_Top"/><w:r><w:rPr><w:b/><w:bCs/></w:rPr><w:t>Motor</w:t></w:r><w:proofErr w:type="spellStart"/>
<w:r><w:t xml:space="preserve"> start</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>
<w:p><w:r><w:rPr><w:rFonts w:ascii="Liberation Serif" w:hAnsi="Liberation Serif"/><w:b w:val="0"/><w:i/><w:color w:val="FF0000"/><w:sz w:val="28"/><w:u w:val="double"/></w:rPr><w:t>red</w:t></w:r>
<w:del w:id="1" w:author="A"><w:r><w:delText>gone</w:delText></w:r></w:del><w:ins w:id="2" w:author="A"><w:r><w:t xml:space="preserve"> added </w:t></w:r></w:ins>
<w:r><w:drawing><wp:inline><wp:extent cx="190500" cy="95250"/><wp:docPr id="1" name="P"/><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed="rId3"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>
<w:r><w:drawing><wp:inline><wp:extent cx="1" cy="1"/><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:link="rId4"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>
<w:hyperlink r:id="rId9" w:history="1"><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>site</w:t></w:r></w:hyperlink><w:r><w:t xml:space="preserve"> </w:t></w:r>
<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> HYPERLINK \o "a tip" "https://example.org/manual" </w:instrText></w:r>
<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>manual</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>
<w:r><w:rPr><w:rStyle w:val="Loop"/></w:rPr><w:t xml:space="preserve"> page </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>
<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>3</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>
<w:tbl><w:tblPr><w:tblStyle w:val="TableGrid"/><w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/><w:gridCol w:w="3000"/><w:gridCol w:w="3000"/></w:tblGrid>
<w:tr><w:tc><w:tcPr><w:gridSpan w:val="2"/></w:tcPr><w:p><w:r><w:t>wide</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:vMerge w:val="restart"/></w:tcPr><w:p><w:r><w:t>tall</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:trPr><w:trHeight w:val="400"/></w:trPr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc></w:tr>
</w:tbl><w:p><w:r><w:t>End</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet"/></w:pPr><w:r><w:t>first bullet</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet"/></w:pPr><w:r><w:t>second bullet</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="2"/></w:numPr></w:pPr><w:r><w:t>step one</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="1"/><w:numId w:val="2"/></w:numPr></w:pPr><w:r><w:t>step one a</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="2"/></w:numPr></w:pPr><w:r><w:t>step two</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet"/><w:numPr><w:numId w:val="0"/></w:numPr></w:pPr><w:r><w:t>plain</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/><w:gridCol w:w="6000"/></w:tblGrid>
<w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>)";

// The document's default size, Word's default paragraph style (not given to
// paragraphs without a style: they keep the control's font family), a heading, the hyperlinks' character style
// and two styles based on each other.
const char* const kWordStyles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="22"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="100"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="table" w:styleId="Grid"><w:pPr><w:spacing w:after="0"/></w:pPr><w:rPr><w:sz w:val="18"/></w:rPr></w:style>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:rPr><w:rFonts w:ascii="Liberation Sans" w:hAnsi="Liberation Sans"/><w:sz w:val="22"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:pPr><w:keepNext/><w:jc w:val="center"/></w:pPr><w:rPr><w:b/><w:color w:val="2F5496"/><w:sz w:val="32"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="ListBullet"><w:name w:val="List Bullet"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="1"/></w:numPr></w:pPr></w:style>
<w:style w:type="character" w:styleId="Hyperlink"><w:name w:val="Hyperlink"/><w:rPr><w:color w:val="0563C1"/><w:u w:val="single"/></w:rPr></w:style>
<w:style w:type="character" w:styleId="Loop"><w:basedOn w:val="Loop2"/><w:rPr><w:i/></w:rPr></w:style>
<w:style w:type="character" w:styleId="Loop2"><w:basedOn w:val="Loop"/></w:style>
</w:styles>)";

// A bullet list and a numbered one, each of two levels.
const char* const kWordNumbering = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:abstractNum w:abstractNumId="7"><w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/><w:lvlText w:val="ï·"/></w:lvl><w:lvl w:ilvl="1"><w:numFmt w:val="bullet"/></w:lvl></w:abstractNum>
<w:abstractNum w:abstractNumId="8"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/></w:lvl><w:lvl w:ilvl="1"><w:numFmt w:val="lowerLetter"/></w:lvl></w:abstractNum>
<w:num w:numId="1"><w:abstractNumId w:val="7"/></w:num>
<w:num w:numId="2"><w:abstractNumId w:val="8"/></w:num>
</w:numbering>)";

// Makes a small PNG in memory, 4 by 2 pixels in one colour. That differs from the size the
// drawings ask for, so a test can tell the pixels apart from the shown size.
QByteArray pngOf(Qt::GlobalColor colour) {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray wordPackage() {
    // Names the main part by a target with a leading slash, counted from the package's root, and
    // under the unusual name word/main.xml. The package loads only if the main part is found
    // through this relationship and not by its customary name.
    const QByteArray rootRelationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="/word/main.xml"/></Relationships>)";
    // These targets count from the main part's own folder, so "media/image1.png" is
    // word/media/image1.png. The ids are what the main part refers to: rId3 is the embedded
    // picture, rId9 the hyperlink, and rId4 a picture outside the package, which must not be
    // fetched.
    const QByteArray mainRelationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/><Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="file:///etc/hosts" TargetMode="External"/><Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="https://example.com/x" TargetMode="External"/></Relationships>)";
    QByteArray package;
    // EXPECT is used because gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns one. A failed write is reported, and the package is returned as it
    // then is.
    EXPECT_TRUE(documents::WriteZipPackage({{"[Content_Types].xml", "<Types/>"},
                                            {"_rels/.rels", rootRelationships},
                                            {"word/main.xml", kWordMainPart},
                                            {"word/_rels/main.xml.rels", mainRelationships},
                                            {"word/styles.xml", kWordStyles},
                                            {"word/numbering.xml", kWordNumbering},
                                            {"word/media/image1.png", pngOf(Qt::green)}},
                                           package));
    return package;
}

TEST_F(DocxFile, APackageInWordsOwnShapeLoads) {
    QFile file(path("word.docx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wordPackage());
    // Closing flushes the buffered bytes to disk. Load opens the file by its path, so without this
    // it could read an incomplete package.
    file.close();
    loadBack(path("word.docx"));
    const QTextDocument& text = *read.document();
    // The inserted revision's " added " is kept and the deleted "gone" is not. Fields show their
    // results, "manual" and "3", not their instructions. The cell that continues "tall" adds no
    // line of its own. The three line ends after "plain" lead into the last table's two empty
    // cells and the empty paragraph after it.
    EXPECT_EQ(read.toPlainText(),
              QString("Contents\nMotor start\nred added %1site manual page 3\nwide\ntall\na\nb\nEnd\nfirst bullet\nsecond bullet\nstep one\nstep one a\nstep two\nplain\n\n\n")
                  .arg(QString(QChar::ObjectReplacementCharacter)));
    // The picture in the package, at the drawing's size; the one linked from outside is left out.
    const std::vector<ShownPicture> pictures = picturesOf(text);
    ASSERT_EQ(pictures.size(), 1u);
    // Column 3, row 1 is the last pixel of the generated 4 by 2 image.
    EXPECT_EQ(pictures[0].image.pixelColor(3, 1), QColor(Qt::green));
    // The drawing's extent is given in English metric units, 9525 to the pixel: 190500 gives 20
    // and 95250 gives 10. The image's own 4 by 2 pixels must not decide the size.
    EXPECT_EQ(pictures[0].size, QSizeF(20, 10));

    // The heading's style, with what it is based on, under the runs' own marks.
    EXPECT_EQ(text.find("Motor").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(text.find("Motor").block().blockFormat().headingLevel(), 1) << "Word's name makes it a heading";
    // The run "start" sets no marks itself, so what is read here comes from styles. Heading1 gives
    // bold, the colour and 32 half-points, which is 16 points; the font family comes from Normal,
    // on which Heading1 is based.
    const QTextCharFormat heading = formatOfText(text, "start");
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.fontPointSize(), 16);
    EXPECT_EQ(heading.foreground().color(), QColor(0x2F, 0x54, 0x96));
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
    EXPECT_EQ(formatOfText(text, "Contents").fontPointSize(), 11) << "the document's default size";
    EXPECT_EQ(formatOfText(text, "site").foreground().color(), QColor(0x05, 0x63, 0xC1));
    EXPECT_TRUE(formatOfText(text, "site").fontUnderline());
    // The run's style Loop is based on Loop2, which is based on Loop again. The load has to end in
    // spite of that circle and still keep the italics that Loop itself sets.
    EXPECT_TRUE(formatOfText(text, "page").fontItalic());
    const QTextCharFormat red = formatOfText(text, "red");
    // The run switches bold off with a value of 0, so the mere presence of the element must not
    // count as bold. Its double underline is still an underline, and 28 half-points make 14
    // points.
    EXPECT_NE(red.fontWeight(), QFont::Bold);
    EXPECT_TRUE(red.fontItalic());
    EXPECT_TRUE(red.fontUnderline());
    EXPECT_EQ(red.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(red.fontPointSize(), 14);
    EXPECT_EQ(red.foreground().color(), QColor(Qt::red));

    const std::vector<documents::MarkedField> fields = documents::MarkedFields(text);
    // One link comes from the hyperlink element through its relationship, the other from a
    // HYPERLINK instruction. The PAGE field adds none; it leaves just its result in the text.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].text, "site");
    EXPECT_EQ(fields[0].attributes.data, "https://example.com/x");
    EXPECT_EQ(fields[1].text, "manual");
    // The instruction quotes a tip before the address. The tip belongs to the \o switch, so taking
    // the first quoted string as the target would give "a tip" here.
    EXPECT_EQ(fields[1].attributes.data, "https://example.org/manual");

    const QTextTable* table = firstTable(text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    // The first row's cell restarts a vertical merge and the second row's cell continues it, so
    // the two become one cell spanning two rows.
    EXPECT_EQ(table->cellAt(0, 2).rowSpan(), 2);
    EXPECT_GT(table->format().border(), 0);  // the grid of its table style
    // Cells touch and share one line; a table of no width of its own is as wide as its grid.
    EXPECT_EQ(table->format().cellSpacing(), 0);
    EXPECT_TRUE(table->format().borderCollapse());
    // A width of type auto leaves the table's own width open, and the fixed columns carry the
    // layout: 3000 twips at 15 to the pixel make 200 pixels each.
    EXPECT_EQ(table->format().width().type(), QTextLength::VariableLength);
    EXPECT_EQ(table->format().columnWidthConstraints(),
              QList<QTextLength>(3, QTextLength(QTextLength::FixedLength, 200)));
    // Paragraphs of a list style or numbering are items of their instance's level's list.
    const QTextList* bullets = text.find("first bullet").block().textList();
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(documents::ShownListStyle(bullets->format()), QTextListFormat::ListDisc);
    // Compares the list objects themselves, not their looks: two separate lists of the same style
    // would fail, and numbered items split up that way would each begin again at the start.
    EXPECT_EQ(text.find("second bullet").block().textList(), bullets);
    const QTextList* steps = text.find("step two").block().textList();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(documents::ShownListStyle(steps->format()), QTextListFormat::ListDecimal);
    // Labels are looked up by the position of the item's block. "step one a" stands between the
    // two outer steps but belongs to the inner level, so it does not use up a number and "step
    // two" is the second.
    EXPECT_EQ(documents::ListLabels(text).at(text.find("step two").block().position()), "2.");
    const QTextList* inner = text.find("step one a").block().textList();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(documents::ShownListStyle(inner->format()), QTextListFormat::ListLowerAlpha);
    EXPECT_GT(inner->format().indent(), steps->format().indent());
    // The paragraph's style puts it in the bullet list, but its own numbering id of 0 switches
    // numbering off. The paragraph's own setting has to win over the style's.
    EXPECT_EQ(text.find("plain").block().textList(), nullptr);
    // A full-width table's columns share the text's width as they share the grid.
    const QTextTable* full = tableAfter(text, "End");
    ASSERT_NE(full, nullptr);
    // A width of type pct counts fiftieths of a percent, so 5000 is the full 100 percent.
    EXPECT_EQ(full->format().width(), QTextLength(QTextLength::PercentageLength, 100));
    const QList<QTextLength> shares = full->format().columnWidthConstraints();
    ASSERT_EQ(shares.size(), 2);
    // The grid columns are 3000 and 6000 of 9000 together, so the first takes a third of the
    // width. The tolerance allows for the fraction that never ends.
    EXPECT_NEAR(shares[0].rawValue(), 100.0 / 3, 0.01);
    EXPECT_EQ(shares[1].type(), QTextLength::PercentageLength);
}

// A package whose one paragraph holds an anchored drawing with the placement's elements.
QByteArray anchoredPicturePackage(const QByteArray& placement) {
    // The placement is put straight into the anchor, so each case supplies both its position and
    // its wrap elements. The anchor's distances are in English metric units, 635 to the twip:
    // 63500 at the top is 100 twips, 127000 at the bottom 200, 635 at the right 1.
    const QByteArray main = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"
 xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
 xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
 xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
 xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body><w:p><w:r><w:drawing>
<wp:anchor distT="63500" distB="127000" distL="0" distR="635" simplePos="0" relativeHeight="2" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1">)" +
                             placement + R"(<wp:extent cx="190500" cy="95250"/><wp:docPr id="1" name="P"/>
<a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed="rId3"/></pic:blipFill></pic:pic></a:graphicData></a:graphic>
</wp:anchor></w:drawing></w:r><w:r><w:t>Panel photo</w:t></w:r></w:p></w:body></w:document>)";
    const QByteArray relationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/></Relationships>)";
    QByteArray package;
    // This package has no root relationships and no content types. It loads only if
    // word/document.xml is taken as the main part when nothing names one.
    EXPECT_TRUE(documents::WriteZipPackage({{"word/document.xml", main},
                                            {"word/_rels/document.xml.rels", relationships},
                                            {"word/media/image1.png", pngOf(Qt::green)}},
                                           package));
    return package;
}

// An anchored picture floats at its side when the text wraps round its
// sides; one the text only passes above and below, or that lies over the
// text, stands in its line.
TEST_F(DocxFile, AnAnchoredPictureFloatsWhenTheTextWrapsRoundIt) {
    const QByteArray left = R"(<wp:positionH relativeFrom="column"><wp:align>left</wp:align></wp:positionH>)";
    const QByteArray right = R"(<wp:positionH relativeFrom="margin"><wp:align>right</wp:align></wp:positionH>)";
    // One inch, at 914400 English metric units to the inch, measured from the page's edge and not
    // from the column. Having no named side, it must be turned into one, and the left is expected.
    const QByteArray offset = R"(<wp:positionH relativeFrom="page"><wp:posOffset>914400</wp:posOffset></wp:positionH>)";
    // Five inches into the column of six and a half.
    const QByteArray offsetRight =
        R"(<wp:positionH relativeFrom="column"><wp:posOffset>4572000</wp:posOffset></wp:positionH>)";
    // Given in one case only, the first. The vertical position is there to show that it does not
    // disturb the choice of the side.
    const QByteArray below = R"(<wp:positionV relativeFrom="paragraph"><wp:align>bottom</wp:align></wp:positionV>)";
    const struct {
        const char* name;
        QByteArray placement;
        QTextFrameFormat::Position expected;
    } cases[] = {
        {"square wrap at the left", left + below + "<wp:wrapSquare wrapText=\"bothSides\"/>", QTextFrameFormat::FloatLeft},
        {"tight wrap at the right", right + "<wp:wrapTight wrapText=\"bothSides\"/>", QTextFrameFormat::FloatRight},
        {"square wrap at an offset", offset + "<wp:wrapSquare wrapText=\"bothSides\"/>", QTextFrameFormat::FloatLeft},
        {"square wrap at an offset in the column's right half",
         offsetRight + "<wp:wrapSquare wrapText=\"bothSides\"/>", QTextFrameFormat::FloatRight},
        {"text above and below", right + "<wp:wrapTopAndBottom/>", QTextFrameFormat::InFlow},
        {"over the text", left + "<wp:wrapNone/>", QTextFrameFormat::InFlow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the same name again. Opening for writing alone empties the file first,
        // so nothing of the previous package remains.
        QFile file(path("anchored.docx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(anchoredPicturePackage(c.placement));
        file.close();
        loadBack(path("anchored.docx"));
        const QTextDocument& text = *read.document();
        EXPECT_EQ(text.toPlainText(), QString(QChar::ObjectReplacementCharacter) + "Panel photo");
        // The drawing is the first run of the only paragraph, so the first fragment of the first
        // block is the picture.
        const QTextCharFormat picture = text.begin().begin().fragment().charFormat();
        ASSERT_TRUE(picture.isImageFormat());
        // A floating picture's format refers to a frame object, and that frame's format tells the
        // side. A picture standing in its line has no frame, so the cast gives null and the next
        // line counts it as in the flow.
        const auto* frame = qobject_cast<const QTextFrame*>(text.objectForFormat(picture));
        EXPECT_EQ(frame == nullptr ? QTextFrameFormat::InFlow : frame->frameFormat().position(), c.expected);
        EXPECT_EQ(documents::PictureDistances(picture), (std::array<int32_t, 4>{0, 100, 1, 200}))
            << "the anchor's distances from the text, left, top, right, bottom, in twips";
    }
}

// An anchored picture is written where the pane shows it: aligned to the
// left or right side between the margins, as it stands against that edge of
// the column, its top from its paragraph's as far down as the line it is
// anchored in, below its top distance, in English metric units.
TEST_F(DocxFile, AnAnchoredPictureIsWrittenWhereThePaneShowsIt) {
    std::array<testing_support::AnchoredFloat, 2> floats;
    // Fills the control and records in floats what is needed to find each picture's place later.
    // The order of the array matters: its entries are compared one by one with the offsets in the
    // order they are written.
    testing_support::addAnchoredFloats(*control, path("photo.png"), floats);
    ASSERT_EQ(control->Save(path("floats.docx"), 0, kDocx).number, 0);
    QFile file(path("floats.docx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the written package with the program's own zip reader, so the test looks at the XML
    // itself. Loading the document back would hide an error that writer and loader share.
    documents::ZipPackageReader package(file.readAll());
    const QString body = QString::fromUtf8(package.read("word/document.xml").bytes);
    const QRegularExpression across("<wp:positionH relativeFrom=\"([a-z]+)\"><wp:align>([a-z]+)</wp:align>");
    // The sign is optional because a picture may stand above the top of its paragraph, which gives
    // a negative offset.
    const QRegularExpression down("<wp:positionV relativeFrom=\"([a-z]+)\"><wp:posOffset>(-?\\d+)</wp:posOffset>");
    QStringList places;
    for (const QRegularExpressionMatch& match : across.globalMatch(body)) {
        places << match.captured(1) + " " + match.captured(2);
    }
    ASSERT_EQ(places, (QStringList{"margin left", "margin right"})) << body.toStdString();
    // Walks the vertical offsets in step with the floats, one match for each. The assertion on the
    // horizontal places above has already fixed the number of pictures at two, left before right.
    auto match = down.globalMatch(body);
    for (const testing_support::AnchoredFloat& floating : floats) {
        SCOPED_TRACE(floating.side);
        const QRegularExpressionMatch drop = match.next();
        EXPECT_EQ(drop.captured(1), "paragraph");
        const QPointF place = testing_support::anchoredFloatPlace(*control->document(), floating);
        // The shown place is in twips and the offset in English metric units, 635 to the twip. The
        // tolerance of 635 therefore allows a difference of one twip from rounding.
        EXPECT_NEAR(drop.captured(2).toDouble(), place.y() * 635, 635);
    }
}

// A package as Word writes a new document: its theme's fonts, which the
// defaults and the heading style name, the defaults' paragraph spacing, and
// Word's list styles, whose items draw their markers in the paragraphs' characters.
const char* const kThemedStyles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme="minorHAnsi" w:eastAsiaTheme="minorEastAsia" w:hAnsiTheme="minorHAnsi" w:cstheme="minorBidi"/><w:sz w:val="22"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="160" w:line="259" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:pPr><w:keepNext/><w:spacing w:before="240" w:after="0"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:rFonts w:asciiTheme="majorHAnsi" w:hAnsiTheme="majorHAnsi"/><w:sz w:val="32"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="ListBullet"><w:name w:val="List Bullet"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="1"/></w:numPr><w:contextualSpacing/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="ListNumber"><w:name w:val="List Number"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="2"/></w:numPr></w:pPr></w:style>
</w:styles>)";

// None of the runs has a size or font of its own, so what the test reads must come from the
// styles, the defaults and the theme. Just "second step" sets spacing itself, an after of 0
// against the 160 of the defaults.
const char* const kThemedMainPart = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>Title</w:t></w:r></w:p>
<w:p><w:r><w:t>Body</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet"/></w:pPr><w:r><w:t>first bullet</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet"/></w:pPr><w:r><w:t>second bullet</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListNumber"/></w:pPr><w:r><w:t>first step</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListNumber"/><w:spacing w:after="0"/></w:pPr><w:r><w:t>second step</w:t></w:r></w:p>
<w:p><w:r><w:t>After</w:t></w:r></w:p>
<w:sectPr/></w:body></w:document>)";

// The heading font and the body font differ, so taking the major font for the minor one, or the
// other way round, shows in the first checks of the test.
const char* const kTheme = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Office Theme"><a:themeElements>
<a:fontScheme name="Office"><a:majorFont><a:latin typeface="Liberation Serif"/><a:ea typeface=""/></a:majorFont>
<a:minorFont><a:latin typeface="Liberation Sans"/><a:ea typeface=""/></a:minorFont></a:fontScheme>
</a:themeElements></a:theme>)";

QByteArray themedPackage() {
    const QByteArray relationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/></Relationships>)";
    QByteArray package;
    // The numbering part is shared with the other Word package, so numbering 1 is the bullet list
    // and 2 the decimal one; a change there affects both tests.
    EXPECT_TRUE(documents::WriteZipPackage({{"word/document.xml", kThemedMainPart},
                                            {"word/_rels/document.xml.rels", relationships},
                                            {"word/styles.xml", kThemedStyles},
                                            {"word/numbering.xml", kWordNumbering},
                                            {"word/theme/theme1.xml", kTheme}},
                                           package));
    return package;
}

TEST_F(DocxFile, AWordDocumentsThemeFontsDefaultSpacingAndListStylesLoad) {
    QFile file(path("themed.docx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(themedPackage());
    file.close();
    loadBack(path("themed.docx"));
    const QTextDocument& text = *read.document();
    EXPECT_EQ(text.toPlainText(), "Title\nBody\nfirst bullet\nsecond bullet\nfirst step\nsecond step\nAfter");
    // Finds a paragraph by the first place its text occurs, so the names used below must each be
    // unique from the document's start on.
    const auto blockOf = [&text](const char* part) { return text.find(part).block(); };

    EXPECT_EQ(formatOfText(text, "Body").fontFamilies().toStringList(), QStringList{"Liberation Sans"})
        << "the theme's body font";
    EXPECT_EQ(formatOfText(text, "Title").fontFamilies().toStringList(), QStringList{"Liberation Serif"})
        << "the theme's heading font";
    EXPECT_EQ(blockOf("Title").blockFormat().headingLevel(), 1);

    // ListBullet asks for contextual spacing, so "first bullet" loses its 160 twips before another
    // paragraph of that style. "second bullet" keeps them because a ListNumber paragraph follows.
    // The heading's own 240 and 0 go over the defaults.
    const struct {
        const char* paragraph;
        double before;  // twips
        double after;
    } spacings[] = {{"Body", 0, 160}, {"Title", 240, 0}, {"first bullet", 0, 0}, {"second bullet", 0, 160},
                    {"second step", 0, 0}};
    for (const auto& row : spacings) {
        SCOPED_TRACE(row.paragraph);
        const QTextBlockFormat format = blockOf(row.paragraph).blockFormat();
        // Margins are held in pixels, 15 twips each: 160 twips are about 10.67 pixels, and
        // multiplying leads back to 160. Without a space of its own before it, a paragraph counts
        // as 0.
        EXPECT_NEAR(documents::OwnSpaceBefore(format).value_or(0) * 15, row.before, 0.5);
        EXPECT_NEAR(format.bottomMargin() * 15, row.after, 0.5);
        EXPECT_EQ(format.lineHeightType(), QTextBlockFormat::ProportionalHeight);
        // With the automatic rule a line height counts in 240ths of a single line, so 259 becomes
        // about 107.92 percent.
        EXPECT_NEAR(format.lineHeight(), 259.0 * 100 / 240, 0.01) << "the defaults' line height";
    }

    for (const char* item : {"first bullet", "second bullet", "first step", "second step"}) {
        SCOPED_TRACE(item);
        const QTextBlock block = blockOf(item);
        ASSERT_NE(block.textList(), nullptr);
        // The marker is drawn in the block's character format, not in that of the item's text. If
        // the size and family reached the text alone, the markers would be drawn in the control's
        // own font.
        EXPECT_EQ(block.charFormat().fontPointSize(), 11) << "the marker as large as the text";
        EXPECT_EQ(block.charFormat().fontFamilies().toStringList(), QStringList{"Liberation Sans"});
        // The depth belongs to the list's format. An indent on the block as well would add to it
        // and move the item too far in.
        EXPECT_EQ(block.blockFormat().indent(), 0);
    }
    EXPECT_EQ(documents::ShownListStyle(blockOf("first bullet").textList()->format()), QTextListFormat::ListDisc);
    // Both bullets must be items of one list object, though each paragraph names its numbering
    // only through its style.
    EXPECT_EQ(blockOf("second bullet").textList(), blockOf("first bullet").textList());
    EXPECT_EQ(documents::ShownListStyle(blockOf("first step").textList()->format()), QTextListFormat::ListDecimal);
    EXPECT_EQ(blockOf("After").textList(), nullptr);
}

// Runs an outside program to its end and returns its standard output as text. A failure is
// recorded but does not end the test, and whatever output there is still comes back, so callers
// check the number of lines before they index into them.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is also false when the program could not be started, so a tool that is not
    // installed fails here as one that takes too long does. The exit code is read only once the
    // process has finished.
    if (!process.waitForFinished(testing_support::kOutsideProgramDeadlineMs) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Texts, bold runs, the table's cells, the hyperlink targets and the pictures' widths as python-docx
// reads them (the system's Python, which the python3-docx package serves).
constexpr auto kPythonReader = R"(import docx, sys
d = docx.Document(sys.argv[1])
print("P:" + "|".join(p.text for p in d.paragraphs).replace("\n", "/"))
print("B:" + "|".join(r.text for p in d.paragraphs for r in p.runs if r.bold))
print("T:" + "|".join(c.text for row in d.tables[0].rows for c in row.cells))
print("L:" + "|".join(r.target_ref for r in d.part.rels.values() if r.reltype.endswith("/hyperlink")))
print("I:" + "|".join(str(s.width) for s in d.inline_shapes))
)";

// The document's defaults (w:docDefaults) give a run without a size or font
// of its own theirs; a paragraph style's and the run's own go over them.
TEST_F(DocxFile, RunsWithoutASizeOrFontOfTheirOwnTakeTheDocumentsDefaults) {
    // Title sets nothing but a size and is based on no style, and no default paragraph style is
    // given. A font seen in the results can therefore come only from the defaults or from the run
    // itself.
    const QByteArray styles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/><w:sz w:val="22"/><w:szCs w:val="22"/></w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>
<w:style w:type="paragraph" w:styleId="Title"><w:rPr><w:sz w:val="36"/></w:rPr></w:style>
</w:styles>)";
    const QByteArray main = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:r><w:t>Heading</w:t></w:r></w:p>
<w:p><w:r><w:t xml:space="preserve">Bare </w:t></w:r><w:r><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial"/></w:rPr><w:t xml:space="preserve">own font </w:t></w:r><w:r><w:rPr><w:sz w:val="16"/></w:rPr><w:t>own size</w:t></w:r></w:p>
<w:tbl><w:tblGrid><w:gridCol w:w="3000"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p/></w:body></w:document>)";
    // Here the target is relative, without the leading slash that the other Word package uses, so
    // both ways of writing it are loaded by some test.
    const QByteArray rootRelationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
    const QByteArray mainRelationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";
    QByteArray package;
    ASSERT_TRUE(documents::WriteZipPackage({{"[Content_Types].xml", "<Types/>"},
                                            {"_rels/.rels", rootRelationships},
                                            {"word/document.xml", main},
                                            {"word/_rels/document.xml.rels", mainRelationships},
                                            {"word/styles.xml", styles}},
                                           package));
    QFile file(path("defaults.docx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(package);
    file.close();
    loadBack(path("defaults.docx"));

    const QTextDocument& text = *read.document();
    // Sizes in the XML are half-points: the Title's 36 gives 18, the defaults' 22 gives 11 and the
    // run's 16 gives 8. Each run replaces one property at most, so the other must still come from
    // the defaults. The table cell takes them in the same way.
    const struct {
        const char* text;
        double size;
        const char* family;
    } runs[] = {
        {"Heading", 18, "Times New Roman"},
        {"Bare", 11, "Times New Roman"},
        {"own font", 11, "Arial"},
        {"own size", 8, "Times New Roman"},
        {"cell", 11, "Times New Roman"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.text);
        const QTextCharFormat format = formatOfText(text, run.text);
        EXPECT_EQ(format.fontPointSize(), run.size);
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{run.family});
    }
}

// Styles as Word resolves them: a paragraph without a style, or naming one
// the part lacks, is in the default paragraph style (whatever its name); a
// style not based on it takes the document's defaults alone; a basedOn
// cycle ends; a character style takes what its own basedOn gives; a run's own
// w:smallCaps w:val="0" undoes its style's; a table's style comes under its
// paragraphs' styles. Contextual spacing drops the space only between
// paragraphs of one style that ask for it, not across a table's edge.
const char* const kResolvedStyles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="22"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="100"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="table" w:styleId="Grid"><w:pPr><w:spacing w:after="0"/></w:pPr><w:rPr><w:sz w:val="18"/></w:rPr></w:style>
<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:rPr><w:sz w:val="8"/></w:rPr></w:style>
<w:style w:type="paragraph" w:default="1" w:styleId="Body"><w:name w:val="Body"/><w:rPr><w:sz w:val="24"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Loop1"><w:basedOn w:val="Loop2"/><w:rPr><w:caps/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Loop2"><w:basedOn w:val="Loop1"/><w:rPr><w:sz w:val="30"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Tight"><w:pPr><w:spacing w:before="150" w:after="300"/><w:contextualSpacing/></w:pPr></w:style>
<w:style w:type="character" w:styleId="Emphasis"><w:rPr><w:smallCaps/></w:rPr></w:style>
<w:style w:type="character" w:styleId="StrongEmphasis"><w:basedOn w:val="Emphasis"/><w:rPr><w:sz w:val="40"/></w:rPr></w:style>
</w:styles>)";

// The paragraphs' order is part of the test, because contextual spacing depends on the neighbours:
// three of style Tight in a row, then a table whose first cell paragraph is Tight again. The style
// "Missing" is a name that kResolvedStyles does not define.
const char* const kResolvedMainPart = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t>without a style</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Missing"/></w:pPr><w:r><w:t>missing style</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Loop1"/></w:pPr><w:r><w:t>looped</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Tight"/></w:pPr><w:r><w:t>tight one</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Tight"/><w:contextualSpacing w:val="0"/></w:pPr><w:r><w:t>tight two</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Tight"/></w:pPr><w:r><w:t>tight three</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblStyle w:val="Grid"/></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/></w:tblGrid><w:tr><w:tc><w:p><w:pPr><w:pStyle w:val="Tight"/></w:pPr><w:r><w:t>tight cell</w:t></w:r></w:p><w:p><w:r><w:t>plain cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>after the table</w:t></w:r></w:p>
<w:p><w:r><w:rPr><w:rStyle w:val="StrongEmphasis"/></w:rPr><w:t xml:space="preserve">strong run </w:t></w:r><w:r><w:rPr><w:rStyle w:val="StrongEmphasis"/><w:smallCaps w:val="0"/></w:rPr><w:t>not small</w:t></w:r></w:p>
<w:sectPr/></w:body></w:document>)";

TEST_F(DocxFile, ParagraphsAndRunsTakeTheirStylesAsWordResolvesThem) {
    const QByteArray relationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";
    // Writes the given parts as a package, then loads it into the second control. Taking the parts
    // as an argument lets the same main part be loaded once with its styles and once without.
    const auto load = [this](const char* name, const std::vector<documents::ZipEntry>& parts) {
        QByteArray package;
        EXPECT_TRUE(documents::WriteZipPackage(parts, package));
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(package);
        file.close();
        loadBack(path(name));
    };
    load("styled.docx", {{"word/document.xml", kResolvedMainPart},
                         {"word/_rels/document.xml.rels", relationships},
                         {"word/styles.xml", kResolvedStyles}});
    const QTextDocument& text = *read.document();
    // "looped" gathers capitals from Loop1 and 30 half-points from Loop2. "tight one" is not based
    // on Body and so has the defaults' 11 points. In the table, Grid's 18 half-points reach "tight
    // cell" as 9 points, but Body's 24 go over them in "plain cell". The default character style's
    // 8 half-points must appear nowhere.
    const struct {
        const char* text;
        double points;
        QFont::Capitalization capitals;
    } runs[] = {
        {"without a style", 12, QFont::MixedCase}, {"missing style", 12, QFont::MixedCase},
        {"looped", 15, QFont::AllUppercase},       {"tight one", 11, QFont::MixedCase},
        {"tight cell", 9, QFont::MixedCase},       {"plain cell", 12, QFont::MixedCase},
        {"after the table", 12, QFont::MixedCase}, {"strong run", 20, QFont::SmallCaps},
        {"not small", 20, QFont::MixedCase},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.text);
        // The font is built from the character format, so one object gives both the size and the
        // capitals.
        const QFont font = formatOfText(text, run.text).font();
        EXPECT_EQ(font.pointSizeF(), run.points);
        EXPECT_EQ(font.capitalization(), run.capitals);
    }
    // "tight one" drops its space below because "tight two" has the same style. "tight two" turns
    // contextual spacing off and keeps both of its spaces, while "tight three" still drops its own
    // space above. Below it the table ends the run of neighbours, so the 300 stay. "plain cell"
    // takes Grid's 0 over the defaults' 100.
    const struct {
        const char* paragraph;
        double before;  // twips
        double after;
    } spacings[] = {{"tight one", 150, 0},  {"tight two", 150, 300},  {"tight three", 0, 300},
                    {"tight cell", 150, 300}, {"plain cell", 0, 0}, {"after the table", 0, 100}};
    for (const auto& row : spacings) {
        SCOPED_TRACE(row.paragraph);
        const QTextBlockFormat format = text.find(row.paragraph).block().blockFormat();
        EXPECT_NEAR(documents::OwnSpaceBefore(format).value_or(0) * 15, row.before, 0.5);
        EXPECT_NEAR(format.bottomMargin() * 15, row.after, 0.5);
    }

    // The same main part with no styles part and no relationships: none of the style names can be
    // resolved and there are no defaults, so a built-in size of 10 points must apply.
    load("unstyled.docx", {{"word/document.xml", kResolvedMainPart}});
    EXPECT_EQ(formatOfText(*read.document(), "without a style").font().pointSizeF(), 10) << "Word's own size";
}

// Lists as python-docx's template gives them: its list styles name
// numberings of one level each, the second list style's indented a step
// further; and a numbering of several levels, named by level, whose second
// level's bullet is a dot. python-docx writes a level's bullet as the
// Symbol font's.
const char* const kListStyles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
<w:style w:type="paragraph" w:styleId="ListBullet"><w:name w:val="List Bullet"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="1"/></w:numPr><w:contextualSpacing/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="ListBullet2"><w:name w:val="List Bullet 2"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="2"/></w:numPr><w:contextualSpacing/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="ListNumber"><w:name w:val="List Number"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="5"/></w:numPr><w:contextualSpacing/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="ListNumber2"><w:name w:val="List Number 2"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="6"/></w:numPr><w:contextualSpacing/></w:pPr></w:style>
</w:styles>)";

// The raw string is closed around each bullet character, since an escape inside a raw literal
// would stay as typed; the neighbouring literals join into one. ListBullet leads through numbering
// 1 to definition 8, set in 360 twips, and ListBullet2 through 2 to definition 6, set in 720. Both
// are at level 0.
const char* const kListNumbering = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:abstractNum w:abstractNumId="3"><w:multiLevelType w:val="singleLevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:pStyle w:val="ListNumber2"/><w:lvlText w:val="%1."/><w:lvlJc w:val="left"/><w:pPr><w:tabs><w:tab w:val="num" w:pos="720"/></w:tabs><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>
<w:abstractNum w:abstractNumId="6"><w:multiLevelType w:val="singleLevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="bullet"/><w:pStyle w:val="ListBullet2"/><w:lvlText w:val=")" "\xEF\x82\xB7" R"("/><w:lvlJc w:val="left"/><w:pPr><w:tabs><w:tab w:val="num" w:pos="720"/></w:tabs><w:ind w:left="720" w:hanging="360"/></w:pPr><w:rPr><w:rFonts w:ascii="Symbol" w:hAnsi="Symbol" w:hint="default"/></w:rPr></w:lvl></w:abstractNum>
<w:abstractNum w:abstractNumId="7"><w:multiLevelType w:val="singleLevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:pStyle w:val="ListNumber"/><w:lvlText w:val="%1."/><w:lvlJc w:val="left"/><w:pPr><w:tabs><w:tab w:val="num" w:pos="360"/></w:tabs><w:ind w:left="360" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>
<w:abstractNum w:abstractNumId="8"><w:multiLevelType w:val="singleLevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="bullet"/><w:pStyle w:val="ListBullet"/><w:lvlText w:val=")" "\xEF\x82\xB7" R"("/><w:lvlJc w:val="left"/><w:pPr><w:tabs><w:tab w:val="num" w:pos="360"/></w:tabs><w:ind w:left="360" w:hanging="360"/></w:pPr><w:rPr><w:rFonts w:ascii="Symbol" w:hAnsi="Symbol" w:hint="default"/></w:rPr></w:lvl></w:abstractNum>
<w:abstractNum w:abstractNumId="9"><w:multiLevelType w:val="hybridMultilevel"/><w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/><w:lvlText w:val="o"/><w:pPr><w:ind w:left="360" w:hanging="360"/></w:pPr></w:lvl><w:lvl w:ilvl="1"><w:numFmt w:val="bullet"/><w:lvlText w:val=")" "\xE2\x80\xA2" R"("/><w:pPr><w:ind w:left="1440" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>
<w:num w:numId="1"><w:abstractNumId w:val="8"/></w:num><w:num w:numId="2"><w:abstractNumId w:val="6"/></w:num>
<w:num w:numId="5"><w:abstractNumId w:val="7"/></w:num><w:num w:numId="6"><w:abstractNumId w:val="3"/></w:num>
<w:num w:numId="9"><w:abstractNumId w:val="9"/></w:num>
</w:numbering>)";

QByteArray listStylesPackage() {
    // A paragraph that names just a style, so its list and indent have to be found through the
    // style's numbering. The first operand is a QByteArray because two plain string literals
    // cannot be added.
    const auto styled = [](const char* style, const char* text) {
        return QByteArray("<w:p><w:pPr><w:pStyle w:val=\"") + style + "\"/></w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
    };
    // A paragraph that names its level directly, in numbering 9, the one definition here with two
    // levels.
    const auto numbered = [](const char* level, const char* text) {
        return QByteArray("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"") + level +
               "\"/><w:numId w:val=\"9\"/></w:numPr></w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
    };
    // The styles alternate on purpose. "b" must go back to the list of "a" after the deeper "a1",
    // and "two" must go on counting from "one" although two items of another numbering stand
    // between them.
    const QByteArray main =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
        styled("ListBullet", "a") + styled("ListBullet2", "a1") + styled("ListBullet", "b") +
        styled("ListNumber", "one") + styled("ListNumber2", "one a") + styled("ListNumber2", "one b") +
        styled("ListNumber", "two") + numbered("0", "ring") + numbered("1", "dot") + "<w:sectPr/></w:body></w:document>";
    const QByteArray relationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/></Relationships>)";
    QByteArray package;
    EXPECT_TRUE(documents::WriteZipPackage({{"word/document.xml", main},
                                            {"word/_rels/document.xml.rels", relationships},
                                            {"word/styles.xml", kListStyles},
                                            {"word/numbering.xml", kListNumbering}},
                                           package));
    return package;
}

// A list nests by the level it names and by its items' indent, which is
// all that sets "List Bullet 2" under "List Bullet"; a bullet is the one
// its level shows, whatever the level. Written again and read back, the lists stay so.
TEST_F(DocxFile, ListsNestByTheirLevelsAndIndentsWithTheirOwnBullets) {
    QFile file(path("lists.docx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(listStylesPackage());
    file.close();
    loadBack(path("lists.docx"));
    // "a1" is one step deeper than "a" by its indent alone, 720 twips against 360. "one b" counts
    // as 2 in its own list and "two" as 2 in the outer one. "ring" and "dot" share a numbering but
    // must keep different bullets, each that of its level.
    const struct {
        const char* item;
        int depth;  // the list's indent
        QTextListFormat::Style style;
        const char* number;  // "" for a bullet
    } items[] = {
        {"a", 1, QTextListFormat::ListDisc, ""},      {"a1", 2, QTextListFormat::ListDisc, ""},
        {"b", 1, QTextListFormat::ListDisc, ""},      {"one", 1, QTextListFormat::ListDecimal, "1."},
        {"one a", 2, QTextListFormat::ListDecimal, "1."}, {"one b", 2, QTextListFormat::ListDecimal, "2."},
        {"two", 1, QTextListFormat::ListDecimal, "2."}, {"ring", 1, QTextListFormat::ListCircle, ""},
        {"dot", 3, QTextListFormat::ListDisc, ""},
    };
    // Holds the expectations for both passes, so the second reading is measured by the same table
    // as the first. A failed ASSERT leaves the lambda alone, not the test.
    const auto expectNested = [&items](const QTextDocument& text) {
        for (const auto& row : items) {
            SCOPED_TRACE(row.item);
            // The pattern is tied to both ends of the paragraph. A plain search for "a" would also
            // match inside longer items, and "one" would match "one a".
            const QTextBlock block = text.find(QRegularExpression("^" + QString(row.item) + "$")).block();
            const QTextList* list = block.textList();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->format().indent(), row.depth);
            EXPECT_EQ(documents::ShownListStyle(list->format()), row.style);
            // Bullets have an empty string in the table, so just the numbered items have their
            // labels compared.
            if (*row.number != '\0') {
                EXPECT_EQ(documents::ListLabels(text).at(block.position()), QString(row.number));
            }
        }
    };
    expectNested(*read.document());
    // The roles are exchanged here: the control that read the package writes it again, and the
    // fixture's control loads the result. A list that loads well but is written with another
    // indent or bullet fails in the second pass.
    ASSERT_EQ(read.Save(path("again.docx"), 0, kDocx).number, 0);
    ASSERT_EQ(control->Load(path("again.docx"), 0, kDocx).number, 0);
    // Applies to the rest of the test, so a failure in the second pass carries this note and can
    // be told from one in the first.
    SCOPED_TRACE("written again");
    expectNested(*control->document());
}

TEST_F(DocxFile, OutsideReadersReadTheTextsMarksTableLinkTargetsAndPicture) {
    fillDocument(*control);
    // Zooming changes what the pane shows and must not reach the file: the default size and the
    // picture's width are checked below at their values for 100 percent.
    control->SetZoom(200);
    ASSERT_EQ(control->Save(path("copy.docx"), 0, kDocx).number, 0);

    const QString listing = runTool("unzip", {"-l", path("copy.docx")});
    for (const char* entry : {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/styles.xml"}) {
        EXPECT_TRUE(listing.contains(entry)) << entry;
    }
    // The default size is written as at 100 %.
    const QString styles = runTool("unzip", {"-p", path("copy.docx"), "word/styles.xml"});
    // The second control has loaded nothing in this test and is not zoomed, so its default font
    // gives the size to expect. The XML counts in half-points, hence the doubling and rounding.
    const int halfPoints = qRound(read.document()->defaultFont().pointSizeF() * 2);
    EXPECT_TRUE(styles.contains(QString("<w:sz w:val=\"%1\"/>").arg(halfPoints))) << styles.toStdString();

    const QStringList lines = runTool("/usr/bin/python3", {"-c", kPythonReader, path("copy.docx")}).split('\n');
    // The script prints five lines, and splitting after the last line end adds an empty sixth
    // entry. The assertion stops the test before the indexing below if the tool failed and printed
    // less.
    ASSERT_GE(lines.size(), 5);
    // The action link, which only this program follows, is plain text; the
    // empty line that Qt lays the table over is no paragraph.
    EXPECT_EQ(lines[0], "P:Start bold italic under mono|Centred\tafter a tab/next line|Links:  and the action|End");
    EXPECT_EQ(lines[1], "B:bold");
    EXPECT_EQ(lines[2], "T:Coil|K1|Lamp|H1");
    // The address appears as it was given, with its plain ampersand, and alone: a second target
    // would mean that the action link had been written as a hyperlink.
    EXPECT_EQ(lines[3], "L:" + kSite);
    EXPECT_EQ(lines[4], "I:57150");  // 6 pixels in English metric units
}

// The header, the footer, every part's hyperlink targets and the grid's
// column widths in twips as python-docx reads them.
constexpr auto kPythonSectionReader = R"(import docx, sys
d = docx.Document(sys.argv[1])
s = d.sections[0]
print("H:" + "|".join(p.text for p in s.header.paragraphs))
print("F:" + "|".join(p.text for p in s.footer.paragraphs))
parts = (d.part, s.header.part, s.footer.part)
print("L:" + "|".join(r.target_ref for part in parts for r in part.rels.values() if r.reltype.endswith("/hyperlink")))
print("W:" + "|".join(str(c.width.twips) for c in d.tables[0].columns))
print("P:" + d.paragraphs[0].text)
)";

// Links to web addresses as they are and to local files as file URLs; the
// action link is plain text (python-docx reads no hyperlink's text).
TEST_F(DocxFile, AnotherWordProcessorReadsTheHeaderFooterLinksAndColumnWidths) {
    // The space in the name is intended: it must be written as %20 in the file URL, which a name
    // without one would not show.
    const QString notes = path("pump notes.pdf");
    testing_support::fillHandedOnDocument(*control, notes);
    ASSERT_EQ(control->Save(path("copy.docx"), 0, kDocx).number, 0);
    const QStringList lines =
        runTool("/usr/bin/python3", {"-c", kPythonSectionReader, path("copy.docx")}).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], "H:Pump station");
    // The line ends in a space because the text of the link that follows is not among what the
    // reader returns.
    EXPECT_EQ(lines[1], "F:Sheet 1, see the ");
    // The folder's path begins with a slash, so the URL has three slashes after the scheme, with
    // an empty host.
    const QString notesUrl = "file://" + QString::fromStdString(folder.path()) + "/pump%20notes.pdf";
    // The script goes through the document part first, then the header and then the footer, and
    // prints the targets in that order.
    EXPECT_EQ(lines[2], "L:" + testing_support::kHandedOnSite + "|" + notesUrl + "|" + testing_support::kHandedOnManual);
    // The widths are in twips, 1440 to the inch: 1.5, 2 and 3 inches, together 9360 twips or six
    // and a half inches. Differing widths show that each column kept its own.
    EXPECT_EQ(lines[3], "W:2160|2880|4320");
    EXPECT_EQ(lines[4], "P:Links: ,  and start");
}

} // namespace
} // namespace docx_format_test
