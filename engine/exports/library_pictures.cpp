// Exports: the library picture for previews and a symbol picture's objects
// by frame.

#include "tr10/library_pictures.h"

#include "engine/model/drawing_objects.h"
#include "engine/model/relation_tables.h"
#include "engine/state/picture_tables.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace library_pictures_exports {

using namespace tr10::model;
using namespace tr10::state;

TR10_API void SIZELIBPICDATAARRAY(int32_t n, int32_t keep) { sizeTable(libraryPicture(), n, keep != 0); }

TR10_API void GETLIBPICDATASTRUCTURE(int32_t n, SymbolDraw* record) {
    getExchangedRecord(libraryPicture(), n, record);
}

TR10_API void SETLIBPICDATASTRUCTURE(int32_t n, const SymbolDraw* record) {
    setExchangedRecord(libraryPicture(), n, record);
}

TR10_API const SymbolDrawShort* GETLIBPICDATAARRAYPTR(void) { return libraryPicture().data(); }

TR10_API int32_t GETTOTALOBJECTSINFRAME(int32_t objectTable, int32_t count, int32_t frame, int32_t subList) {
    return countObjectsInFrame(objectsOfTable(objectTable, count), frame, subList);
}

} // namespace library_pictures_exports
