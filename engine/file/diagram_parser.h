// Reading the blocks of a diagram file into an image. Every count and length
// is checked against what the file still holds before anything is made of
// it, so a damaged file fails cleanly instead of reading zeros or memory.
#pragma once

#include "engine/file/diagram_image.h"
#include "platform/kernel/files.h"

#include <cstdint>
#include <optional>

namespace tr10::file {

// Reads blocks 2 to 35 of a file of that version (1.03 to 1.08), whose
// header has passed its checks, into the image: the tables in their engine
// forms, the geometry entries of formats before 1.05 with entry 0 over
// entry 2, the legend picture slots with their gaps closed, and item ranges
// of multi-cell symbols that reach beyond the objects cleared. Documents and
// pictures are not read, only located. A failure gives status 3 for a
// diagram size below one rung or column, else status 1 with error 62 when
// the file ends too soon, 9 for a negative count or length or a cell
// outside the diagram, 7 for a diagram too large to hold.
std::optional<LoadFailure> readDiagramBlocks(platform::kernel::FileHandle file, int64_t fileLength, float version,
                                             DiagramImage& image);

} // namespace tr10::file
