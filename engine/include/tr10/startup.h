/* Start-up, version, folders and the two file helpers of the engine. */
#pragma once

#include "tr10/api.h"

/* Load-time entry: reason 1 (attach) initialises the engine and returns 1;
   any other reason does nothing and returns 0. */
TR10_API int32_t LIBMAIN(int32_t instance, int32_t reason, int32_t reserved);

/* The engine's version, 1043. */
TR10_API int32_t GETDLLVERSION(void);

/* Diagnostic: the font-table index of the 100 % terminal-id text style. */
TR10_API const char* DEBUGGETVALUE(void);

/* Stores the base folder and the temporary folder; null counts as empty. */
TR10_API void SETDLLPATHS(const char* baseFolder, const char* tempFolder);

/* Joins a folder and a file name with exactly one separator between them. */
TR10_API const char* MAKEFULLPATH(const char* folder, const char* fileName);

/* Copies byteCount bytes (below 1: the rest of the source) between two open
   files at their current positions. On a file error the copy stops, the error
   number goes to *errorResult and, with showMessage set, a message box says so. */
TR10_API void COPYFILEDATADLL(int32_t* errorResult, int32_t sourceFile, int32_t destinationFile,
                              int64_t byteCount, int32_t showMessage);
