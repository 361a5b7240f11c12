// The byte layout of a diagram file, shared by its writer and its reader: the
// fixed head (blocks 1 to 14), the records only the file has, and how the
// older formats the reader accepts differ from the current one.
#pragma once

#include "engine/state/protection.h"
#include "engine/state/vocabulary.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tr10::file {

// Records go to the file as they lie in memory.
static_assert(std::endian::native == std::endian::little, "the diagram file is little-endian");

constexpr int16_t kDiagramHeaderKind = 1;

// Counts and counted-text lengths are I2: nothing larger can be read back.
constexpr int64_t kLargestFileCount = 32767;

constexpr size_t kReservedFieldLength = 50;
constexpr size_t kReservedFields = 3;
constexpr int32_t kStoredDisplayEntries = 3; // entries 0, 1 and 2 of blocks 11 and 12
constexpr int32_t kEmbeddedDocuments = 3;    // main document, workbook, notes

// The blocks in file order. Blocks 1 to 14 form the fixed head; each later
// block follows the one before it directly.
enum class DiagramBlock : int32_t {
    Header = 1,
    Security,
    OwnerText,
    Reserved,
    Counts,
    DescriptionStyle,
    WireIdStyle,
    DiagramSize,
    DescriptionsEnd,  // I4: 1-based position of the first byte after the descriptions
    FontNamesEnd,     // I4: 1-based position of the first byte after the font names
    Displays,
    SymbolSizes,
    ConnectionFlag,
    NoConnectionFlag,
    PowerPoints,
    Transformers,
    UsedCells,     // I2 n, n CellAddress, then the n cells in the same order
    Symbols,       // LadDrawPtrs, SymbolDraw, LadSymbol
    Crossovers,    // one byte per grid point, rung by rung
    Relations,     // LadAssignment, LadAssignmentPtrs, CommonPoint, CommonPointPtrs
    PanelButtons,
    Descriptions,
    DrawingLayer,  // each object followed by its GridReference
    DrawingTextsAndFonts,
    LegendSize,    // four I2
    Legend,        // objects, texts, font names
    LegendPictures,  // present only when some legend picture object shows a slot
    MultiCellSymbols,  // symbols, objects, object placements, texts
    SwitchGroups,  // LadSwitchGroup, LadSwitchGroupPtrs
    SoundChannels,
    LabelSheet,    // LabelDocument, LabelDocumentFontInfo
    LabelCounts,
    Documents,     // each an I8 length and that many bytes
    TerminalIdStyle,
    TerminalIds,
};

// What one I2 of the count block holds. The first 26 are the values of
// format 1.08 in their order; Unused is read and ignored, and the two old
// text counts exist only before 1.08.
enum class CountSlot : uint8_t {
    PowerPoints,
    Transformers,
    DrawPtrs,
    SymbolDraws,
    Symbols,
    Assignments,
    AssignmentPtrs,
    CommonPoints,
    CommonPointPtrs,
    SwitchGroups,
    SwitchGroupPtrs,
    Descriptions,
    LabelCounts,
    DrawingObjects,  // also the grid references
    DrawingTexts,
    FontNames,
    MultiCellSymbols,
    MultiCellObjects,  // also the object placements
    MultiCellTexts,
    LegendObjects,
    LegendTexts,
    LegendFontNames,
    LegendPictureObjects,  // legend picture objects that show a slot 1..9
    TextLayoutType,
    TerminalIds,
    TerminalIdStyleFont,  // 0: the reader builds a default style and skips the last two blocks
    Unused,
    OldWireIdTexts,
    OldTerminalIdTexts,
};

#pragma pack(push, 1)

// The count block of format 1.08. Each table count is the table's upper
// bound, which equals its number of records.
struct DiagramFileCounts {
    int16_t values[30];

    // By value: the block lies unaligned inside the head.
    int16_t operator[](CountSlot slot) const { return values[static_cast<size_t>(slot)]; }
    void set(CountSlot slot, int16_t value) { values[static_cast<size_t>(slot)] = value; }
};
static_assert(sizeof(DiagramFileCounts) == 60, "DiagramFileCounts is 60 bytes");

// Blocks 1 to 14 of format 1.08, 947 bytes at the start of the file.
struct DiagramFileHead {
    FileKindHeader header;
    state::DiagramSecurityBlock security;
    char ownerText[state::kOwnerTextLength];
    char reserved[kReservedFields][kReservedFieldLength];
    DiagramFileCounts counts;
    FontOptionsShort descriptionStyle;  // the 100 % styles
    FontOptionsShort wireIdStyle;
    DiagramSize diagramSize;
    int32_t descriptionsEnd;  // written, never used when reading
    int32_t fontNamesEnd;     // written, never used when reading
    DisplayStructureShort displays[kStoredDisplayEntries];
    SymbolSizeStructureShort symbolSizes[kStoredDisplayEntries];
    uint8_t connectionFlag;
    uint8_t noConnectionFlag;
};
static_assert(sizeof(DiagramFileHead) == 947, "the fixed head is 947 bytes");
static_assert(offsetof(DiagramFileHead, security) == 133);
static_assert(offsetof(DiagramFileHead, ownerText) == 229);
static_assert(offsetof(DiagramFileHead, reserved) == 549);
static_assert(offsetof(DiagramFileHead, counts) == 699);
static_assert(offsetof(DiagramFileHead, descriptionStyle) == 759);
static_assert(offsetof(DiagramFileHead, wireIdStyle) == 807);
static_assert(offsetof(DiagramFileHead, diagramSize) == 855);
static_assert(offsetof(DiagramFileHead, descriptionsEnd) == 859);
static_assert(offsetof(DiagramFileHead, fontNamesEnd) == 863);
static_assert(offsetof(DiagramFileHead, displays) == 867);
static_assert(offsetof(DiagramFileHead, symbolSizes) == 921);
static_assert(offsetof(DiagramFileHead, connectionFlag) == 945);
static_assert(offsetof(DiagramFileHead, noConnectionFlag) == 946);

// Where the legend pictures lie: for slots 1 to 9 the 1-based position of the
// picture's bytes (0: the slot has no picture) and their length. The pictures
// follow the table back to back in slot order.
struct LegendBitmapTable {
    struct Slot {
        int32_t position;
        int32_t length;
    };
    Slot slots[9];
};
static_assert(sizeof(LegendBitmapTable) == 72, "LegendBitmapTable is 72 bytes");

// The cell of formats 1.03 and 1.04. Its six text and assignment indexes are
// the six I2 of the current cell that start at the same field.
struct LegacyLadIndexCell {
    int16_t symbolPointer;
    uint8_t leftTopLine;
    uint8_t rightBottomLine;
    uint8_t lineCode;
    uint8_t lineShortBits;
    uint8_t testPointPointers[6];
    int16_t textAndAssignmentIndexes[6];
    uint8_t enabled;
    uint8_t rotation;
    int16_t runTimeStatus;  // sign-extended into the current I4
    uint8_t faultCode;
    uint8_t frame;
    uint8_t highlight;
    int16_t groupNumber;
    uint8_t mapValue;
    float property1;
    float property2;
};
static_assert(sizeof(LegacyLadIndexCell) == 42, "LegacyLadIndexCell is 42 bytes");

#pragma pack(pop)

// How one format lays out its blocks, where it differs from 1.08.
struct DiagramFormatLayout {
    float oldestVersion;          // the first version with this layout
    bool securityAndOwnerText;    // blocks 2 and 3
    int32_t headTextStyles;       // styles in blocks 6 and 7: 2, or 3 with a third style
    size_t cellSize;              // 57, or 42 for a LegacyLadIndexCell
    bool keepsReferenceGeometry;  // false: entry 2 of blocks 11 and 12 is replaced by entry 0
    bool gridReferences;          // each drawing-layer object followed by its GridReference
    bool multiCellSymbols;        // block 28
    bool switchGroups;            // block 29
    bool soundChannels;           // block 30
    bool labelsDocumentsAndTerminalIds;  // blocks 31 to 35
    std::span<const CountSlot> countOrder;  // the count block, value by value
};

// The layout of a file of that version: the newest layout whose oldest
// version is not above it, and the layout of 1.03 for anything older.
const DiagramFormatLayout& diagramFormatLayout(float version);

// The 1-based file position that names a 0-based offset.
constexpr int64_t oneBasedPosition(int64_t offset) { return offset + 1; }

} // namespace tr10::file
