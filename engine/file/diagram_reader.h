// Loading: a diagram file of format 1.03 to 1.08 is read, checked and
// upgraded apart from the engine, and only then put in place of the
// engine's diagram, with its documents and legend pictures written out to
// the temporary folder.
#pragma once

#include "engine/file/diagram_file_layout.h"

#include <array>
#include <cstdint>
#include <string>

namespace tr10::file {

struct LoadOutcome {
    // 0 loaded, or a file of format 1.01, which is not read; 1 a run-time
    // error, described by errorText (also an empty file and one that ends
    // inside its header); 2 not a diagram file; 3 a diagram of no rung or no
    // column; 4 no such file; 5 a format newer than 1.08; 6 format 1.02; 7 a
    // file of the DOS version.
    int32_t status = 0;
    // The file's format when it was read, 1.01 for that format, else 0.
    float version = 0.0f;
    // The header's file kind once the header has passed its checks, else 0.
    int32_t fileKind = 0;
    std::string errorText;
    // New files in the temporary folder holding the main document, the
    // workbook and the notes; empty for a document the file does not hold.
    std::array<std::string, kEmbeddedDocuments> documents;
};

// Reads the file, opened for reading only. Whatever fails leaves the engine's
// diagram and every file it uses as they were. On success the engine holds
// the file's diagram in the current form, the legend pictures are in their
// slots' temporary files (bitmapObjectFileName), and the documents are in new
// files that nothing else uses; the program deletes them once it has them.
LoadOutcome loadDiagram(const std::string& path);

} // namespace tr10::file
