/* Repainting the power flow while the simulation runs, into the back
   buffers of pane 0 and, while the screen is split, pane 1; copying them to
   the screen is the caller's business. */
#pragma once

#include "tr10/api.h"

/* Recomputes the power flow from every source, then
   REPAINTCHANGEDPOWERFLOWAREAS. */
TR10_API void REPAINTMAJORPOWERFLOWAREAS(void);
/* Redraws the connecting lines and test spots of the visible cells whose
   power changed since the last call in the colour of the source now
   reaching them (spots of symbols only at exactly 100 %), every visible
   corner stub, the junction and crossing marks where a changed line ends,
   the transformer lines and the multi-cell objects; then synchronises the
   flow map's test copy. */
TR10_API void REPAINTCHANGEDPOWERFLOWAREAS(void);
/* Redraws the cell's symbol on the background, in the running look while
   the power is on or tripped, else in the editing look. */
TR10_API void UPDATESYMBOLBYLOCATION(int32_t rung, int32_t side, int32_t column);
/* Repaints the cell's test spots in the colours of their power (only in
   panes at exactly 100 %), after redrawing the symbol when redraw is not 0;
   with clip not 0 each spot is held to the symbol box. */
TR10_API void REPAINTTESTSPOTSINALLWINDOWS(int32_t rung, int32_t side, int32_t column, int32_t redraw, int32_t clip);
/* The test spots of every member of the switch group; nothing below 1. */
TR10_API void REPAINTSWITCHGROUPPOWERFLOW(int32_t group);
/* The test spots of every child of the parent, and of the switch groups of
   children that are switches; nothing for 0. */
TR10_API void REPAINTAUXILIARYCONTACTPOWERFLOW(int32_t parent);
