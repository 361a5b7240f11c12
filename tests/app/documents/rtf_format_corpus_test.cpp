// A replay of damaged RTF files through the text control's load, made here
// from an intact one: cut short and with a byte changed all along, and files
// of other writers with deep, huge or broken pieces. None may crash the
// reader; a file it refuses leaves the document as it was.

#include "app/documents/text_control/document_errors.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/marked_fields.h"
#include "tests/app/documents/damaged_files.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace rtf_format_corpus_test {
namespace {

using documents::DocumentTextControl;

constexpr int32_t kRtf = 5;

using testing_support::DamagedFile;

QByteArray intactFile(const QString& path) {
    DocumentTextControl control;
    QTextCursor cursor(control.document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(Qt::red);
    bold.setFontFamilies({"Liberation Serif"});
    cursor.insertText(QString::fromUtf8("Start Grüße € 漢 "), bold);
    documents::InsertMarkedField(cursor, "a link", {"https://example.com/\xC3\xBC", documents::kLinkFieldType, 1});
    cursor.insertBlock();
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    cursor.insertImage(picture, "picture");
    testing_support::InsertTableAndNestedList(cursor);
    return testing_support::SavedBytes(control, kRtf, path);
}

// A WMF as Word puts it in RTF (no placeable header): a rectangle and the text "K1".
const QByteArray kWmf = QByteArray::fromHex(
    "0100090000031a0000000000070000000000070000001b04bc0278051400140007000000210502004b312c016400030000000000");

// The WMF cut short and with a byte changed all along, each as a picture of its own file.
std::vector<DamagedFile> damagedMetafiles() {
    std::vector<DamagedFile> files;
    for (const DamagedFile& wmf : testing_support::CutAndChangedCopies(kWmf, 0x5A, kWmf.size())) {
        files.push_back({"WMF " + wmf.what, "{\\rtf1 {\\pict\\wmetafile8 " + wmf.bytes.toHex() + "}\\par}"});
    }
    QByteArray huge = kWmf;
    huge.replace(6, 4, QByteArray::fromHex("ffffff7f"));  // the file's size in words
    files.push_back({"a WMF claiming to be huge", "{\\rtf1 {\\pict\\wmetafile8 " + huge.toHex() + "}\\par}"});
    QByteArray longRecord = kWmf;
    longRecord.replace(12, 4, QByteArray::fromHex("01805976"));  // its longest record, in words
    files.push_back({"a WMF claiming a record of gigabytes",
                     "{\\rtf1 {\\pict\\wmetafile8 " + longRecord.toHex() + "}\\par}"});
    return files;
}

std::vector<DamagedFile> damagedFiles(const QByteArray& intact) {
    std::vector<DamagedFile> corpus = testing_support::CutAndChangedCopies(intact, 0x21, 400);
    const std::vector<DamagedFile> files = {
        {"empty", {}},
        {"deep groups", "{\\rtf1 " + QByteArray("{").repeated(100000)},
        {"deep groups closed", "{\\rtf1 " + QByteArray("{").repeated(5000) + QByteArray("}").repeated(5000) + "}"},
        {"a closing brace too many", "{\\rtf1 a}}}}"},
        {"huge binary", "{\\rtf1 {\\pict\\pngblip\\bin2147483647 x}}"},
        {"negative binary", "{\\rtf1 {\\pict\\bin-5 x}}"},
        {"huge numbers", "{\\rtf1 \\f2147483647\\fs99999999999\\cf99999\\highlight-4\\u99999999 x\\uc2147483647\\u65 abc}"},
        {"a font table of broken entries", "{\\rtf1\\deff-7{\\fonttbl{\\f0{\\f1;}\\f2147483647 X}{;}\\f}\\fs0\\f3 x\\fs-4 y}"},
        {"a default font the table lacks", "{\\rtf1\\deff2147483647\\fs99999{\\fonttbl{\\f0;}} x}"},
        {"fonts and colours out of range", "{\\rtf1{\\fonttbl{\\f-1 A;}}{\\colortbl\\red300;}\\f5\\cf7 x}"},
        {"a field without parts", "{\\rtf1 {\\field}{\\fldrslt x}{\\fldinst HYPERLINK}}"},
        {"a field nested in its instruction", "{\\rtf1 {\\field{\\*\\fldinst {\\field{\\*\\fldinst HYPERLINK \"a\"}}}{\\fldrslt y}}}"},
        {"a picture of garbage", "{\\rtf1 {\\pict\\pngblip\\picwgoal-9\\picscalex0 89504e470d0a1a0a0000}}"},
        {"a picture of odd hex", "{\\rtf1 {\\pict\\jpegblip abc}}"},
        {"zero bytes", QByteArray("{\\rtf1 a\0b}", 11)},
        {"a lone surrogate", "{\\rtf1 \\u-10179?x}"},
        {"only the header", "{\\rtf1"},
        {"more cells than a row may have", "{\\rtf1 \\intbl" + QByteArray("x\\cell").repeated(5000) + "\\row}"},
        {"cells without a table", "{\\rtf1 \\cell\\cell\\row\\row\\nestcell a}"},
        {"lists of broken levels and indents",
         "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'ff" + QByteArray("\\u8226 ").repeated(5000) +
             ";}\\li-2147483648}{\\listlevel{\\leveltext}\\li99999999999}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
             "\\pard\\ls1\\li2147483647 x\\par\\pard\\ls1\\ilvl1\\li-5 y\\par}"},
        {"shading of every range",
         "{\\rtf1{\\colortbl;\\red1;}\\chshdng-5\\chcfpat99\\chcbpat-1 a\\chshdng2147483647\\chcfpat1 b"
         "\\chcbpat2147483647\\highlight2147483647 c}"},
        {"a picture shape placed past every page",
         "{\\rtf1\\paperw-5\\margl2147483647\\margr-2147483648\\pgwsxn2147483647{\\shp{\\*\\shpinst"
         "\\shpleft2147483647\\shpright-2147483648\\shptop-2147483648\\shpbxpage\\shpwr2{\\sp{\\sn posrelh}"
         "{\\sv 99999999999999999999}}{\\sp{\\sn posh}{\\sv -3}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 89504e47}}}}}x}"},
        {"a row left of every edge", "{\\rtf1 \\trowd\\trleft-2147483648\\cellx2147483647\\cellx-9\\intbl a\\cell b\\cell\\row}"},
    };
    corpus.insert(corpus.end(), files.begin(), files.end());
    const std::vector<DamagedFile> metafiles = damagedMetafiles();
    corpus.insert(corpus.end(), metafiles.begin(), metafiles.end());
    return corpus;
}

TEST(DamagedRtfFiles, NeverCrashTheReaderAndARefusedOneChangesNothing) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("document.rtf"));
    const QByteArray intact = intactFile(path);
    ASSERT_FALSE(intact.isEmpty());
    const int refused = testing_support::ReplayDamagedFiles(damagedFiles(intact), kRtf, path);
    // Every cut file ends inside its group.
    EXPECT_GT(refused, 400);
}

} // namespace
} // namespace rtf_format_corpus_test
