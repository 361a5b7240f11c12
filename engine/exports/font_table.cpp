// Exports: font-table upkeep.

#include "tr10/font_table.h"

#include "engine/model/font_table.h"
#include "engine/model/text_result.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace font_table_exports {

using namespace tr10::model;

TR10_API int32_t ADDFONTNAMETOFONTTABLE(const char* name) { return addFontName(textArgument(name)); }

TR10_API int32_t ISFONTTABLEPTRVALID(int32_t index) { return isFontIndexUsed(index) ? 1 : 0; }

TR10_API void OFFSETFONTTABLEPTRS(int32_t from, int32_t delta) { offsetFontIndexes(from, delta); }

TR10_API void CHANGEFONTTABLEPTR(int32_t oldIndex, int32_t newIndex) { changeFontIndex(oldIndex, newIndex); }

TR10_API void UPDATEFONTTABLE(void) { updateFontTable(); }

} // namespace font_table_exports
