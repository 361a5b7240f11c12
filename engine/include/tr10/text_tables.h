/* The diagram's string tables: descriptions, wire ids, terminal ids, legend
   texts, font names, legend font names and the text-box texts of drawing-
   object sets 0 and 1. Entries 1..upper bound are used; entry 0 holds nothing.

   Reading a text: ask its ...LENGTH, pass a buffer of that many blanks and a
   NUL; the text is copied up to its first NUL byte and at most as many bytes
   as there are blanks. Sizing re-creates a table empty, resizing keeps the
   entries that stay in range. A table beyond 32767 entries or a text beyond
   32767 bytes would not fit the diagram file: such a call returns 0 and
   changes nothing; otherwise sizing and storing return 1. An index outside
   0..upper bound does nothing and reads as an empty text. */
#pragma once

#include "tr10/api.h"

TR10_API int32_t SIZEDESCRIPTIONTEXTARRAY(int32_t upperBound);
TR10_API int32_t RESIZEDESCRIPTIONTEXTARRAY(int32_t upperBound);
TR10_API int32_t GETUBDESCRIPTIONTEXT(void);
TR10_API void GETDESCRIPTIONTEXT(int32_t n, char* buffer);
TR10_API int32_t SETDESCRIPTIONTEXT(int32_t n, const char* text);
TR10_API int32_t GETDESCRIPTIONTEXTLENGTH(int32_t n);

TR10_API int32_t SIZEWIREIDTEXTARRAY(int32_t upperBound);
TR10_API int32_t RESIZEWIREIDTEXTARRAY(int32_t upperBound);
TR10_API int32_t GETUBWIREIDTEXT(void);
TR10_API void GETWIREIDTEXT(int32_t n, char* buffer);
TR10_API int32_t SETWIREIDTEXT(int32_t n, const char* text);
TR10_API int32_t GETWIREIDTEXTLENGTH(int32_t n);

TR10_API int32_t SIZETERMINALIDTEXTARRAY(int32_t upperBound);
TR10_API int32_t RESIZETERMINALIDTEXTARRAY(int32_t upperBound);
TR10_API int32_t GETUBTERMINALIDTEXT(void);
TR10_API void GETTERMINALIDTEXT(int32_t n, char* buffer);
TR10_API int32_t SETTERMINALIDTEXT(int32_t n, const char* text);
TR10_API int32_t GETTERMINALIDTEXTLENGTH(int32_t n);

TR10_API int32_t SIZELEGENDTEXTARRAY(int32_t upperBound);
TR10_API int32_t RESIZELEGENDTEXTARRAY(int32_t upperBound);
TR10_API int32_t GETUBLEGENDTEXT(void);
TR10_API void GETLEGENDTEXT(int32_t n, char* buffer);
TR10_API int32_t SETLEGENDTEXT(int32_t n, const char* text);
TR10_API int32_t GETLEGENDTEXTLENGTH(int32_t n);

TR10_API int32_t SIZEFONTTABLEARRAY(int32_t upperBound);
TR10_API int32_t RESIZEFONTTABLEARRAY(int32_t upperBound);
TR10_API int32_t GETUBFONTTABLE(void);
TR10_API void GETFONTNAME(int32_t n, char* buffer);
TR10_API int32_t SETFONTNAME(int32_t n, const char* text);
TR10_API int32_t GETFONTNAMELENGTH(int32_t n);

TR10_API int32_t SIZELEGENDFONTTABLEARRAY(int32_t upperBound);
TR10_API int32_t RESIZELEGENDFONTTABLEARRAY(int32_t upperBound);
TR10_API int32_t GETUBLEGENDFONTTABLE(void);
TR10_API void GETLEGENDFONTNAME(int32_t n, char* buffer);
TR10_API int32_t SETLEGENDFONTNAME(int32_t n, const char* text);
TR10_API int32_t GETLEGENDFONTNAMELENGTH(int32_t n);

/* Text-box texts of drawing-object set 0 (drawing layer) or 1 (multi-cell
   symbols); any other set does nothing and reads as 0. keep non-zero resizes
   keeping entries, 0 re-creates the set empty. */
TR10_API int32_t SIZEDRAWINGTEXTARRAY(int32_t set, int32_t upperBound, int32_t keep);
TR10_API int32_t GETUBDRAWINGTEXT(int32_t set);
TR10_API void GETDRAWINGTEXT(int32_t set, int32_t n, char* buffer);
TR10_API int32_t SETDRAWINGTEXT(int32_t set, int32_t n, const char* text);
TR10_API int32_t GETDRAWINGTEXTLENGTH(int32_t set, int32_t n);

/* Storing a text as the user edits it: a blank text stores nothing and
   returns 0; index 0 appends the text; otherwise the text (untrimmed) goes to
   that index. Returns the index used, or 0 when the index is past the end or
   the text or table would not fit the diagram file. */
TR10_API int32_t EDITELEMENTINDESCRIPTIONTEXTARRAY(int32_t n, const char* text);
TR10_API int32_t EDITELEMENTINWIREIDTEXTARRAY(int32_t n, const char* text);
TR10_API int32_t EDITELEMENTINTERMINALIDTEXTARRAY(int32_t n, const char* text);
TR10_API int32_t EDITELEMENTINLEGENDTEXTARRAY(int32_t n, const char* text);

/* Removes entry n, moving the later entries down one place; the indexes
   that cells and objects hold are left to the caller. Returns n, or 0 when n
   is outside 1..upper bound. */
TR10_API int32_t DELETEELEMENTINDESCRIPTIONTEXTARRAY(int32_t n);
TR10_API int32_t DELETEELEMENTINWIREIDTEXTARRAY(int32_t n);
TR10_API int32_t DELETEELEMENTINTERMINALIDTEXTARRAY(int32_t n);
TR10_API int32_t DELETEELEMENTINLEGENDTEXTARRAY(int32_t n);
