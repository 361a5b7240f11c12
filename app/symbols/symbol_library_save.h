// Saving the editor's symbol into a library: the stored order of its objects,
// its map byte, the one locked change of the file and what follows a save.
#pragma once

#include "app/base/symbol_library_format.h"
#include "app/symbols/symbol_editor_state.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

namespace symbols {

// Where a save that adds a new name keeps the library's bytes until it is done.
inline constexpr char kSaveBackupFileName[] = "Library Before Save.Slb";  // in the temporary folder

// Writes the editor's working symbol into the library under the name (a
// symbol of that name, in any case, is replaced in its index place). One
// exclusive open holds the library for the whole change; a failure puts the
// library back byte for byte and leaves the editor's lists as they were.
// 0, or the error number or -1 after its message.
int32_t SaveSymbolToLibrary(const QString& libraryPath, const QString& symbolName);

// Appends the objects (element 0 unused, points in the symbol box) as a new
// last symbol of the open library with the handover's class and class type
// and the properties. The map byte is the class's map value, or worked out
// from the picture for the map values 255 and 254 (the latter also fills
// options 1 to 3 of the properties). The entry's length is the block's
// whole size, since the store's copy and delete move exactly that many
// bytes. 0, or the store's error.
int32_t WriteSymbolToLibrary(platform::kernel::FileHandle handle, const QString& symbolName,
                             EditorObjectList objects, SymbolProperties& properties);

// Sorts objects 1..n by frame, then within a frame by picture list; objects
// of equal frame and list keep their drawing order.
void SortDrawObjects(EditorObjectList& objects, int32_t frameCount);

// A copy of the list with the offset taken off the points of every picture
// list 0 object (a dot's first point; an arc's start and end as well).
void ShiftObjectsToSymbolBox(const EditorObjectList& objects, EditorObjectList& shifted, int32_t offset);

// The map byte of the class for these objects; for map value 254 the three
// connection groups go into options 1 to 3 of the properties.
uint8_t SymbolMapByte(int32_t symbolClass, const EditorObjectList& objects, SymbolProperties& properties);

} // namespace symbols
