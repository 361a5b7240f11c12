// libFuzzer target: every input is read as the parts of a Word document
// (.docx), split at "<!--part-->" lines into the main part, its relationships,
// its styles, a picture, a header or footer part, a footnotes part and a
// comments part, which the target packs into a package (the zip
// layer checks every entry's checksum, so mutated XML would rarely get past
// it; the replay of damaged packages covers that layer). Whatever the parts,
// the reader must refuse them or give a text that the writer turns into a
// package which reads back; it must never crash or read outside them, which
// the sanitizers built into the fuzzer catch. Its seeds are readable parts
// in fuzz/seeds/docx_reader_fuzzer.

#include "app/documents/word/docx_format.h"
#include "app/documents/word/zip_package.h"

#include <QGuiApplication>
#include <QObject>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

const QByteArray kPartSeparator = "\n<!--part-->\n";

// The parts of the input, in the order of the names; missing ones are left out of the package.
QByteArray packageOf(const QByteArray& input) {
    const char* const names[] = {"word/document.xml", "word/_rels/document.xml.rels", "word/styles.xml",
                                 "word/media/image1.png", "word/header1.xml", "word/footnotes.xml",
                                 "word/comments.xml"};
    std::vector<documents::ZipEntry> entries;
    qsizetype from = 0;
    for (const char* name : names) {
        if (from > input.size()) break;
        const qsizetype end = input.indexOf(kPartSeparator, from);
        const qsizetype to = end < 0 ? input.size() : end;
        entries.push_back({name, input.mid(from, to - from)});
        from = end < 0 ? input.size() + 1 : end + kPartSeparator.size();
    }
    QByteArray package;
    if (!documents::WriteZipPackage(entries, package)) std::abort();
    return package;
}

} // namespace

// Fonts and pictures need a GUI application; the offscreen platform has no display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace documents;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const FormatRead read = ReadDocxFormat(packageOf(input), QString());
    if (read.status.number != 0) return 0;
    QObject owner;
    const DocumentParts parts(&owner);
    QByteArray written;
    if (WriteDocxFormat({parts, *read.text}, written).number != 0) std::abort();
    if (ReadDocxFormat(written, QString()).status.number != 0) std::abort();
    return 0;
}
