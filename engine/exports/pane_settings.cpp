// Exports: per-pane records and their single values.

#include "tr10/pane_settings.h"

#include "engine/model/pane_settings.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace pane_settings_exports {

using namespace tr10::model;
using namespace tr10::state;

namespace {

// Stores and returns the settings of each pane: display and symbol sizes, text styles, scroll
// values, visible ranges, picture box and back buffer. Everything lives in the shared state given
// by panes(), so a value set through one export is what the matching getter reads. Whole records
// go through storeRecord and copyRecord, and single numbers through valueOf with a pointer to the
// wanted member. Text styles exist per pane and also once per kind as a reference style without a
// pane.
void storeStyle(TextStyleKind kind, int32_t pane, const FontOptions* style) {
    storeRecord(paneTextStyles(panes(), kind), pane, style);
}

void copyStyle(TextStyleKind kind, int32_t pane, FontOptions* style) {
    copyRecord(paneTextStyles(panes(), kind), pane, style);
}

// There is one reference style per kind and no pane index, so the table helpers don't apply and
// the null test is made here. A null style leaves the stored one as it was.
void storeReferenceStyle(TextStyleKind kind, const FontOptions* style) {
    if (style) referenceTextStyle(panes(), kind) = *style;
}

// With a null destination nothing is copied. Otherwise the caller gets its own copy, and later
// changes to it don't reach the stored style until it is set again.
void copyReferenceStyle(TextStyleKind kind, FontOptions* style) {
    if (style) *style = referenceTextStyle(panes(), kind);
}

// The member pointer says which field to read, so all the display getters share one lookup and one
// treatment of the pane index.
int32_t displayValue(int32_t pane, int32_t DisplayStructure::*value) { return valueOf(panes().displays, pane, value); }

// Works like displayValue, on the symbol size records.
int32_t symbolSizeValue(int32_t pane, int32_t SymbolSizeStructure::*value) {
    return valueOf(panes().symbolSizes, pane, value);
}

} // namespace

// Takes separate values instead of a record, so there is no pointer to test; the model places them
// for the pane.
TR10_API void SETDLLPICTUREBOXARRAY(int32_t pane, int32_t deviceContext, int32_t window, int32_t scaleWidth,
                                    int32_t scaleHeight) {
    setPictureBox(panes(), pane, deviceContext, window, scaleWidth, scaleHeight);
}

// Stores the caller's bitmap record as the pane's back buffer entry. There is no matching getter
// among these exports.
TR10_API void SETDLLBITMAPARRAY(int32_t pane, const BitmapObject* buffer) {
    storeRecord(panes().backBuffers, pane, buffer);
}

// The record comes first and the pane second here, as in the symbol size exports. The text style
// exports take the pane first.
TR10_API void SETDLLDISPLAYSTRUCTURE(const DisplayStructure* display, int32_t pane) {
    storeRecord(panes().displays, pane, display);
}
TR10_API void GETDLLDISPLAYSTRUCTURE(DisplayStructure* display, int32_t pane) {
    copyRecord(panes().displays, pane, display);
}

TR10_API void SETDLLSYMBOLSIZESTRUCTURE(const SymbolSizeStructure* sizes, int32_t pane) {
    storeRecord(panes().symbolSizes, pane, sizes);
}
TR10_API void GETDLLSYMBOLSIZESTRUCTURE(SymbolSizeStructure* sizes, int32_t pane) {
    copyRecord(panes().symbolSizes, pane, sizes);
}

// The three style setters differ only in the kind they name, which selects the table; the pane
// then selects the entry in it.
TR10_API void SETDLLDESCRIPTIONSTRUCTURE(int32_t pane, const FontOptions* style) {
    storeStyle(TextStyleKind::Description, pane, style);
}
TR10_API void SETDLLWIREIDSTRUCTURE(int32_t pane, const FontOptions* style) {
    storeStyle(TextStyleKind::WireId, pane, style);
}
TR10_API void SETDLLTERMINALIDSTRUCTURE(int32_t pane, const FontOptions* style) {
    storeStyle(TextStyleKind::TerminalId, pane, style);
}
TR10_API void GETDLLDESCRIPTIONSTRUCTURE(int32_t pane, FontOptions* style) {
    copyStyle(TextStyleKind::Description, pane, style);
}
TR10_API void GETDLLWIREIDSTRUCTURE(int32_t pane, FontOptions* style) { copyStyle(TextStyleKind::WireId, pane, style); }
TR10_API void GETDLLTERMINALIDSTRUCTURE(int32_t pane, FontOptions* style) {
    copyStyle(TextStyleKind::TerminalId, pane, style);
}

// Sets the reference style of this kind only. The styles of the single panes are separate and are
// not written by this call.
TR10_API void SETDLLDESCRIPTIONZOOM100STRUCTURE(const FontOptions* style) {
    storeReferenceStyle(TextStyleKind::Description, style);
}
TR10_API void SETDLLWIREIDZOOM100STRUCTURE(const FontOptions* style) {
    storeReferenceStyle(TextStyleKind::WireId, style);
}
TR10_API void SETDLLTERMINALIDZOOM100STRUCTURE(const FontOptions* style) {
    storeReferenceStyle(TextStyleKind::TerminalId, style);
}
TR10_API void GETDLLDESCRIPTIONZOOM100STRUCTURE(FontOptions* style) {
    copyReferenceStyle(TextStyleKind::Description, style);
}
TR10_API void GETDLLWIREIDZOOM100STRUCTURE(FontOptions* style) { copyReferenceStyle(TextStyleKind::WireId, style); }
TR10_API void GETDLLTERMINALIDZOOM100STRUCTURE(FontOptions* style) {
    copyReferenceStyle(TextStyleKind::TerminalId, style);
}

// The value is the first argument and the pane the second. Both are int32_t, so a swapped call
// would compile and write to the wrong pane.
TR10_API void SETDLLVSCROLLGLOBALS(int32_t value, int32_t pane) {
    setScrollValue(panes(), ScrollAxis::Vertical, pane, value);
}
TR10_API void SETDLLHSCROLLGLOBALS(int32_t value, int32_t pane) {
    setScrollValue(panes(), ScrollAxis::Horizontal, pane, value);
}
// Reads back what SETDLLVSCROLLGLOBALS stored, from the same state and axis.
TR10_API int32_t GETDLLVSCROLL(int32_t pane) { return scrollValue(panes(), ScrollAxis::Vertical, pane); }
TR10_API int32_t GETDLLHSCROLL(int32_t pane) { return scrollValue(panes(), ScrollAxis::Horizontal, pane); }

// Gives only the first visible rung; the visible range is not set by any export here.
TR10_API int32_t GETDLLDISPLAYSTARTSTOPRUNGSTART(int32_t pane) {
    return valueOf(panes().visibleRanges, pane, &DisplayStartStop::firstRung);
}
TR10_API int32_t GETDLLDISPLAYSTARTSTOPCOLSTART(int32_t pane) {
    return valueOf(panes().visibleRanges, pane, &DisplayStartStop::firstColumn);
}

// This getter and those after it return one field of the record stored by SETDLLDISPLAYSTRUCTURE,
// so they change when that record is replaced.
TR10_API int32_t GETDISPLAYCELLSIZEX(int32_t pane) { return displayValue(pane, &DisplayStructure::cellWidth); }
TR10_API int32_t GETDISPLAYCELLSIZEY(int32_t pane) { return displayValue(pane, &DisplayStructure::cellHeight); }
TR10_API int32_t GETDISPLAYTOTALSIZEX(int32_t pane) { return displayValue(pane, &DisplayStructure::totalWidth); }
TR10_API int32_t GETDISPLAYTOTALSIZEY(int32_t pane) { return displayValue(pane, &DisplayStructure::totalHeight); }
TR10_API int32_t GETDISPLAYLEFTMARGIN(int32_t pane) { return displayValue(pane, &DisplayStructure::leftMargin); }
TR10_API int32_t GETDISPLAYUPPERMARGIN(int32_t pane) { return displayValue(pane, &DisplayStructure::upperMargin); }
TR10_API int32_t GETDISPLAYRIGHTMARGIN(int32_t pane) { return displayValue(pane, &DisplayStructure::rightMargin); }
TR10_API int32_t GETDISPLAYLOWERMARGIN(int32_t pane) { return displayValue(pane, &DisplayStructure::lowerMargin); }
TR10_API int32_t GETDISPLAYOVERLAPSIZE(int32_t pane) { return displayValue(pane, &DisplayStructure::overlap); }

// The symbol getters read the record set by SETDLLSYMBOLSIZESTRUCTURE, not the display record used
// by the getters above.
TR10_API int32_t GETSYMBOLSIZE(int32_t pane) { return symbolSizeValue(pane, &SymbolSizeStructure::symbolSize); }
TR10_API int32_t GETSYMBOLHORIZLINE(int32_t pane) {
    return symbolSizeValue(pane, &SymbolSizeStructure::horizontalLineLength);
}
TR10_API int32_t GETSYMBOLVERTLINE(int32_t pane) {
    return symbolSizeValue(pane, &SymbolSizeStructure::verticalLineLength);
}

} // namespace pane_settings_exports
