/* Upkeep of the font table. The holders of font indexes are the description,
   wire-number and terminal-id text styles (all three copies of each) and the
   text boxes of the drawing layer and of the multi-cell symbols. */
#pragma once

#include "tr10/api.h"

/* The index of the name, compared trimmed of blanks and ignoring case; when
   there is none the trimmed name is appended and its index returned. 0 for a
   blank name or when the table holds 32767 names. */
TR10_API int32_t ADDFONTNAMETOFONTTABLE(const char* name);

/* 1 when some holder holds the index, else 0. */
TR10_API int32_t ISFONTTABLEPTRVALID(int32_t index);

/* Adds delta to every held index that is at least from. */
TR10_API void OFFSETFONTTABLEPTRS(int32_t from, int32_t delta);

/* Every holder of oldIndex gets newIndex. */
TR10_API void CHANGEFONTTABLEPTR(int32_t oldIndex, int32_t newIndex);

/* Merges byte-identical names, removes names no one holds and closes the
   gaps, renumbering the holders. */
TR10_API void UPDATEFONTTABLE(void);
