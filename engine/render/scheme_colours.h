// The colour-scheme entries the engine draws with, and how a stored object
// colour becomes the colour it is drawn in.
#pragma once

#include <cstdint>

namespace tr10::render {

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

// The colour of an entry of scheme row 0 (screen) or 1 (page); 0 for a row
// or an entry that does not exist.
int32_t schemeColour(int32_t row, int32_t entry);

// The entry a stored colour is drawn as: 13 + n for standard colour n, else 12.
int32_t objectColourEntry(int32_t storedColour);

// The colour a stored object colour is drawn in on that scheme row.
int32_t objectColour(int32_t storedColour, int32_t row);

} // namespace tr10::render
