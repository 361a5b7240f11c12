// A replay of damaged and hostile DOCX packages through the text control's
// load: packages cut short or with a byte changed all along, and packages
// built to hurt (a document type with entities, zip bombs, countless entries,
// deep nesting, huge tables, notes that do not fit their references). None may crash; a refused one leaves the
// document as it was.

#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/frames/text_frame_format.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/word/zip_package.h"
#include "tests/app/documents/damaged_files.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace docx_corpus_test {
namespace {

using documents::DocumentTextControl;
using documents::kDocumentDamagedFile;
using documents::kDocumentFileTooLarge;

// One file to be refused: a name for the failure message, the complete bytes, and the exact error
// expected, so that "damaged" and "too large" are not mixed up.
struct Hostile {
    std::string what;
    QByteArray bytes;
    int32_t error;
};

QByteArray package(std::vector<documents::ZipEntry> entries) {
    QByteArray bytes;
    // A package that cannot be written fails the test here, so a broken fixture is not mistaken
    // for a file that the reader refused.
    EXPECT_TRUE(documents::WriteZipPackage(entries, bytes));
    return bytes;
}

// The prefix "w" is declared on this root, which lets the fragments in the tests use it without
// declaring it themselves.
constexpr auto kDocumentStart =
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
constexpr auto kDocumentEnd = "</w:body></w:document>";

QByteArray mainPart(const QByteArray& body) { return kDocumentStart + body + kDocumentEnd; }

// The package holds the main part alone, without relationships or content types. That is enough
// for the reader: the text box test loads such a package successfully.
QByteArray withMainPart(const QByteArray& xml) { return package({{"word/document.xml", xml}}); }

QByteArray tableRows(int rows, int cells) {
    // A cell needs a paragraph, so each gets an empty one. Building a row once and repeating it
    // keeps even thousands of rows cheap to make.
    const QByteArray row = "<w:tr>" + QByteArray("<w:tc><w:p/></w:tc>").repeated(cells) + "</w:tr>";
    return "<w:tbl>" + row.repeated(rows) + "</w:tbl>";
}

std::vector<documents::ZipEntry> countlessEntries() {
    std::vector<documents::ZipEntry> entries{{"word/document.xml", mainPart("<w:p/>")}};
    // The main part is sound and each further entry holds one byte, so with 5001 entries in all it
    // is the number of entries, not their size, that has to be refused.
    for (int i = 0; i < 5000; ++i) entries.push_back({QString("media/%1.bin").arg(i), "x"});
    return entries;
}

// The paragraph reads "A1" once loaded: the letter, then the number that the reference shows.
constexpr auto kFootnoteReference = R"(<w:p><w:r><w:t>A</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r></w:p>)";

// The footnotes part of the note of id 1 holding the content, with the root of the name.
QByteArray notesPart(const QByteArray& content, const QByteArray& root = "footnotes") {
    // Dropping the last letter turns the root's name into that of its child: "footnotes" gives
    // "footnote" and "endnotes" gives "endnote".
    const QByteArray kind = root.chopped(1);
    return "<w:" + root + R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:)" + kind +
           R"( w:id="1">)" + content + "</w:" + kind + "></w:" + root + ">";
}

QByteArray withFootnotes(const QByteArray& body, const QByteArray& footnotes) {
    const QByteArray relationships =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/></Relationships>)";
    std::vector<documents::ZipEntry> entries{{"word/document.xml", mainPart(body)},
                                             {"word/_rels/document.xml.rels", relationships}};
    // Null, unlike merely empty, means that the part is left out while the relationship still
    // names it, which gives a reference to a missing file.
    if (!footnotes.isNull()) entries.push_back({"word/footnotes.xml", footnotes});
    return package(entries);
}

std::vector<Hostile> hostilePackages() {
    // The entity "b" stands for eight times "lol", 24 letters in all. That is far too little to
    // hit a size limit, so the refusal has to come from the document type itself.
    const QByteArray laughs = R"(<?xml version="1.0"?><!DOCTYPE w:document [<!ENTITY a "lol"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]>)";
    // This entity names a file outside the package. The expected refusal, with the old text still
    // in place, shows that no content of that file ends up in the document.
    const QByteArray outside = R"(<?xml version="1.0"?><!DOCTYPE w:document [<!ENTITY x SYSTEM "file:///etc/passwd">]>)";
    const QByteArray badRelationships = "<Relationships><Relationship Id=\"rId1\"";
    // Broken structure is expected to give the damaged error and excess the too-large one. The 40
    // MiB of spaces pack into a small file, so the limit must act on the unpacked size. A single
    // row of 65 cells is refused for its columns; the other table has 60 to a row but 7000 rows,
    // 420,000 cells, and is refused for their sum. The nested cases are well formed at 100 levels,
    // so only their depth is wrong.
    return {
        {"empty", {}, kDocumentDamagedFile},
        {"no zip", "PK\x03\x04 but nothing more", kDocumentDamagedFile},
        {"no main part", package({{"word/other.xml", mainPart("<w:p/>")}}), kDocumentDamagedFile},
        {"a main part outside the package",
         package({{"_rels/.rels",
                   R"(<Relationships><Relationship Id="r" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="/../../etc/passwd"/></Relationships>)"}}),
         kDocumentDamagedFile},
        {"not well formed", withMainPart(QByteArray(kDocumentStart) + "<w:p><w:r><w:t>open"), kDocumentDamagedFile},
        {"not WordprocessingML", withMainPart("<html><body>x</body></html>"), kDocumentDamagedFile},
        {"entities of a document type", withMainPart(laughs + mainPart("<w:p><w:r><w:t>&b;</w:t></w:r></w:p>")),
         kDocumentDamagedFile},
        {"an outside entity", withMainPart(outside + mainPart("<w:p><w:r><w:t>&x;</w:t></w:r></w:p>")),
         kDocumentDamagedFile},
        {"damaged relationships",
         package({{"word/document.xml", mainPart("<w:p/>")}, {"word/_rels/document.xml.rels", badRelationships}}),
         kDocumentDamagedFile},
        {"wrappers nested too deeply",
         withMainPart(mainPart(QByteArray("<w:sdt><w:sdtContent>").repeated(100) + "<w:p/>" +
                               QByteArray("</w:sdtContent></w:sdt>").repeated(100))),
         kDocumentDamagedFile},
        {"tables nested too deeply",
         withMainPart(mainPart(QByteArray("<w:tbl><w:tr><w:tc>").repeated(100) + "<w:p/>" +
                               QByteArray("</w:tc></w:tr></w:tbl>").repeated(100))),
         kDocumentDamagedFile},
        {"an entry inflating past its cap",
         withMainPart(mainPart("<w:p>" + QByteArray(40 * 1024 * 1024, ' ') + "</w:p>")), kDocumentFileTooLarge},
        {"countless entries", package(countlessEntries()), kDocumentFileTooLarge},
        {"too many columns", withMainPart(mainPart(tableRows(1, 65))), kDocumentFileTooLarge},
        {"a table of too many cells", withMainPart(mainPart(tableRows(7000, 60))), kDocumentFileTooLarge},
        {"a notes part not well formed", withFootnotes(kFootnoteReference, "<w:footnotes><w:footnote"),
         kDocumentDamagedFile},
        {"a notes part of another root", withFootnotes(kFootnoteReference, notesPart("<w:p/>", "endnotes")),
         kDocumentDamagedFile},
        {"a note nested too deeply",
         withFootnotes(kFootnoteReference,
                       notesPart(QByteArray("<w:sdt><w:sdtContent>").repeated(100) + "<w:p/>" +
                                 QByteArray("</w:sdtContent></w:sdt>").repeated(100))),
         kDocumentDamagedFile},
    };
}

class DamagedDocx : public testing_support::TextControlTest {
protected:
    // Loads the bytes as a file over the kept text; returns the error number.
    int32_t load(const QByteArray& bytes) {
        QFile file(path);
        // The same path serves all loads of a test; truncating it keeps the tail of a longer
        // package from surviving behind a shorter one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing writes out what is still buffered, so the control reads the complete file.
        file.close();
        // The text is set before each load, so afterwards "kept" proves that a refused file
        // changed nothing, and a case cannot inherit the text of the one before.
        control->setPlainText("kept");
        // The number is 0 after a successful load.
        return control->Load(path, 0, documents::kWordXmlFormat).number;
    }

    // The folder has to be declared before the path, whose initialiser already asks it for a file
    // name.
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("document.docx"));
};

TEST_F(DamagedDocx, HostilePackagesAreRefusedAndChangeNothing) {
    for (const Hostile& hostile : hostilePackages()) {
        // The error is checked without stopping, so one wrong case does not hide the others; the
        // name of the case tells which one failed.
        EXPECT_EQ(load(hostile.bytes), hostile.error) << hostile.what;
        EXPECT_EQ(text(), "kept") << hostile.what;
    }
}

// The pictures of a package decode only up to a budget of pixels: the third
// of these (each under what one picture may have) is left out; the text loads.
TEST_F(DamagedDocx, PicturesPastTheirBudgetOfPixelsAreLeftOut) {
    // 5000 by 5000 is 25 million pixels. At one bit each, the image takes about 3 MB here, so the
    // test stays light while the pixel count is high.
    QImage large(5000, 5000, QImage::Format_Mono);
    // A new image has undefined pixels; filling it makes them uniform, which also lets the PNG
    // shrink to very little.
    large.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(large.save(&buffer, "PNG"));
    const QByteArray drawing =
        R"(<w:r><w:drawing><wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"><a:blip xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" r:embed="rId1"/></wp:inline></w:drawing></w:r>)";
    const QByteArray relationships =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/large.png"/></Relationships>)";
    // All three drawings point to the same picture part, so the budget is charged for each use and
    // not for each stored file: two uses make 50 million pixels and fit, the third would make 75
    // million.
    EXPECT_EQ(load(package({{"word/document.xml", mainPart("<w:p><w:r><w:t>text</w:t></w:r>" + drawing.repeated(3) + "</w:p>")},
                            {"word/_rels/document.xml.rels", relationships},
                            {"word/media/large.png", png}})),
              0);
    // Each picture that was loaded stands in the text as one object replacement character, so two
    // of them mean that the third was dropped.
    EXPECT_EQ(text(), "text" + QString(2, QChar::ObjectReplacementCharacter));
}

// Numbering that is damaged, endless or out of range, indents and table
// widths beyond any page leave the lists and widths out or cut; the text loads whole.
TEST_F(DamagedDocx, DamagedListsAndWidthsLeaveTheTextWhole) {
    const QByteArray relationships =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/></Relationships>)";
    // The first paragraph has a list level too large for 32 bits and an indent of 1e300, the
    // second a negative level and an empty second numbering element. The tables add widths beyond
    // any page, a negative column and one that is not a number.
    const QByteArray body =
        R"(<w:p><w:pPr><w:numPr><w:ilvl w:val="99999999999"/><w:numId w:val="1"/></w:numPr><w:ind w:start="1e300"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>)"
        R"(<w:p><w:pPr><w:numPr><w:ilvl w:val="-1"/><w:numId w:val="2"/></w:numPr><w:numPr/></w:pPr><w:r><w:t>b</w:t></w:r></w:p>)"
        R"(<w:tbl><w:tblPr><w:tblW w:w="1e308" w:type="pct"/></w:tblPr><w:tblGrid><w:gridCol w:w="-5"/><w:gridCol w:w="nan"/></w:tblGrid>)"
        R"(<w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>)"
        R"(<w:tbl><w:tblPr><w:tblW w:w="99999999999" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="1e300"/></w:tblGrid>)"
        R"(<w:tr><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)";
    // The first numbering part breaks off inside a tag. The second is well formed but has a level
    // 12, a level without a number, an indent far out of range and a list 2 that points to a
    // definition which does not exist.
    const QByteArray numberings[] = {
        "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:abstractNum",
        R"(<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        R"(<w:abstractNum w:abstractNumId="1"><w:lvl w:ilvl="12"/><w:lvl/><w:lvl w:ilvl="0"><w:numFmt w:val="chicago"/><w:pPr><w:ind w:left="-99999999999"/><w:pPr/></w:pPr></w:lvl>)"
        R"(<w:lvl w:ilvl="1"><w:lvlText/><w:pPr><w:ind/></w:pPr></w:lvl></w:abstractNum>)"
        R"(<w:num w:numId="1"><w:abstractNumId w:val="1"/></w:num><w:num w:numId="2"><w:abstractNumId w:val="2"/></w:num></w:numbering>)",
    };
    for (const QByteArray& numbering : numberings) {
        EXPECT_EQ(load(package({{"word/document.xml", mainPart(body)},
                                {"word/_rels/document.xml.rels", relationships},
                                {"word/numbering.xml", numbering}})),
                  0);
        // In plain text each cell's start and each table's end becomes a line break. After "b"
        // come two for the empty cells, one for the end of that table and one for the start of the
        // cell with "c", which makes four.
        EXPECT_EQ(text(), "a\nb\n\n\n\nc\n");
    }
}

// An anchored text box whose offsets down and across, size and insets are the values given.
QByteArray textBox(const QByteArray& offset, const QByteArray& size, const QByteArray& inset) {
    // The values are pasted in as text and not as numbers, so that words like "nan" and "inf"
    // reach the reader's own number parsing. The offset serves both directions and the size both
    // sides.
    return R"(<w:r><w:drawing><wp:anchor xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing">)"
           R"(<wp:positionH relativeFrom="page"><wp:posOffset>)" + offset + R"(</wp:posOffset></wp:positionH>)"
           R"(<wp:positionV relativeFrom="page"><wp:posOffset>)" + offset + R"(</wp:posOffset></wp:positionV>)"
           R"(<wp:extent cx=")" + size + R"(" cy=")" + size + R"("/><wp:wrapSquare wrapText="bothSides"/>)"
           R"(<wps:wsp xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:txbx>)"
           R"(<w:txbxContent><w:p><w:r><w:t>boxed</w:t></w:r></w:p></w:txbxContent></wps:txbx>)"
           R"(<wps:bodyPr lIns=")" + inset + R"(" rIns=")" + inset + R"("/></wps:wsp></wp:anchor></w:drawing></w:r>)";
}

// A VML text box placed and sized by the style's values.
QByteArray vmlTextBox(const QByteArray& offset, const QByteArray& size, const QByteArray& inset) {
    // The inset lists left, top, right and bottom, so the value given goes to the sides and the
    // other two stay 0. Lengths carry the unit "pt", unlike the bare numbers of the other kind of
    // box.
    return R"(<w:r><w:pict><v:shape xmlns:v="urn:schemas-microsoft-com:vml" style="position:absolute;margin-left:)" +
           offset + "pt;margin-top:" + offset + "pt;width:" + size + "pt;height:" + size +
           R"(pt;mso-position-horizontal-relative:page"><v:textbox inset=")" + inset + "pt,0," + inset +
           R"(pt,0"><w:txbxContent><w:p><w:r><w:t>boxed</w:t></w:r></w:p></w:txbxContent></v:textbox>)"
           R"(<w10:wrap xmlns:w10="urn:schemas-microsoft-com:office:word" type="square"/></v:shape></w:pict></w:r>)";
}

// Text boxes placed and sized by no numbers (not a number, infinite, far
// past any page) load, each inside the column at a size of its own, and the
// text is laid out on its pages.
TEST_F(DamagedDocx, TextBoxesPlacedAndSizedByNoNumbersStandInTheColumn) {
    // Both ways of writing a text box are covered, with values that are not numbers, infinite,
    // negative or huge. One box has the sound size of 914400, an inch, so that a wild offset is
    // also tried by itself.
    const QByteArray boxes = textBox("nan", "nan", "nan") + textBox("inf", "1e300", "-inf") +
                             textBox("-99999999999999", "-5", "1e308") + textBox("1e308", "914400", "0") +
                             vmlTextBox("nan", "inf", "-inf") + vmlTextBox("-1e308", "1e308", "nan");
    // The load must succeed before the frames are looked at, because a refused file would leave
    // only the kept text and no frames.
    ASSERT_EQ(load(withMainPart(mainPart("<w:p>" + boxes + "<w:r><w:t>after</w:t></w:r></w:p>"))), 0);
    QTextDocument& shown = *control->document();
    const std::vector<QTextFrame*> frames = documents::TextFramesOf(shown);
    // All six boxes have to arrive: a box with unusable numbers gets usable ones and is not
    // dropped.
    ASSERT_EQ(frames.size(), 6U);
    for (QTextFrame* frame : frames) {
        const QTextFrameFormat format = frame->frameFormat();
        for (const qreal length : {format.width().rawValue(), format.leftMargin(), format.rightMargin(),
                                   format.topMargin(), format.padding()}) {
            // Finiteness is asked for by name, because infinity would pass the test against 0, and
            // both halves are needed to keep out negative lengths as well.
            EXPECT_TRUE(std::isfinite(length) && length >= 0) << length;
        }
        // Asking the layout for a frame's rectangle makes it place the frame, so this tests the
        // position actually shown and not just the stored format.
        EXPECT_LE(shown.documentLayout()->frameBoundingRect(frame).right(), shown.textWidth());
    }
    // Splitting the text into pages also has to come to an end with these frames in it and give at
    // least one page.
    EXPECT_GE(documents::DocumentPages(control->parts()).pageCount(), 1);
}

// References and notes that do not fit together load without a crash: a
// note's text comes once, after the rule, in the order of the references, and
// only for a reference of the body.
TEST_F(DamagedDocx, NotesThatDoNotFitTheirReferencesLeaveTheTextWhole) {
    // This line of sixteen underscores separates the body from the notes and is expected only
    // where a note is actually shown.
    const QString rule = QString(16, u'_');
    // The mark inside the note is replaced by the note's own number, so the note reads "1 N" when
    // it is the first.
    const QByteArray note = "<w:p><w:r><w:footnoteRef/><w:t> N</w:t></w:r></w:p>";
    // Numbers follow the references, not the ids: with note 2 referred to first, the body reads
    // "A1 B2", and below the rule "two" comes as 1 and "one" as 2. A reference without a notes
    // part still shows its number but brings no rule. A start of 40000 is cut to 32767, and an
    // unknown number format falls back to plain digits. A note that refers to itself ends after
    // its number instead of repeating.
    const struct {
        const char* name;
        QByteArray package;
        QString text;
    } cases[] = {
        {"no notes part", withFootnotes(kFootnoteReference, QByteArray()), "A1"},
        {"a note given twice", withFootnotes(kFootnoteReference, notesPart(note).replace("</w:footnotes>", "<w:footnote w:id=\"1\"><w:p><w:r><w:t>again</w:t></w:r></w:p></w:footnote></w:footnotes>")),
         "A1\n" + rule + "\n1 N"},
        {"a reference in a table's cell",
         withFootnotes(R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>A</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r></w:p></w:tc></w:tr></w:tbl>)"
                       R"(<w:p><w:r><w:t>B</w:t></w:r></w:p>)",
                       notesPart(note)),
         "\nA1\nB\n" + rule + "\n1 N"},
        {"notes in another order than their references",
         withFootnotes(R"(<w:p><w:r><w:t>A</w:t></w:r><w:r><w:footnoteReference w:id="2"/></w:r><w:r><w:t> B</w:t></w:r>)"
                       R"(<w:r><w:footnoteReference w:id="1"/></w:r></w:p>)",
                       notesPart("<w:p><w:r><w:footnoteRef/><w:t> one</w:t></w:r></w:p>")
                           .replace("</w:footnotes>", R"(<w:footnote w:id="2"><w:p><w:r><w:footnoteRef/><w:t> two</w:t></w:r></w:p></w:footnote></w:footnotes>)")),
         "A1 B2\n" + rule + "\n1 two\n2 one"},
        {"a note no reference names", withFootnotes("<w:p><w:r><w:t>A</w:t></w:r></w:p>", notesPart(note)), "A"},
        {"a reference in a field's instruction",
         withFootnotes(R"(<w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:footnoteReference w:id="1"/></w:r>)"
                       R"(<w:r><w:fldChar w:fldCharType="end"/></w:r><w:r><w:t>A</w:t></w:r></w:p>)",
                       notesPart(note)),
         "A"},
        {"a reference in the note to its own note", withFootnotes(kFootnoteReference, notesPart("<w:p><w:r><w:footnoteRef/><w:footnoteReference w:id=\"1\"/></w:r></w:p>")),
         "A1\n" + rule + "\n1"},
        {"a number format and start out of range",
         withFootnotes(QByteArray(kFootnoteReference) +
                           R"(<w:sectPr><w:footnotePr><w:numFmt w:val="chicago"/><w:numStart w:val="40000"/></w:footnotePr></w:sectPr>)",
                       notesPart(note)),
         "A32767\n" + rule + "\n32767 N"},
    };
    for (const auto& c : cases) {
        // These packages are odd but not refused, so success is expected for all of them and the
        // text comparison carries the detail of each case.
        EXPECT_EQ(load(c.package), 0) << c.name;
        // Where a table opens the document, the expected text begins with a line break, which
        // stands for the start of its first cell.
        EXPECT_EQ(text(), c.text) << c.name;
    }
}

// The control's own writer makes the sound package, so the damage later falls on what the program
// really saves. Bold text, a table and a nested list bring several kinds of structure into it. The
// path is written to in the process.
QByteArray intactPackage(DocumentTextControl& control, const QString& path) {
    QTextCursor cursor(control.document());
    cursor.insertText("Start ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("bold", bold);
    testing_support::InsertTableAndNestedList(cursor);
    return testing_support::SavedBytes(control, documents::kWordXmlFormat, path);
}

TEST_F(DamagedDocx, PackagesCutShortOrWithAByteChangedNeverCrashTheReader) {
    const QByteArray intact = intactPackage(*control, path);
    // An empty package would yield no useful copies and make the bound at the end easy to meet, so
    // the test stops here.
    ASSERT_FALSE(intact.isEmpty());
    const std::vector<testing_support::DamagedFile> copies =
        testing_support::CutAndChangedCopies(intact, 0x21, intact.size());
    // A crash would end the whole test run, so returning at all is the main result. The bound
    // grows with the saved package, so it need not be adjusted when the writer's output gets
    // longer.
    EXPECT_GT(testing_support::ReplayDamagedFiles(copies, documents::kWordXmlFormat, path), intact.size());
}

} // namespace
} // namespace docx_corpus_test
