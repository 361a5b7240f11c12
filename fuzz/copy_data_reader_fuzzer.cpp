// libFuzzer target: every input is parsed as a diagram copy-data file and as
// a template. Whatever the bytes, the reader must answer without crashing or
// reading outside them (the sanitizers built into the fuzzer catch that),
// and what it accepts must keep every reference inside its table. Seed it
// with files written by Copy and Save As Template.

#include "app/editing/copy_data_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace editing::copy_data;

void requireInside(bool holds) {
    if (!holds) std::abort();
}

void checkAccepted(const CopyDataContents& c) {
    if (!c.hasCells) return;
    const CellBlock& b = c.cells;
    requireInside(b.cells.size() + b.cells13.size() + b.cells10.size() == b.cellCount());
    ForEachBlockCell(b.shape, [&](int32_t rung, int32_t side, int32_t column) {
        requireInside(b.slot(column, side, rung) < b.cellCount());
    });
    for (const LadIndexCellShort& cell : b.cells) requireInside(cell.symbolPointer < static_cast<int32_t>(b.symbols.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const int16_t kind : {5, 7}) {
        const CopyDataRead read = ReadCopyData(bytes, kind);
        if (read.fault == ReadFault::None) checkAccepted(read.contents);
    }
    return 0;
}
