// Writing the highlighted block of cells and the selected drawing objects
// into a copy-data file, with the helpers that renumber what they refer to.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace editing {

// Results of CopyAreaToFile.
enum CopyResult : int32_t {
    kCopyRefusedPartialSet = -2,
    kCopyFileError = -1,
    kCopiedNothing = 0,
    kCopiedObjects = 1,
    kCopiedCells = 2,
    kCopiedBoth = 3,
};

inline constexpr char kPartialPowerPointSetMessage[] =
    "One or more power point sets are only partially highlighted. All points of a power point set must be in the "
    "selected area before the power point set can be copied.";

// Writes the program's highlighted block and the selected drawing objects
// to the path under the header (kind 5 or 7). The file is replaced whole or
// not at all; nothing is written when there is nothing to copy.
int32_t CopyAreaToFile(const QString& path, const FileKindHeader& header);

// The first entry 1.. of the table (element 0 unused) whose library and
// symbol names, right-trimmed and upper-cased, equal the symbol's; else 0.
int32_t FindCopySymbol(std::span<const LadSymbolShort> symbols, const LadSymbolShort& symbol);

// A cell of the block that belongs to a group.
struct GroupMember {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// Group kinds of the member walks.
enum GroupMode : int32_t {
    kAssignmentGroup = 0,  // the cells' assignment pointer
    kSwitchGroup = 1,      // the cells' switch-group number
};

// The cells of the block, in walk order, whose pointer of the mode equals
// the given one and whose symbol fits: for assignments class 6 wants common
// points and any other class anything but them; for switch groups class
// type 2 wants switches.
int32_t CountGroupMembers(const HighlightArea& area, int32_t pointer, int32_t symbolClass, int32_t mode);
int32_t CollectGroupMembers(const HighlightArea& area, int32_t pointer, int32_t symbolClass, int32_t mode,
                            std::vector<GroupMember>& members);

}  // namespace editing
