// The edit step: the undo snapshot at the start, the follow-up of a change.

#include "app/editing/edit_step.h"

#include "app/base/diagram_state.h"
#include "app/base/program_state.h"
#include "app/editing/undo_redo.h"
#include "tr10.h"

namespace editing {

// Saves the undo snapshot on construction, before the caller touches the diagram, and later turns
// the caller's report of a change into the modified flag, autosave and undo handling that m_follow
// selects.
EditStep::EditStep(int32_t undoKind) : m_follow(Follow::Autosave) { SaveUndoSnapshot(undoKind); }

EditStep EditStep::UndoUntouched() { return EditStep(Follow::Autosave); }

EditStep EditStep::UndoAndAutosaveUntouched() { return EditStep(Follow::Nothing); }

void EditStep::Changed() {
    if (m_changed) return;
    m_changed = true;
    shell::Program().hover.DiagramEdited = true;
    // Sets the modified flag directly, because SetDiagramModified would involve the autosave as
    // well.
    if (m_follow == Follow::Nothing) {
        ACCESSDIAGRAMMODIFIEDFLAG(1);
        return;
    }
    shell::SetDiagramModified();
    if (m_follow == Follow::AutosaveAndClearUndo) DisableUndoRedo();
}

void EditStep::CellsChanged(std::initializer_list<RungSide> changed) {
    // Only the marking is limited to the first report. Rung usage and symbol pictures are renewed
    // on every call, so later cell changes in the same step still count.
    Changed();
    for (const RungSide& rungSide : changed) RefreshRungUsage(rungSide.rung, rungSide.side);
    RefreshMultiCellSymbolPictures();
}

void RefreshRungUsage(int32_t rung, int32_t side) { SETRUNGUSAGEARRAY(rung, side); }

void RefreshMultiCellSymbolPictures() { SETALLMULTICELLSYMBOLPICTUREITEMPTRS(); }

} // namespace editing
