// Format 12, written only: the whole document's pages as a PDF file.
#pragma once

#include "app/documents/formats/document_formats.h"

namespace documents {

// Every page of the document (its sections' pages with their headers and
// footers, as printed) at its true size: a Letter page is 612 x 792 points.
// The pages are the whole document's even when only a selection is saved.
DocumentFileStatus WritePdfPages(const FormatSource& source, QByteArray& bytes);

} // namespace documents
