// Exports: symbol pictures.

#include "tr10/symbol_pictures.h"

#include "engine/model/record_forms.h"
#include "engine/model/text_tables.h"
#include "engine/render/symbol_pictures.h"
#include "platform/text/blanks.h"

#include <optional>
#include <span>
#include <vector>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace symbol_pictures_exports {

using namespace tr10::render;

namespace {

// Records first..last of a caller's table 0..upperBound; none when the range
// is empty or leaves the table.
template <class Record>
std::optional<std::span<const Record>> callerRange(const Record* table, int32_t upperBound, int32_t first,
                                                   int32_t last) {
    // upperBound is the last valid index, not a length: with upperBound 9, the range 2..9 passes
    // and 2..10 is refused. A negative upperBound refuses every range, because last can be no
    // lower than 0 by the time it is compared.
    if (!table || first < 0 || last < first || last > upperBound) return std::nullopt;
    // Both ends belong to the range, hence the + 1: 2..9 gives 8 records starting at table + 2.
    // The span does not own them, so the caller's table must stay in place until drawing is done.
    return std::span<const Record>(table + first, static_cast<size_t>(last - first + 1));
}

// Shared by both exports that draw from commands, so they read the flags alike: any nonzero
// enabled or printFlag is true, while rotated and displayMode keep their numbers.
PicturePlacement placement(int32_t side, int32_t left, int32_t top, int32_t rotated, int32_t enabled,
                           int32_t displayMode, int32_t printFlag, float zoom) {
    return {side, left, top, rotated, enabled != 0, displayMode, printFlag != 0, zoom};
}

} // namespace

TR10_API void DRAWSYMBOL(int32_t deviceContext, int32_t rung, int32_t side, int32_t column, const PaneRect* box,
                         int32_t displayMode, int32_t printFlag, float zoom) {
    if (box) drawCellSymbol(deviceContext, rung, side, column, *box, displayMode, printFlag != 0, zoom);
}

TR10_API void DRAWSYMBOLFROMDATA(int32_t deviceContext, int32_t side, const SymbolDrawShort* commands,
                                 int32_t upperBound, int32_t first, int32_t last, int32_t left, int32_t top,
                                 int32_t rotated, int32_t enabled, int32_t displayMode, int32_t printFlag,
                                 float zoom, int32_t penOverride, int32_t fillOverride) {
    const auto range = callerRange(commands, upperBound, first, last);
    if (!range) return;
    std::optional<ColourOverride> override;
    // A negative pen means no override at all, and fillOverride is then ignored. Pen 0 is a real
    // override and takes fillOverride with it, whatever its value.
    if (penOverride >= 0) override = ColourOverride{penOverride, fillOverride};
    drawSymbolCommands(deviceContext, *range,
                       placement(side, left, top, rotated, enabled, displayMode, printFlag, zoom), override);
}

TR10_API void DRAWSYMBOLFROMDATALONG(int32_t deviceContext, int32_t side, const SymbolDraw* commands,
                                     int32_t upperBound, int32_t first, int32_t last, int32_t left, int32_t top,
                                     int32_t rotated, int32_t enabled, int32_t displayMode, int32_t printFlag,
                                     float zoom) {
    const auto range = callerRange(commands, upperBound, first, last);
    if (!range) return;
    // drawSymbolCommands is given short records, so the long ones are converted into a temporary
    // table, which lives until the draw call below has returned.
    std::vector<SymbolDrawShort> shortCommands(range->size());
    // i counts from the start of the range, not of the caller's table: with first 2,
    // shortCommands[0] is made from commands[2].
    for (size_t i = 0; i < range->size(); ++i) tr10::model::longToShort((*range)[i], shortCommands[i]);
    drawSymbolCommands(deviceContext, shortCommands,
                       placement(side, left, top, rotated, enabled, displayMode, printFlag, zoom), std::nullopt);
}

TR10_API void ROTATEDRAWDATA(int32_t side, SymbolDrawShort* target, const SymbolDrawShort* source, int32_t left,
                             int32_t top, int32_t rotated, int32_t neverRotate, int32_t boxSize, float zoom) {
    // The target is assigned only after rotateDrawData has returned, so it may be the same record
    // as the source.
    if (target && source) *target = rotateDrawData(side, *source, left, top, rotated, neverRotate != 0, boxSize, zoom);
}

TR10_API void DRAWSYMBOLTEXT(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             int32_t /*unused*/, int32_t points, int32_t colour, int32_t packed, float zoom) {
    drawSymbolText(deviceContext, PaneRect{x1, y1, x2, y2}, points, colour, packed, zoom);
}

TR10_API void GETSTRINGFROMLONGASCIICODE(int32_t packed, char* text) {
    // No buffer size is passed in, so the caller must provide room for all the text the packed
    // value unpacks to.
    if (text) tr10::model::copyTextToBuffer(textOfPackedCharacters(packed), text);
}

TR10_API void GETASCIIZSTRINGFROMLONGASCIICODE(int32_t packed, char* text) {
    if (!text) return;
    const std::string characters = textOfPackedCharacters(packed);
    // Unlike GETSTRINGFROMLONGASCIICODE, this drops the blanks at the end before copying, so
    // padding does not reach the caller.
    tr10::model::copyTextToBuffer(std::string(platform::text::trimTrailingBlanks(characters)), text);
}

TR10_API int32_t GETCLASSMAJORID(int32_t classId) { return classMajorId(classId); }

TR10_API int32_t GETCLASSMINORID(int32_t classId) { return classMinorId(classId); }

TR10_API int32_t SYMBOLCLASSTYPESUPPORTSSOUNDEFFECTS(int32_t classType) {
    return classTypeSupportsSoundEffects(classType) ? 1 : 0;
}

} // namespace symbol_pictures_exports
