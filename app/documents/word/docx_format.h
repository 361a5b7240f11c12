// Word documents (.docx, format 13): a zip package of WordprocessingML read
// into a text and written from one, on our own reader and writer.
#pragma once

#include "app/documents/formats/document_formats.h"

namespace documents {

// Paragraphs and runs take the marks and alignment of their styles under
// their own; the headers and footers of the body's section (of every page
// and the first page's own) become its header and footer parts. Outside
// packages are read under caps (zip entries, their inflated sizes, the XML's
// nesting, the cells of its tables, the pixels of its pictures); an XML part
// with a document type is refused. Nothing outside the package is ever
// fetched; a picture that cannot be shown is left out.
FormatRead ReadDocxFormat(const QByteArray& bytes, const QString& folder);
// Paragraphs, runs with their marks, hyperlinks (the links other programs
// follow), pictures inline, tables with their column widths and the
// imported footnotes and endnotes as notes (text_notes.h); the default
// font at 100 % in the package's styles; of the whole document also its
// headers and footers, as the pages show them.
DocumentFileStatus WriteDocxFormat(const FormatSource& source, QByteArray& bytes);

} // namespace documents
