// Upkeep of the font table: adding names, and keeping it free of duplicates
// and unused names while every holder of a font index stays correct.
#pragma once

#include <cstdint>
#include <string_view>

namespace tr10::model {

// The index of the name, compared trimmed of blanks and ignoring case; when
// there is none the trimmed name is appended. 0 when the table is full.
int32_t addFontName(std::string_view name);

// Whether a text style or a text box holds the font index.
bool isFontIndexUsed(int32_t index);

// Every holder of oldIndex gets newIndex.
void changeFontIndex(int32_t oldIndex, int32_t newIndex);

// Every holder of an index of at least from gets delta added.
void offsetFontIndexes(int32_t from, int32_t delta);

// Merges byte-identical names, drops names no one holds and closes the gaps.
void updateFontTable();

} // namespace tr10::model
