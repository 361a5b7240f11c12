// Exports: conversions between the short and long forms of records.

#include "tr10/record_forms.h"

#include "engine/model/record_forms.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace record_forms_exports {

using namespace tr10::model;

namespace {

// Converts only when both records are given.
template <class Source, class Destination>
void convertGiven(const Source* source, Destination* destination,
                  void (*convert)(const Source&, Destination&)) {
    // The converters take references, and forming one from a null pointer is undefined, so both
    // pointers are tested first. With either one missing nothing is written and the caller is not
    // told. The destination is the caller's own record, so a field that a converter does not set
    // keeps its old value.
    if (source != nullptr && destination != nullptr) convert(*source, *destination);
}

} // namespace

TR10_API void SHORTTOLONGLADINDEX(const LadIndexCellShort* source, LadIndexCell* destination) {
    // shortToLong names a set of overloads. The two pointer arguments fix Source and Destination,
    // and these pick the one overload with exactly that signature; a record pair without a
    // matching overload fails to compile.
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTLADINDEX(const LadIndexCell* source, LadIndexCellShort* destination) {
    // The source is still the first argument, so the long record is now the one that is read. The
    // overload follows from the order of the types.
    convertGiven(source, destination, longToShort);
}

// Takes no table number: source and destination are both records that the caller supplies, so
// storing the result in a table is a separate call.
TR10_API void SHORTTOLONGLADSYMBOL(const LadSymbolShort* source, LadSymbol* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTLADSYMBOL(const LadSymbol* source, LadSymbolShort* destination) {
    convertGiven(source, destination, longToShort);
}

TR10_API void SHORTTOLONGSYMBOLDRAW(const SymbolDrawShort* source, SymbolDraw* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTSYMBOLDRAW(const SymbolDraw* source, SymbolDrawShort* destination) {
    convertGiven(source, destination, longToShort);
}

TR10_API void SHORTTOLONGSYMBOLDRAWEDIT(const DrawingObjectShort* source, DrawingObject* destination) {
    // The record here is DrawingObject, not the SymbolDraw of the pair above, although the export
    // names differ by one word. The parameter types alone decide which conversion runs.
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTSYMBOLDRAWEDIT(const DrawingObject* source, DrawingObjectShort* destination) {
    convertGiven(source, destination, longToShort);
}

TR10_API void SHORTTOLONGLADASSIGNMENT(const LadAssignmentShort* source, LadAssignment* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTLADASSIGNMENT(const LadAssignment* source, LadAssignmentShort* destination) {
    convertGiven(source, destination, longToShort);
}

TR10_API void SHORTTOLONGCOMMONPOINT(const CommonPointShort* source, CommonPoint* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTCOMMONPOINT(const CommonPoint* source, CommonPointShort* destination) {
    convertGiven(source, destination, longToShort);
}

// The power-point table exports exchange the long PowerPoint, so a caller holding the short form
// converts it here before SETPOWERPOINTSTRUCTURE.
TR10_API void SHORTTOLONGPOWERPOINT(const PowerPointShort* source, PowerPoint* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTPOWERPOINT(const PowerPoint* source, PowerPointShort* destination) {
    convertGiven(source, destination, longToShort);
}

// Both forms of this record are in use: DELETEXFMR hands back the short one and
// ACCESSXFMRSTRUCTURE takes the long one, so a deleted record must be converted before it can be
// passed there.
TR10_API void SHORTTOLONGXFMR(const XfmrShort* source, Xfmr* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTXFMR(const Xfmr* source, XfmrShort* destination) {
    convertGiven(source, destination, longToShort);
}

TR10_API void SHORTTOLONGFONTOPTIONS(const FontOptionsShort* source, FontOptions* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTFONTOPTIONS(const FontOptions* source, FontOptionsShort* destination) {
    convertGiven(source, destination, longToShort);
}

TR10_API void SHORTTOLONGDISPLAY(const DisplayStructureShort* source, DisplayStructure* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTDISPLAY(const DisplayStructure* source, DisplayStructureShort* destination) {
    convertGiven(source, destination, longToShort);
}

TR10_API void SHORTTOLONGSYMBOLSIZE(const SymbolSizeStructureShort* source, SymbolSizeStructure* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTSYMBOLSIZE(const SymbolSizeStructure* source, SymbolSizeStructureShort* destination) {
    convertGiven(source, destination, longToShort);
}

// The one record in this group that is converted in a single direction, from short to long.
TR10_API void SHORTTOLONGXOVER(const XoverStructureShort* source, XoverStructure* destination) {
    convertGiven(source, destination, shortToLong);
}

// The export name and the record name differ, so look for the converter under
// PanelButtonStructure.
TR10_API void SHORTTOLONGPBASSIGNMENT(const PanelButtonStructureShort* source, PanelButtonStructure* destination) {
    convertGiven(source, destination, shortToLong);
}
TR10_API void LONGTOSHORTPBASSIGNMENT(const PanelButtonStructure* source, PanelButtonStructureShort* destination) {
    convertGiven(source, destination, longToShort);
}

} // namespace record_forms_exports
