// An internal that takes its record from the record header, as it may, and
// includes a header of exports as well: the check must refuse the second.
#include "tr10/shape_records.h"
#include "tr10/shapes.h"
