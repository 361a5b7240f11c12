/* What the operator does to the diagram while the power is on. Each event
   moves the operated symbol and what follows it, keeps the power flow in
   step, runs TESTALL itself (its result unread), logs, plays the symbol's
   sound (never for a cell without a channel) and refreshes the panes. A
   short found after closing ends the event at once: later steps, the sound
   and the refresh are skipped, and what moved stays moved. */
#pragma once

#include "tr10/api.h"

/* After the program changed the cell's frame (a switch or contact thrown)
   or fault code (a load failed or mended):
   - classes 2 and 23 open their own unit when operated ("Opened") and close
     it at rest ("Closed"), classes 3 and 24 the other way round;
   - other switch classes and class 60 move their paths ("Toggled"): the
     opening ones, a step on the recomputed power flow, then the closing ones;
   - two-terminal loads and relays close their own unit while failed shorted
     (fault 7), else open it; multi-terminal devices likewise with their paths.
   Switches play sound 2 when operated, 1 at rest. -1 on a short, else 0. */
TR10_API int32_t CONTACTSTATECHANGED(int32_t rung, int32_t side, int32_t column);

/* The indicator's test button held or let go (its push-to-test value 1.0 or
   0 in its entry of the indicators' list; a cell without an entry uses entry
   0), then a step. 1 when it changed, 0 when it was already so. */
TR10_API int32_t INDICATORPUSHTOTESTPRESSED(int32_t rung, int32_t side, int32_t column);
TR10_API int32_t INDICATORPUSHTOTESTRELEASED(int32_t rung, int32_t side, int32_t column);

/* A multi-position head turned to its previous (direction 1) or next (2)
   position: logs "Changed To Position" n and plays sound 1. The head with a
   path of its own (class 44) opens it leaving position 1 and closes it coming
   back. Then its contacts: the NO ones not active in the new position open,
   the NC ones not active close, the NC ones active open, the NO ones active
   close, each change followed by a step. shorted: -1 on a short, else 0.
   Any other direction, or no position that way, changes nothing. 0. */
TR10_API int32_t MULTIPOSITIONCONTROLHEADPOSITIONCHANGED(int32_t direction, int32_t rung, int32_t side,
                                                         int32_t column, int32_t* shorted);
/* A push-button head pushed: logs "Pressed", plays sound 1; its own path
   opens (class 31) and its instantaneous NC contacts open, a step runs, then
   its own path closes (class 32) and its instantaneous NO contacts close.
   0 for a momentary head; 1 for one that stays pushed (Maintained, property
   word 2, or any fault code); 2, doing nothing, when such a head is pushed
   already. shorted: -1 on a short, else 0. */
TR10_API int32_t PUSHBUTTONCONTROLHEADPRESSED(int32_t rung, int32_t side, int32_t column, int32_t* shorted);
/* The mirror image: logs "Released", plays sound 2; the NO side opens, a
   step runs, the NC side closes. Always 0. */
TR10_API int32_t PUSHBUTTONCONTROLHEADRELEASED(int32_t rung, int32_t side, int32_t column, int32_t* shorted);
/* A switch-group member pressed: at rest its group is activated ("Group
   Activated", NC members open, a step, NO members close, a step, sound 2),
   else de-activated ("Group DeActivated", NO members open first, sound 1).
   2 when a member moved, else 0. shorted: -1 on a short, else 0. */
TR10_API int32_t SWITCHGROUPPRESSED(int32_t rung, int32_t side, int32_t column, int32_t* shorted);
