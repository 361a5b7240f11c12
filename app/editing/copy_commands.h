// The Copy command and Save As Template: the highlighted block and the
// selected drawing objects written to the clipboard's copy-data file or to a
// template file.
#pragma once

#include <QString>
#include <cstdint>

namespace editing {

// The copy-data file in the temporary folder that copy writes and paste reads.
inline constexpr char kCopyDataFileName[] = "COPYDATA.TMP";

// Copies the highlighted block and the selected drawing objects into the
// copy-data file of the temporary folder; the new CopyDataKind (0 when
// nothing was copied or the copy failed).
int32_t CopyHighlightedItems();

// Records what the copy-data file holds (0 nothing, 1 drawing objects,
// 2 cells, 3 both); the Paste commands follow it.
void SetCopyDataKind(int32_t kind);

// The caption of the empty-area menu's paste item for what the copy-data
// file holds; empty when there is nothing to paste and the item is left out.
QString PasteItemCaption(int32_t copyDataKind);

// Writes the highlighted block and the selected drawing objects as a
// template file at the path, telling the user when nothing was written.
void SaveTemplate(const QString& path);

}  // namespace editing
