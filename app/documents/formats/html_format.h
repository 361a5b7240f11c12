// Format 4: a document's text as a page of HTML, and an HTML page as a text.
#pragma once

#include "app/documents/formats/document_formats.h"

namespace documents {

// The page is Qt's HTML of the text in UTF-8: links go to what a browser
// follows (an action link is its text alone), pictures go into it as data
// URLs, and the default font is written at 100 %.
DocumentFileStatus WriteHtmlPage(const FormatSource& source, QByteArray& bytes);

// The page's encoding is a text file's (a byte-order mark, else UTF-8 when
// valid, else code page 1252). Its links come in as fields; the body's font
// is left out, so that the text takes the document's. Nothing outside the
// page is fetched: pictures come from data URLs or from files in the page's
// own folder (or below it), others are left empty; style sheets and
// backgrounds named by the page are not read.
FormatRead ReadHtmlPage(const QByteArray& bytes, const QString& folder);

} // namespace documents
