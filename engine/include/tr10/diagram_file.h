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
