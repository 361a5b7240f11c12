// Plain text files: format 1 (code page 1252 written; UTF-8 or a byte-order
// mark's encoding read as well) and format 6 (UTF-16LE with a byte-order mark).
#pragma once

#include "app/documents/formats/document_formats.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace documents {

// The text of bytes that name no encoding of their own: a byte-order mark's
// encoding (UTF-8, UTF-16LE or UTF-16BE), else UTF-8 when they are valid
// UTF-8, else code page 1252. None when a byte-order mark's encoding does not
// decode them.
std::optional<QString> TextOfUnmarkedBytes(const QByteArray& bytes);

// The codecs of formats 1 and 6. Paragraphs and line breaks are written as
// CR LF, a table row's cells are separated by tabs and pictures are left
// out. A text holding a NUL character is no text file: it is refused as
// damaged, as is UTF-16 that does not decode.
FormatRead ReadAnsiText(const QByteArray& bytes, const QString& folder);
DocumentFileStatus WriteAnsiText(const FormatSource& source, QByteArray& bytes);
FormatRead ReadUnicodeText(const QByteArray& bytes, const QString& folder);
DocumentFileStatus WriteUnicodeText(const FormatSource& source, QByteArray& bytes);

} // namespace documents
