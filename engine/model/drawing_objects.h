// The engine's drawing-object tables (drawing layer, multi-cell symbols,
// legend), the ids by which whole tables cross the interface, and counts by
// kind and bitmap slot.
#pragma once

#include "engine/state/text_object_tables.h"

#include <cstdint>
#include <span>

namespace tr10::model {

// Ids of the engine's own drawing-object tables; ids of lent arrays count up
// from kFirstLentTableId, so no id is ever a set number.
enum DrawingObjectTableId : int32_t {
    kDrawingLayerTableId = 1001,
    kMultiCellObjectTableId = 1002,
    kLegendObjectTableId = 1003,
};
constexpr int32_t kFirstLentTableId = 2001;
// How many lent arrays the engine remembers; older ids resolve to nothing.
constexpr size_t kRememberedLentTables = 64;

// One of the engine's drawing-object tables with the table that must keep
// its upper bound (the drawing layer's grid references), if any.
struct ObjectTable {
    state::DrawingObjects* objects = nullptr;
    std::vector<GridReference>* gridReferences = nullptr;
};

// Set 0 (drawing layer) or 1 (multi-cell symbols); empty for any other set.
ObjectTable drawingObjectSet(int32_t set);

// The engine's table with that id; empty for any other id.
ObjectTable engineObjectTable(int32_t tableId);

// The id GETDRAWINGOBJECTARRAYPTR gives: set 0, else set 1.
int32_t objectTableIdOfSet(int32_t set);

// Remembers the program's array and returns its id (0 for null).
int32_t lendObjectTable(DrawingObjectShort* first);

// Element 0 of the lent array with that id, or null when it is not remembered.
DrawingObjectShort* lentObjectTable(int32_t tableId);

// Elements 0..count of the table with that id (element 0 holds no object):
// an engine table gives at most its own upper bound, a lent array count + 1
// records, as the program that lent it vouches. Empty for an unknown id or a
// count below 0.
std::span<DrawingObjectShort> objectsOfTable(int32_t tableId, int32_t count);

// Elements 0..upper bound of the set's table; empty for any other set.
std::span<DrawingObjectShort> objectsOfSet(int32_t set);

// Status 1 or 2: a selected object. The group container (4) and a text box
// being edited (16) never count as selected.
bool isSelected(const DrawingObjectShort& object);

// Option bit kLockedBit: the object may not be moved or resized.
bool isLocked(const DrawingObjectShort& object);

// Turns the object into its filled (toFilled) or hollow twin kind and, when
// filling with a colour of 0 or more, sets its fill colour. Returns the new
// kind, or 0 (changing nothing) when the kind has no twin.
int32_t convertFilledKind(DrawingObjectShort& object, bool toFilled, int32_t fillColour);

// Re-creates (keep false) or resizes keeping records; false, changing
// nothing, for an empty table or a bound outside 0..32767.
bool sizeObjectTable(ObjectTable table, int32_t n, bool keep);

// Adds one zeroed object; its number, or 0 when the table is full or empty.
int32_t addObject(ObjectTable table);

// Objects 1..upper bound of that kind; 0 for no table.
int32_t countObjectsOfKind(const state::DrawingObjects* objects, int32_t kind);

// Bitmap objects (kind 13) that show the legend-bitmap slot; 0 for no table.
int32_t countBitmapObjects(const state::DrawingObjects* objects, int32_t slot);

// Objects after element 0 whose group field is the frame and whose option
// bits are the sub-list, as a symbol picture keeps them.
int32_t countObjectsInFrame(std::span<const DrawingObjectShort> objects, int32_t frame, int32_t subList);

// Object n in the long form; nothing when n is outside the table or the
// record is null.
void getObject(state::DrawingObjects* objects, int32_t n, DrawingObject* record);
void setObject(state::DrawingObjects* objects, int32_t n, const DrawingObject* record);

} // namespace tr10::model
