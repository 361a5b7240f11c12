// The legend's picture files in the temporary folder, one per bitmap slot
// 1..9, through which the engine and the program hand legend pictures over,
// and emptying the legend.
#pragma once

#include "platform/kernel/files.h"

#include <QString>
#include <cstdint>

namespace projects {

inline constexpr int32_t kLegendBitmapSlots = 9;

// "bitmap_" & k & ".tmp".
QString LegendBitmapFileName(int32_t slot);
// Slot k's file in the temporary folder; "" without a temporary folder.
QString LegendBitmapPath(int32_t slot);
// Deletes slot k's file: 0, or -1 when it could not be deleted or was not there.
int32_t DeleteLegendBitmapFile(int32_t slot);
// Deletes the files of slots 1 to 9.
void DeleteLegendBitmapFiles();
// The legend's files deleted, its nine bitmaps freed, and its objects,
// texts, fonts and four sizes emptied in the engine.
void ClearLegend();

// Loads a picture file into a new bitmap of its size (through the scratch
// picture) and makes it legend bitmap slot k, freeing what the slot held.
// A file that cannot be loaded leaves the slot as it was; nothing is shown.
void LoadLegendBitmap(int32_t slot, const QString& path);
// Copies `length` bytes from the open legend file's current position into
// slot k's file, which it returns in picturePath: 0. On failure -1, after a
// message; the legend's pictures of slot k lose it and the file is deleted.
int32_t ExtractLegendPicture(platform::kernel::FileHandle legendFile, int64_t length, int32_t slot,
                             QString& picturePath);
// Writes the picture of every engine slot that holds a bitmap to its file;
// slots without one keep theirs. 0, or -1 at the first failure.
int32_t WriteLegendBitmapFiles();

} // namespace projects
