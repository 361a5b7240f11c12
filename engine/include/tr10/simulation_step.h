/* The simulation step the main program's run loop calls while the power is
   on, and the latch that lets it run. */
#pragma once

#include "tr10/api.h"

/* One step: every device family tested once in a fixed order, each family
   that changed state switching its contacts before the next is tested; -1
   when a short circuit was found (the later families are not tested), else
   0. Does nothing until SETTESTALLFLAG was called. */
TR10_API int32_t TESTALL(void);
/* Lets TESTALL run from now on; nothing clears it. */
TR10_API void SETTESTALLFLAG(void);
/* Wipes the remaining-delay box beside the cell (above a horizontal cell,
   right of a vertical one) in the background colour in pane 0, and pane 1
   while split; copies it grown by 1 to the window and redraws the cell's
   description and terminal-id texts. */
TR10_API void ERASERUNNINGSTATUSBOX(int32_t rung, int32_t side, int32_t column);
