/* A public header of records only: any internal may include it. */
#pragma once

#include <stdint.h>

typedef struct ShapeBox {
    int32_t left;
    int32_t top;
} ShapeBox;
