/* A public aggregate: it declares exports through the headers it includes. */
#pragma once

#include "tr10/shape_records.h"
#include "tr10/shapes.h"
