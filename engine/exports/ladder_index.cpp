// Exports: the ladder index and its cell accessors.

#include "tr10/ladder_index.h"

#include "engine/model/ladder_index.h"
#include "engine/state/ladder_index.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace ladder_index_exports {

using namespace tr10::model;
using namespace tr10::state;

namespace {

// The cells of the ladder index are read and written here by rung, side and column. All accessors
// work on the one shared index that this function returns, so a change made through one export is
// seen by the next. Integer fields go through a common getter and setter that select the field by
// a CellField value, while the two float properties are selected by CellProperty. Whole cells can
// also be copied in one call. Values and positions are passed on without a range check at this
// level.
LadderIndex& ladder() { return ladderIndex(); }

// Integer getters end up here and differ only in the field they name. To expose another integer
// field, add a getter with its CellField value instead of a new path to the index.
int32_t getField(int32_t rung, int32_t side, int32_t column, CellField field) {
    return cellField(ladder(), rung, side, column, field);
}

// The counterpart of getField. Field and value are separate arguments and the value comes last,
// after the position and field.
void setField(int32_t rung, int32_t side, int32_t column, CellField field, int32_t value) {
    setCellField(ladder(), rung, side, column, field, value);
}

// A float result goes out through a pointer, not as the return value. With a null pointer the
// index is not read at all.
void getProperty(int32_t rung, int32_t side, int32_t column, CellProperty property, float* value) {
    if (value) cellProperty(ladder(), rung, side, column, property, *value);
}

} // namespace

// The sizes are rungs first, then columns, and go to create unchanged; no side count is given.
TR10_API void SIZELADINDEXARRAY(int32_t rungs, int32_t columns) { ladder().create(rungs, columns); }

TR10_API int32_t GETUBLADINDEX(int32_t dimension) { return ladder().upperBound(dimension); }

// This bound belongs to the separate crossover table, not to the ladder index, so the two must not
// be used for each other when looping.
TR10_API int32_t GETUBLADXOVER(int32_t dimension) {
    return crossoverUpperBound(ladXover(), dimension);
}

// The whole record is handed over at once, so fill it completely, or read the cell first and
// change just the parts you need. A null record leaves the index alone.
TR10_API void SETLADINDEX(int32_t rung, int32_t side, int32_t column, const LadIndexCell* cell) {
    if (cell) writeCell(ladder(), rung, side, column, *cell);
}

TR10_API void GETLADINDEX(int32_t rung, int32_t side, int32_t column, LadIndexCell* cell) {
    if (cell) readCell(ladder(), rung, side, column, *cell);
}

// The symbol pointer is an integer as far as these calls are concerned; nothing here checks that
// it refers to an existing symbol.
TR10_API int32_t GETLADINDEXSYMBOLPTR(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::SymbolPointer);
}
TR10_API void SETLADINDEXSYMBOLPTR(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::SymbolPointer, value);
}

// Line, wire and terminal fields come in pairs, one for the left or top half of the cell and one
// for the right or bottom half. Code that clears or copies a cell field by field has to handle
// both halves.
TR10_API int32_t GETLADINDEXLTLINE(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::LeftTopLine);
}
TR10_API void SETLADINDEXLTLINE(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::LeftTopLine, value);
}

TR10_API int32_t GETLADINDEXRBLINE(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::RightBottomLine);
}
TR10_API void SETLADINDEXRBLINE(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::RightBottomLine, value);
}

// The wire pointer is the cell's reference to its wire id text, kept per half; setting it does not
// pass any text, only the integer.
TR10_API int32_t GETLADINDEXLTWIREPTR(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::LeftTopWireIdText);
}
TR10_API void SETLADINDEXLTWIREPTR(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::LeftTopWireIdText, value);
}

TR10_API int32_t GETLADINDEXRBWIREPTR(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::RightBottomWireIdText);
}
TR10_API void SETLADINDEXRBWIREPTR(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::RightBottomWireIdText, value);
}

// Terminal id texts follow the same pattern as wire ids but use their own fields, so changing one
// leaves the choice of the other untouched.
TR10_API int32_t GETLADINDEXLTTERMINALPTR(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::LeftTopTerminalIdText);
}
TR10_API void SETLADINDEXLTTERMINALPTR(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::LeftTopTerminalIdText, value);
}

TR10_API int32_t GETLADINDEXRBTERMINALPTR(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::RightBottomTerminalIdText);
}
TR10_API void SETLADINDEXRBTERMINALPTR(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::RightBottomTerminalIdText, value);
}

TR10_API int32_t GETLADINDEXDESCRIPTIONPTR(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::DescriptionText);
}
TR10_API void SETLADINDEXDESCRIPTIONPTR(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::DescriptionText, value);
}

// A cell has two assignment fields, this one and the second below; they are read and set
// separately, so a full check of a cell has to ask for both.
TR10_API int32_t GETLADINDEXASSIGNMENTPTR(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::AssignmentPointer);
}
TR10_API void SETLADINDEXASSIGNMENTPTR(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::AssignmentPointer, value);
}

TR10_API int32_t GETLADINDEXASSIGNMENT2PTR(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::SecondAssignmentPointer);
}
TR10_API void SETLADINDEXASSIGNMENT2PTR(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::SecondAssignmentPointer, value);
}

TR10_API int32_t GETLADINDEXENABLED(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::Enabled);
}
TR10_API void SETLADINDEXENABLED(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::Enabled, value);
}

// The field is a rotation value, not a yes or no: the integer is passed through without being
// reduced to 0 or 1.
TR10_API int32_t GETLADINDEXROTATED(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::Rotation);
}
TR10_API void SETLADINDEXROTATED(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::Rotation, value);
}

// What is carried is a fault code, so test for the particular value rather than expecting just 0
// or 1.
TR10_API int32_t GETLADINDEXDEFECTIVE(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::FaultCode);
}
TR10_API void SETLADINDEXDEFECTIVE(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::FaultCode, value);
}

// The frame has a getter but no setter beside it, unlike the neighbouring integer fields.
TR10_API int32_t GETLADINDEXFRAME(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::Frame);
}

TR10_API int32_t GETLADINDEXHIGHLIGHT(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::Highlight);
}
TR10_API void SETLADINDEXHIGHLIGHT(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::Highlight, value);
}

TR10_API int32_t GETLADINDEXBITPROPERTY(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::OptionBits);
}
// The bits are passed as one whole value and nothing is merged here. To add bit 1 to a cell
// holding 5, read it, combine 5 with 2 and write 7; writing 2 would not ask for the other bits.
TR10_API void SETLADINDEXBITPROPERTY(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::OptionBits, value);
}

TR10_API int32_t GETLADINDEXSOUNDEFFECTINDEX(int32_t rung, int32_t side, int32_t column) {
    return getField(rung, side, column, CellField::SoundChannel);
}
TR10_API void SETLADINDEXSOUNDEFFECTINDEX(int32_t rung, int32_t side, int32_t column, int32_t value) {
    setField(rung, side, column, CellField::SoundChannel, value);
}

// If value is null nothing is read; property 2 works the same way with CellProperty::Second.
TR10_API void GETLADINDEXPROPERTY1(int32_t rung, int32_t side, int32_t column, float* value) {
    getProperty(rung, side, column, CellProperty::First, value);
}
// The float arrives by value, so there is no pointer to check and the call goes straight to the
// index.
TR10_API void SETLADINDEXPROPERTY1(int32_t rung, int32_t side, int32_t column, float value) {
    setCellProperty(ladder(), rung, side, column, CellProperty::First, value);
}

TR10_API void GETLADINDEXPROPERTY2(int32_t rung, int32_t side, int32_t column, float* value) {
    getProperty(rung, side, column, CellProperty::Second, value);
}
TR10_API void SETLADINDEXPROPERTY2(int32_t rung, int32_t side, int32_t column, float value) {
    setCellProperty(ladder(), rung, side, column, CellProperty::Second, value);
}

} // namespace ladder_index_exports
