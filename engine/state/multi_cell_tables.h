// The multi-cell symbols' tables in the engine state: the symbols, their
// drawing objects with what each object is, and their text-box texts.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <string>
#include <vector>

namespace tr10::state {

std::vector<MultiCellSymbol>& multiCellSymbols();
std::vector<DrawingObjectShort>& multiCellObjects();
std::vector<MultiCellSymbolObjectInfo>& multiCellObjectInfo();
std::vector<std::string>& multiCellDrawingTexts();

} // namespace tr10::state
