/* The engine's interface: every export and the records that cross it.
   Records come in a long form (exchanged, 32-bit fields) and a short form
   (stored, packed); texts cross as Windows-1252 bytes. */
#pragma once

#include "tr10/api.h"
#include "tr10/constants.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include "tr10/class_table.h"
#include "tr10/record_forms.h"
#include "tr10/startup.h"
#include "tr10/text_tables.h"
#include "tr10/font_table.h"
#include "tr10/drawing_objects.h"
#include "tr10/legend.h"
#include "tr10/multi_cell_tables.h"
#include "tr10/crossovers.h"
#include "tr10/ladder_index.h"
#include "tr10/symbol_table.h"
#include "tr10/pane_settings.h"
#include "tr10/engine_settings.h"
#include "tr10/geometry.h"
#include "tr10/primitives.h"
