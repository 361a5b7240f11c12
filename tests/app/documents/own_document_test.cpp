/*
 * Saves documents from one text control, loads them into another and compares what arrives: text,
 * formats, link fields, pictures, tables, lists, header and footer parts, sections and view
 * settings. Most tests build on a fixture that fills `written`, saves it to `path` and loads it
 * into `read`, while a second fixture loads into a shown pane with pages, undo and scroll bars.
 * Loads that must fail start from the text "kept" and check that it is still there. The widget
 * application has to exist before the first control, and the replaced clock and progress window
 * are shared by the whole program, so they are put back after each pane test.
 */
#include "app/documents/own_format/own_document.h"

#include "app/base/program_state.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/control_page_view.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/marked_fields.h"
#include "platform/kernel/clock.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recorded_progress.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text_formats_dump.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using documents::DocumentTextControl;

TEST(OwnDocument, ADocumentSavedInItsOwnFormatLoadsBackAsItWas) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("main.tmp"));
    DocumentTextControl written;
    written.setHtml("<h2>Start-up</h2><p>Press <b>Start</b> &amp; wait for <i>M1</i> – 5 s.</p>");
    written.textCursor().insertTable(2, 2);
    ASSERT_EQ(written.Save(path, 0, DocumentTextControl::kOwnFormat).number, 0);

    DocumentTextControl read;
    // Text already in the control shows that a load replaces the content and doesn't add to it.
    read.setPlainText("the previous diagram's text");
    ASSERT_EQ(read.Load(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    // Qt writes a table's default spacing out once it has read it; the rest is as it was.
    EXPECT_EQ(read.toPlainText(), written.toPlainText());
    EXPECT_TRUE(read.toHtml().contains("<span style=\" font-weight:700;\">Start</span>"));
    EXPECT_TRUE(read.toHtml().contains("<span style=\" font-style:italic;\">M1</span>"));
    ASSERT_EQ(read.document()->rootFrame()->childFrames().size(), 1);
    // The cast gives null for a plain frame, so this tells a table from any other child frame.
    EXPECT_NE(qobject_cast<QTextTable*>(read.document()->rootFrame()->childFrames()[0]), nullptr);
}

TEST(OwnDocument, AFileThatCannotBeUsedChangesNothingAndSaysWhy) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("notes.tmp"));
    DocumentTextControl control;
    control.setPlainText("kept");

    // Nothing has been written to `path` yet, so this load meets a missing file.
    const documents::DocumentFileStatus missing = control.Load(path, 0, DocumentTextControl::kOwnFormat);
    EXPECT_EQ(missing.number, 53);
    EXPECT_EQ(missing.description, "File not found");
    EXPECT_EQ(control.toPlainText(), "kept");

    EXPECT_EQ(control.Save(path, 0, 7).number, 5) << "a format without a codec";
    EXPECT_EQ(control.Load(path, 0, 7).number, 5) << "a format without a codec";
    EXPECT_EQ(control.Save(path, 10, DocumentTextControl::kOwnFormat).number, 5) << "an offset";
    // The refused saves above must not leave even an empty file behind.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(control.Save(path, 0, documents::kWordFormat).number, documents::kDocumentFormatNotAvailable);
    EXPECT_EQ(control.Load(path, 0, documents::kWordFormat).number, documents::kDocumentFormatNotAvailable);
    // Here the folder is missing, not the file, and the number differs: 76 where the missing file
    // gave 53.
    EXPECT_EQ(control.Save(QString::fromStdString(folder.file("gone/notes.tmp")), 0, 3).number, 76);
}

} // namespace

// Its own namespace: the file is compiled in one unit with others.
namespace own_document_parts_test {
namespace {

using documents::DocumentParts;
using documents::DocumentSection;
using documents::DocumentTextControl;
using documents::MarkedField;

// COLORREF keeps red in its lowest byte, so 0x0000C8 is red 200 with no green or blue. Read in the
// order of a web colour, the same number would be blue.
constexpr int32_t kRed = 0x0000C8;  // COLORREF
// Field data that is no web address. It must come back character for character, commas included,
// because the tests compare the fields' attributes whole.
const QString kActionLink = "[SIMULATIONACTION_LINK],,,,,1,1,1,1,0";
// The list formats of the bullet and the numbering buttons.
constexpr int32_t kBullets = 2;
constexpr int32_t kNumbers = 4;

// textCursor() returns a copy, so the move counts only once the cursor is set again. setPosition
// also moves the anchor, which drops a selection.
void moveCaret(DocumentTextControl& control, int position) {
    QTextCursor cursor = control.textCursor();
    cursor.setPosition(position);
    control.setTextCursor(cursor);
}

// The three setters name no field and work on the one just inserted at the caret, so InsertField
// has to come first.
void insertLink(DocumentTextControl& control, const QString& text, const QString& data) {
    control.InsertField(text);
    control.SetFieldData(data);
    control.SetFieldType(documents::kLinkFieldType);
    control.SetFieldEditAttribute(1);
}

// Everything a document can hold, put in through the control as a user's commands would.
void fillDocument(DocumentTextControl& control) {
    // Replaces the whole text, so it comes before everything that is inserted or coloured.
    control.setPlainText("Red text, then links: ");
    control.SetSelection(0, 3);
    control.SetTextColour(kRed);
    // characterCount includes the closing paragraph mark. The 22 characters of this text count as
    // 23, and 22 is the last place a caret can stand. The move also ends the selection of "Red",
    // so that the link goes in behind the text.
    moveCaret(control, control.document()->characterCount() - 1);
    // The space, the non-ASCII letter, the ampersand and the angle brackets are what escaping in
    // markup or in an address could alter on the way through a file.
    insertLink(control, "the site", QString::fromUtf8("https://example.com/a b?q=\xC3\xBC&x=<1>"));
    control.insertPlainText(" and ");
    insertLink(control, "the action", kActionLink);
    control.insertPlainText("\n");
    QTextCursor cursor = control.textCursor();
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Qt stores the image as a resource of the document under this name, and the text holds only
    // the name. firstPicture looks it up the same way.
    cursor.insertImage(picture, "picture1");
    QTextTable* table = cursor.insertTable(2, 2);
    table->cellAt(1, 1).firstCursorPosition().insertText("cell");

    DocumentParts& parts = control.parts();
    parts.setHeaderFooterSet(documents::kAllHeaderFooterParts);
    parts.part(documents::kHeaderPart)->setPlainText("The header");
    parts.part(documents::kFirstPageFooterPart)->setPlainText("First page footer");
    // The two distances differ, so a file that swapped header and footer would be noticed.
    control.SetHeaderFooterDistance(documents::kHeaderPart, 720);
    control.SetHeaderFooterDistance(documents::kFooterPart, 1080);
    // One section with default values and one with its own, so that a lost, doubled or swapped
    // section shows in the comparison.
    parts.sections = {DocumentSection{}, DocumentSection{10, {11906, 16838, 1, 1134, 1134, 1418, 1418}}};
    control.SetViewMode(2);
    control.SetZoom(75);
}

// Reduces each field to its text and attributes, in the order MarkedFields gives them, so that two
// documents can be compared with ==.
std::vector<std::pair<QString, documents::FieldAttributes>> fieldsOf(const QTextDocument& document) {
    std::vector<std::pair<QString, documents::FieldAttributes>> fields;
    for (const MarkedField& field : documents::MarkedFields(document)) fields.emplace_back(field.text, field.attributes);
    return fields;
}

// Walks the blocks and their fragments, table cells included, up to the first image format, then
// fetches the image by its name. Without a picture, or with a resource that yields no image, the
// result is a null QImage of size 0 x 0, so a caller's size check fails cleanly.
QImage firstPicture(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            return document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QImage>();
        }
    }
    return {};
}

class DocumentFile : public ::testing::Test {
protected:
    // Runs once all members exist. Every test gets a new fixture, with `written` filled and `read`
    // still empty.
    DocumentFile() { fillDocument(written); }

    // The comma expression makes the call and yields true. Members are initialised in the order of
    // their declaration, so this one has to stay above the two controls, just as `folder` has to
    // stay above `path`.
    const bool application = (testing_support::ensureWidgetApplication(), true);  // before any widget
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("document.tmp"));
    DocumentTextControl written;
    DocumentTextControl read;
};

// What fillDocument put in, as a file of either form gives it back.
void expectFilledDocument(DocumentTextControl& read, const DocumentTextControl& written) {
    // An ASSERT in this function leaves only this function, and the calling test goes on. The
    // numbers expected below repeat what fillDocument sets, so the two have to change together.
    const DocumentParts& parts = read.parts();
    EXPECT_EQ(read.toPlainText(), written.toPlainText());
    // The colour is asked of the selection, which is why `read` can't be const. The call leaves
    // "Red" selected.
    read.SetSelection(0, 3);
    EXPECT_EQ(read.TextColour(), kRed);
    EXPECT_EQ(fieldsOf(parts.mainText()), fieldsOf(written.parts().mainText()));
    // The count is checked on its own, since two documents that had both lost their links would
    // compare equal above.
    ASSERT_EQ(fieldsOf(parts.mainText()).size(), 2u);
    EXPECT_EQ(parts.headerFooterSet(), 15);
    EXPECT_EQ(parts.part(documents::kHeaderPart)->toPlainText(), "The header");
    EXPECT_EQ(parts.part(documents::kFirstPageFooterPart)->toPlainText(), "First page footer");
    EXPECT_EQ(parts.headerDistance, 720);
    EXPECT_EQ(parts.footerDistance, 1080);
    EXPECT_EQ(parts.sections, written.parts().sections);
    EXPECT_EQ(parts.viewMode, 2);
    EXPECT_EQ(parts.zoom, 75);
    // The root frame's children can be frames of other kinds, so the table is searched for by type
    // and not taken by index.
    const QList<QTextFrame*> frames = parts.mainText().rootFrame()->childFrames();
    const auto found = std::find_if(frames.begin(), frames.end(), [](QTextFrame* f) { return qobject_cast<QTextTable*>(f); });
    ASSERT_NE(found, frames.end());
    const auto* table = qobject_cast<QTextTable*>(*found);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    const QImage picture = firstPicture(parts.mainText());
    EXPECT_EQ(picture.size(), QSize(6, 4));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(DocumentFile, EverythingTheControlHoldsReadsBackEqual) {
    ASSERT_EQ(written.Save(path, 0, 3).number, 0);
    ASSERT_EQ(read.Load(path, 0, 3).number, 0);
    expectFilledDocument(read, written);
    // The dumps are compared on top of the single checks, to catch differences that those don't
    // ask about. An empty string means that none was found.
    EXPECT_EQ(testing_support::textDifference(testing_support::documentDump(written.parts()),
                                              testing_support::documentDump(read.parts())),
              "");

    const QString again = QString::fromStdString(folder.file("again.tmp"));
    ASSERT_EQ(read.Save(again, 0, 3).number, 0);
    // Equal bytes show that the load lost nothing the writer stores and that the file holds
    // nothing that changes from one save to the next.
    EXPECT_EQ(testing_support::fileBytes(again), testing_support::fileBytes(path)) << "a second save is byte for byte the first";
}

// Every paragraph of the text, in tables' cells too, in the order of the text.
std::vector<std::string> paragraphsOf(const QTextDocument& document) {
    // Qt puts the character U+FFFC in a block's text where a picture stands, so a paragraph with
    // only a picture doesn't compare as an empty one.
    std::vector<std::string> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        paragraphs.push_back(block.text().toStdString());
    }
    return paragraphs;
}

// A user's notes: a heading, a bulleted and a numbered list, a line with
// links, a picture floating left of its caption, a table with text straight
// after it and one with an empty line after it, each put in as the commands
// do and typed with the keyboard. A file read back, in the own format and as
// an HTML page, and saved and read again, shows the same lines: no paragraph
// comes or goes around the lists, the picture or the tables.
TEST_F(DocumentFile, AFileReadBackHoldsTheSameParagraphs) {
    DocumentTextControl notes;
    notes.resize(600, 400);
    // Typing goes through key events, so that Return splits paragraphs and ends lists as it does
    // for a user. Inserting the finished text would pass that handling by.
    const auto type = [&notes](const QString& text) { QTest::keyClicks(&notes, text); };
    const auto enter = [&notes] { QTest::keyClick(&notes, Qt::Key_Return); };
    // The cells are filled through cursors of their own. Moving the control's caret to the end
    // then puts whatever is typed next below the table.
    const auto table = [&notes](const char* first, const char* last) {
        QTextTable* table = notes.textCursor().insertTable(2, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText(first);
        table->cellAt(1, 1).firstCursorPosition().insertText(last);
        notes.moveCursor(QTextCursor::End);
    };
    type("Panel notes");
    enter();
    notes.SetListFormat(kBullets);
    type("Contactor K1");
    enter();
    type("Overload F2");
    enter();
    enter();  // a second Return ends the list
    notes.SetListFormat(kNumbers);
    type("Isolate");
    enter();
    type("Test");
    enter();
    enter();
    type("See ");
    insertLink(notes, "the site", "https://example.com/panel");
    type(" and ");
    insertLink(notes, "the action", kActionLink);
    enter();
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString photoPath = QString::fromStdString(folder.file("photo.png"));
    ASSERT_TRUE(photo.save(photoPath));
    ASSERT_EQ(notes.InsertImageFile(photoPath, documents::ImageSpec{}).number, 0);
    type("Panel photo:");
    enter();
    table("K1", "F2");
    // Typed straight after the first table, while the second one is followed by a Return. The
    // empty line must stay there and none may appear here.
    type("Terminals:");
    enter();
    table("X1", "X2");
    enter();
    type("End of notes");
    // Taken from the control before the first save, so both formats are measured against what was
    // typed and not against each other.
    const std::vector<std::string> paragraphs = paragraphsOf(notes.parts().mainText());

    // Both rounds use the same paths and the same `read`, so the HTML round must also replace what
    // the first round loaded. `second` is new each time.
    for (const int32_t format : {3, int32_t(documents::kHtmlFormat)}) {
        // Adds the format's number to each failure inside the loop, where the same lines run
        // twice.
        SCOPED_TRACE(format);
        const QString again = QString::fromStdString(folder.file("again.tmp"));
        ASSERT_EQ(notes.Save(path, 0, format).number, 0);
        ASSERT_EQ(read.Load(path, 0, format).number, 0);
        EXPECT_EQ(paragraphsOf(read.parts().mainText()), paragraphs);
        ASSERT_EQ(read.Save(again, 0, format).number, 0);
        DocumentTextControl second;
        ASSERT_EQ(second.Load(again, 0, format).number, 0);
        EXPECT_EQ(paragraphsOf(second.parts().mainText()), paragraphs);
    }
}

TEST_F(DocumentFile, APageOfTheEarlierWriterIsTheMainTextWithItsLinksAsFields) {
    QTextDocument earlier;
    earlier.setHtml("<p>See <a href=\"https://example.com/x\">the site</a> <b>now</b>.</p>");
    // The file is plain HTML as Qt writes it, without the lead and check value of a sealed file,
    // and format 3 must still accept it.
    ASSERT_TRUE(testing_support::writeFileBytes(path, earlier.toHtml().toUtf8()));
    // Gives the control header and footer parts beforehand. The page has none, so the set of 0
    // expected at the end proves that the load removed them.
    read.parts().setHeaderFooterSet(5);

    ASSERT_EQ(read.Load(path, 0, 3).number, 0);
    EXPECT_EQ(read.toPlainText(), "See the site now.");
    const auto fields = fieldsOf(read.parts().mainText());
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].first, "the site");
    EXPECT_EQ(fields[0].second.data, "https://example.com/x");
    EXPECT_EQ(read.parts().headerFooterSet(), 0);
}

// A diagram saved before the texts were stored whole holds its documents as
// pages with the parts in an element of their own; such a file was written here.
TEST_F(DocumentFile, AFileOfTheEarlierFormReadsAsItWasWritten) {
    // The macro stands for the path of a stored file, which is compared with what fillDocument
    // puts in today. A change to fillDocument therefore breaks this test until the stored file
    // matches again.
    ASSERT_EQ(read.Load(TRELLISANDE_EARLIER_OWN_DOCUMENT, 0, 3).number, 0);
    expectFilledDocument(read, written);
}

TEST_F(DocumentFile, DamagedBytesAreAnErrorAndChangeNothing) {
    ASSERT_EQ(written.Save(path, 0, 3).number, 0);
    const QByteArray intact = testing_support::fileBytes(path);
    read.setPlainText("kept");
    // Each entry changes its own copy of the intact bytes. The changed number leaves well-formed
    // JSON, so the syntax doesn't give it away. That entry needs fillDocument's zoom of 75 and the
    // writer's exact spacing: if the replacement found nothing, the file would load and the test
    // fail. The byte 0xFF can't occur in valid UTF-8.
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"cut in half", intact.left(intact.size() / 2)},
        {"a byte changed", QByteArray(intact).replace(intact.size() * 3 / 4, 1, "#")},
        {"no valid UTF-8", QByteArray(intact).replace(intact.size() / 3, 1, "\xFF")},
        {"a number changed", QByteArray(intact).replace("\"zoom\":75", "\"zoom\":76")},
        {"tables nested 40 deep, which Qt could not lay out in time",
         "<html><body>" + QByteArray("<table><tr><td>").repeated(40) + "x" +
             QByteArray("</td></tr></table>").repeated(40) + "</body></html>"},
    };
    // The same control takes every entry, so "kept" has to outlast all the failed loads in a row.
    for (const auto& d : damaged) {
        ASSERT_TRUE(testing_support::writeFileBytes(path, d.bytes));
        const documents::DocumentFileStatus status = read.Load(path, 0, 3);
        EXPECT_EQ(status.number, documents::kDocumentDamagedFile) << d.name;
        EXPECT_FALSE(status.description.isEmpty()) << d.name;
        EXPECT_EQ(read.toPlainText(), "kept") << d.name;
    }
}

TEST_F(DocumentFile, AnEmptyDocumentSavesAndLoads) {
    DocumentTextControl empty;
    ASSERT_EQ(empty.Save(path, 0, 3).number, 0);
    ASSERT_EQ(read.Load(path, 0, 3).number, 0);
    EXPECT_EQ(read.toPlainText(), "");
    // A file of no bytes at all counts as an empty document, not as a damaged one.
    ASSERT_TRUE(testing_support::writeFileBytes(path, {}));
    EXPECT_EQ(read.Load(path, 0, 3).number, 0);
    EXPECT_EQ(read.toPlainText(), "");
}

// The list button pressed on an empty text: the file keeps the empty list
// item, and so does a web page of it.
TEST_F(DocumentFile, AnEmptyListItemSavesAndLoadsAsOne) {
    DocumentTextControl listed;
    // Makes the one empty paragraph a list item, so the list has no text that could carry it
    // through the file.
    listed.textCursor().createList(QTextListFormat::ListDecimal);
    ASSERT_EQ(listed.Save(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    read.setPlainText("the previous text");
    ASSERT_EQ(read.Load(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    EXPECT_EQ(read.toPlainText(), "");
    // textList gives null for a paragraph outside any list, so the pointer is checked before its
    // format is read.
    const QTextList* list = read.document()->begin().textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDecimal);

    ASSERT_EQ(listed.Save(path, 0, documents::kHtmlFormat).number, 0);
    // Only the list's opening tag is looked for, and the page isn't loaded again. On failure the
    // whole page is printed.
    EXPECT_TRUE(testing_support::fileBytes(path).contains("<ol")) << testing_support::fileBytes(path).toStdString();
}

TEST_F(DocumentFile, NothingNamedOutsideIsFetched) {
    const QString outside = QString::fromStdString(folder.file("outside.png"));
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture and the style sheet really exist and are named by full path, so a reader that
    // followed the names would find them.
    ASSERT_TRUE(picture.save(outside));
    const QString styleSheet = QString::fromStdString(folder.file("outside.css"));
    ASSERT_TRUE(testing_support::writeFileBytes(styleSheet, "p { color: #ff0000; }"));
    ASSERT_TRUE(testing_support::writeFileBytes(path, QString("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
                             "<body><p>a<img src=\"%2\" />b</p></body></html>")
                         .arg(styleSheet, outside)
                         .toUtf8()));

    ASSERT_EQ(read.Load(path, 0, 3).number, 0);
    // The file on disk is 3 x 3, so a size of 1 x 1 shows that its pixels never came in.
    EXPECT_EQ(firstPicture(read.parts().mainText()).size(), QSize(1, 1)) << "an empty picture in its place";
    // Selects the "a" of the paragraph, which the style sheet would have turned red.
    read.SetSelection(0, 1);
    EXPECT_EQ(read.TextColour(), documents::kNoColour) << "the style sheet was not read";
}

// A diagram's document pane: shown, in the page layout view painted by the
// page renderer, emptied as opening a diagram empties it and given the
// diagram's document as the open and the recovery of an autosave copy give it.
class DiagramPaneLoad : public DocumentFile {
protected:
    // The base fixture is complete before the pane is built, so the application exists by then.
    // The pane gets its size and is shown before any load, as the page and scroll bar checks
    // measure its viewport. Text goes in before ResetDocument so that there is something to empty.
    DiagramPaneLoad() {
        documents::UsePageRenderer(pane);
        pane.SetViewMode(2);
        pane.resize(600, 400);
        pane.show();
        pane.setPlainText("the previous diagram's text");
        pane.ResetDocument();
    }
    // Runs even when an assertion ended the test early. The manual clock and the recorder belong
    // to the whole program and would otherwise reach the tests that follow.
    ~DiagramPaneLoad() override {
        platform::kernel::useSystemClock();
        shell::Program().windows.ProgressWindows.reset();
    }

    DocumentTextControl pane;
};

// The document comes back as it was saved, its load no step of undo, and the
// scroll bars span its pages as the renderer lays them out.
TEST_F(DiagramPaneLoad, TheDocumentComesBackWholeWithAFreshUndoAndItsPagesScrolled) {
    ASSERT_EQ(written.Save(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    ASSERT_EQ(pane.LoadNamedByCaller(path, DocumentTextControl::kOwnFormat).number, 0);
    // Dumped right after the load, before expectFilledDocument selects text in the pane.
    const testing_support::TextDump loaded = testing_support::documentDump(pane.parts());
    EXPECT_EQ(testing_support::textDifference(testing_support::documentDump(written.parts()), loaded), "");
    expectFilledDocument(pane, written);
    EXPECT_FALSE(pane.CanUndo());
    EXPECT_FALSE(pane.CanRedo());
    // A loaded document counts as modified although there is nothing to undo; the two states are
    // separate.
    EXPECT_TRUE(pane.document()->isModified());
    const QSize pages = documents::documentPageViewExtent(pane.parts(), pane.viewport()->width());
    // Needed for the next check: if the pages fitted into the view, the scroll bar's maximum would
    // be 0 and the sum would be the view's height, not the pages'.
    EXPECT_GT(pages.height(), pane.viewport()->height()) << "more than the view shows";
    // The maximum is the part that doesn't fit: pages 1000 high in a view of 400 scroll up to 600.
    EXPECT_EQ(pane.verticalScrollBar()->maximum() + pane.viewport()->height(), pages.height());

    const testing_support::TextDump mainText = testing_support::textDump(pane.parts().mainText());
    pane.moveCursor(QTextCursor::End);
    // One insertion through a cursor is one step of undo, so a single undo must lead back to the
    // loaded text with nothing left below it.
    pane.textCursor().insertText("typed");
    pane.undo();
    EXPECT_EQ(testing_support::textDifference(mainText, testing_support::textDump(pane.parts().mainText())), "");
    EXPECT_FALSE(pane.CanUndo()) << "back at the loaded text";
}

// A long document's load shows the progress window once it has run a
// moment; its bar moves on while the text and its pages are laid out, never
// back, up to their end.
TEST_F(DiagramPaneLoad, ALongDocumentShowsItsLoadsProgressUpToItsPages) {
    QStringList lines;
    for (int line = 1; line <= 300; ++line) lines << QStringLiteral("Line %1 of the long document").arg(line);
    DocumentTextControl longer;
    longer.setPlainText(lines.join(u'\n'));
    longer.SetViewMode(2);
    // Saved before the recorder and the manual clock are in place, so that only the load's
    // progress is recorded.
    ASSERT_EQ(longer.Save(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    // The test keeps its own share of the recorder to read the values once the load is over.
    const auto progress = std::make_shared<testing_support::ProgressRecorder>();
    shell::Program().windows.ProgressWindows = progress;
    // Each look at the clock moves it on, so that the load's steps take time.
    platform::kernel::useManualClock(0, {10, 0, 0, 0});
    // Without this the manual clock would stand still, and the load would never have run long
    // enough to show the window.
    platform::kernel::onManualClockRead([] { platform::kernel::advanceManualClock(50); });

    ASSERT_EQ(pane.LoadNamedByCaller(path, DocumentTextControl::kOwnFormat).number, 0);
    EXPECT_EQ(pane.toPlainText(), lines.join(u'\n'));
    const std::vector<float>& values = progress->values;
    // Has to stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(values.empty()) << "no progress window";
    // Equal neighbours are allowed: 10, 10, 40 passes, while 40, 30 would be a bar that moved
    // back.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), 99) << "the bar stopped before the pages were laid out";
}

} // namespace
} // namespace own_document_parts_test
