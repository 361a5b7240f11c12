// The header that starts every file the program writes in its own format:
// one ready header per file kind, built once at start-up.
#pragma once

#include "tr10.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace shell {

enum FileKind : int16_t {
    kDiagramFile = 1,
    kDiagramFormatFile = 2,
    kSymbolLibraryFile = 3,
    kSymbolCopyDataFile = 4,
    kDiagramCopyDataFile = 5,
    kLegendFile = 6,
    kTemplateFile = 7,
};

// 12345.543 as single precision: the bytes 2C E6 40 46 that end every header.
inline constexpr float kFileCheckValue = 12345.543f;

// Entries 1 to 7 by file kind; entry 0 stays blank.
using FileKindHeaderTable = std::array<FileKindHeader, 8>;

// A header of the kind: the title blank-padded to 70 characters, carriage
// return, line feed and the end-of-file mark, the kind, the version, two
// reserved zeros, 42 blanks and the check value.
FileKindHeader MakeFileKindHeader(int16_t kind, std::string_view title, float version);

// The ready header of a kind 1 to 7 with its title and version; a blank
// header for any other kind.
FileKindHeader FileKindHeaderOf(int16_t kind);

// Fills the table with the headers of the seven kinds.
void FillFileKindHeaders(FileKindHeaderTable& headers);

} // namespace shell
