// What every step of one paste shares: the checked file, where its block
// lands in the diagram, and the walk over the block's cells there.
#pragma once

#include "app/editing/copy_data_reader.h"
#include "tr10.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace editing::paste {

constexpr int32_t kFullSizePane = 2;
constexpr int32_t kObjectSet = 0;
constexpr int32_t kMultiCellSet = 1;
// Drawing-object status and option bits a pasted object is given or cleared of.
constexpr int32_t kSelected = 1;
constexpr int32_t kInContainer = 2;
constexpr int32_t kAnchoredBit = 1 << 1;  // flag bit 1: the grid reference stands
constexpr int32_t kOwnCellBit = 1 << 2;   // flag bit 2: point 2 has a cell of its own
// A cell's wire styles at its two ends.
constexpr size_t kLeftTopStyle = 4;
constexpr size_t kRightBottomStyle = 5;

// One paste of a checked file.
struct PasteBlock {
    const copy_data::CopyDataContents& contents;
    int16_t kind;
    int32_t pane;
    HighlightArea area{};                           // where the block lands
    int32_t storedRung = 0, storedColumn = 0;       // its first cell as the file keeps it
    int32_t rungShift = 0, columnShift = 0;         // stored less landed
};

// A cell of the block: where it lands and where the file keeps it.
struct Place {
    int32_t rung, side, column;  // in the diagram
    size_t slot;                 // in the file's cell table
};

void forEachPlace(const PasteBlock& block, const std::function<void(const Place&)>& visit);

void notice(const QString& text);
void warning(const QString& text);

DisplayStructure fullSizeDisplay();
int32_t diagramRungs();
int32_t diagramColumns();
std::string trimmedText(const char* text, size_t length);

// The line code with the connecting-line bits of the stored one.
int32_t withStoredLineBits(int32_t code, int32_t storedCode);

} // namespace editing::paste
