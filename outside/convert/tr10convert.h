/* The helper library tr10convert: bit, box, point, cell-code, class, colour,
   folder and error-text helpers shared by the engine and the program. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define TR10_CONVERT_EXTERN_C extern "C"
#else
#define TR10_CONVERT_EXTERN_C
#endif

/* Exports keep their exact unmangled names; everything else stays hidden. */
#define TR10_API_CONVERT TR10_CONVERT_EXTERN_C __attribute__((visibility("default")))

/* A rectangle and a point of 16-bit values. */
typedef struct ShortRect {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
} ShortRect;

typedef struct ShortPoint {
    int16_t x;
    int16_t y;
} ShortPoint;

/* ---- Version ------------------------------------------------------------- */

/* 1001. The engine exports a routine of the same name; a process holding both
   libraries asks this one through tr10convert::libraryVersion() below. */
TR10_API_CONVERT int32_t GETDLLVERSION(void);

/* ---- Bits ---------------------------------------------------------------
   value points at the bytes of a little-endian value of any width; bit runs
   0..31. Only the byte that holds the bit is read or written, so a caller
   may pass the address of a single byte for bits 0..7. Other bit numbers do
   nothing (EXAMINEBIT gives 0). */
TR10_API_CONVERT void SETBIT(void* value, int32_t bit);
TR10_API_CONVERT void CLEARBIT(void* value, int32_t bit);
TR10_API_CONVERT void TOGGLEBIT(void* value, int32_t bit);
/* Sets the bit when state is not 0, clears it when state is 0. */
TR10_API_CONVERT void CHANGEBIT(void* value, int32_t bit, int32_t state);
/* 1 when the bit is set, else 0. */
TR10_API_CONVERT int32_t EXAMINEBIT(const void* value, int32_t bit);
/* value shifted left by count bits (0..31); 0 for any other count. */
TR10_API_CONVERT int32_t SHIFTBITSLEFT(int32_t value, int32_t count);

/* ---- Boxes and points ---------------------------------------------------- */

/* Swaps the corners so that left <= right and top <= bottom; width and height
   (either may be null) receive right - left and bottom - top. */
TR10_API_CONVERT void SETBOXXYORDER(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                                    int32_t* width, int32_t* height);
TR10_API_CONVERT void SETSHORTBOXXYORDER(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2);
/* Turns the point a quarter turn about the centre of the box: direction 0
   clockwise as shown on screen (y downwards), 1 counter-clockwise. The result
   is kept inside the box; four turns of a square box give the point back. */
TR10_API_CONVERT void ROTATEPOINT(int32_t direction, int16_t* x, int16_t* y, int32_t left, int32_t top,
                                  int32_t right, int32_t bottom);
/* Mirrors a coordinate within 0..maximum (axis 0 for x, 1 for y; the rule is
   the same for both). */
TR10_API_CONVERT void FLIPPOINT(int32_t axis, int16_t* coordinate, int32_t maximum);
/* 1 when the point lies in the rectangle, right and bottom edges included. */
TR10_API_CONVERT int32_t PTINRECTSHORT(const ShortRect* rectangle, const ShortPoint* point);

/* ---- Cell codes ----------------------------------------------------------
   A connecting-line code: bits 0..3 the current code (bit 0 line present,
   bit 1 stub only, bit 3 shortened), bits 4..7 a saved earlier code. */

/* The current code becomes the four flags (each non-zero = set) in bit order;
   with save 1 the previous current code moves to bits 4..7 first. */
TR10_API_CONVERT void SETCONNECTINGLINE(uint8_t* lineCode, int32_t flag1, int32_t flag2, int32_t flag3,
                                        int32_t flag4, int32_t save);
/* The same on a 32-bit code; bits 8..31 are kept. */
TR10_API_CONVERT void SETCONNECTINGLINELONG(int32_t* lineCode, int32_t flag1, int32_t flag2, int32_t flag3,
                                            int32_t flag4, int32_t save);
/* Clears the saved code (bits 4..7) and keeps the current one. */
TR10_API_CONVERT void CLEARCONNECTINGLINEBUFFER(uint8_t* lineCode);
/* Moves a cell's dashed-line bits (bit k-1 for connection point k) with the
   orientation given by the rotation bits (bit 0 half turn, bits 2 and 3 the
   flips) on side 0 (vertical cell) or 1 (horizontal cell). Each orientation
   is its own inverse. Bits 6..31 are kept. */
TR10_API_CONVERT int32_t ROTATEEXTRALINESTYLEBITS(int32_t side, int32_t orientation, int32_t bits);
/* Sets the pending reaction-switch bits 1..8 of a motor's run-time status for
   an event: 1 start, 2 stop, 3 overload cleared while running, 4 locked rotor
   cleared or phase back while running, 5 stalled, 6 overloaded. Bits 1..4 are
   the normal-run switches (activate NC, release NC, activate NO, release NO),
   bits 5..8 the same for the overload switches. Bit 0 and bits 9..31 are kept;
   other events change nothing. */
TR10_API_CONVERT void SETMOTORSTATUSBITS(int32_t* status, int32_t event);
/* 2 for a transformer middle cell (symbol pointer 2..6), 1 for end cell -2,
   3 for end cell -3, else 0. */
TR10_API_CONVERT int32_t ISCELLPARTOFXFMR(int32_t symbolPointer);
/* 1 when both cells hold transformer codes whose middle cell is the same:
   a middle code 2..6 is its own middle cell, end code -2 has it one rung
   below (side 1) or one column right (side 0), end code -3 one rung above
   or one column left. Else 0. */
TR10_API_CONVERT int32_t ARECELLSPARTOFSAMEXFMR(int32_t symbolPointer1, int32_t rung1, int32_t side1,
                                                int32_t column1, int32_t symbolPointer2, int32_t rung2,
                                                int32_t side2, int32_t column2);

/* ---- Drawing-object kinds ------------------------------------------------
   Outline and filled twins: 3/4 rectangles, 5/6 ellipses, 8/9 rounded
   rectangles, 15/16 square boxes, 17/18 circles, 19/20 rounded square boxes. */
TR10_API_CONVERT int32_t ISDRAWINGOBJECTAFILLEDTYPE(int32_t kind);
TR10_API_CONVERT int32_t ISDRAWINGOBJECTACONVERTABLEFILLEDTYPE(int32_t kind);
/* Kinds 15..20 keep width and height equal. */
TR10_API_CONVERT int32_t ISDRAWINGOBJECTAPROPORTIONALTYPE(int32_t kind);
/* The filled (toFilled not 0) or outline member of the kind's twin pair; 0
   for a kind without a twin. */
TR10_API_CONVERT int32_t CONVERTDRAWINGOBJECTFILLEDTYPE(int32_t kind, int32_t toFilled);

/* ---- Symbol classes ------------------------------------------------------
   Each test gives 1 for true and 0 otherwise; numbers outside the classes
   1..65 and class types 0..21 give 0. */
TR10_API_CONVERT int32_t ISALOADCLASS(int32_t classType);
TR10_API_CONVERT int32_t ISANYTYPEOFCONTACTCLASS(int32_t symbolClass);
/* True when the class type is a contact type or the class a contact class. */
TR10_API_CONVERT int32_t ISANYTYPEOFCONTACTCLASSTYPE(int32_t classType, int32_t symbolClass);
TR10_API_CONVERT int32_t ISASWITCHCLASS(int32_t symbolClass);
TR10_API_CONVERT int32_t ISAMULTIPLECONTACTSWITCHCLASS(int32_t symbolClass);
TR10_API_CONVERT int32_t ISAMPCONTROLHEADCLASS(int32_t symbolClass);
TR10_API_CONVERT int32_t ISALOCKABLECONTACT(int32_t classType);
/* Whether the own unit of a contact of that class conducts in that frame.
   The cell position is accepted for the callers' sake and not needed. */
TR10_API_CONVERT int32_t ISCONTACTCLOSED(int32_t frame, int32_t symbolClass, int32_t rung, int32_t side,
                                         int32_t column);
/* Whether value (a class or a class type, as the group holds) belongs to the
   symbol group. */
TR10_API_CONVERT int32_t ISSYMBOLACLASSOF(int32_t group, int32_t value);

/* ---- Colours (0x00BBGGRR) ------------------------------------------------ */

/* The colour with its hue set to hue degrees (taken modulo 360), saturation
   and lightness kept; greys and system colour codes come back unchanged. */
TR10_API_CONVERT int32_t CHANGECOLORHUE(int32_t colour, int32_t hue);
TR10_API_CONVERT void GETRGBFROMCOLOR(int32_t colour, int32_t* red, int32_t* green, int32_t* blue);

/* ---- Folders and error texts --------------------------------------------- */

/* The path of a special folder for a shell folder identifier: 26 the user's
   application data, 35 the all-users application data, 5 and 46 the
   documents folder. With 0x8000 added the folder is created when missing.
   An unknown identifier, or a folder that cannot be created, gives an empty
   text. The result stays valid until the next call. */
TR10_API_CONVERT const char* GETSPECIALFOLDERLOCATION(int32_t folderId);
/* Writes the description of a run-time error number into text, whose blank
   length is its capacity: cut to it, or padded with blanks. */
TR10_API_CONVERT void GETERRMESSAGE(int32_t errorNumber, char* text);

#ifdef __cplusplus
#include <dlfcn.h>

namespace tr10convert {

constexpr const char* kLibraryFileName = "libtr10convert.so";

// The directions ROTATEPOINT turns a point.
enum RotationDirection : int32_t { kClockwise = 0, kCounterClockwise = 1 };

// This library's own version, looked up in this library only, so that the
// engine's routine of the same name cannot answer in its place.
inline int32_t libraryVersion() {
    void* library = dlopen(kLibraryFileName, RTLD_LAZY);
    if (library == nullptr) return 0;
    using VersionRoutine = int32_t (*)();
    auto version = reinterpret_cast<VersionRoutine>(dlsym(library, "GETDLLVERSION"));
    const int32_t result = version != nullptr ? version() : 0;
    dlclose(library);
    return result;
}

} // namespace tr10convert
#endif
