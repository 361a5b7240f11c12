// One edit of the diagram as a step: an undoable edit saves its undo snapshot
// where it starts; a change it reports is followed up in one place.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace editing {

// A rung side of the grid whose cells an edit changed.
struct RungSide {
    int32_t rung = 0;
    int32_t side = 0;
};

class EditStep {
public:
    // An edit that cannot be undone.
    EditStep() = default;
    // An undoable edit of the kind: the whole diagram is saved as its undo
    // point now, before anything changes.
    explicit EditStep(int32_t undoKind);
    // A change that leaves undo and redo as they are: part of an edit whose
    // caller took the undo point or clears undo, undo and redo bringing back
    // a snapshot, or a change undo does not take back.
    static EditStep UndoUntouched();
    // As UndoUntouched, and the autosave is not told either: only the flag
    // that a save asks about is set.
    static EditStep UndoAndAutosaveUntouched();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

    // The edit changed the diagram: it is marked modified, and an edit
    // without an undo point clears undo and redo, whose snapshots no longer
    // fit, unless it leaves them untouched. Only the first report acts.
    void Changed();
    // Cells of the rung sides changed: as Changed, then the rung usage of
    // each and the picture items of the multi-cell symbols are renewed.
    void CellsChanged(std::initializer_list<RungSide> changed);
    bool HasChanged() const { return m_changed; }

private:
    // What a change does besides setting the flag a save asks about.
    enum class Follow { AutosaveAndClearUndo, Autosave, Nothing };
    explicit EditStep(Follow follow) : m_follow(follow) {}

    Follow m_follow = Follow::AutosaveAndClearUndo;
    bool m_changed = false;
};

// Recomputes the engine's used columns of the rung side; rung 0 every rung.
void RefreshRungUsage(int32_t rung, int32_t side);
// Every multi-cell symbol links its picture items again after cells changed.
void RefreshMultiCellSymbolPictures();

} // namespace editing
