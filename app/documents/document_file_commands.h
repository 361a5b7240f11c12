// Bringing a text file into a document at the caret and saving a copy of a
// document in another format, each through the program's file browser.
#pragma once

#include <cstdint>

namespace documents {

// Asks for a file and loads it at the caret of the document's text control
// in the format of the chosen file type; the folder and type are remembered
// ("Paths": "Insert Text Path", "Insert Text Type") only after a load.
void InsertFileIntoDocument(int32_t documentKind);
// Asks for a target and saves the whole document there in the format its
// name's extension names, else in the chosen file type's under a name given
// that type's extension; the folder ("Paths": "Export Microsoft Word Path") is
// remembered as soon as one was chosen, even when the save then fails.
void ExportDocument(int32_t documentKind);

} // namespace documents
