// libFuzzer target: every input is read as an RTF file. The parser must
// refuse it or give paragraphs whose table places, at every depth of nesting,
// stay within a row's cells; it must never crash, nest past its cap or read
// outside the bytes, which the sanitizers built into the fuzzer catch. Its seeds are small RTF files of
// our own writer's shape and of other word processors'.

#include "app/documents/rtf/rtf_parser.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>

// A metafile's text is drawn through Qt's fonts, which need a GUI
// application; the offscreen platform has no display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace documents::rtf;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    HyperlinkTargetOf(QString::fromLatin1(bytes));
    const std::optional<RtfContent> content = ParseRtf(bytes);
    if (!content) return 0;
    if (content->paragraphs.empty()) std::abort();
    for (const RtfParagraph& paragraph : content->paragraphs) {
        if (paragraph.cells.size() > std::size_t(kMostRtfTableNesting)) std::abort();
        for (const RtfCellPlace& place : paragraph.cells) {
            if (place.cell < 0 || place.cell >= kMostRtfTableCells || place.row < 0 || place.table < 0) std::abort();
        }
    }
    return 0;
}
