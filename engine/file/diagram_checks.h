// Every index and cell reference of a read diagram checked against the
// table or grid it points into, before any of it reaches the engine.
#pragma once

#include "engine/file/diagram_image.h"

#include <optional>

namespace tr10::file {

// The first reference that points outside what the image holds, as a
// failure with error 9; none when all of them fit. What is checked: each
// cell's symbol pointer, description, terminal-id and (before 1.08) wire-id
// indexes, assignment and switch-group pointers, sound channel and, in a
// multi-cell-symbol cell, its picture items; each symbol's drawing pointer;
// the drawing, assignment, common-point and switch-group ranges; the cells
// of placed power points, transformers, assignments, common points and
// switch-group members; the panel buttons' action counts; the texts and
// picture slots of drawing-layer, legend and multi-cell objects; and each
// multi-cell symbol's block and body range.
std::optional<LoadFailure> checkReferences(const DiagramImage& image);

} // namespace tr10::file
