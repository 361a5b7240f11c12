/* The help index: help ids and the names of the help topics they show, read
   from the index file "Active Help Index.dat" of the help folder; and the
   help id of each kind of thing the mouse can rest on. */
#pragma once

#include "tr10/api.h"

/* Empties the table and reads the index file: one entry per line (ending in
   CR LF or LF), an id and a comma and a topic name; only the first two
   comma-separated fields are read. The id is the number the first field
   starts with, rounded half to even; the name the second field without
   surrounding blanks, cut to 60 characters. A damaged line is skipped (no
   comma, no number, an id below 1 or beyond 32 bits, a blank name, a name
   with a control character, "/", "\" or "..", a NUL byte). Returns an empty
   text, or the description of the error that stopped the reading (such as
   "File not found"); the entries read before it stay. */
TR10_API const char* LOADACTIVEHELPINDEXFILE(const char* path);

/* The help id of a kind of thing with an index: index + the kind's base
   (1: 1000, or 2000 with the alternate flag; 4: 3300; 5: 4000; 6: 3700;
   7: 3730; 8: 3750; 9: 4030; 10: 4060; 11: 3760; 12: 3770; 13: 3780;
   14: 3790; 15: 3800; 16: 3810; 17: 4100; 18: 4190; 19: 4300; 20: 3820;
   21: 3830; 22: 3840, or 3850 with the alternate flag; 23: 5900; 24: 3250;
   25: 4500; 26: 5000; 28: 5500; 29: 5600; 30: 5700; 31: 5800). Kind 27 gives
   1. Kind 2 names the transformer whose middle cell is (index, second,
   third) as rung, side and column: type 6 3200, type 4 3201, 3203, 3202 and
   type 5 3204, 3206, 3205 for label variants 0, 1, 2, each + 10 with the
   alternate flag. Kind 3 names the power point placed there: 3100 + its
   supply kind 1 to 3, + 10 with the alternate flag. Anything else gives 0. */
TR10_API int32_t GETACTIVEHELPID(int32_t kind, int32_t alternate, int32_t index, int32_t second, int32_t third);

/* The topic name of the first entry with the id, without surrounding
   blanks; an empty text when no entry has it. */
TR10_API const char* GETACTIVEHELPFILENAMEFROMID(int32_t helpId);
