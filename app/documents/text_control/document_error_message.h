// What a document text control's error event does: the number is kept as
// the last document error and the user is told, naming the document.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

// Keeps the number in the program's LastDocumentError and shows "The
// following error has occurred with the " + the document's name + ":", two
// line breaks and the description, titled "Document Error", with the
// warning icon and the default mouse cursor.
void ShowDocumentError(int32_t documentKind, int32_t number, const QString& description);

} // namespace documents
