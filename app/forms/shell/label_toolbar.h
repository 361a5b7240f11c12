// The Wire Labels pane's toolbar: printing the labels, setting up and
// removing the label template, and applying wire numbers to labels.
#pragma once

#include <cstdint>

// Button 0 prints, 1 sets up the label template, 2 removes it, 3 applies
// wire numbers to labels; a click counts only with a true value.
void ribLabelToolbar_Click(int32_t index, int32_t value);
