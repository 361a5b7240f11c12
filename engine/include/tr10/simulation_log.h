/* The simulation clock and log. Time is the time of day in seconds since
   local midnight, in single precision; a delay that runs past midnight is
   measured with one day of 86,400 seconds added.

   The log writes each event as one line at the top of a list box that the
   program registers, keeps the list to a maximum length and shows its state
   in a label beside it. Lines are texts of the form
       component, event, h0:m0:s5.25 / h0:m0:s3.25
   with the time since the log was started and the time since the previous
   line. Without registered windows nothing is shown and nothing fails. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* A number of seconds split up; the routine leaves `unused` as it was. */
typedef struct TimeParts {
    int32_t unused;
    int32_t hours;
    int32_t minutes;
    int32_t seconds;
    int32_t hundredths;
} TimeParts;
TR10_STATIC_ASSERT(sizeof(TimeParts) == 20, "TimeParts is 20 bytes");

/* ---- Clock ---------------------------------------------------------------- */

/* The time of day in seconds, to the millisecond; also written to `time`
   unless it is null. */
TR10_API float TIMERDLL(float* time);
/* -1 when `duration` seconds have passed since `start` (a time of day), else
   0; what is left of the duration goes to `remaining` (unless null) either
   way, 0 or less once it has passed. ELAPSED2 takes the current time. */
TR10_API int32_t ELAPSED(float start, float duration, float* remaining);
TR10_API int32_t ELAPSED2(float now, float start, float duration, float* remaining);
/* Hours, minutes, whole seconds and hundredths (rounded, 100 for a fraction
   of .995 or more) of a number of seconds. */
TR10_API void GETFULLTIMEFROMSECONDS(float seconds, TimeParts* parts);

/* ---- Log ------------------------------------------------------------------ */

/* Starts the log clock: both log times count from now. */
TR10_API void RESETLOGTIMER(void);
/* The list box and label the log writes into (registered window ids). */
TR10_API void SETLOGHWNDS(int32_t listWindow, int32_t labelWindow);
/* The list keeps at most maximum + 1 lines: each new line removes only the
   last one once there are more than the maximum before it. */
TR10_API void SETLOGMAXLINES(int32_t maximum);
TR10_API int32_t GETLOGMAXLINES(void);
/* Lines are written only while the flag is not 0; setting it updates the label. */
TR10_API void SETLOGENABLED(int32_t flag);
TR10_API int32_t GETLOGENABLED(void);
/* "Power Is Off - Log is Paused" unless the power switch is on; with it on,
   "Log Is Running" or "Log Is Paused". */
TR10_API void SETLOGSTATUSLABEL(void);
/* Writes one line at the top of the list while the log is enabled.
   description: a description text index above 0, 0 for "<No Component
   Description>", negative for no component (an index past the table writes
   no component either); event: an event code 1..36, 0 for none; value: the
   number of events 5 and 35; withTimes not 0 appends the two times; time:
   the time of day of the event, -1 for now. Log times of a log started
   before midnight count on past it. */
TR10_API void ADDLINETOLOG(int32_t description, int32_t event, int32_t value, int32_t withTimes, float time);
