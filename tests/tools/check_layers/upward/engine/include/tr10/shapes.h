/* A public header of exports, with the record they take. */
#pragma once

#include "tr10/shape_records.h"

TR10_API int32_t DRAWSHAPE(const ShapeBox* box);
