/* The main power switch, and the view of the short that tripped it. */
#pragma once

#include "tr10/api.h"

/* Stores the power-switch state (0 off, 1 on, 2 tripped, 3 disabled; any
   value is kept). With sound effects on, a change between two states other
   than 3 plays the breaker's sounds: to 1 channel 1 sound 1 and the
   background (channel 2 sound 1); to 2 or 0 all sounds stop, then channel 1
   sound 2 or 3. Nothing is redrawn and the log label is left alone. */
TR10_API void SETGLBPOWERSWITCH(int32_t state);
TR10_API int32_t GETGLBPOWERSWITCH(void);

/* After a trip, while the arrays of the run exist and the power points hold
   their map units: rebuilds the test array to show the short alone. The
   shorted terminals flood their own bits (joined through the common points,
   no transformer and no other source), and every branch leaving a grid point
   above the bottom used rung that reaches none of them loses those bits.
   Bit 0 is left clear. */
TR10_API void HIGHLIGHTSHORTEDAREA(void);
