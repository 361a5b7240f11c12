// The text control's file formats besides its own (3): a format's reader
// turns a file's bytes into a text, its writer turns a text, or the whole
// document, into bytes. The control loads and saves through this table.
#pragma once

#include "app/documents/text_control/document_parts.h"
#include "app/documents/own_format/own_document.h"

#include <QByteArray>
#include <QString>
// Whole, not declared: wherever a read is dropped, its header and footer texts are.
#include <QTextDocument>
#include <cstdint>
#include <memory>

namespace documents {

class PageSource;

// The font a file gives the text whose runs name none: the control's own
// font stands for it where the two agree. An empty family or 0 points: the
// file names none, and the control's own holds.
struct BodyFont {
    QString family;
    double points = 0;
};

// A file's text as a format reads it. Links are anchors: their target is a
// field's (see FieldOfLink), so that they become marked fields once in
// the control. Pictures are resources of the text itself. The headers and
// footers the file gives its pages are texts of the same kind.
// `leftOut` names what the file holds that the text could not show ("" for nothing).
struct FormatRead {
    DocumentFileStatus status;
    std::unique_ptr<QTextDocument> text;
    BodyFont body;
    EdgePartTexts edgeParts{};
    QString leftOut{};
};

// What a writer is given: the whole document (its parts: the pages of a PDF,
// the page and the headers and footers of other formats) and the text to
// write (the main text, or the selection as a text of its own, written
// without the headers and footers).
struct FormatSource {
    const DocumentParts& parts;
    const QTextDocument& text;
    // The pages a PDF shows when the control paints its own; null for the parts' pages.
    const PageSource* pages = nullptr;
};

struct DocumentFormatCodec {
    int32_t format = 0;
    // The bytes (of the file from the offset on); `folder` is the file's own
    // folder, the one place outside the file that pictures may come from.
    // Null when the format is not read.
    FormatRead (*read)(const QByteArray& bytes, const QString& folder) = nullptr;
    // Null when the format is not written.
    DocumentFileStatus (*write)(const FormatSource& source, QByteArray& bytes) = nullptr;
};

// The codec of a format number; null for one the control neither reads nor writes (its own 3 apart).
const DocumentFormatCodec* FindFormatCodec(int32_t format);

// The most bytes a file of any of these formats may have to be read.
inline constexpr qint64 kMostDocumentFileBytes = 64 * 1024 * 1024;

// Reads the file from the offset on in the format; nothing is changed anywhere.
FormatRead ReadFormatFile(const QString& path, int64_t offset, int32_t format);
// Writes the source in the format through a file that replaces the target whole.
DocumentFileStatus WriteFormatFile(const QString& path, int32_t format, const FormatSource& source);

} // namespace documents
