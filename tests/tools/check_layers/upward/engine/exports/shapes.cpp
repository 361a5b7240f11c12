// The adapter of the exports includes their header, as it must.
#include "tr10/shapes.h"
