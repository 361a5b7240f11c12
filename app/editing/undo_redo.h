// One level of undo and one of redo, each a whole-diagram snapshot file in
// the temporary folder, with the captions and states of commands 127 and 128.
#pragma once

#include <QString>
#include <cstdint>

namespace editing {

inline constexpr const char* kUndoSnapshotName = "Undo_Dat.Tmp";
inline constexpr const char* kRedoSnapshotName = "Redo_Dat.Tmp";

// Saves the whole diagram as the undo point of the action (1..20) and offers
// Undo. A snapshot that cannot be written is deleted and both levels end, so
// Undo never brings back an older diagram.
void SaveUndoSnapshot(int32_t action);
// The same for the redo level; only Undo takes it.
void SaveRedoSnapshot(int32_t action);
// The diagram as it was at the undo point, the present one kept for Redo.
void UndoLastEdit();
// The diagram as it was before the last Undo, the present one kept for Undo.
void RedoLastEdit();
// Nothing to undo or redo; the snapshot files stay.
void DisableUndoRedo();

} // namespace editing
