// Drawing-layer upkeep around saving and reading a diagram: removing objects
// without a kind, the selected objects and blank text-box texts, placing
// every object from its grid reference, anchoring objects to the grid and
// renumbering the picture slots that bitmap objects show.
#pragma once

#include "engine/geometry/hit_testing.h"
#include "engine/state/text_object_tables.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace tr10::model {

// Removes every drawing-layer object of kind 0 (never record 0) together with
// its grid reference; the later objects and references move down together.
void removeInvalidDrawingObjects();

// Deletes every selected drawing-layer object (status 1 or 2) with its grid
// reference, a text box after its text; the later objects and references
// move down together.
void deleteHighlightedDrawingObjects();

// Removes the text of text box n (kind 10) of the objects (elements 0..upper
// bound) from the texts and, when that succeeds, clears the box's text index
// and lowers by one every higher index held by a text box of the objects.
// False when n is outside the objects, is no text box or its text is not there.
bool deleteObjectText(std::span<DrawingObjectShort> objects, state::Texts& texts, int32_t n);

// Removes the text of every text box of the objects whose text is blank, or
// exactly CR, LF, CR LF or one NUL character. Returns how many it removed.
int32_t removeInvalidTexts(std::span<DrawingObjectShort> objects, state::Texts& texts);

// The same for set 0 (drawing layer) or 1 (multi-cell symbols); 0 for any
// other set.
int32_t removeInvalidDrawingTexts(int32_t set);

// Sets the corner points of every drawing-layer object from its grid
// reference in the geometry of pane 0, 1 or 2 (100 %): each point is its
// zoomed offset from the symbol box of its anchor cell; a shape other than a
// point or a line is kept at least one pixel wide and high. Coordinates are
// held to the 16-bit range. Nothing for any other pane.
void setAllDrawingObjectValuesFromGridReference(int32_t pane);
// The same for object n alone, and for the objects the test selects.
void setDrawingObjectValuesFromGridReference(int32_t pane, int32_t n);
void setDrawingObjectValuesFromGridReferenceWhere(int32_t pane,
                                                  const std::function<bool(const DrawingObjectShort&)>& select);

// Anchors the object's two corner points in the geometry: point 1 to its
// nearest cell part; point 2 to its own nearest cell part when the object
// stretches with its cells (option bit 2), else to point 1's cell so that the
// object keeps its size. A point with no cell part near it keeps its anchor.
void anchorObject(const geometry::GridGeometry& grid, const DrawingObjectShort& object, GridReference& reference);

// Anchors every object as anchorObject does, except that both points of
// every member of a group (group above 0) are anchored to the cell part
// nearest to the top-left corner of the group's bounding box, so that the
// group moves as a whole. The box is taken from the members' corner points.
void anchorAllObjects(const geometry::GridGeometry& grid, const state::DrawingObjects& objects,
                      std::vector<GridReference>& references);

// The two above on the drawing layer, from its corner points in the geometry
// of pane 0, 1 or 2 (100 %). Nothing for any other pane or for an object
// outside the table.
void setDrawingObjectGridReferenceValuesByObjectNum(int32_t pane, int32_t n);
void setAllDrawingObjectGridReferenceValues(int32_t pane);
// Anchors, as anchorObject, every drawing-layer object the test selects.
void anchorObjectsWhere(int32_t pane, const std::function<bool(const DrawingObjectShort&)>& select);

// Every bitmap object (kind 13) of the table that shows the slot is given the
// new slot. Returns how many were.
int32_t changeBitmapObjectSlots(state::DrawingObjects& objects, int32_t slot, int32_t newSlot);

} // namespace tr10::model
