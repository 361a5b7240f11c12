// The power points and transformers of a pasted block, made anew through the
// engine's own setters at the block's place.
#pragma once

#include "app/editing/paste_block.h"

namespace editing::paste {

// Each set of power points; past the limit of ten sources the rest is left
// out with its warning.
void pastePowerPoints(const PasteBlock& block);

// Each transformer with its labels, colours and wire styles; the same limit.
void pasteTransformers(const PasteBlock& block);

} // namespace editing::paste
