// Pictures brought into a document through the file browser, and the image
// settings of a document: its saving and size modes kept in the main INI file.
#pragma once

#include <cstdint>

namespace documents {

// Inserts a chosen picture file at the caret of the document of the kind,
// floating left at its own size; the folder and file type chosen are kept.
void InsertImageIntoDocument(int32_t documentKind);
// The image dialog of the document's selected picture, with the document's
// saving and size modes read from the INI file before and written after.
void DocumentImageProperties(int32_t documentKind);

} // namespace documents
