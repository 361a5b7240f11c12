/* Saving the diagram into a diagram file (".lad"). */
#pragma once

#include "tr10/api.h"

/* Writes the whole diagram to the path, embedding the main document, the
   workbook and the notes from the temporary files the program names (a blank
   path: the document is absent). The wire-label document's file is only
   required to exist; it is never embedded. The file is written beside the
   target and replaces it only when complete, so a failed save leaves an
   earlier file as it was. After a successful save the four temporary document
   files are deleted and *status is left as it was.
   On failure *status receives -1, -2, -3 or -4 when the main document's,
   labels', workbook's or notes' temporary file is missing (nothing is
   written), or the run-time error number that stopped the save (6 when a
   table, the used cells or a text is too large for the file); errorText, a
   buffer of blanks ended by a NUL, receives the message, at most as many
   bytes as it has blanks. The temporary documents then stay. */
TR10_API void SAVEDIAGRAM(const char* diagramPath, const char* mainDocument, const char* labelDocument,
                          const char* workbook, const char* notes, int32_t reserved, int32_t* status,
                          char* errorText);

/* Reads a diagram file of format 1.03 to 1.08 in place of the engine's
   diagram, upgrading older formats to the current one. diagramPath is
   trimmed of blanks, and the trimmed path written back into it. The file is
   only read; everything is checked before anything of the engine changes,
   so whatever fails leaves the engine's diagram and its picture files as
   they were.
   Returns the file's format (0 on any failure). *status is left as it was
   on success and otherwise receives: 1 a run-time error (a damaged file:
   62 when it is empty or ends too soon, also inside its header, 57 when
   a header with the diagram's title has a wrong check value, 9 for an
   index or cell outside its table or the grid), whose description, cut to
   its blank length, goes into errorText; 2 not a diagram file; 3 a diagram
   size below one rung or column; 4 no such file; 5 a format newer than
   1.08; 6 format 1.02; 7 a file of the DOS version (a header's length or
   more, starting with the product's name but not with the diagram's
   title, without a valid header). A file
   of format 1.01 returns 1.01 with *status unchanged and is not read.
   *fileKind receives the header's kind once the header has passed its
   checks.
   Each of mainDocument, workbook and notes, buffers of blanks ended by a
   NUL, receives the path of a new file in the temporary folder holding that
   document, when the file has one; labelDocument is never filled. The
   legend's pictures are written to bitmap_<slot>.tmp in the temporary
   folder, their slots renumbered 1, 2, 3 ... in order. */
TR10_API float LOADDIAGRAM(char* diagramPath, int32_t* fileKind, int32_t reserved, char* mainDocument,
                           char* labelDocument, char* workbook, char* notes, int32_t* status, char* errorText);
