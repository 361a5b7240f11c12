/* The load and push-to-test indicator families of the simulation step. */
#pragma once

#include "tr10/api.h"

/* Switches each load (class type 3 and class 5) on or off by whether one
   source reaches its two line ends with two different phases (a load failed
   open or shorted counts as unpowered): log line, frame, LoadState 7 or 1,
   the switching time in properties 1 and 2, and sound 1 of its channel,
   stopped only when no other lit load shares the channel. 1 when a load
   switched, else 2 when one still waits for its reaction switches, else 0. */
TR10_API int32_t TESTLOADS(void);
/* Shows each push-to-test indicator lit or dark by terminals 1 and 6 while
   its test button is held (frames 3 and 2), else by terminals 5 and 6
   (frames 1 and 0), with a log line on each change. 1 when a frame
   changed, else 0. */
TR10_API int32_t TESTINDICATORSPUSHTOTEST(void);
