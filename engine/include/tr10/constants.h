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

} // namespace tr10
#endif
