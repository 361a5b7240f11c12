// The engine's shared words: the sides of a cell, symbol classes and class
// types, sound channels and the like, each named once for every layer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr10 {

// ---- Sides ------------------------------------------------------------------
// Every grid position has a vertical cell (side 0) and a horizontal one (side 1).
constexpr int32_t kVerticalSide = 0;
constexpr int32_t kHorizontalSide = 1;

// ---- Symbol classes ---------------------------------------------------------
// Class-table indexes. The first, the last and the common-point class are
// public (tr10/constants.h).
constexpr int32_t kNcOnlySwitchClass = 2;
constexpr int32_t kNoOnlySwitchClass = 3;
constexpr int32_t kLockableRelayClass = 14;
constexpr int32_t kNcContactClass = 23;
constexpr int32_t kNoContactClass = 24;
constexpr int32_t kRungNumberClass = 25;
constexpr int32_t kContactLocationClass = 26;
constexpr int32_t kTwoContactSwitchClass = 27;
constexpr int32_t kSeveralPathsContactClass = 60;

// ---- Class types ------------------------------------------------------------
constexpr int32_t kInactiveClassType = 1;
constexpr int32_t kSwitchClassType = 2;
constexpr int32_t kClosedClassType = 5;
constexpr int32_t kRungNumberClassType = 12;
constexpr int32_t kContactLocationClassType = 13;
constexpr int32_t kPhaseMonitorClassType = 21;

// ---- Sound channels ---------------------------------------------------------
// A cell's sound-effect channel is one of these, or 0 for none.
constexpr int32_t kFirstSoundChannel = 1;
constexpr int32_t kLastSoundChannel = 20;

// ---- Colour schemes ---------------------------------------------------------
// Rows of the scheme table.
constexpr int32_t kScreenScheme = 0;
constexpr int32_t kPageScheme = 1;

// Entries of a scheme row (SchemeColorIndex). Standard colour n is entry
// kFirstStandardColourEntry + n.
enum SchemeColorIndex : int32_t {
    kOtherColourEntry = 12,  // a stored colour that is none of the standard colours
    kFirstStandardColourEntry = 13,
    kRungNumberEntry = 13,
    kCrossoverOutlineEntry = 17,
    kDisabledWireEntry = 21,  // also the group container and the rubber band
    kPageOutlineEntry = 28,   // also the running-status box
    kBackgroundEntry = 29,
    kGroupLabelBackgroundEntry = 30,  // 30, 31, 32 by the symbol's kind of class
    kSwitchGroupLabelBackgroundEntry = 33,
    kGroupLabelTextEntry = 35,  // 35, 36, 37 by the symbol's kind of class
    kSwitchGroupLabelTextEntry = 38,
    kTerminalIdOutlineEntry = 40,
    kWireNumberOutlineEntry = 41,
    kDescriptionOutlineEntry = 42,
    kEmptyCellOutlineEntry = 43,
    kAbsentLinePlaceholderEntry = 44,
    kWireEntry = 45,
    kHighlightGroup0Entry = 46,
    kHighlightGroups12Entry = 47,
    kDisabledEntry = 48,        // also the text of a text box being edited
    kEditedTextBoxTextEntry = 48,
    kSelectedHandleFillEntry = 49,
    kSelectedHandlePenEntry = 50,
    kGroupHandleFillEntry = 51,
    kGroupHandlePenEntry = 52,
    kTextBoxOutlineEntry = 53,
};

constexpr int32_t kSchemeEntries = 64;

// ---- Geometry at 100 % ------------------------------------------------------
// Where a pane's first cell starts, and the side of a crossover mark's box.
constexpr int32_t kPaneOrigin = 95;
constexpr int32_t kCrossoverMarkBoxSize = 15;
// The longest single segment that outlines a box, and the largest extent of
// a shape being drawn with the mouse.
constexpr int32_t kMaxSegmentLength = 2000;

// ---- A cell's codes ---------------------------------------------------------
// Bits of a connecting-line code (a cell's left/top or right/bottom line).
enum LineCodeBit : int32_t { kLinePresentBit = 0, kStubOnlyBit = 1, kLineShortenedBit = 3 };

// Bits of a cell's dash byte: stubs 1 to 4 are bits 0 to 3, then its two lines.
enum DashBit : int32_t { kLeftTopLineDottedBit = 4, kRightBottomLineDottedBit = 5 };

// The wire styles of a cell's two lines among its six (connection points 5, 6).
constexpr size_t kLeftTopWireStyle = 4;
constexpr size_t kRightBottomWireStyle = 5;

// A cell's test spots 1..6, in the order of its test words.
constexpr int32_t kTestSpots = 6;

// Bit of a cell's flags: its wire labels are locked.
constexpr uint8_t kWireLabelLockedBit = 0x01;

// A text pointer of a cell that has no box for that text at all.
constexpr int16_t kNoTextBox = -1;

// ---- The diagram file -------------------------------------------------------
// The format version this engine writes; older ones are upgraded on loading.
constexpr float kCurrentDiagramFormat = 1.08f;

// ---- Texts and drawing objects ----------------------------------------------
// Alignment bits of a text in its box: the low four bits of a text style.
enum TextAlignment : int32_t {
    kAlignCentre = 1,
    kAlignRight = 2,
    kAlignMiddle = 4,  // centred vertically
    kAlignBottom = 8,
};
constexpr int32_t kAlignmentBits = 0xF;

// A multi-cell symbol's object ranges: range 0 its body, then its picture items.
constexpr size_t kBodyRange = 0;
constexpr int32_t kLastPictureItem = 25;

// Legend-bitmap slots run from 1 to this.
constexpr int32_t kLastLegendBitmapSlot = 9;

// Bits of a drawing object's option bits.
enum ObjectOptionBit : int32_t { kLockedBit = 0, kLockToGridBit = 1, kAutoSizeBit = 2 };

// Bit n (0..31) of a value; false for any other n.
constexpr bool hasBit(uint32_t value, int32_t n) { return n >= 0 && n <= 31 && ((value >> n) & 1u) != 0; }

} // namespace tr10
