// The multi-cell symbol data file (".PIO", ".TIO", ".VIO", ".SIO"): its
// reader, which adds the symbol it describes to the diagram, and its writer,
// used by the build's generator and by tests. The layout is written down once,
// in multi_cell_symbol_file.cpp.
#pragma once

#include "engine/model/multi_cell_symbol_definition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tr10::file {

constexpr int16_t kMultiCellSymbolFileKind = 11;
constexpr float kMultiCellSymbolFileVersion = 1.0f;

enum MultiCellSymbolFileResult : int32_t {
    kSymbolAdded = 0,
    kNoSymbolFile = -1,        // no such file, or an empty one
    kNotASymbolFile = -2,      // header, or a kind other than the one asked for
    kNewerSymbolFile = -3,     // a version above 1.0
    kMisplacedTag = -4,        // a tag of the fixed part, or tag 24, not where it must be
    kDamagedSymbolFile = -5,   // a run-time error, or damage (see the layout)
    kNoRoomForSymbol = -6,     // no free block of the size near the start cell
};

// The file read, without touching the diagram: the result the file alone
// gives and what it describes. A result of 0 means the stream was whole up
// to its end; the room for the block is not yet looked at.
struct SymbolFileContents {
    int32_t result = kSymbolAdded;
    // The result is one of the fixed part's (-2, -3, -4), which comes before
    // the room for the block is looked at; the others come after it.
    bool fromFixedPart = false;
    model::MultiCellSymbolDefinition definition;
};

// Reads the bytes of a data file as a file of the kind asked for.
SymbolFileContents parseMultiCellSymbolFile(std::string_view bytes, int32_t kind);

struct AddedSymbol {
    int32_t symbol = 0;
    int32_t rung = 0;
    int32_t column = 0;
};

// LOADMULTICELLSYMBOLDATAFILE: reads the file, finds room for its block from
// the start cell and adds the symbol. On 0 added holds the new symbol and its
// first rung and column; on any other result the diagram and added are as
// they were.
int32_t loadMultiCellSymbolDataFile(const std::string& path, int32_t kind, int32_t startRung, int32_t startColumn,
                                    AddedSymbol& added);

// The file's bytes for the definition, with the offset where each tagged
// record starts (the fixed part's tags, tag 24 and each run record) when
// asked for. Anything is encoded; writeMultiCellSymbolFile refuses what
// could not be loaded.
std::string encodeMultiCellSymbolFile(const model::MultiCellSymbolDefinition& definition,
                                      std::vector<size_t>* recordStarts = nullptr);

// Writes the file, never leaving a half-written one: 0, 5 for a definition
// that could not be loaded (definitionProblem), or the file error.
int32_t writeMultiCellSymbolFile(const std::string& path, const model::MultiCellSymbolDefinition& definition);

} // namespace tr10::file
