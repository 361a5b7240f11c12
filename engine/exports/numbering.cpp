// Exports: rung numbers, contact cross-references and wire numbering.

#include "tr10/numbering.h"

#include "engine/model/labels.h"
#include "engine/model/rung_numbers.h"
#include "engine/model/text_result.h"
#include "engine/model/text_tables.h"
#include "engine/model/wire_labels.h"
#include "engine/simulation/wire_numbering.h"
#include "engine/state/ladder_index.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace numbering_exports {

using namespace tr10::model;

// Passes calls on to the model and simulation code that numbers rungs, builds the cross-reference
// texts of contacts and labels wires. Generating and reading are separate steps: the contact
// location texts and areas are looked up by index, and no reading call here starts a generation.
// Numeric flags are turned into bools and incoming C strings go through textArgument before the
// engine sees them.
TR10_API void GENERATERUNGNUMBERS(void) { generateRungNumbers(); }
TR10_API void GENERATECONTACTLOCATIONS(void) { generateContactLocations(); }

// The length is that of the std::string, without a terminating zero: a text of "12,14" gives 5.
TR10_API int32_t GETCONTACTLOCATIONTEXTLENGTH(int32_t n) {
    return static_cast<int32_t>(contactLocationTextAt(n).size());
}

TR10_API void GETCONTACTLOCATIONTEXT(int32_t n, char* buffer) {
    const std::string& text = contactLocationTextAt(n);
    // An empty text leaves the buffer as it was, so a caller that reuses a buffer must check for
    // length 0 or it will read the previous text.
    if (buffer && !text.empty()) copyTextToBuffer(text, buffer);
}

TR10_API void GETCONTACTLOCATIONDISPLAYRECT(int32_t n, ContactLocationRect* rect) {
    if (rect) *rect = contactLocationAreaAt(n);
}

// Works out the area from a cell position, where GETCONTACTLOCATIONDISPLAYRECT fetches one by
// index. The result is 0 whatever happens, and a null rect just drops the area.
TR10_API int32_t CALCCONTACTLOCATIONDISPLAYRECT(int32_t rung, int32_t side, int32_t column,
                                                ContactLocationRect* rect) {
    const ContactLocationRect area = contactLocationArea(rung, side, column);
    if (rect) *rect = area;
    return 0;
}

TR10_API int32_t GETCOILCOLONLEFTORTOP(int32_t rung, int32_t side, int32_t column) {
    return coilBeforeContactLocation(rung, side, column);
}

TR10_API int32_t GETRUNGNUMBERTOLEFTORTOP(int32_t rung, int32_t side, int32_t column) {
    return rungNumberCellBefore(rung, side, column);
}

TR10_API void GENERATEWIRENUMBERS(int32_t format, const char* prefix, const char* base, const char* suffix,
                                  int32_t separator, int32_t separate, int32_t labels) {
    // The base stays out of the style and is passed beside it. Separator is a number handed on
    // unchanged, while the similarly named separate is a flag and becomes a bool.
    const WireLabelStyle style{format, textArgument(prefix), textArgument(suffix), separator};
    tr10::sim::generateWireNumbers({style, textArgument(base), separate != 0, labels != 0});
}

// Only the value 1 selects all; -1 or 2 count as not all, unlike the flags here that are compared
// with zero.
TR10_API void ERASEWIRENUMBERS(int32_t all) { eraseWireLabels(all == 1); }

TR10_API const char* GETUNIQUEWIRENUMBERSDELIMITEDSTRING(void) { return returnText(wireLabelsInUse()); }

TR10_API int32_t GETTOTALHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(int32_t state, const HighlightArea* area) {
    return area ? countBlockWireLabelsLock(tr10::state::ladderIndex(), *area, state != 0) : 0;
}

// A new RungNumberSymbols object is built for each call and dropped at its end, so a caller asking
// for many positions pays for that each time.
TR10_API int32_t GETRUNGNUMBERFORSYMBOLPOSITION(int32_t rung, int32_t column) {
    return RungNumberSymbols().numberFor(rung, column);
}

TR10_API int32_t ISENDOFWIRE(int32_t rung, int32_t side, int32_t column, int32_t flag) {
    return wireEndKind(rung, side, column, flag != 0);
}

} // namespace numbering_exports
