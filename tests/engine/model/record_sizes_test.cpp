// Byte sizes and key field offsets of every record form: the stored forms are
// file layouts, the long forms are what the program exchanges.

#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// One row of a check: the macros below fill in the name and the compiler's figure, and the row
// supplies the number it must equal.
struct Layout {
    const char* name;
    size_t actual;
    // Written as a plain number rather than derived from the fields, so a changed field type or
    // packing setting shows up as a difference.
    size_t expected;
};

// The # operator turns the type's name into text, so a failure message names the record without
// its being typed twice.
#define SIZE_OF(Record, bytes) Layout{#Record, sizeof(Record), bytes}
// Adjacent literals join into one name, such as "LadSymbol::costLow". The offset comes from
// offsetof, which needs no object.
#define OFFSET_OF(Record, member, offset) Layout{#Record "::" #member, offsetof(Record, member), offset}

TEST(RecordLayout, EveryRecordHasItsSize) {
    // Many short sizes are odd, such as 57 for LadIndexCellShort, although that record holds
    // 32-bit fields. With normal alignment it would be rounded up to 60, so these sizes hold only
    // while the short records are packed. A new record needs a row here to be covered.
    const Layout sizes[] = {
        SIZE_OF(LadIndexCellShort, 57),       SIZE_OF(LadIndexCell, 128),
        SIZE_OF(LadSymbolShort, 186),         SIZE_OF(LadSymbol, 220),
        SIZE_OF(SymbolDrawShort, 26),         SIZE_OF(SymbolDraw, 48),
        SIZE_OF(DrawingObjectShort, 36),      SIZE_OF(DrawingObject, 68),
        SIZE_OF(LadAssignmentShort, 20),      SIZE_OF(LadAssignment, 48),
        SIZE_OF(CommonPointShort, 5),         SIZE_OF(CommonPoint, 12),
        SIZE_OF(PowerPointShort, 19),         SIZE_OF(PowerPoint, 56),
        SIZE_OF(XfmrShort, 24),               SIZE_OF(Xfmr, 60),
        SIZE_OF(FontOptionsShort, 48),        SIZE_OF(FontOptions, 92),
        SIZE_OF(DisplayStructureShort, 18),   SIZE_OF(DisplayStructure, 36),
        SIZE_OF(SymbolSizeStructureShort, 8), SIZE_OF(SymbolSizeStructure, 16),
        SIZE_OF(XoverStructureShort, 8),      SIZE_OF(XoverStructure, 32),
        SIZE_OF(PanelButtonStructureShort, 153), SIZE_OF(PanelButtonStructure, 320),
        SIZE_OF(ClassStructure, 64),
        SIZE_OF(PictureBoxInfo, 16),
        SIZE_OF(BitmapObject, 12),
        SIZE_OF(SchemeInfo, 256),
        SIZE_OF(DiagramSize, 4),
        SIZE_OF(DisplayStartStop, 12),
        SIZE_OF(HighlightGroup, 3),
        SIZE_OF(FileKindHeader, 133),
        SIZE_OF(CellAddress, 5),
        SIZE_OF(LadDrawPtrs, 4),
        SIZE_OF(LadAssignmentPtrs, 4),
        SIZE_OF(CommonPointPtrs, 4),
        SIZE_OF(LadSwitchGroupPtrs, 4),
        SIZE_OF(DiagramWireStyle, 84),
        SIZE_OF(WireNumberLabelCount, 48),
        SIZE_OF(MultiCellSymbol, 376),
        SIZE_OF(MultiCellSymbolObjectInfo, 52),
        SIZE_OF(ActiveHelpIndexEntry, 64),
        SIZE_OF(GridReference, 80),
        SIZE_OF(ContactLocationRect, 16),
        SIZE_OF(LadSwitchGroup, 16),
        SIZE_OF(LabelDocument, 112),
        SIZE_OF(LabelDocumentFontInfo, 216),
        SIZE_OF(HighlightArea, 152),
    };
    // EXPECT carries on after a mismatch, so one run reports each wrong record by name.
    for (const Layout& size : sizes) EXPECT_EQ(size.actual, size.expected) << size.name;
}

// A field in the wrong place keeps the size right but breaks every file.
TEST(RecordLayout, KeyFieldsSitAtTheirOffsets) {
    // The gaps between offsets fix field widths as well as places. In LadSymbolShort, name at 50
    // and classType at 75 leave the 25 characters that the text conversion keeps, and costLow at
    // 159 with propertyWords at 167 leaves 8 bytes for the two halves of the cost. In
    // PanelButtonStructureShort, 77 to 137 leaves 60 for the label. In LadIndexCell, wireStyles
    // takes the last 6 bytes in both forms: 57 - 51 and 128 - 122. Offsets such as 29 for the
    // 32-bit runTimeStatus again require packing.
    const Layout offsets[] = {
        OFFSET_OF(LadIndexCellShort, testPointPointers, 7),
        OFFSET_OF(LadIndexCellShort, descriptionText, 21),
        OFFSET_OF(LadIndexCellShort, secondAssignmentPointer, 25),
        OFFSET_OF(LadIndexCellShort, runTimeStatus, 29),
        OFFSET_OF(LadIndexCellShort, groupNumber, 36),
        OFFSET_OF(LadIndexCellShort, optionBits, 39),
        OFFSET_OF(LadIndexCellShort, property1, 41),
        OFFSET_OF(LadIndexCellShort, wireStyles, 51),
        OFFSET_OF(LadIndexCell, runTimeStatus, 84),
        OFFSET_OF(LadIndexCell, property1, 112),
        OFFSET_OF(LadIndexCell, soundChannel, 120),
        OFFSET_OF(LadIndexCell, wireStyles, 122),
        OFFSET_OF(LadSymbolShort, name, 50),
        OFFSET_OF(LadSymbolShort, classType, 75),
        OFFSET_OF(LadSymbolShort, drawPointer, 77),
        OFFSET_OF(LadSymbolShort, propertyText1, 79),
        OFFSET_OF(LadSymbolShort, costLow, 159),
        OFFSET_OF(LadSymbolShort, propertyWords, 167),
        OFFSET_OF(LadSymbolShort, propertyValues, 177),
        OFFSET_OF(LadSymbolShort, mapValue, 185),
        OFFSET_OF(LadSymbol, classType, 88),
        OFFSET_OF(LadSymbol, costLow, 180),
        OFFSET_OF(LadSymbol, mapValue, 216),
        OFFSET_OF(SymbolDrawShort, penColor, 18),
        OFFSET_OF(DrawingObjectShort, kind, 6),
        OFFSET_OF(DrawingObjectShort, values, 8),
        OFFSET_OF(DrawingObjectShort, color1, 28),
        OFFSET_OF(LadAssignmentShort, symbolClass, 5),
        OFFSET_OF(LadAssignmentShort, positionBits, 7),
        OFFSET_OF(LadAssignmentShort, lastShownDelay, 12),
        OFFSET_OF(PowerPointShort, setNumber, 1),
        OFFSET_OF(PowerPointShort, colorIndex, 9),
        OFFSET_OF(PowerPointShort, column, 13),
        OFFSET_OF(PowerPointShort, mapRow, 17),
        OFFSET_OF(XfmrShort, type, 5),
        OFFSET_OF(XfmrShort, terminalLabels, 10),
        OFFSET_OF(Xfmr, terminalLabels, 32),
        OFFSET_OF(FontOptionsShort, size, 2),
        OFFSET_OF(FontOptionsShort, xOffsets, 10),
        OFFSET_OF(FontOptionsShort, heights, 34),
        OFFSET_OF(FontOptionsShort, lineHeight, 46),
        OFFSET_OF(PanelButtonStructureShort, columns, 33),
        OFFSET_OF(PanelButtonStructureShort, label, 77),
        OFFSET_OF(PanelButtonStructureShort, values, 137),
        OFFSET_OF(PanelButtonStructureShort, actionCount, 152),
        OFFSET_OF(PanelButtonStructure, label, 220),
        OFFSET_OF(PanelButtonStructure, actionCount, 316),
        OFFSET_OF(FileKindHeader, kind, 73),
        OFFSET_OF(FileKindHeader, version, 75),
        OFFSET_OF(FileKindHeader, padding, 87),
        OFFSET_OF(FileKindHeader, checkValue, 129),
        OFFSET_OF(DisplayStartStop, firstColumn, 6),
        OFFSET_OF(DiagramWireStyle, color, 76),
        OFFSET_OF(MultiCellSymbol, objectRanges, 64),
        OFFSET_OF(MultiCellSymbol, outline, 276),
        OFFSET_OF(MultiCellSymbol, dataFileValue, 324),
        OFFSET_OF(MultiCellSymbol, kind, 328),
        OFFSET_OF(LabelDocument, viewMode, 108),
        OFFSET_OF(LabelDocumentFontInfo, lineSpacing, 104),
        OFFSET_OF(LabelDocumentFontInfo, reserved, 116),
        OFFSET_OF(HighlightArea, rows, 36),
        OFFSET_OF(HighlightArea, areaRects, 48),
        OFFSET_OF(HighlightArea, rungMoveOffset, 144),
    };
    // Only listed fields are checked. Two unlisted neighbours of equal size could change places
    // without a failure here, so a field whose place matters to the stored form needs its own row.
    for (const Layout& offset : offsets) EXPECT_EQ(offset.actual, offset.expected) << offset.name;
}

} // namespace
