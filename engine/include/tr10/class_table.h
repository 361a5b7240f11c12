/* The engine data file and the tables it fills: symbol classes, symbol line
   codes and test-spot offsets. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Reads the engine data file: 1 on success, 2 when its closing check value is
   wrong (the tables are filled all the same), otherwise the number of the file
   error that stopped it (53 missing file, 62 a file shorter than its counts
   say). */
TR10_API int32_t LOADDLLDATAFILE(const char* path);

/* Class n's record, or nothing for a class outside the table. */
TR10_API void GETCLASSSTRUCTURE(int32_t classNumber, ClassStructure* record);
/* Single fields of class n; 0 for a class outside the table. */
TR10_API int32_t GETCLASSTYPE(int32_t classNumber);
TR10_API int32_t GETCLASSMAXFRAMES(int32_t classNumber);
TR10_API int32_t GETCLASSMAPVALUE(int32_t classNumber);
TR10_API int32_t GETCLASSLINESTYLE(int32_t classNumber);
TR10_API int32_t GETCLASSTEXTBOXUSAGE(int32_t classNumber);
TR10_API int32_t GETCLASSMENUINFO(int32_t classNumber);

/* Line style n; note the order, record first. Nothing happens for a style
   outside the table. */
TR10_API void GETSYMBOLLINECODESTRUCTURE(SymbolLineCode* record, int32_t lineStyle);
TR10_API void SETSYMBOLLINECODESTRUCTURE(const SymbolLineCode* record, int32_t lineStyle);
