/* The diagram's protection, kept with the diagram and saved in its file: nine
   permission slots, a password with a hint, an owner text, and a password
   number held in memory only. The engine stores them; the program asks for
   the password and obeys the slots. */
#pragma once

#include "tr10/api.h"

/* Operation 0 reads slot 0..8: slots 0 saving, 1 diagram locked, 6
   simulation, 7 password mode and 8 prompt on load give 0 or 1; slots 2..5
   (main document, wire labels, workbook, notes) give 0 normal, 1 view only or
   2 hidden. Any other operation writes the slot (a one-bit slot is set by any
   value but 0; a document slot takes 0, 1 or 2, anything else as 0) and
   returns 0. Any other slot reads 0 and changes nothing. */
TR10_API int32_t ACCESSPERMISSIONFLAG(int32_t operation, int32_t slot, int32_t value);

/* Kind 1 the password, 2 the hint, 0 the password number.
   Operation 0 reads: the password itself is not kept, only a salted one-way
   hash of it, so kind 1 gives "********" while a password is set and an empty
   text while none is; kind 2 gives the hint without surrounding blanks; kind 0
   the number in decimal, preceded by a blank when not negative.
   Operation 2 with kind 1 checks a password the user typed: "1" when it
   matches the one set (compared cut to 20 characters, without surrounding
   blanks and regardless of capitals; an empty text matches when no password
   is set), else "0".
   Any other operation writes: kind 1 the password (up to 20 characters; a
   blank text removes the password), kind 2 the hint (up to 40 characters),
   kind 0 the number as the text's leading number rounded to a whole number
   (0 when there is none). A write, and any other kind, gives an empty text. */
TR10_API const char* ACCESSPASSWORD(int32_t operation, int32_t kind, const char* text);

/* Operation 0 gives the 320 characters of the owner text, trailing blanks
   included (a text never set becomes 320 blanks first); any other operation
   stores the text cut or padded with blanks to 320 characters and gives an
   empty text. */
TR10_API const char* ACCESSOWNERINFORMATION(int32_t operation, const char* text);
