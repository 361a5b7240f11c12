// What the Drawing Tool Options window reads of the drawing layer's objects
// besides the engine's selection functions: the table, font and text names,
// and the text heights of selected text boxes.
#pragma once

#include <QString>
#include <cstdint>

namespace drawing_options {

// The drawing layer's object table id and its upper bound, as the selection
// functions take them.
int32_t LayerObjectTable();
int32_t LayerObjectCount();
// The font table's name of the index, empty below 1.
QString FontTableName(int32_t index);
// The drawing layer's text of the index, trimmed; empty below 1.
QString LayerText(int32_t index);
// Each selected text box (status 1 or 2) gets the height of a line in its
// own font, size and style.
void RefreshSelectedTextHeights();

} // namespace drawing_options
