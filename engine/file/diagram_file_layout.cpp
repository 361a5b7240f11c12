// The layouts of the diagram-file formats.

#include "engine/file/diagram_file_layout.h"

#include <array>

namespace tr10::file {
namespace {

using enum CountSlot;

// Entry i names what the i-th I2 of the block holds. The array length follows from the list, so
// adding or dropping an entry changes the size of the block: 30 values here, 31 for 1.05.
constexpr std::array kCountsOf108{
    PowerPoints, Transformers, DrawPtrs, SymbolDraws, Symbols,
    Assignments, AssignmentPtrs, CommonPoints, CommonPointPtrs,
    SwitchGroups, SwitchGroupPtrs, Descriptions, LabelCounts,
    DrawingObjects, DrawingTexts, FontNames,
    MultiCellSymbols, MultiCellObjects, MultiCellTexts,
    LegendObjects, LegendTexts, LegendFontNames, LegendPictureObjects,
    TextLayoutType, TerminalIds, TerminalIdStyleFont,
    Unused, Unused, Unused, Unused,
};

// Versions 1.05 to 1.07.
constexpr std::array kCountsOf105{
    PowerPoints, Transformers, DrawPtrs, SymbolDraws, Symbols,
    Assignments, AssignmentPtrs, CommonPoints, CommonPointPtrs,
    SwitchGroups, SwitchGroupPtrs, Descriptions, OldWireIdTexts, OldTerminalIdTexts,
    DrawingObjects, DrawingTexts, FontNames,
    MultiCellSymbols, MultiCellObjects, MultiCellTexts,
    LegendObjects, LegendTexts, LegendFontNames, LegendPictureObjects,
    TextLayoutType, Unused, TerminalIdStyleFont,
    Unused, Unused, Unused, Unused,
};

// Has no switch-group counts, so Descriptions is value 9, counted from 0, instead of 11, and the
// block is 29 values long.
constexpr std::array kCountsOf104{
    PowerPoints, Transformers, DrawPtrs, SymbolDraws, Symbols,
    Assignments, AssignmentPtrs, CommonPoints, CommonPointPtrs,
    Descriptions, OldWireIdTexts, OldTerminalIdTexts,
    DrawingObjects, DrawingTexts, FontNames,
    MultiCellSymbols, MultiCellObjects, MultiCellTexts,
    LegendObjects, LegendTexts, LegendFontNames, LegendPictureObjects,
    TextLayoutType, Unused, TerminalIdStyleFont,
    Unused, Unused, Unused, Unused,
};

// Also lacks the three multi-cell counts: LegendObjects moves from value 18 to 15, and the block
// shrinks to 26 values.
constexpr std::array kCountsOf103{
    PowerPoints, Transformers, DrawPtrs, SymbolDraws, Symbols,
    Assignments, AssignmentPtrs, CommonPoints, CommonPointPtrs,
    Descriptions, OldWireIdTexts, OldTerminalIdTexts,
    DrawingObjects, DrawingTexts, FontNames,
    LegendObjects, LegendTexts, LegendFontNames, LegendPictureObjects,
    TextLayoutType, Unused, TerminalIdStyleFont,
    Unused, Unused, Unused, Unused,
};

// Newest first.
const std::array<DiagramFormatLayout, 5> kLayouts{{
    {1.08f, true, 2, sizeof(LadIndexCellShort), true, true, true, true, true, true, kCountsOf108},
    {1.06f, false, 3, sizeof(LadIndexCellShort), true, true, true, true, true, false, kCountsOf105},
    {1.05f, false, 3, sizeof(LadIndexCellShort), true, true, true, true, false, false, kCountsOf105},
    {1.04f, false, 3, sizeof(LegacyLadIndexCell), false, false, true, false, false, false, kCountsOf104},
    {1.03f, false, 3, sizeof(LegacyLadIndexCell), false, false, false, false, false, false, kCountsOf103},
}};

} // namespace

// The result refers to a static table, so callers may keep its address.
const DiagramFormatLayout& diagramFormatLayout(float version) {
    for (const DiagramFormatLayout& layout : kLayouts) {
        // Taking the first match relies on the newest-first order: 1.07 fails against 1.08 and
        // stops at the 1.06 row. With the oldest row first, 1.08 would get the layout of 1.03.
        if (version >= layout.oldestVersion) return layout;
    }
    // Reached by versions below 1.03, such as 1.02. No error is raised here, so refusing such a
    // version is up to the caller.
    return kLayouts.back();
}

} // namespace tr10::file
