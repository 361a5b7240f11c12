/* The engine's copy of the sound-effect settings, and keeping the cells'
   sound-effect channels (1..20, 0 none) fit for the sounds loaded in them. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Operation 1 stores the caller's record, any other copies the engine's out. */
TR10_API void ACCESSSOUNDEFFECTSINFO(int32_t operation, SoundEffectsInfo* record);

/* The three below visit the cells of rungs 1..rungs, both sides and columns
   1..columns that the ladder index holds. */

/* Clears the channel of every symbol whose class type (21 taken as 7) the
   channel's sound does not support; returns how many were cleared. */
TR10_API int32_t REMOVEINVALIDSOUNDEFFECTASSIGNMENT(int32_t rungs, int32_t columns);
/* How many cells, of any kind, have this channel (0: cells without one). */
TR10_API int32_t GETTOTALSYMBOLSUSINGSOUNDEFFECTCHANNEL(int32_t rungs, int32_t columns, int32_t channel);
/* Clears the channel of every symbol that uses it; returns how many; 0 and
   no change for a channel outside 1..20. */
TR10_API int32_t CLEARSOUNDEFFECTSINSYMBOLSUSINGCHANNEL(int32_t rungs, int32_t columns, int32_t channel);
