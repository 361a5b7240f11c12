// Exports: properties of the selected drawing objects.

#include "tr10/drawing_properties.h"

#include "engine/model/drawing_selection.h"

TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLOCKED(void) { return tr10::model::highlightedObjectsLocked(); }
