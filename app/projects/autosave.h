// The autosave copy "autosave.tmp" in the temporary folder: its timed save
// while the user edits, its recovery, and the clean-up of the temporary folder.
#pragma once

namespace projects {

inline constexpr const char* kAutosaveCopyName = "autosave.tmp";

// Starts the autosave interval at the time of day in seconds.
void StartAutosaveInterval(double secondsOfDay);
// The housekeeping of every poll tick: saves the diagram and its documents
// as the copy once the interval has run out, when the diagram changed since
// the last copy and the power is off. A failure is reported once and
// switches autosave off.
void AutoSaveIfDue();
// At an end without questions (the program was told to end by a signal):
// writes the copy when the diagram has changes that are not saved, without a
// word, so that the next start offers it for recovery. True when there were
// such changes: the temporary folder must then be left with its copy (the
// last timed one should this write fail).
bool KeepUnsavedChangesForRecovery();
// Offers the copy in place of the diagram and opens it untitled on Yes.
void RecoverAutosaveCopy();
// Deletes the program's files in the temporary folder; failures are skipped.
void DeleteTempFiles();

} // namespace projects
