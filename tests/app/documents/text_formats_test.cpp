// Formats 1 and 6 through the control's load and save: the bytes written,
// other programs reading them, and every encoding a text file comes in.

#include "app/documents/formats/text_formats.h"

#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/support/deadline.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

// Its own namespace: the file is compiled in one unit with others.
namespace text_formats_test {
namespace {

using documents::DocumentTextControl;
using documents::kPlainTextFormat;
using documents::kUnicodeTextFormat;

// The bytes of a literal, NULs and all.
template <size_t N>
QByteArray bytes(const char (&literal)[N]) {
    // N counts the NUL the compiler puts after the literal, so one is taken off: the eight bytes
    // of "\xFF\xFEt\0w\0o\0" arrive with N as 9. Giving the length is what keeps the inner NULs,
    // since a QByteArray made from the pointer alone ends at the first one.
    return QByteArray(literal, N - 1);
}

class TextFormatFiles : public ::testing::Test {
protected:
    // The application has to exist before a test builds its first control, because Qt widgets
    // cannot be made without one.
    TextFormatFiles() { testing_support::ensureWidgetApplication(); }

    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }
    // A file that cannot be opened gives an empty array, so a save that wrote nothing shows up as
    // a difference in bytes.
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Every call uses the same file name, so a test must load the file before it asks for the next
    // one.
    QString fileWith(const QByteArray& bytes) const {
        const QString file = path("read.txt");
        testing_support::writeNewFile(file.toStdString(), bytes.toStdString());
        return file;
    }

    testing_support::TemporaryFolder folder;
};

// What iconv makes of the file, read as UTF-8; none without iconv.
std::optional<QString> iconvRead(const QString& path, const char* encoding) {
    // There are three outcomes. Without iconv there is no value and the caller skips its
    // comparison; a run that fails gives a text that differs from the expected one, so the test
    // fails; otherwise the converted text comes back.
    if (QStandardPaths::findExecutable("iconv").isEmpty()) return std::nullopt;
    QProcess iconv;
    iconv.start("iconv", {"-f", encoding, "-t", "UTF-8", path});
    // The wait also returns false when the program did not start or ran past the deadline. The
    // exit code is looked at only once the program has finished.
    if (!iconv.waitForFinished(testing_support::kOutsideProgramDeadlineMs) || iconv.exitCode() != 0) {
        return QString("iconv failed");
    }
    return QString::fromUtf8(iconv.readAllStandardOutput());
}

TEST_F(TextFormatFiles, AnsiAndUnicodeTextAreWhatOtherProgramsReadAndLoadBack) {
    const QString text = QString::fromUtf8("Grüße €");
    // The euro sign tells the two formats apart: it is the single byte 80 in code page 1252, but
    // U+20AC in UTF-16, written low byte first as AC 20 after the mark FF FE.
    const struct {
        int32_t format;
        const char* iconvEncoding;
        QByteArray bytes;
    } cases[] = {
        {kPlainTextFormat, "CP1252", QByteArray("\x47\x72\xFC\xDF\x65\x20\x80")},
        {kUnicodeTextFormat, "UTF-16", bytes("\xFF\xFE\x47\x00\x72\x00\xFC\x00\xDF\x00\x65\x00\x20\x00\xAC\x20")},
    };
    for (const auto& c : cases) {
        DocumentTextControl written;
        written.setPlainText(text);
        const QString file = path("saved.txt");
        ASSERT_EQ(written.Save(file, 0, c.format).number, 0) << c.format;
        // Compared as spaced hex so that a failure prints readable bytes, NULs included.
        EXPECT_EQ(bytesOf(file).toHex(' '), c.bytes.toHex(' ')) << c.format;
        if (const auto read = iconvRead(file, c.iconvEncoding)) {
            EXPECT_EQ(*read, text) << c.format;
        }

        DocumentTextControl read;
        // The earlier text shows that the load replaces what the control held: a load that did
        // nothing or added to it would leave "before" in the result.
        read.setPlainText("before");
        ASSERT_EQ(read.Load(file, 0, c.format).number, 0) << c.format;
        EXPECT_EQ(read.toPlainText(), text) << c.format;
    }
}

TEST_F(TextFormatFiles, LinesAreEndedByCrLfTableCellsSeparatedByTabsAndPicturesLeftOut) {
    DocumentTextControl written;
    QTextCursor cursor(written.document());
    cursor.insertText(QString::fromUtf8("first\u2028broken line"));
    cursor.insertBlock();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    cursor.insertImage(picture);
    cursor.insertText(QString::fromUtf8("after the picture \u4E2D\U0001F600"));
    cursor.insertTable(2, 2);
    // insertTable leaves the cursor in the first cell and NextCell goes along the rows, so the
    // letters fill a, b and then c, d. After d there is no further cell; the move fails and leaves
    // the cursor where it is.
    for (const char* cell : {"a", "b", "c", "d"}) {
        cursor.insertText(cell);
        cursor.movePosition(QTextCursor::NextCell);
    }
    const QString file = path("saved.txt");
    ASSERT_EQ(written.Save(file, 0, kPlainTextFormat).number, 0);
    // The line separator U+2028 is written as CR LF just like a paragraph's end. The picture
    // leaves no byte behind, and the two characters outside the code page become one question mark
    // each, although the emoji takes two UTF-16 units.
    EXPECT_EQ(bytesOf(file), QByteArray("first\r\nbroken line\r\nafter the picture ??\r\na\tb\r\nc\td\r\n"));
}

TEST_F(TextFormatFiles, TheSelectionIsSavedAsATextOfItsOwn) {
    DocumentTextControl written;
    written.setPlainText("one two three");
    QTextCursor cursor(written.document());
    // Positions 4 to 7 hold "two". The saved part gets a byte-order mark of its own and no line
    // end after it.
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    written.setTextCursor(cursor);
    const QString file = path("saved.txt");
    ASSERT_EQ(written.Save(file, 0, kUnicodeTextFormat, DocumentTextControl::FileScope::Selection).number, 0);
    EXPECT_EQ(bytesOf(file), bytes("\xFF\xFEt\0w\0o\0"));
}

TEST_F(TextFormatFiles, EachEncodingOfAReadFileIsRecognised) {
    const QString expected = QString::fromUtf8("Grüße €\nzwei");
    // The cases also mix CR LF, LF and CR, and all must load as the same single line break. A mark
    // outweighs the format asked for, as the UTF-16 file loaded as plain text shows. Without a
    // mark, valid UTF-8 is read as such, while FC, which UTF-8 never uses, leads to code page
    // 1252. Literals are split before an "e" because a hex escape would take it as a further
    // digit.
    const struct {
        const char* name;
        int32_t format;
        QByteArray bytes;
    } cases[] = {
        {"code page 1252", kPlainTextFormat, QByteArray("Gr\xFC\xDF" "e \x80\r\nzwei")},
        {"UTF-8", kPlainTextFormat, QByteArray("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\nzwei")},
        {"UTF-8 with its mark", kPlainTextFormat, QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\rzwei")},
        {"UTF-16LE as ANSI", kPlainTextFormat,
         bytes("\xFF\xFEG\0r\0\xFC\0\xDF\0e\0 \0\xAC\x20\r\0\n\0z\0w\0e\0i\0")},
        {"UTF-16BE", kUnicodeTextFormat, bytes("\xFE\xFF\0G\0r\0\xFC\0\xDF\0e\0 \x20\xAC\0\n\0z\0w\0e\0i")},
        {"UTF-16LE without its mark", kUnicodeTextFormat,
         bytes("G\0r\0\xFC\0\xDF\0e\0 \0\xAC\x20\n\0z\0w\0e\0i\0")},
    };
    for (const auto& c : cases) {
        DocumentTextControl read;
        ASSERT_EQ(read.Load(fileWith(c.bytes), 0, c.format).number, 0) << c.name;
        EXPECT_EQ(read.toPlainText(), expected) << c.name;
    }
}

TEST_F(TextFormatFiles, BytesThatAreNoTextAreRefusedAndChangeNothing) {
    // Each case breaks one rule. The bytes FC DF load as code page 1252 in the test above, but
    // here the UTF-8 mark has settled the encoding and they do not fit it. The cut file ends in
    // half a code unit, and the surrogate D800 is followed by "r" instead of its second half.
    const struct {
        const char* name;
        int32_t format;
        QByteArray bytes;
    } cases[] = {
        {"a NUL byte", kPlainTextFormat, bytes("text\0more")},
        {"UTF-8 mark before bad bytes", kPlainTextFormat, QByteArray("\xEF\xBB\xBFGr\xFC\xDF" "e")},
        {"UTF-16 cut short", kUnicodeTextFormat, bytes("\xFF\xFEG\0r")},
        {"a lone surrogate", kUnicodeTextFormat, bytes("\xFF\xFEG\0\x00\xD8r\0")},
        {"a NUL character", kUnicodeTextFormat, bytes("\xFF\xFEG\0\0\0")},
    };
    for (const auto& c : cases) {
        DocumentTextControl read;
        read.setPlainText("kept");
        EXPECT_EQ(read.Load(fileWith(c.bytes), 0, c.format).number, documents::kDocumentDamagedFile) << c.name;
        EXPECT_EQ(read.toPlainText(), "kept") << c.name;
    }
}

TEST_F(TextFormatFiles, AFileLoadedIntoTheSelectionFromAnOffsetTakesItsPlaceAsOneStep) {
    DocumentTextControl control;
    control.setPlainText("keep THIS text");
    QTextCursor cursor(control.document());
    cursor.setPosition(5);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    control.setTextCursor(cursor);
    // The offset of 8 used below is the length of "skipped:", so loading starts at "new". The
    // selection from 5 to 9 is "THIS", and the CR LF comes in as one line break.
    const QString file = fileWith("skipped:new\r\nlines");
    ASSERT_EQ(control.Load(file, 8, kPlainTextFormat, DocumentTextControl::FileScope::Selection).number, 0);
    EXPECT_EQ(control.toPlainText(), "keep new\nlines text");
    // One undo has to bring back the replaced word as well as remove the loaded text, so both must
    // be in the same undo step.
    control.undo();
    EXPECT_EQ(control.toPlainText(), "keep THIS text");
}

} // namespace
} // namespace text_formats_test
