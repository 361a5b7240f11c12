// Build tool support: library symbols placed in the cells of a diagram as the
// program places them, and a block of those cells highlighted for copying.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>
#include <map>

namespace tool_diagrams {

// The library's symbols by their number there (1-based), each read into the
// diagram's symbol table on first use; throws std::runtime_error when one
// cannot be read.
class LibrarySymbols {
public:
    explicit LibrarySymbols(QString library) : m_library(std::move(library)) {}
    int32_t symbol(int32_t number);

private:
    QString m_library;
    std::map<int32_t, int32_t> m_read;
};

// The symbol in the side-1 cell, enabled, with both connecting lines.
void PlaceSymbol(int32_t rung, int32_t column, int32_t symbol);

// Rungs 1..rungs and columns 1..columns of side 1 highlighted, and the area
// that describes them.
HighlightArea HighlightBlock(int32_t rungs, int32_t columns);

} // namespace tool_diagrams
