// The legend's picture files in the temporary folder, one per bitmap slot
// 1..9, through which the engine and the program hand legend pictures over,
// and emptying the legend.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

inline constexpr int32_t kLegendBitmapSlots = 9;

// "bitmap_" & k & ".tmp".
QString LegendBitmapFileName(int32_t slot);
// Deletes slot k's file: 0, or -1 when it could not be deleted or was not there.
int32_t DeleteLegendBitmapFile(int32_t slot);
// Deletes the files of slots 1 to 9.
void DeleteLegendBitmapFiles();
// The legend's files deleted, its nine bitmaps freed, and its objects,
// texts, fonts and four sizes emptied in the engine.
void ClearLegend();

} // namespace projects
