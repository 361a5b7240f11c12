// Format 4 through the control's load and save: a text with its marks,
// fields and pictures written and read back, and a page from outside read
// without anything fetched beyond its own folder.

#include "app/documents/formats/html_format.h"

#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/marked_fields.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>
#include <filesystem>

// Its own namespace: the file is compiled in one unit with others.
namespace html_format_test {
namespace {

using documents::DocumentTextControl;
using documents::kHtmlFormat;

// Not an address a browser could open, so the round trip below expects its text to survive but not
// its field.
const QString kActionLink = "[SIMULATIONACTION_LINK],,,,,1,1,1,1,0";

// Walks the fragments in document order and counts only pictures, since index is decremented only
// once a fragment has proved to be one: with index 1 the first picture is passed over and the
// second returned. Without such a picture the result is a null image of size 0 x 0, which differs
// from the 1 x 1 of a refused picture.
QImage pictureOf(const QTextDocument& document, int index = 0) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat() || index-- > 0) continue;
            // The format holds only the picture's name; the pixels are a resource of the document
            // under that name.
            const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            return resource.value<QImage>();
        }
    }
    return {};
}

// A cursor reports the format of the character before it, hence the + 1: for "bold" at position 0
// the cursor stands at 1 and reads the "b". The text must occur in the document, because an index
// of -1 would give position 0 and the format found there.
QTextCharFormat formatAt(const QTextDocument& document, const QString& text) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(document.toPlainText().indexOf(text) + 1);
    return cursor.charFormat();
}

class HtmlFiles : public ::testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }
    // Writes the page as UTF-8, under the same name on each call.
    QString pageWith(const QString& html) const {
        const QString file = path("page.html");
        testing_support::writeNewFile(file.toStdString(), html.toUtf8().toStdString());
        return file;
    }

    // The comma expression makes the call while the fixture is constructed, ahead of the controls
    // that the test bodies create; the value true serves only to initialise the member.
    const bool application = (testing_support::ensureWidgetApplication(), true);  // before any widget
    testing_support::TemporaryFolder folder;
};

TEST_F(HtmlFiles, ATextWithItsMarksFieldsPicturesAndTablesLoadsBack) {
    DocumentTextControl written;
    written.setHtml("<p><b>bold</b> <i>italic</i> <u>under</u> <span style=\"color:#008000\">green</span> "
                    "<span style=\"font-family:'Liberation Serif'; font-size:20pt\">big</span></p>"
                    "<p align=\"center\">centred </p>");
    // The caret is at the start after setHtml; without this move the fields would land before
    // "bold" instead of after "centred ".
    written.moveCursor(QTextCursor::End);
    written.InsertField("the site");
    // The space and the ü would have to be escaped in a link's address, so the comparison after
    // loading shows that they come back unescaped. The call names no field and therefore directly
    // follows the InsertField it belongs to.
    written.SetFieldData(QString::fromUtf8("https://example.com/a b?q=\xC3\xBC"));
    written.SetFieldType(documents::kLinkFieldType);
    written.insertPlainText(" ");
    written.InsertField("the action");
    written.SetFieldData(kActionLink);
    written.SetFieldType(documents::kLinkFieldType);
    // Taken after the last field, so that the picture and then the table follow it.
    QTextCursor cursor = written.textCursor();
    // Unequal sides would reveal a swapped width and height.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    cursor.insertImage(picture, "picture1");
    cursor.insertTable(2, 3);
    const QString file = path("saved.html");
    ASSERT_EQ(written.Save(file, 0, kHtmlFormat).number, 0);

    DocumentTextControl read;
    // Load must replace this text; if it were kept, the comparison with the written text would
    // fail.
    read.setPlainText("the previous text");
    ASSERT_EQ(read.Load(file, 0, kHtmlFormat).number, 0);
    const QTextDocument& text = *read.document();
    EXPECT_EQ(read.toPlainText(), written.toPlainText());
    EXPECT_TRUE(formatAt(text, "bold").font().bold());
    EXPECT_TRUE(formatAt(text, "italic").font().italic());
    EXPECT_TRUE(formatAt(text, "under").font().underline());
    EXPECT_EQ(formatAt(text, "green").foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(formatAt(text, "big").fontPointSize(), 20);
    EXPECT_EQ(formatAt(text, "big").fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    // The mask drops the vertical flags, which may be set beside the horizontal one.
    EXPECT_EQ(text.findBlock(read.toPlainText().indexOf("centred")).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    // The action link, which a browser cannot follow, comes back as its text.
    const std::vector<documents::MarkedField> fields = documents::MarkedFields(text);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].text, "the site");
    EXPECT_EQ(fields[0].attributes.data, QString::fromUtf8("https://example.com/a b?q=\xC3\xBC"));
    EXPECT_EQ(pictureOf(text).size(), QSize(6, 4));
    EXPECT_EQ(pictureOf(text).pixelColor(0, 0), QColor(Qt::blue));
    // Qt reads a picture before a table with an empty frame of its own beside the table.
    const QList<QTextFrame*> frames = text.rootFrame()->childFrames();
    const auto found = std::find_if(frames.begin(), frames.end(), [](QTextFrame* f) { return qobject_cast<QTextTable*>(f); });
    ASSERT_NE(found, frames.end());
    const auto* table = qobject_cast<QTextTable*>(*found);
    EXPECT_EQ(table->columns(), 3);
}

TEST_F(HtmlFiles, TheDefaultFontIsWrittenAt100PercentAndTheReadTextTakesTheDocumentsFont) {
    DocumentTextControl written;
    QFont font = written.font();
    // Set before SetZoom, so 12 points is the size at 100 percent; at 200 percent the text shows
    // at 24.
    font.setPointSize(12);
    written.setFont(font);
    written.setPlainText("zoomed");
    written.SetZoom(200);
    const QString file = path("zoomed.html");
    ASSERT_EQ(written.Save(file, 0, kHtmlFormat).number, 0);
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("font-size:12pt")) << "not the zoomed 24pt";

    DocumentTextControl read;
    read.SetZoom(150);
    ASSERT_EQ(read.Load(file, 0, kHtmlFormat).number, 0);
    // Asks for the property itself: text with no size of its own follows the document's font,
    // whereas a 12pt taken from the page would be fixed on the characters.
    EXPECT_FALSE(formatAt(*read.document(), "zoomed").hasProperty(QTextFormat::FontPointSize));
}

// A picture that must not be read comes in as an empty one: 1 x 1.
TEST_F(HtmlFiles, PicturesComeOnlyFromDataOrFilesInThePagesOwnFolder) {
    // 3 x 2 cannot be mistaken for the 1 x 1 of a refused picture.
    QImage green(3, 2, QImage::Format_RGB32);
    green.fill(Qt::green);
    QDir(QString::fromStdString(folder.path())).mkdir("pictures");
    QDir(QString::fromStdString(folder.path())).mkdir("page");
    ASSERT_TRUE(green.save(path("pictures/green.png")));
    ASSERT_TRUE(green.save(path("outside.png")));
    // The link itself lies in the page's folder and only its target is outside, so the link's own
    // path does not tell that it leads out.
    std::filesystem::create_symlink(folder.file("outside.png"), folder.file("page/link.png"));
    // The same bytes as outside.png, so these two cases differ in the place of the file and not in
    // its content.
    std::filesystem::copy_file(folder.file("outside.png"), folder.file("page/beside.png"));
    QFile png(path("outside.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QString embedded = "data:image/png;base64," + QString::fromLatin1(png.readAll().toBase64());
    // The form of the source counts as well as the place: the file URL names the very beside.png
    // that loads by its relative name, yet it is expected to come in empty.
    const struct {
        const char* name;
        QString source;
        QSize size;
    } cases[] = {
        {"a data URL", embedded, {3, 2}},
        {"a file beside the page", "beside.png", {3, 2}},
        {"a file in the folder above", "../outside.png", {1, 1}},
        {"an absolute path", path("outside.png"), {1, 1}},
        {"a file URL", QUrl::fromLocalFile(path("page/beside.png")).toString(), {1, 1}},
        {"a web address", "http://127.0.0.1:9/x.png", {1, 1}},
        {"a link leading out", "link.png", {1, 1}},
        {"no such file", "missing.png", {1, 1}},
    };
    for (const auto& c : cases) {
        const QString file = path("page/page.html");
        // Escaping keeps a quote or an ampersand in a source, such as the temporary folder's path,
        // from changing the markup.
        testing_support::writeNewFile(file.toStdString(),
                                      ("<p>x<img src=\"" + c.source.toHtmlEscaped() + "\">y</p>").toUtf8().toStdString());
        DocumentTextControl read;
        ASSERT_EQ(read.Load(file, 0, kHtmlFormat).number, 0) << c.name;
        EXPECT_EQ(pictureOf(*read.document()).size(), c.size) << c.name;
    }
}

// Both files exist and are named by their full paths, so a reader that followed them would show
// red text and a 2 x 2 texture.
TEST_F(HtmlFiles, StyleSheetsAndBackgroundsNamedByThePageAreNotRead) {
    testing_support::writeNewFile(folder.file("style.css"), "p { color: #ff0000; }");
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path("back.png")));
    const QString file = pageWith(QString("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
                                          "<body><table background=\"%2\"><tr><td>cell</td></tr></table>"
                                          "<p>plain</p></body></html>")
                                      .arg(path("style.css"), path("back.png")));
    DocumentTextControl read;
    ASSERT_EQ(read.Load(file, 0, kHtmlFormat).number, 0);
    EXPECT_NE(formatAt(*read.document(), "plain").foreground().color(), QColor(Qt::red));
    // value(0) gives a null pointer when there is no frame, which the cast passes on to the
    // assertion.
    const auto* table = qobject_cast<QTextTable*>(read.document()->rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    // A brush without a texture returns a null image, whose size is 0 x 0.
    EXPECT_EQ(table->format().background().textureImage().size(), QSize(0, 0));
}

TEST_F(HtmlFiles, APageInCodePage1252LoadsIntoTheSelection) {
    DocumentTextControl control;
    control.setPlainText("before after");
    QTextCursor cursor = control.textCursor();
    // "before " is seven characters long, so the caret stands just ahead of "after" with nothing
    // selected.
    cursor.setPosition(7);
    control.setTextCursor(cursor);
    // Called for the path only; the next line writes the content as raw bytes, which pageWith
    // would have encoded as UTF-8.
    const QString file = pageWith(QString());
    // In code page 1252 the bytes FC, DF and 80 are ü, ß and €, and as UTF-8 they would be invalid
    // here. The literal is split after \xDF because the following "e" would otherwise be read as a
    // further hex digit.
    testing_support::writeNewFile(file.toStdString(), "<p>Gr\xFC\xDF" "e \x80 <a href=\"https://example.com\">link</a></p>");
    ASSERT_EQ(control.Load(file, 0, kHtmlFormat, DocumentTextControl::FileScope::Selection).number, 0);
    // "link" and "after" touch: the page's paragraph joins the line at the caret and brings no
    // break of its own.
    EXPECT_EQ(control.toPlainText(), QString::fromUtf8("before Grüße € linkafter"));
    const std::vector<documents::MarkedField> fields = documents::MarkedFields(*control.document());
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].attributes.data, "https://example.com");
}

} // namespace
} // namespace html_format_test
