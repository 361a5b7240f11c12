/* The engine's fixed codes, shared by the engine and the program. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
namespace tr10 {

constexpr int32_t kEngineVersion = 1043;

// Pane indexes: two diagram panes and the 100 % reference geometry.
enum PaneIndex : int32_t { kPaneFirst = 0, kPaneSecond = 1, kPaneReference = 2 };

// The value of a cell's symbol pointer.
enum CellKind : int32_t {
    kCellEmpty = 0,
    kCellWire = -1,
    kCellTransformerEndFirst = -2,
    kCellTransformerEndSecond = -3,
    kCellMultiCellSymbol = -4,
    kCellPowerPoint = 1,
    kCellTransformerMiddleFirst = 2,
    kCellTransformerMiddleLast = 6,
    kCellFirstOrdinarySymbol = 7,
};

enum PowerSwitchState : int32_t { kPowerOff = 0, kPowerOn = 1, kPowerTripped = 2, kPowerDisabled = 3 };

enum DefectCode : int32_t {
    kDefectNone = 0,
    kDefectLocked = 3,
    kDefectLockedRotor = 4,
    kDefectOverloaded = 5,
    kDefectOpen = 6,
    kDefectShorted = 7,
};

enum PowerPointType : int32_t {
    kSupplySinglePhaseTwoWire = 1,
    kSupplySinglePhaseThreeWire = 2,
    kSupplyThreePhase = 3,
    kTransformerSecondaryType4 = 4,
    kTransformerSecondaryType5 = 5,
    kTransformerSecondaryType6 = 6,
};

constexpr int32_t kCrossoverMarkStyleFirst = 0;
constexpr int32_t kCrossoverMarkStyleLast = 4;

// Looks in which a symbol is drawn; a draw command whose flag bit of the same
// number is set is skipped in that look, and flag bit kDrawNeverRotated keeps
// the command upright whatever the cell's rotation.
enum DisplayMode : int32_t { kDisplayEdit = 0, kDisplayRun = 1, kDisplayPrint = 2 };
constexpr int32_t kDrawNeverRotated = 3;

// Bits of a cell's rotation byte.
enum RotationBit : int32_t { kRotateBit = 0, kUnrotatedBit = 1, kFlipFirstBit = 2, kFlipSecondBit = 3 };

// The part of a cell under the mouse (hot area).
enum CellPart : int32_t {
    kPartSymbol = 1,
    kPartDescription = 2,
    kPartLeftTopTerminalId = 3,
    kPartRightBottomTerminalId = 4,
    kPartWireNumber = 5,
    kPartLeftTopLine = 7,
    kPartRightBottomLine = 8,
    kPartCrossover = 9,
    kPartPowerPoint = 10,
    kPartTransformer = 11,
};

enum DrawingObjectKind : int32_t {
    kObjectPoint = 1,
    kObjectLine = 2,
    kObjectRectangle = 3,
    kObjectFilledRectangle = 4,
    kObjectEllipse = 5,
    kObjectFilledEllipse = 6,
    kObjectArc = 7,
    kObjectRoundedRectangle = 8,
    kObjectFilledRoundedRectangle = 9,
    kObjectTextBox = 10,
    kObjectBitmap = 13,
    kObjectLegendText = 14,
    kObjectSquareBox = 15,
    kObjectFilledSquareBox = 16,
    kObjectCircle = 17,
    kObjectFilledCircle = 18,
    kObjectRoundedSquareBox = 19,
    kObjectFilledRoundedSquareBox = 20,
};

enum DrawingObjectStatus : int32_t {
    kObjectNormal = 0,
    kObjectSelectedWithHandles = 1,
    kObjectOneOfSeveralSelected = 2,
    kObjectGroupContainer = 4,
    kObjectTextBeingEdited = 16,
};

constexpr int32_t kFirstSymbolClass = 1;
// Its cells' assignment pointers hold a common-point group, not a parent.
constexpr int32_t kCommonPointClass = 6;
constexpr int32_t kLastSymbolClass = 65;

/* Where the values that depend on the kind sit in values[] of both forms of a
   drawing object. The long form counts its seventeen fields from 1 (option
   bits, group, status, kind, look flags, then the ten values), so its field
   k, for k from 6 to 15, is values[k - 6]. */
enum DrawingObjectValue : int32_t {
    kValueX1 = 0,
    kValueY1 = 1,
    kValueX2 = 2,
    kValueY2 = 3,
    kValueFont = 4,       /* text box: font-table index */
    kValueFontSize = 5,   /* text box: size in points */
    kValueTextStyle = 6,  /* text box: alignment, bold, italic, underline bits */
    kValueText = 7,       /* text box: index into its text table */
    kValueBitmapSlot = 7, /* bitmap: legend-bitmap slot 1..9, 0 none */
    kValueLineStyle = 8,  /* shapes: line style; multi-cell text box: line height */
    kValueLineWidth = 9,  /* shapes: line width; multi-cell text box: frame flag */
};

/* A set grows one object at a time up to this many objects. */
constexpr int32_t kMaxDrawingObjects = 10000;

/* The ids by which the two text tables cross: those of set 0 and set 1. */
enum DrawingTextTableId : int32_t { kDrawingLayerTextTableId = 1011, kMultiCellTextTableId = 1012 };

} // namespace tr10
#endif
