// The highlighted block of cells: its pixel geometry in each pane, its hit
// test, selecting it from a band, a multi-cell symbol or two cells (refusing
// part of a transformer or of a multi-cell symbol), clearing it, and a press on it.
#pragma once

#include "tr10.h"

#include <QPoint>
#include <cstdint>

namespace editing {

// 2 when the point (client pixels, plus the scrolls) lies in the pane's
// outline, 1 in its area, 0 elsewhere or while the pane is inactive; every
// edge counts.
int32_t HitTestHighlightArea(int32_t pane, const HighlightArea& area, QPoint point, int32_t horizontalScroll,
                             int32_t verticalScroll);
// Highlights the cells the band between the corners (pane diagram pixels)
// meets and checks them: 1 after a refusal of part of a transformer or of
// a multi-cell symbol (its message shown, the buttons released), else 0.
int32_t ValidateAreaSelection(int32_t pane, PanePoint first, PanePoint second, int32_t withDescriptions);
// Selects the block under the multi-cell symbol's outline.
void SelectMultiCellSymbol(int32_t symbol);
// Highlights the block between two cells and computes both panes' geometry;
// false when no cell was highlighted.
bool SelectCellBlock(int32_t rung1, int32_t side1, int32_t column1, int32_t rung2, int32_t side2, int32_t column2);
// Clears every cell's highlight; Cut and Copy go off unless drawing objects
// keep handles.
void UnhighlightCells();
// The record of the highlighted block, empty, as the program starts.
void SizeHighlightAreaTable();
// A press while cells are highlighted; hit is HitTestHighlightArea's answer.
void PressOnHighlightedBlock(int32_t pane, QPoint point, int32_t button, int32_t hit);

} // namespace editing
