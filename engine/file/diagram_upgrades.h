// Bringing the image of a diagram file of any readable format to the form of
// the current one, before it replaces the engine's tables.
#pragma once

#include "engine/file/diagram_image.h"

#include <optional>

namespace tr10::file {

// In this order: anchors every drawing-layer object to the grid in the 100 %
// geometry; up to format 1.05 sets the default sound channels and gives each
// cell the channel of its symbol's class type; before 1.08 gives every cell
// wire style 1 in all six places, turns a wire cell's old wire id into its
// description and every other old wire id into a text box of the drawing
// layer; and builds the default terminal-id style when the file asks for it.
// Fails with error 6 when the new descriptions, text boxes or texts would
// not fit their tables.
std::optional<LoadFailure> upgradeImage(DiagramImage& image);

} // namespace tr10::file
