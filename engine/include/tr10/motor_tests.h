/* The motor family of the simulation step, which TESTALL runs in its place
   12, followed by the motors' switch sweeps. */
#pragma once

#include "tr10/api.h"

/* Motors (class type 18): run while fed (two-terminal motors across their
   line ends, three-phase motors with all three phases, six-lead motors also
   connected in star or delta), with their faults, log lines, frames, the
   pending work of their reaction switches and their channel's sounds. 1
   when a motor started or stopped, else 2 when a motor still has pending
   reaction-switch work, else 0. */
TR10_API int32_t TESTMOTORS(void);
/* The closing sweep of the motors' reaction switches (NO activation and NC
   release, both keys), after the opening sweep that TESTALL runs first. 1
   when a switch moved, else 0; *shorted gets the number of the shorted
   supply when a switch moved, else 0. */
TR10_API int32_t CLOSEMOTORSWITCHES(int32_t* shorted);
