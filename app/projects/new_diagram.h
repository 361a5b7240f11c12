// A new, empty diagram built from the built-in project defaults. The whole
// build from a project template (diagram template, legend, documents, sound
// channels) is still to come; this lays down the grid every new diagram starts
// from, so that start-up has a diagram to draw.
#pragma once

#include <cstdint>

namespace projects {

inline constexpr int16_t kNewDiagramRungs = 50;
inline constexpr int16_t kNewDiagramColumns = 15;

// Builds the empty diagram while the panes' paint is suspended: the size, the
// rung usage, every diagram table emptied, the ladder index and the crossover
// table sized, the default diagram font with the text styles of descriptions,
// wire numbers and terminal ids, the default spacing, and the layers shown
// and unlocked.
void NewDiagram(bool askToSave, bool redraw);

// Grid and drawing layers shown and unlocked, page outlines on.
void SetLayerDefaults();

} // namespace projects
