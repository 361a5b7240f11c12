/* Power in the flow map: every power-point entry n owns bit n of the test
   words, and set s owns entries 3s - 2, 3s - 1, 3s (its terminals 1, 2, 3).
   Spreading a bit from a unit, taking it away again, the source questions
   device tests ask of test words, and repainting a cell's test spots.

   The walks start inside the map and never leave it; they do nothing when
   the flow map and the test array differ in size. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

/* Sets the bit (0..31) in every conducting unit connected to (row, column);
   crossings (255) are passed straight over and never marked. Nothing when
   the start unit does not conduct. */
TR10_API void FLOWPOWERINMAP(int32_t bit, int32_t row, int32_t column);
/* Clears the bit (a negative bit: the whole word) in the conducting units
   connected to (row, column), as far as they carry it. */
TR10_API void ERASEPOWERINMAP(int32_t bit, int32_t row, int32_t column);
/* Clears the bit in the area of units that carry it connected to (row,
   column), following the bit rather than the conductors. */
TR10_API void RESETPOWERINMAP(int32_t bit, int32_t row, int32_t column);

/* 1 when some set has exactly one of its bits in a and exactly one in b and
   those bits differ; else 0. */
TR10_API int32_t GET2PTPOWERSOURCERESULT(int32_t a, int32_t b);
/* Over the union of the three words. Flag not 0: 3 when a three-phase set has
   all three bits, else 2 when one has two of them, else 0. Flag 0: 1 when any
   set has all three bits, else 0. */
TR10_API int32_t GET3PTPOWERSOURCERESULT(int32_t a, int32_t b, int32_t c, int32_t flag);
/* The number of the first set one of whose terminals carries the bit of
   another terminal of the same set; 0 when none. */
TR10_API int32_t ISCIRCUITSHORTED(void);
/* -1 when the terminal's unit carries the bit of another terminal of the
   same set, else 0. */
TR10_API int32_t ISPOWERPOINTSHORTED(int32_t set, int32_t terminal);

/* Stores in every power point the map unit it floods from: a placed supply
   terminal its cell's symbol centre, a transformer secondary the line end of
   its cell away from the primary. Run once per power-on, before the floods. */
TR10_API void SETALLPOWERPOINTMAPPOSITIONS(void);
/* Recomputes the test array from nothing: every placed supply terminal, the
   common-point joins, then every enabled transformer whose primary ends are
   fed (two different phases of one set; type 6 all three phases of one
   three-phase set) floods its placed secondaries, until none is newly fed. */
TR10_API void FLOWMAPALLPOWERPOINTS(void);
/* Gives every member of each common-point group the power-point bits any
   member carries at its symbol centre, until the groups agree. */
TR10_API void FLOWMAPALLCOMMONPOINTS(void);

/* Flood-fills each test spot the cell has (stub bits 0, 2, 4, 6, then bit 0
   of the left/top and right/bottom line codes) up to the background colour,
   in scheme colour 13 + its colour index. With clip not 0 the device
   context's clip region becomes the box widened by one pixel on every side,
   and stays so. */
TR10_API void REPAINTSYMBOLTESTSPOTSBYAREA(int32_t deviceContext, const PaneRect* box, const LadIndexCell* cell,
                                           const SymbolTestSpot* spots, int32_t clip);
