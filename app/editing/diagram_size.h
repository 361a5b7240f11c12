// The diagram's number of rungs and columns: the limits a new size must keep
// (no used cell or drawing object cut off, no more than fit the spacing) and
// the resize that re-creates the grid keeping every cell that still fits.
#pragma once

#include "app/base/progress_window.h"

#include <cstdint>

namespace editing {

enum class SizeDimension { Columns, Rungs };

// The most columns (rungs) that fit with the current spacing.
int32_t MaximumDiagramSize(SizeDimension dimension);
// The fewest columns (rungs) that keep every used cell and drawing object.
int32_t MinimumDiagramSize(SizeDimension dimension);
// True when the value may be the diagram's size; else its refusal is shown.
bool CheckDiagramSize(SizeDimension dimension, int32_t value);

// Re-creates the grid and the crossover marks at the size, keeping every
// cell and mark that still fits, and lays out and redraws the panes; the
// progress goes from 0 to 100. A changed size marks the diagram modified
// and ends undo and redo, whose snapshots have the old size. A count
// outside 1..32767 changes nothing.
void ResizeDiagram(int32_t rungs, int32_t columns, const shell::ProgressCallback& progress);

// The Diagram Size window (frmPreviewSize), modal; it applies its own
// changes. Opened through the editing window port.
void ShowDiagramSizeWindow();

} // namespace editing
