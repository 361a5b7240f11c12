// Exports: the engine data file, the class table and the symbol line codes.

#include "tr10/class_table.h"

#include "engine/file/data_file.h"
#include "engine/model/class_table.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace class_table_exports {

using namespace tr10::model;
using namespace tr10::file;

TR10_API int32_t LOADDLLDATAFILE(const char* path) { return loadEngineDataFile(path != nullptr ? path : ""); }

TR10_API void GETCLASSSTRUCTURE(int32_t classNumber, ClassStructure* record) {
    const ClassStructure* found = findClass(classNumber);
    if (found != nullptr && record != nullptr) *record = *found;
}

TR10_API int32_t GETCLASSTYPE(int32_t classNumber) { return classField(classNumber, &ClassStructure::classType); }

TR10_API int32_t GETCLASSMAXFRAMES(int32_t classNumber) { return classField(classNumber, &ClassStructure::frames); }

TR10_API int32_t GETCLASSMAPVALUE(int32_t classNumber) { return classField(classNumber, &ClassStructure::mapValue); }

TR10_API int32_t GETCLASSLINESTYLE(int32_t classNumber) { return classField(classNumber, &ClassStructure::lineStyle); }

TR10_API int32_t GETCLASSTEXTBOXUSAGE(int32_t classNumber) {
    return classField(classNumber, &ClassStructure::textBoxUsage);
}

TR10_API int32_t GETCLASSMENUINFO(int32_t classNumber) { return classField(classNumber, &ClassStructure::menuInfo); }

TR10_API void GETSYMBOLLINECODESTRUCTURE(SymbolLineCode* record, int32_t lineStyle) {
    const auto lineCode = symbolLineCode(lineStyle);
    if (lineCode && record != nullptr) *record = *lineCode;
}

TR10_API void SETSYMBOLLINECODESTRUCTURE(const SymbolLineCode* record, int32_t lineStyle) {
    if (record != nullptr) storeSymbolLineCode(lineStyle, *record);
}

} // namespace class_table_exports
