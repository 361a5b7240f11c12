// The table of the text control's file formats besides its own, and reading
// and writing files through it.

#include "app/documents/formats/document_formats.h"

#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/word/docx_format.h"
#include "app/documents/formats/html_format.h"
#include "app/documents/frames/text_boxes.h"
#include "app/documents/formats/pdf_format.h"
#include "app/documents/rtf/rtf_format.h"
#include "app/documents/formats/text_formats.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <array>

namespace documents {
namespace {

// One row per format: its number, reader and writer.
constexpr std::array<DocumentFormatCodec, 6> kFormatCodecs{{
    {kPlainTextFormat, ReadAnsiText, WriteAnsiText},
    {kHtmlFormat, ReadHtmlPage, WriteHtmlPage},
    {kRichTextFormat, ReadRtf, WriteRtf},
    {kUnicodeTextFormat, ReadUnicodeText, WriteUnicodeText},
    {kPdfFormat, nullptr, WritePdfPages},
    {kWordXmlFormat, ReadDocxFormat, WriteDocxFormat},
}};

// Why a format number has no codec: .doc files need a library this system does not have.
DocumentFileStatus refusedFormat(int32_t format) {
    // Besides numbers with no row, this also answers for a row that lacks the needed direction:
    // reading a PDF ends here as an illegal call, since its reader is null.
    return DocumentStatusOf(format == kWordFormat ? kDocumentFormatNotAvailable : kDocumentIllegalCall);
}

int frameNesting(const QTextFrame& frame) {
    int deepest = 0;
    // Each level adds one to its deepest child: a text without frames gives 0, a table inside a
    // table's cell gives 2.
    for (const QTextFrame* child : frame.childFrames()) deepest = std::max(deepest, 1 + frameNesting(*child));
    return deepest;
}

// The text boxes of a text read whole grow to their text.
void fitTextBoxes(FormatRead& read) {
    FitTextBoxesToText(*read.text);
    for (const auto& part : read.edgeParts) FitTextBoxesToText(*part.second);
}

} // namespace

const DocumentFormatCodec* FindFormatCodec(int32_t format) {
    for (const DocumentFormatCodec& codec : kFormatCodecs) {
        // The pointer leads into the constant table, so it stays valid for the whole run and
        // callers must not delete it.
        if (codec.format == format) return &codec;
    }
    return nullptr;
}

FormatRead ReadFormatFile(const QString& path, int64_t offset, int32_t format) {
    const DocumentFormatCodec* codec = FindFormatCodec(format);
    // The format is settled before the file is opened, so a refused number costs no reading.
    if (codec == nullptr || codec->read == nullptr) return {refusedFormat(format), nullptr, {}};
    const DocumentFileBytes file = ReadDocumentFileBytes(path, offset, kMostDocumentFileBytes);
    if (file.status.number != 0) return {file.status, nullptr, {}};
    // The folder is made absolute because the HTML reader resolves the names of pictures beside
    // the page against it.
    FormatRead read = codec->read(file.bytes, QFileInfo(path).absolutePath());
    const auto nestsTooDeep = [](const QTextDocument& text) {
        return frameNesting(*text.rootFrame()) > kMostFrameNesting;
    };
    // The null test must stay first: the nesting checks dereference the text. Headers and footers
    // are held to the same limit as the main text.
    const bool unusable = read.text == nullptr || nestsTooDeep(*read.text) ||
                          std::any_of(read.edgeParts.begin(), read.edgeParts.end(),
                                      [&nestsTooDeep](const auto& part) { return nestsTooDeep(*part.second); });
    // A reader's own error is kept; only a read that claims success yet gives no text, or one
    // nested too deep, turns into a damaged file.
    if (read.status.number == 0 && unusable) return {DocumentStatusOf(kDocumentDamagedFile), nullptr, {}};
    if (read.text != nullptr) fitTextBoxes(read);
    return read;
}

DocumentFileStatus WriteFormatFile(const QString& path, int32_t format, const FormatSource& source) {
    const DocumentFormatCodec* codec = FindFormatCodec(format);
    if (codec == nullptr || codec->write == nullptr) return refusedFormat(format);
    QByteArray bytes;
    const DocumentFileStatus written = codec->write(source, bytes);
    // The bytes are complete in memory before the target is touched, so a failed conversion leaves
    // an existing file as it was.
    if (written.number != 0) return written;
    return WriteDocumentFileBytes(path, bytes);
}

} // namespace documents
