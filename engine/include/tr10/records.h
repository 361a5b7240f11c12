/* The records the engine exchanges with the program: the long forms of the
   two-form records (every number 32 bits wide, texts blank-padded without a
   NUL) and the records that have only one form. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define TR10_STATIC_ASSERT(condition, message) static_assert(condition, message)
#else
#define TR10_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#endif

/* ---- Long forms ---------------------------------------------------------- */

/* One cell of the ladder index. The last three fields stay bytes. */
typedef struct LadIndexCell {
    int32_t symbolPointer;            /* cell kind, or a LadSymbol index */
    int32_t leftTopLine;              /* connecting-line code, left or top half */
    int32_t rightBottomLine;          /* connecting-line code, right or bottom half */
    int32_t lineCode;                 /* SymbolLineCode index */
    int32_t lineStyleBits;            /* bit k-1: line at connection point k dotted */
    int32_t lineShortBits;            /* corner stubs and their shortened bits */
    int32_t testPointPointers[6];
    int32_t leftTopWireIdText;
    int32_t rightBottomWireIdText;
    int32_t leftTopTerminalIdText;
    int32_t rightBottomTerminalIdText;
    int32_t descriptionText;
    int32_t assignmentPointer;        /* +parent, -child, or common-point group */
    int32_t secondAssignmentPointer;  /* switch-group number */
    int32_t enabled;
    int32_t rotation;
    int32_t runTimeStatus;
    int32_t faultCode;
    int32_t frame;
    int32_t highlight;
    int32_t groupNumber;
    int32_t mapValue;
    int32_t optionBits;
    float property1;
    float property2;
    uint8_t soundChannel;  /* 1..20, 0 none */
    uint8_t flags;         /* bit 0: wire labels locked */
    uint8_t wireStyles[6]; /* 1-based DiagramWireStyle indexes, 0 none */
} LadIndexCell;
TR10_STATIC_ASSERT(sizeof(LadIndexCell) == 128, "LadIndexCell is 128 bytes");

/* A symbol used by the diagram. */
typedef struct LadSymbol {
    char libraryName[56];
    char name[32];
    int32_t classType;
    int32_t symbolClass; /* class-table index */
    int32_t drawPointer; /* first LadDrawPtrs entry */
    char propertyText1[40];
    char propertyText2[40];
    int32_t costLow;  /* the 64-bit cost, low half */
    int32_t costHigh;
    int32_t propertyWords[5];
    int32_t propertyValues[2];
    int32_t mapValue;
} LadSymbol;
TR10_STATIC_ASSERT(sizeof(LadSymbol) == 220, "LadSymbol is 220 bytes");

/* One vector drawing command of a symbol picture, in a box of 31 units. */
typedef struct SymbolDraw {
    int32_t command;
    int32_t flags; /* bits 0..2 hidden in edit, run, print; bit 3 never rotated */
    int32_t coordinates[8];
    int32_t penColor;
    int32_t fillColor; /* a text command packs up to four characters here */
} SymbolDraw;
TR10_STATIC_ASSERT(sizeof(SymbolDraw) == 48, "SymbolDraw is 48 bytes");

/* One object of the drawing layer, a multi-cell symbol, the legend or a
   symbol picture in the editor. */
typedef struct DrawingObject {
    int32_t optionBits; /* drawing layer: bit 0 locked; symbol picture: sub-list */
    int32_t group;      /* drawing layer: group number; symbol picture: frame */
    int32_t status;
    int32_t kind;
    int32_t lookFlags; /* bits 0..2: edit, run, print look */
    int32_t values[10]; /* 1..4 the corners x1, y1, x2, y2; the rest by kind */
    int32_t color1;
    int32_t color2;
} DrawingObject;
TR10_STATIC_ASSERT(sizeof(DrawingObject) == 68, "DrawingObject is 68 bytes");

/* One child of an assignment. */
typedef struct LadAssignment {
    int32_t rung;
    int32_t side;
    int32_t column;
    int32_t symbolClass;
    int32_t key; /* 0 instantaneous, 1 delayed */
    int32_t positionBits[5];
    float lastShownDelay;
    int32_t value2;
} LadAssignment;
TR10_STATIC_ASSERT(sizeof(LadAssignment) == 48, "LadAssignment is 48 bytes");

/* One member of a common-point group. */
typedef struct CommonPoint {
    int32_t rung;
    int32_t side;
    int32_t column;
} CommonPoint;
TR10_STATIC_ASSERT(sizeof(CommonPoint) == 12, "CommonPoint is 12 bytes");

/* One terminal of a power source. */
typedef struct PowerPoint {
    int32_t kind;
    int32_t setNumber;   /* 1..10 */
    int32_t position;    /* 1..3 in the set */
    int32_t pointsInSet; /* 2 or 3 */
    int32_t entryNumber; /* flow bit */
    int32_t displayId;
    int32_t transformerIndex; /* 0 for a supply */
    int32_t placed;
    int32_t colorIndex;
    int32_t rung;
    int32_t side;
    int32_t column;
    int32_t mapColumn;
    int32_t mapRow;
} PowerPoint;
TR10_STATIC_ASSERT(sizeof(PowerPoint) == 56, "PowerPoint is 56 bytes");

/* One transformer. */
typedef struct Xfmr {
    int32_t rung; /* middle cell */
    int32_t side;
    int32_t column;
    int32_t type; /* 4, 5 or 6 */
    int32_t labelled;
    int32_t rotated;
    int32_t enabled;
    int32_t firstSecondary; /* PowerPoint entry */
    char terminalLabels[7][4];
} Xfmr;
TR10_STATIC_ASSERT(sizeof(Xfmr) == 60, "Xfmr is 60 bytes");

/* Text style of descriptions, wire numbers or terminal ids. Text box 1 and 2
   are the left/top and right/bottom box of a side-0 cell, 3 and 4 of a
   side-1 cell. */
typedef struct FontOptions {
    int32_t font; /* FontTable index */
    float size;   /* points */
    int32_t color;
    int32_t style;
    int32_t xOffsets[4];
    int32_t yOffsets[4];
    int32_t widths[4];
    int32_t heights[4];
    int32_t value1;
    int32_t value2;
    int32_t lineHeight;
} FontOptions;
TR10_STATIC_ASSERT(sizeof(FontOptions) == 92, "FontOptions is 92 bytes");

/* Drawing geometry of a pane, in pixels. */
typedef struct DisplayStructure {
    int32_t cellWidth;
    int32_t cellHeight;
    int32_t totalWidth;
    int32_t totalHeight;
    int32_t leftMargin;
    int32_t upperMargin;
    int32_t rightMargin;
    int32_t lowerMargin;
    int32_t overlap;
} DisplayStructure;
TR10_STATIC_ASSERT(sizeof(DisplayStructure) == 36, "DisplayStructure is 36 bytes");

/* Symbol sizes of a pane, in pixels. */
typedef struct SymbolSizeStructure {
    int32_t symbolSize;
    int32_t horizontalLineLength;
    int32_t verticalLineLength;
    int32_t wireOffset;
} SymbolSizeStructure;
TR10_STATIC_ASSERT(sizeof(SymbolSizeStructure) == 16, "SymbolSizeStructure is 16 bytes");

/* Crossover settings; the engine only hands this form out. */
typedef struct XoverStructure {
    int32_t markBoxSize[2]; /* pane 0, pane 1 */
    int32_t markStyleCount;
    int32_t connectionFlag;
    int32_t noConnectionFlag;
    int32_t markStyles[3];
} XoverStructure;
TR10_STATIC_ASSERT(sizeof(XoverStructure) == 32, "XoverStructure is 32 bytes");

/* A panel button or simulation action link: action slots 0..10, 1..10 used. */
typedef struct PanelButtonStructure {
    int32_t rungs[11];
    int32_t sides[11];
    int32_t columns[11];
    int32_t classTypes[11];
    int32_t actionCodes[11];
    char label[64];
    int32_t values[7];
    int32_t value8;
    int32_t actionCount;
} PanelButtonStructure;
TR10_STATIC_ASSERT(sizeof(PanelButtonStructure) == 320, "PanelButtonStructure is 320 bytes");

/* ---- Records with one form ------------------------------------------------ */

/* One symbol class of the engine data file. */
typedef struct ClassStructure {
    int32_t classType;
    char name[40];
    int32_t frames;
    int32_t mapValue;
    int32_t lineStyle; /* SymbolLineCode index */
    int32_t textBoxUsage;
    int32_t menuInfo;
} ClassStructure;
TR10_STATIC_ASSERT(sizeof(ClassStructure) == 64, "ClassStructure is 64 bytes");

/* A pane's picture box; handles are platform registry ids. */
typedef struct PictureBoxInfo {
    int32_t window;
    int32_t deviceContext;
    int32_t scaleWidth;
    int32_t scaleHeight;
} PictureBoxInfo;
TR10_STATIC_ASSERT(sizeof(PictureBoxInfo) == 16, "PictureBoxInfo is 16 bytes");

/* An off-screen bitmap with its memory device context and the object that
   was selected into that context before. */
typedef struct BitmapObject {
    int32_t bitmap;
    int32_t memoryDc;
    int32_t previousObject;
} BitmapObject;
TR10_STATIC_ASSERT(sizeof(BitmapObject) == 12, "BitmapObject is 12 bytes");

/* One colour scheme row: 64 RGB values. */
typedef struct SchemeInfo {
    int32_t colors[64];
} SchemeInfo;
TR10_STATIC_ASSERT(sizeof(SchemeInfo) == 256, "SchemeInfo is 256 bytes");

typedef struct DiagramSize {
    int16_t rungs;
    int16_t columns;
} DiagramSize;
TR10_STATIC_ASSERT(sizeof(DiagramSize) == 4, "DiagramSize is 4 bytes");

/* The visible range of a pane. */
typedef struct DisplayStartStop {
    int16_t firstRung;
    int16_t lastRung;
    uint8_t firstRungSide;
    uint8_t lastRungSide;
    int16_t firstColumn;
    int16_t lastColumn;
    uint8_t reserved[2];
} DisplayStartStop;
TR10_STATIC_ASSERT(sizeof(DisplayStartStop) == 12, "DisplayStartStop is 12 bytes");

/* A (first, last) run of records, both inclusive; last below first is empty,
   an empty drawing is (0, -1). */
typedef struct RangePair {
    int16_t first;
    int16_t last;
} RangePair;
TR10_STATIC_ASSERT(sizeof(RangePair) == 4, "RangePair is 4 bytes");

typedef RangePair LadDrawPtrs;
typedef RangePair LadAssignmentPtrs;
typedef RangePair CommonPointPtrs;
typedef RangePair LadSwitchGroupPtrs;

/* One wire style; the engine reads only the colour. */
typedef struct DiagramWireStyle {
    char name[32];
    int32_t value1;
    char text1[16];
    char text2[16];
    char text3[8];
    int32_t color;
    int32_t value2;
} DiagramWireStyle;
TR10_STATIC_ASSERT(sizeof(DiagramWireStyle) == 84, "DiagramWireStyle is 84 bytes");

/* How many labels of one wire number the label sheet needs. */
typedef struct WireNumberLabelCount {
    char name[40];
    int32_t count;
    int32_t customFlag; /* 1: entered by the user */
} WireNumberLabelCount;
TR10_STATIC_ASSERT(sizeof(WireNumberLabelCount) == 48, "WireNumberLabelCount is 48 bytes");

/* One member of a switch group. */
typedef struct LadSwitchGroup {
    int32_t symbolClass;
    int32_t rung;
    int32_t side;
    int32_t column;
} LadSwitchGroup;
TR10_STATIC_ASSERT(sizeof(LadSwitchGroup) == 16, "LadSwitchGroup is 16 bytes");

/* The wire-label sheet's page and label grid, lengths in twips; also the
   whole content of a wire-label template file. The engine only stores it. */
typedef struct LabelDocument {
    char name[48]; /* blank: no label template */
    int32_t pageWidth;
    int32_t pageHeight;
    int32_t orientation; /* 0 portrait, 1 landscape */
    int32_t leftMargin;
    int32_t rightMargin;
    int32_t topMargin;
    int32_t bottomMargin;
    int32_t labelWidth;
    int32_t labelHeight;
    int32_t columnSpace;
    int32_t rowSpace;
    int32_t topTape;
    int32_t bottomTape;
    int32_t leftTape;
    int32_t rightTape;
    int32_t viewMode;
} LabelDocument;
TR10_STATIC_ASSERT(sizeof(LabelDocument) == 112, "LabelDocument is 112 bytes");

/* The font of the wire-label sheet. The engine only stores it. */
typedef struct LabelDocumentFontInfo {
    char fontName[60];
    int32_t size; /* points */
    int32_t bold; /* 0 or -1, as the next three */
    int32_t italic;
    int32_t underline;
    int32_t strikethrough;
    int32_t alignment; /* 0 left, 1 right, 2 centred */
    int32_t color;
    int32_t offsets[4]; /* twips */
    int32_t lineSpacing; /* percent */
    int32_t reserved1;
    int32_t reserved2;
    uint8_t reserved[100];
} LabelDocumentFontInfo;
TR10_STATIC_ASSERT(sizeof(LabelDocumentFontInfo) == 216, "LabelDocumentFontInfo is 216 bytes");

/* The program's record of the highlighted block of cells. The engine fills
   the ten leading values; the program keeps the rest. A block is walked row
   by row from the first side: a row is the cells of one side of one rung,
   side-0 rows start columnOffset columns right of firstColumn, and the rung
   advances after a side-1 row or after any row of a block without side-1
   cells. Rectangles are left, top, right, bottom in unscrolled pixels. */
typedef struct HighlightArea {
    int32_t set; /* non-zero while cells are highlighted */
    int32_t firstRung;
    int32_t firstColumn;
    int32_t firstSide;
    int32_t columnOffset; /* 0 or 1 */
    int32_t width;        /* columns spanned */
    int32_t height;       /* rungs spanned */
    int32_t side0CellsPerRow;
    int32_t side1CellsPerRow;
    int32_t rows;
    int32_t paneInactive[2];
    int32_t areaRects[2][4];    /* per pane */
    int32_t outlineRects[2][4]; /* per pane: the frame drawn and dragged */
    int32_t outlineExtensions[2][4]; /* per pane: how far the outline reaches beyond the area */
    int32_t rungMoveOffset;
    int32_t columnMoveOffset;
} HighlightArea;
TR10_STATIC_ASSERT(sizeof(HighlightArea) == 152, "HighlightArea is 152 bytes");

/* A run of drawing objects in the multi-cell-symbol object set. */
typedef struct MultiCellObjectRange {
    int32_t first;
    int32_t last;
} MultiCellObjectRange;

/* A symbol drawn over a block of cells. Rectangles are left, top, right,
   bottom in pixels of the 100 % geometry. */
typedef struct MultiCellSymbol {
    char name[48];
    int32_t firstColumn;
    int32_t firstRung;
    int32_t width;  /* columns spanned */
    int32_t height; /* rungs spanned below the first rung */
    MultiCellObjectRange objectRanges[26]; /* 0 the body, 1..25 picture items */
    int32_t reserved1;
    int32_t outline[4];
    int32_t outlineCopy[4];
    int32_t reserved2[4];
    int32_t dataFileValue; /* carried from the data file, not interpreted */
    int32_t kind;          /* 1 I/O module, 2 terminal strip, 3 drive, 4 soft starter */
    int32_t reserved3[11];
} MultiCellSymbol;
TR10_STATIC_ASSERT(sizeof(MultiCellSymbol) == 376, "MultiCellSymbol is 376 bytes");

/* How one coordinate of a multi-cell-symbol object is placed. */
typedef struct MultiCellPlacement {
    int32_t pixelOffset;
    int32_t cellOffset;
    int32_t placementType;
} MultiCellPlacement;

/* Placement of one object of the multi-cell-symbol object set. */
typedef struct MultiCellSymbolObjectInfo {
    MultiCellPlacement x1;
    MultiCellPlacement y1;
    MultiCellPlacement x2;
    MultiCellPlacement y2;
    int32_t flowColorFlag; /* nonzero: drawn in the colour of its power */
} MultiCellSymbolObjectInfo;
TR10_STATIC_ASSERT(sizeof(MultiCellSymbolObjectInfo) == 52, "MultiCellSymbolObjectInfo is 52 bytes");

/* One entry of the help index: a help id and its topic name. */
typedef struct ActiveHelpIndexEntry {
    int32_t helpId;
    char fileName[60];
} ActiveHelpIndexEntry;
TR10_STATIC_ASSERT(sizeof(ActiveHelpIndexEntry) == 64, "ActiveHelpIndexEntry is 64 bytes");

/* The anchoring of one drawing-layer object to cells, per point 1..4;
   offsets in pixels at zoom 1.0. */
typedef struct GridReference {
    int32_t rungs[4];
    int32_t columns[4];
    int32_t sides[4];
    int32_t xOffsets[4];
    int32_t yOffsets[4];
} GridReference;
TR10_STATIC_ASSERT(sizeof(GridReference) == 80, "GridReference is 80 bytes");

/* The area a contact-location list may use. */
typedef struct ContactLocationRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} ContactLocationRect;
TR10_STATIC_ASSERT(sizeof(ContactLocationRect) == 16, "ContactLocationRect is 16 bytes");

/* One line style: a value per connection point 1..6 (left bottom, left top,
   right bottom, right top, left middle, right middle). Bit 1 set = the style
   uses that point; bit 0 = its line or stub is drawn; for points 5 and 6 bits
   1..4 are also the four connecting-line flags. Other bits are kept as read. */
typedef struct SymbolLineCode {
    int32_t points[6];
} SymbolLineCode;
TR10_STATIC_ASSERT(sizeof(SymbolLineCode) == 24, "SymbolLineCode is 24 bytes");

/* A test spot's offset at 100 % from the top-left corner of a symbol box. */
typedef struct TestSpotPair {
    int16_t x;
    int16_t y;
} TestSpotPair;
TR10_STATIC_ASSERT(sizeof(TestSpotPair) == 4, "TestSpotPair is 4 bytes");

/* The engine's copy of the sound-effect settings. */
typedef struct SoundEffectsInfo {
    int32_t enabled; /* not 0: device tests and the power switch play sounds */
    int32_t started; /* kept for the program: the sound library is running */
} SoundEffectsInfo;
TR10_STATIC_ASSERT(sizeof(SoundEffectsInfo) == 8, "SoundEffectsInfo is 8 bytes");

/* ---- Packed records with one form ------------------------------------------ */
#pragma pack(push, 1)

/* One of the three highlight groups. */
typedef struct HighlightGroup {
    int16_t groupPointer; /* group number, 0 off */
    uint8_t groupType;    /* 1 any class type but 5, 2 class type 5, 3 class type 2 */
} HighlightGroup;
TR10_STATIC_ASSERT(sizeof(HighlightGroup) == 3, "HighlightGroup is 3 bytes");

/* The header that starts every data file the system writes in its own format. */
typedef struct FileKindHeader {
    char title[70];
    uint8_t endOfText[3]; /* CR, LF, end-of-file mark */
    int16_t kind;
    float version;
    int32_t reserved1;
    int32_t reserved2;
    char padding[42];
    float checkValue;
} FileKindHeader;
TR10_STATIC_ASSERT(sizeof(FileKindHeader) == 133, "FileKindHeader is 133 bytes");

/* A cell of the ladder index. */
typedef struct CellAddress {
    int16_t rung;
    uint8_t side;
    int16_t column;
} CellAddress;
TR10_STATIC_ASSERT(sizeof(CellAddress) == 5, "CellAddress is 5 bytes");

/* A symbol's 106-byte property block in the engine's arrangement: the
   options are followed at once by the two whole reserved values. Symbol
   library files arrange the same values differently. */
typedef struct SymbolProperties {
    char propertyText1[40];
    char propertyText2[40];
    int32_t costLow;
    int32_t costHigh;
    int16_t propertyWords[5];
    int32_t propertyValues[2];
} SymbolProperties;
TR10_STATIC_ASSERT(sizeof(SymbolProperties) == 106, "SymbolProperties is 106 bytes");

#pragma pack(pop)
