// Saving: the whole diagram of the engine's tables written as one diagram
// file of the current format, with the documents and legend pictures that
// the program left in temporary files.
#pragma once

#include <cstdint>
#include <string>

namespace tr10::file {

// Paths of the program's temporary document files; a blank path means the
// document is absent. The wire-label document is never embedded: its file is
// only required to exist and is deleted with the others after a save.
struct TemporaryDocuments {
    std::string mainDocument;
    std::string labels;
    std::string workbook;
    std::string notes;
};

struct SaveOutcome {
    // 0 saved; -1 to -4 a temporary document file (main, labels, workbook,
    // notes) is missing; above 0 the run-time error number that stopped it.
    int32_t status = 0;
    std::string errorText;
};

// Checks the temporary documents, tidies the drawing layer and the font
// table, and writes the file: into a temporary file beside the target that
// replaces the target only when complete, so a failed save leaves any
// earlier file as it was. A table count, used-cell count or text length
// beyond what the file's 16-bit fields hold refuses the save with status 6
// (overflow) before anything is written. Only a successful save deletes the
// temporary document files.
SaveOutcome saveDiagram(const std::string& path, const TemporaryDocuments& documents);

} // namespace tr10::file
