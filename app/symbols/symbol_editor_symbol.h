// The symbol the editor works on: whether a class type may be edited, the
// class's frames and label, reading a library symbol, and the change test.
#pragma once

#include "app/symbols/symbol_editor_state.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

namespace symbols {

// 0 after "This is a system symbol and cannot be edited." for class types 12
// and 13 (rung numbers and contact locations); 1 for every other type.
int32_t CheckSymbolEditable(int32_t classType);

// The frame count of the class (1 to 8); the current frame stays within it.
void SetSymbolClassValues(SymbolEditorState& state, int32_t symbolClass);

// "1 Frame" below two frames, else the count and " Frames".
QString FrameCountCaption(int32_t frameCount);

// Type name + "  -  " + class name, both trimmed; the class name alone when
// the type has no name or the two names are equal.
QString SymbolClassLabel(int32_t classType, int32_t symbolClass);

// A copy of the list with the offset added to the points of every picture
// list 0 object: a dot's first point, both corners of the others and an
// arc's start and end as well. Element 0 and list 1 objects are copied as
// they are.
void ShiftObjectsToGrid(const EditorObjectList& objects, EditorObjectList& shifted, int32_t offset);

// Reads the symbol named by the handover from the current library: its
// objects (shifted to the grid) into the working and reference lists, its
// properties into the handover's record and the reference record, its class
// into the handover and the frame count. A library held elsewhere or a
// symbol that cannot be read leaves an empty symbol after its message. The
// name to show: the entry's trimmed name, else the handover's.
QString LoadSymbolFromLibrary(SymbolEditorState& state);

// The change test's parts: lists of different length or any object whose
// list, frame, status, kind, display flags, ten values or colours differ;
// any field of the property records that differs.
bool DrawObjectsDiffer(const EditorObjectList& working, const EditorObjectList& reference);
bool SymbolPropertiesDiffer(const SymbolProperties& current, const SymbolProperties& reference);

} // namespace symbols
