/* Properties of the selected drawing objects (status 1 or 2) taken as a
   whole. */
#pragma once

#include "tr10/api.h"

/* Bit 0 (locked) of the first selected object of the drawing layer in table
   order, or -1 when nothing is selected. */
TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLOCKED(void);
