// Placing symbols: the cell record from the symbol's class, stored through
// the engine's long form.

#include "app/editing/symbol_placing.h"

#include "app/base/cell_sides.h"
#include "app/base/global_tables.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/shown_symbols.h"
#include "app/base/symbol_library_extract.h"
#include "app/editing/edit_step.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

namespace editing {

using shell::Program;

namespace placing {

constexpr int32_t kLinePresent = 1;
constexpr int32_t kTakesWireStyle = 2;
constexpr int32_t kStubEntries = 4;
constexpr int32_t kLineEntries = 6;
constexpr int32_t kRotatedBit = 1 << 0;
constexpr int32_t kFlip2Bit = 1 << 2;
constexpr int32_t kFlip3Bit = 1 << 3;
// Classes with these flow-map values take the symbol's own map value.
constexpr int32_t kOwnMapValues[] = {254, 255};

// The stub bit an entry 1..4 sets: rotated, flip 2 and flip 3 (by side 0 and
// side 1), or none of them; the first that applies.
struct StubBits {
    uint8_t rotated;
    std::array<uint8_t, 2> flip2;
    std::array<uint8_t, 2> flip3;
    uint8_t plain;
};
constexpr std::array<StubBits, kStubEntries> kStubBits = {{
    {6, {4, 2}, {2, 4}, 0},
    {4, {6, 0}, {0, 6}, 2},
    {2, {0, 6}, {6, 0}, 4},
    {0, {2, 4}, {4, 2}, 6},
}};

uint8_t stubBit(const StubBits& bits, int32_t orientation, size_t side) {
    if ((orientation & kRotatedBit) != 0) return bits.rotated;
    if ((orientation & kFlip2Bit) != 0) return bits.flip2[side];
    if ((orientation & kFlip3Bit) != 0) return bits.flip3[side];
    return bits.plain;
}

// The stub byte from entries 1 to 4, the stubs turned by the orientation.
uint8_t stubByte(const SymbolLineCode& lineCode, int32_t orientation, int32_t side) {
    const size_t sideIndex = side == shell::kRungSide ? 1 : 0;
    uint8_t stubs = 0;
    for (size_t i = 0; i < kStubBits.size(); ++i) {
        if ((lineCode.points[i] & kLinePresent) != 0)
            stubs |= static_cast<uint8_t>(1 << stubBit(kStubBits[i], orientation, sideIndex));
    }
    return stubs;
}

// Whether entry 5 gives the right/bottom line (and entry 6 the left/top one).
bool linesSwapped(int32_t orientation, int32_t side) {
    if ((orientation & kRotatedBit) != 0) return true;
    return (orientation & (side == shell::kRungSide ? kFlip3Bit : kFlip2Bit)) != 0;
}

// The connecting line an entry 5 or 6 describes, when it is present: its bits 1 to 4 are the line's flags.
void setLineFromEntry(uint8_t& line, int32_t entry) {
    if ((entry & kLinePresent) != 0) SETCONNECTINGLINE(&line, entry & 2, entry & 4, entry & 8, entry & 16, 0);
}

SymbolLineCode classLineCode(const ClassStructure& symbolClass) {
    SymbolLineCode code{};
    GETSYMBOLLINECODESTRUCTURE(&code, symbolClass.lineStyle);
    return code;
}

ClassStructure classRecord(int32_t symbolClass) {
    ClassStructure record{};
    GETCLASSSTRUCTURE(symbolClass, &record);
    return record;
}

QString currentLibraryPath() {
    const shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
    return shell::CombinePath(slot.folder, slot.name);
}

// The diagram's number of the library window's current symbol, read from its
// library when the diagram lacks it; 0 when there is none or the read failed
// (the read then shows why, and the blank record it appended is dropped). The
// symbol is the one the window shows, found by its name: another running copy
// may have changed the library since the window read it.
int32_t currentSymbolInDiagram() {
    const std::optional<shell::ShownSymbol> shown = shell::CurrentShownSymbol();
    if (!shown) return 0;
    const std::string libraryName =
        platform::text::toCp1252(Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].extra);
    const int32_t loaded =
        ISSYMBOLLOADEDINLADSYMBOLARRAY(libraryName.c_str(), platform::text::toCp1252(shown->name).c_str());
    if (loaded > 0) return loaded;
    int32_t number = 0;
    if (shell::ExtractLibrarySymbol(currentLibraryPath(), *shown, number) == 0) return number;
    if (number > 0 && GETUBLADSYMBOL() == number) SIZELADSYMBOLARRAY(number - 1, 1);
    return 0;
}

void applyDashedLines(LadIndexCellShort& cell, const SymbolLineCode& code) {
    for (int32_t i = 0; i < kLineEntries; ++i) {
        if ((code.points[i] & kTakesWireStyle) != 0) cell.lineStyleBits |= static_cast<uint8_t>(1 << i);
    }
}

void applyWireStyles(LadIndexCellShort& cell, const SymbolLineCode& code) {
    const auto style = static_cast<uint8_t>(GetSelectedWireStyle());
    for (int32_t i = 0; i < kLineEntries; ++i) {
        if ((code.points[i] & kTakesWireStyle) != 0) cell.wireStyles[i] = style;
    }
}

}  // namespace placing

void ApplySymbolLineCode(LadIndexCellShort& cell, const SymbolLineCode& lineCode, int32_t side) {
    cell.lineShortBits = placing::stubByte(lineCode, cell.rotation, side);
    const bool swapped = placing::linesSwapped(cell.rotation, side);
    placing::setLineFromEntry(swapped ? cell.rightBottomLine : cell.leftTopLine, lineCode.points[4]);
    placing::setLineFromEntry(swapped ? cell.leftTopLine : cell.rightBottomLine, lineCode.points[5]);
}

void ClearCellLines(LadIndexCellShort& cell) {
    cell.leftTopLine = 0;
    cell.rightBottomLine = 0;
    cell.lineShortBits = 0;
}

void ApplyTextBoxUsage(LadIndexCellShort& cell, int32_t textBoxUsage) {
    // The text fields are packed, so they are written through their bytes.
    constexpr size_t texts[] = {offsetof(LadIndexCellShort, leftTopWireIdText),
                                offsetof(LadIndexCellShort, rightBottomWireIdText),
                                offsetof(LadIndexCellShort, leftTopTerminalIdText),
                                offsetof(LadIndexCellShort, rightBottomTerminalIdText),
                                offsetof(LadIndexCellShort, descriptionText)};
    constexpr int16_t kNoText = -1;
    for (size_t bit = 0; bit < std::size(texts); ++bit) {
        if ((textBoxUsage & (1 << bit)) != 0) continue;
        std::memcpy(reinterpret_cast<char*>(&cell) + texts[bit], &kNoText, sizeof kNoText);
    }
}

int32_t CountWireStyleLines(int32_t symbolClass) {
    const SymbolLineCode code = placing::classLineCode(placing::classRecord(symbolClass));
    int32_t count = 0;
    for (const int32_t entry : code.points) count += (entry & placing::kTakesWireStyle) != 0 ? 1 : 0;
    return count;
}

int32_t GetSelectedWireStyle() {
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    return window != nullptr ? window->SelectedWireStyle() : 0;
}

void PlaceSymbol(int32_t rung, int32_t side, int32_t column, int32_t symbol, int32_t setShortBits) {
    const int32_t number = symbol != 0 ? symbol : placing::currentSymbolInDiagram();
    if (number <= 0) return;
    LadIndexCellShort cell{};
    cell.enabled = 1;
    cell.symbolPointer = static_cast<int16_t>(number);
    const int32_t symbolClass = GETLADSYMBOLCLASS(number);
    const ClassStructure record = placing::classRecord(symbolClass);
    for (const int32_t own : placing::kOwnMapValues) {
        if (record.mapValue == own) cell.mapValue = static_cast<uint8_t>(GETLADSYMBOLMAPVALUE(number));
    }
    cell.lineCode = static_cast<uint8_t>(record.lineStyle);
    const SymbolLineCode code = placing::classLineCode(record);
    if (Program().session.NewWireLineStyle == 1) placing::applyDashedLines(cell, code);
    ApplySymbolLineCode(cell, code, side);
    ApplyTextBoxUsage(cell, record.textBoxUsage);
    if (CountWireStyleLines(symbolClass) > 0) placing::applyWireStyles(cell, code);
    const LadIndexCell whole = shell::UnpackLadderCell(cell);
    SETLADINDEX(rung, side, column, &whole);
    if (setShortBits != 0) {
        SETSYMBOLLINESHORTBITS(rung, side, column);
        SETADJOININGSYMBOLLINESHORTBITS(rung, side, column);
    }
    // Part of its caller's edit, which decides about undo.
    EditStep::UndoUntouched().Changed();
}

}  // namespace editing
