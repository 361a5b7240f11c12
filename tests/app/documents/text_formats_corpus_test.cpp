// A replay of damaged text and HTML files through the control's load, made
// here from intact ones: cut short and with a byte changed all along, and
// hand-made pages with broken, deep or outside-naming markup. None may crash
// the control; a file it refuses leaves the document as it was.

#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/app/documents/damaged_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace text_formats_corpus_test {
namespace {

using documents::DocumentTextControl;

using testing_support::DamagedFile;

// The text mixes characters code page 1252 holds (ü, ß, €) with a Chinese character and an emoji
// it does not, the emoji being a surrogate pair in UTF-16. With the link, the table and the
// picture there is structure for the damage to fall into, as far as the format keeps it. The
// control saves the document itself, so the corpus starts from bytes of its own writing.
QByteArray intactFile(int32_t format, const QString& path) {
    DocumentTextControl written;
    written.setHtml(QString::fromUtf8("<p><b>Grüße</b> € <a href=\"https://example.com/\">a link</a></p>"
                                      "<table><tr><td>a</td><td>b</td></tr></table><p>\u4E2D\U0001F600 end</p>"));
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    written.textCursor().insertImage(picture, "picture");
    return testing_support::SavedBytes(written, format, path);
}

// Adds to the cut and changed copies a third kind, in which one NUL is put in and nothing is lost.
// In UTF-16 that one byte also shifts every code unit after it and leaves an odd number of bytes.
std::vector<DamagedFile> damagedCopies(const QByteArray& intact) {
    std::vector<DamagedFile> corpus = testing_support::CutAndChangedCopies(intact, static_cast<char>(0x80), 300);
    // Spreads the insertions over the whole file: 650 bytes give a step of 2 and 325 copies. The
    // lower bound of 1 matters below 300 bytes, where the division gives 0 and the loop would
    // never move on.
    const qsizetype step = std::max<qsizetype>(1, intact.size() / 300);
    for (qsizetype at = 0; at < intact.size(); at += step) {
        corpus.push_back({"NUL at " + std::to_string(at), QByteArray(intact).insert(at, '\0')});
    }
    return corpus;
}

std::vector<DamagedFile> handMadePages() {
    return {
        {"empty", {}},
        {"marks only", "\xEF\xBB\xBF"},
        {"a lone UTF-16 mark", "\xFF\xFE"},
        {"an open tag", "<p><a href=\"https://example.com"},
        {"an empty link", "<p><a href=\"\">x</a></p>"},
        {"deep tables", QByteArray("<table><tr><td>").repeated(300)},
        {"deep lists", QByteArray("<ul><li>").repeated(2000)},
        {"outside references",
         "<html><head><link rel=\"stylesheet\" href=\"/etc/hosts\"></head><body background=\"/etc/passwd\">"
         "<img src=\"/etc/hosts\"><img src=\"file:///etc/hosts\"><img src=\"http://127.0.0.1:9/x.png\">"
         "<img src=\"../../../../etc/hosts\"><table background=\"/etc/hosts\"><tr><td>x</td></tr></table>"},
        {"a broken data picture", "<img src=\"data:image/png;base64,!!!!\">"},
        {"a huge declared picture", "<img width=\"2000000000\" height=\"2000000000\" src=\"data:image/png;base64,AAAA\">"},
        {"a field target of nonsense", "<a href=\"trfield:x/y/z/%%%\">f</a><a href=\"trfield:\">g</a>"},
        {"bytes of every value", [] {
             // The counter is an int because a byte-sized one would wrap before reaching 256 and
             // the loop would not end.
             QByteArray all(256, '\0');
             for (int byte = 0; byte < 256; ++byte) all[byte] = static_cast<char>(byte);
             return all;
         }()},
    };
}

// Walks every block, those inside table cells included, and gives one size for each image fragment
// in document order. Text fragments are passed over, so a document without pictures gives an empty
// list.
std::vector<QSize> pictureSizes(const QTextDocument& document) {
    std::vector<QSize> sizes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QUrl name(format.toImageFormat().name());
            // A resource that is absent or holds no image converts to a null QImage. It is still
            // listed, with a size of 0 by 0, so it cannot be mistaken for a picture.
            sizes.push_back(document.resource(QTextDocument::ImageResource, name).value<QImage>().size());
        }
    }
    return sizes;
}

TEST(DamagedTextFiles, NeverCrashTheControlAndARefusedOneChangesNothing) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("document.txt"));
    const std::vector<DamagedFile> pages = handMadePages();
    for (const int32_t format : {documents::kPlainTextFormat, documents::kUnicodeTextFormat}) {
        std::vector<DamagedFile> corpus = damagedCopies(intactFile(format, path));
        corpus.insert(corpus.end(), pages.begin(), pages.end());
        // The floor on the count keeps the replay meaningful: a load that took every damaged file
        // as text would not crash either, but would fail here.
        EXPECT_GT(testing_support::ReplayDamagedFiles(corpus, format, path), 20) << format;
    }
}

TEST(DamagedHtmlFiles, NeverCrashTheControlAndFetchNothing) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("document.html"));
    std::vector<DamagedFile> corpus = damagedCopies(intactFile(documents::kHtmlFormat, path));
    const std::vector<DamagedFile> pages = handMadePages();
    corpus.insert(corpus.end(), pages.begin(), pages.end());
    // Pages decode whatever their bytes: only a byte-order mark with bytes it
    // does not fit is refused, and tables nested too deep to lay out.
    EXPECT_GE(testing_support::ReplayDamagedFiles(corpus, documents::kHtmlFormat, path), 1);
    DocumentTextControl control;
    // Entry 7, counted from 0, is the page of outside references. The index depends on the order
    // in handMadePages, so a page added before that one has to move it along.
    ASSERT_TRUE(testing_support::writeFileBytes(path, pages[7].bytes));
    ASSERT_EQ(control.Load(path, 0, documents::kHtmlFormat).number, 0);
    // The page has four img tags, and each must be held as a picture of 1 by 1. A reference
    // without any image would come out as 0 by 0, and a picture that was really read would show
    // its own size.
    EXPECT_EQ(pictureSizes(*control.document()), std::vector<QSize>(4, QSize(1, 1))) << "all empty";
}

} // namespace
} // namespace text_formats_corpus_test
