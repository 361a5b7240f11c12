/* The short, stored forms of the two-form records: fields of 8, 16 and 32
   bits end to end without padding, little-endian, texts blank-padded without
   a NUL. Member names match the long forms in records.h. */
#pragma once

#include <stdint.h>

#include "tr10/records.h"

#pragma pack(push, 1)

/* Fields sit at fixed byte offsets, so inserting, widening or reordering one shifts what follows
   and makes records already stored in this form unreadable. */
typedef struct LadIndexCellShort {
    /* Signed 16 bits match the table limit of 32767 records. Deleting a symbol lowers higher
       pointers: after symbol 5 goes, a 9 here becomes 8. */
    int16_t symbolPointer;
    uint8_t leftTopLine;
    uint8_t rightBottomLine;
    uint8_t lineCode;
    uint8_t lineStyleBits;
    uint8_t lineShortBits;
    uint8_t testPointPointers[6];
    int16_t leftTopWireIdText;
    int16_t rightBottomWireIdText;
    int16_t leftTopTerminalIdText;
    int16_t rightBottomTerminalIdText;
    int16_t descriptionText;
    int16_t assignmentPointer;
    int16_t secondAssignmentPointer;
    uint8_t enabled;
    uint8_t rotation;
    /* Starts at byte 29, off a 4-byte boundary. Read it through the structure or copy its bytes,
       because a plain int32_t pointer to it would be misaligned. */
    int32_t runTimeStatus;
    uint8_t faultCode;
    uint8_t frame;
    uint8_t highlight;
    int16_t groupNumber;
    uint8_t mapValue;
    int16_t optionBits;
    float property1;
    float property2;
    /* One byte is ample for channels 1..20, with 0 meaning no sound. */
    uint8_t soundChannel;
    uint8_t flags;
    uint8_t wireStyles[6];
} LadIndexCellShort;
/* Catches lost packing or a changed field width, but not two fields of equal width swapped. */
TR10_STATIC_ASSERT(sizeof(LadIndexCellShort) == 57, "LadIndexCellShort is 57 bytes");

typedef struct LadSymbolShort {
    /* A name that fills all 50 bytes has no terminator, so string functions need an explicit
       length. "ABC" is stored as 3 letters and 47 blanks. */
    char libraryName[50];
    char name[25];
    uint8_t classType;
    uint8_t symbolClass;
    int16_t drawPointer;
    /* The 106-byte property block runs from propertyText1 to propertyValues. */
    char propertyText1[40];
    char propertyText2[40];
    int32_t costLow;
    int32_t costHigh;
    int16_t propertyWords[5];
    int32_t propertyValues[2];
    uint8_t mapValue;
} LadSymbolShort;
/* Adds up as 75 bytes of names, 2 of classes, 2 of draw pointer, the 106-byte block and 1 of map
   value. */
TR10_STATIC_ASSERT(sizeof(LadSymbolShort) == 186, "LadSymbolShort is 186 bytes");

typedef struct SymbolDrawShort {
    uint8_t command;
    uint8_t flags;
    int16_t coordinates[8];
    int32_t penColor;
    int32_t fillColor;
} SymbolDrawShort;
TR10_STATIC_ASSERT(sizeof(SymbolDrawShort) == 26, "SymbolDrawShort is 26 bytes");

typedef struct DrawingObjectShort {
    /* Bits are tested by mask: bit 0 is 1, bit 1 is 2 and bit 2 is 4, so 5 means locked with auto
       size but not locked to grid. */
    int16_t optionBits;
    int16_t group;
    int16_t status;
    uint8_t kind;
    uint8_t lookFlags;
    int16_t values[10];
    int32_t color1;
    int32_t color2;
} DrawingObjectShort;
TR10_STATIC_ASSERT(sizeof(DrawingObjectShort) == 36, "DrawingObjectShort is 36 bytes");

typedef struct LadAssignmentShort {
    int16_t rung;
    uint8_t side;
    int16_t column;
    uint8_t symbolClass;
    uint8_t key;
    /* Five bytes give 40 bits; as a byte array they need no alignment and have no byte order of
       their own. */
    uint8_t positionBits[5];
    float lastShownDelay;
    int32_t value2;
} LadAssignmentShort;
TR10_STATIC_ASSERT(sizeof(LadAssignmentShort) == 20, "LadAssignmentShort is 20 bytes");

/* Default alignment would put a padding byte after side and make 6 bytes, so an array of these
   steps by 5 only under the packing. */
typedef struct CommonPointShort {
    int16_t rung;
    uint8_t side;
    int16_t column;
} CommonPointShort;
TR10_STATIC_ASSERT(sizeof(CommonPointShort) == 5, "CommonPointShort is 5 bytes");

typedef struct PowerPointShort {
    uint8_t kind;
    int16_t setNumber;
    uint8_t position;
    uint8_t pointsInSet;
    uint8_t entryNumber;
    uint8_t displayId;
    uint8_t transformerIndex;
    uint8_t placed;
    uint8_t colorIndex;
    int16_t rung;
    uint8_t side;
    int16_t column;
    int16_t mapColumn;
    int16_t mapRow;
} PowerPointShort;
TR10_STATIC_ASSERT(sizeof(PowerPointShort) == 19, "PowerPointShort is 19 bytes");

typedef struct XfmrShort {
    int16_t rung;
    uint8_t side;
    int16_t column;
    uint8_t type;
    uint8_t labelled;
    uint8_t rotated;
    uint8_t enabled;
    uint8_t firstSecondary;
    /* Each label is exactly two characters with no room for a NUL, so copy 2 bytes and terminate
       the copy separately. */
    char terminalLabels[7][2];
} XfmrShort;
TR10_STATIC_ASSERT(sizeof(XfmrShort) == 24, "XfmrShort is 24 bytes");

typedef struct FontOptionsShort {
    int16_t font;
    /* Packing puts this float at byte 2; default alignment would move it to byte 4 and grow the
       record from 48 to 52 bytes. */
    float size;
    int16_t color;
    int16_t style;
    int16_t xOffsets[4];
    int16_t yOffsets[4];
    int16_t widths[4];
    int16_t heights[4];
    int16_t value1;
    int16_t value2;
    int16_t lineHeight;
} FontOptionsShort;
TR10_STATIC_ASSERT(sizeof(FontOptionsShort) == 48, "FontOptionsShort is 48 bytes");

typedef struct DisplayStructureShort {
    int16_t cellWidth;
    int16_t cellHeight;
    /* A total above 32767 does not fit in this signed 16-bit field, although the long form may
       carry it. */
    int16_t totalWidth;
    int16_t totalHeight;
    int16_t leftMargin;
    int16_t upperMargin;
    int16_t rightMargin;
    int16_t lowerMargin;
    int16_t overlap;
} DisplayStructureShort;
TR10_STATIC_ASSERT(sizeof(DisplayStructureShort) == 18, "DisplayStructureShort is 18 bytes");

typedef struct SymbolSizeStructureShort {
    int16_t symbolSize;
    int16_t horizontalLineLength;
    int16_t verticalLineLength;
    int16_t wireOffset;
} SymbolSizeStructureShort;
TR10_STATIC_ASSERT(sizeof(SymbolSizeStructureShort) == 8, "SymbolSizeStructureShort is 8 bytes");

/* The form the engine keeps its crossover settings in. */
typedef struct XoverStructureShort {
    uint8_t markBoxSize[2]; /* pane 0, pane 1; 15 at 100 % */
    uint8_t markStyleCount;
    uint8_t connectionFlag;
    uint8_t noConnectionFlag;
    /* There is room for three entries, so a loop bounded by markStyleCount must also stop at 3. */
    uint8_t markStyles[3];
} XoverStructureShort;
TR10_STATIC_ASSERT(sizeof(XoverStructureShort) == 8, "XoverStructureShort is 8 bytes");

/* The five 11-entry arrays run in parallel: one index picks the rung, side, column, class type and
   action code that belong together, so move or clear entries in all five at once. */
typedef struct PanelButtonStructureShort {
    int16_t rungs[11];
    uint8_t sides[11];
    int16_t columns[11];
    uint8_t classTypes[11];
    uint8_t actionCodes[11];
    char label[60];
    int16_t values[7];
    uint8_t value8;
    uint8_t actionCount;
} PanelButtonStructureShort;
TR10_STATIC_ASSERT(sizeof(PanelButtonStructureShort) == 153, "PanelButtonStructureShort is 153 bytes");

#pragma pack(pop)
