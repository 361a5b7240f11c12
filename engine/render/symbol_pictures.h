// Symbol pictures: the vector draw commands of a symbol, turned and mirrored
// for the cell, scaled into its symbol box and drawn in the scheme colours.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tr10::render {

using platform::Handle;

// Pictures are laid out in a square of this many units.
constexpr int32_t kPictureUnits = 31;

// The display mode that draws every command, whatever its hide flags.
constexpr int32_t kAllCommands = -1;

enum SymbolDrawCommand : int32_t {
    kDrawPixel = 1,
    kDrawLine = 2,
    kDrawRectangle = 3,
    kDrawFilledRectangle = 4,
    kDrawEllipse = 5,
    kDrawFilledEllipse = 6,
    kDrawArc = 7,
    kDrawRoundRectangle = 8,
    kDrawFilledRoundRectangle = 9,
    kDrawText = 10,
};

// Where and how a run of commands is drawn.
struct PicturePlacement {
    int32_t side = 1;
    int32_t left = 0;  // the box's top-left corner
    int32_t top = 0;
    int32_t rotation = 0;  // the cell's rotated byte
    bool enabled = true;
    int32_t displayMode = kAllCommands;  // the hide bit honoured, or kAllCommands
    bool print = false;                  // page scheme row, arcs as given
    float zoom = 1.0f;
};

// Colours that replace both stored colours of every command.
struct ColourOverride {
    int32_t pen = 0;
    int32_t fill = 0;
};

// The command turned and mirrored for the side and rotated byte (unless
// `neverRotate`) inside the square 0..boxSize-1, then scaled by the zoom to
// the box at (left, top). Points 1 and 2 are changed, and 3 and 4 of an arc;
// the other points (a text's size among them) stay as stored.
SymbolDrawShort rotateDrawData(int32_t side, const SymbolDrawShort& source, int32_t left, int32_t top,
                               int32_t rotation, bool neverRotate, int32_t boxSize, float zoom);

// Draws the commands in order, skipping those hidden in the display mode.
void drawSymbolCommands(Handle deviceContext, std::span<const SymbolDrawShort> commands,
                        const PicturePlacement& placement, std::optional<ColourOverride> colours);

// Draws the picture of a cell's symbol for the cell's frame at the box's
// top-left corner. Nothing for a cell without a symbol, or when the frame's
// command range is not within the tables.
void drawCellSymbol(Handle deviceContext, int32_t rung, int32_t side, int32_t column, const PaneRect& box,
                    int32_t displayMode, bool print, float zoom);

// The packed characters centred on one line in the box (corners in any
// order, both included), in a font of that point size scaled by the zoom.
void drawSymbolText(Handle deviceContext, const PaneRect& box, int32_t points, int32_t colour, int32_t packed,
                    float zoom);

// The bytes of the value, lowest first, up to the first zero byte.
std::string textOfPackedCharacters(int32_t packed);

// A class id's last two decimal digits are its minor id, the rest its major id.
int32_t classMajorId(int32_t classId);
int32_t classMinorId(int32_t classId);

bool classTypeSupportsSoundEffects(int32_t classType);

} // namespace tr10::render
