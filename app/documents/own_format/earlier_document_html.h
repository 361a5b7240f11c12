// Format 3 as the program wrote it before it stored texts whole: the main
// text's HTML page with one element after its body tag that holds the check
// value, the view, the sections and the header and footer parts' pages.
#pragma once

#include "app/documents/own_format/own_document.h"

#include <QByteArray>
#include <optional>

namespace documents {

// The content of such a file's bytes, its texts as pages; a page without the
// element is the main text. None for bytes that are no UTF-8, an element that
// is damaged or whose check value does not match, or tables nested deeper
// than kMostFrameNesting.
std::optional<DocumentFileContent> EarlierDocumentContent(const QByteArray& bytes);

} // namespace documents
