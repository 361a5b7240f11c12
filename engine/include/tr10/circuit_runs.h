/* Compiling the diagram at power-on: initial map values, test-point
   pointers and the circuit-run arrays, the device lists of the simulation
   step; loads reset to off and a symbol's frame stepped.

   Circuit-run arrays cross the interface by their family number in the
   step: 1 2-wire standard relays, 2 interval, 3 recycling, 4 2-wire
   latching, 5 2-wire alternating, 6 3-wire latching, 7 3-wire alternating,
   8 4-wire standard, 9 one-shot relays, 10 loads, 11 push-to-test
   indicators, 12 motors, 13 standard counters, 14 up/down counters, 15 phase
   monitors. An unknown number does nothing (or answers 0). */
#pragma once

#include "tr10/api.h"
#include "tr10/stored_records.h"

/* Sets the map value of the used cells from their symbols' present state:
   symbol number 0 every cell, otherwise only the cells of that symbol. */
TR10_API void SETALLINITIALMAPVALUES(int32_t symbol);
/* The cell's six test-point pointers from its rotation byte and side. */
TR10_API void SETTESTPOINTPTRS(LadIndexCellShort* cell, int32_t side);
TR10_API void SETALLTESTPOINTPTRS(void);
/* The number of used cells whose symbol has that class type or that class
   (-1: the key is not used). */
TR10_API int32_t GETTOTALOFCLASSTYPE(int32_t classType, int32_t symbolClass);
/* Appends the used cells of that class type or class to the array at the
   write position all arrays share (restart not 0: from entry 1); never past
   the array's last entry. */
TR10_API void BUILDCIRCUITRUNARRAY(int32_t array, int32_t classType, int32_t symbolClass, int32_t restart);
TR10_API void BUILDALLCIRCUITRUNARRAYS(void);
/* Empties the fifteen arrays (entry 0 only). */
TR10_API void RESETALLCIRCUITRUNARRAYS(void);
/* The index of the array's first entry for the cell; 0 when none. */
TR10_API int32_t GETCIRCUITRUNARRAYINDEXBYLADDERPOSITION(int32_t array, int32_t rung, int32_t side, int32_t column);
/* Frame and run-time status 0 for every load cell of rungs 1..rungs and
   columns 1..columns. */
TR10_API void RESETLOADSTATUSTOOFF(int32_t rungs, int32_t columns);
/* The cell passes of a power-on in one walk over the grid, leaving what
   they leave one after the other: RESETLOADSTATUSTOOFF and
   REMOVEINVALIDSOUNDEFFECTASSIGNMENT over rungs 1..rungs and columns
   1..columns, SETLADINDEXRESETVALUES, SETALLINITIALMAPVALUES(0),
   SETALLTESTPOINTPTRS and BUILDALLCIRCUITRUNARRAYS. */
TR10_API void PREPARECELLSFORPOWERON(int32_t rungs, int32_t columns);
/* Those of a power-off: RESETLADINDEXRESETVALUES, then RESETLOADSTATUSTOOFF. */
TR10_API void RESTORECELLSAFTERPOWEROFF(int32_t rungs, int32_t columns);
/* -1 when the cell's frame moved within its class's frames, 0 when it
   stands at the end already. Neither redraws. */
TR10_API int32_t SYMBOLNEXTFRAME(int32_t rung, int32_t side, int32_t column);
TR10_API int32_t SYMBOLPREVIOUSFRAME(int32_t rung, int32_t side, int32_t column);
