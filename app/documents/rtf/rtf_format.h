// Rich Text Format (format 5): our own reader and writer of paragraphs,
// character marks, alignment, hyperlinks as fields, pictures, tables with
// their column widths, headers and footers.
#pragma once

#include "app/documents/formats/document_formats.h"

#include <QByteArray>
#include <QString>

namespace documents {

// Groups nested deeper than this make a file damaged: no word processor
// writes them, and a reader that followed them would only be attacked.
inline constexpr int kMostRtfGroupDepth = 200;

// The text of an RTF file. Fields with a HYPERLINK instruction become links
// to their target; other fields keep their shown text. A table's columns
// lie between the cell edges of all its rows, and each cell spans those
// between its own edges (or is merged into the cell before it). The headers
// and footers of every page and of the first page (\titlepg) become the
// header and footer parts. Destinations this reader does not know (headers of
// left and right pages, style sheets, ...) are skipped. A file that does not
// start as RTF, ends inside a group or nests too deep is damaged.
FormatRead ReadRtf(const QByteArray& bytes, const QString& folder);
// The text as RTF in code page 1252, other characters as \u with a "?" for
// readers without Unicode; links that other programs follow as HYPERLINK
// fields, the imported footnotes and endnotes as note groups (text_notes.h),
// the first section's page, and of the whole document its headers and
// footers as the pages show them.
DocumentFileStatus WriteRtf(const FormatSource& source, QByteArray& bytes);

} // namespace documents
