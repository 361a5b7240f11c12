/* How the engine's exports are declared: unmangled C names, visible from the
   shared library. Every other symbol of the library stays hidden. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define TR10_EXTERN_C extern "C"
#else
#define TR10_EXTERN_C
#endif

#define TR10_API TR10_EXTERN_C __attribute__((visibility("default")))
