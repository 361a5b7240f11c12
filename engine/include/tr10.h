/* The engine's interface: every export and the records that cross it.
   Records come in a long form (exchanged, 32-bit fields) and a short form
   (stored, packed); texts cross as Windows-1252 bytes. */
#pragma once

#include "tr10/api.h"
#include "tr10/constants.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include "tr10/record_forms.h"
#include "tr10/startup.h"
