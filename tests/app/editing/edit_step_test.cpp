/*
 * Checks what an edit step does to three pieces of state: the kind of the current undo point, the
 * flag that the diagram was modified and the matching flag for autosave. The fixture puts all
 * three at known values and points the temporary folder at its own directory, where the undo
 * snapshot is looked for. One test runs each way of making a step with a table of change counts.
 * The other fills the grid directly and checks that rung usage is renewed just for the rung sides
 * handed to the step.
 */
#include "app/editing/edit_step.h"

#include "app/base/program_state.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

namespace {

using shell::Program;

// An earlier undo point of kind 5 stands while each edit runs.
class EditStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program().ApplicationFolders.TempFolder = QString::fromStdString(m_temp.path());
        Program().tables.UndoCaptions.currentKind = kEarlierKind;
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    }
    void TearDown() override {
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        Program().ApplicationFolders.TempFolder.clear();
        Program().tables.UndoCaptions.currentKind = 0;
    }
    static constexpr int32_t kEarlierKind = 5;
    static constexpr int32_t kUndoKind = 7;
    testing_support::TemporaryFolder m_temp;
};

TEST_F(EditStepTest, TheUndoPointIsSavedWhereTheEditStartsAndAChangeIsFollowedUpOnce) {
    enum class Step { Undoable, WithoutUndo, UndoUntouched, UndoAndAutosaveUntouched };
    struct Case {
        const char* name;
        Step step;
        int changes;
        int32_t undoKindAfter;
        int32_t modified;
        int32_t autosaveModified;
    };
    // Kind 7 after the step means construction replaced the earlier point, even with no change.
    // Kind 0 means a reported change ended undo, and kind 5 means the earlier point was left
    // alone.
    const Case cases[] = {
        {"undoable, changed", Step::Undoable, 2, kUndoKind, 1, 1},
        {"undoable, nothing changed", Step::Undoable, 0, kUndoKind, 0, 0},
        {"without undo, changed", Step::WithoutUndo, 2, 0, 1, 1},
        {"without undo, nothing changed", Step::WithoutUndo, 0, kEarlierKind, 0, 0},
        {"undo untouched, changed", Step::UndoUntouched, 2, kEarlierKind, 1, 1},
        {"undo untouched, nothing changed", Step::UndoUntouched, 0, kEarlierKind, 0, 0},
        {"undo and autosave untouched, changed", Step::UndoAndAutosaveUntouched, 2, kEarlierKind, 1, 0},
    };
    for (const Case& c : cases) {
        // GoogleTest runs SetUp once per test, so each case calls it again to get back kind 5 and
        // cleared flags.
        SetUp();
        // A snapshot left by an earlier case would make the existence check true for a step that
        // wrote none.
        QFile::remove(QString::fromStdString(m_temp.file("Undo_Dat.Tmp")));
        const auto report = [&c](editing::EditStep& step) {
            // With two calls the flags must still end at 1: they mark a change and do not count.
            for (int n = 0; n < c.changes; ++n) step.Changed();
            EXPECT_EQ(step.HasChanged(), c.changes > 0) << c.name;
        };
        switch (c.step) {
        case Step::Undoable: {
            // The step dies at the end of its block, so the checks after the switch also cover
            // what its destructor does.
            editing::EditStep step(kUndoKind);
            report(step);
            break;
        }
        case Step::WithoutUndo: {
            editing::EditStep step;
            report(step);
            break;
        }
        case Step::UndoUntouched: {
            editing::EditStep step = editing::EditStep::UndoUntouched();
            report(step);
            break;
        }
        case Step::UndoAndAutosaveUntouched: {
            editing::EditStep step = editing::EditStep::UndoAndAutosaveUntouched();
            report(step);
            break;
        }
        }
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, c.undoKindAfter) << c.name;
        EXPECT_EQ(QFile::exists(QString::fromStdString(m_temp.file("Undo_Dat.Tmp"))), c.step == Step::Undoable)
            << c.name << ": the snapshot is taken before any change";
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), c.modified) << c.name;
        EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), c.autosaveModified) << c.name;
    }
}

TEST_F(EditStepTest, ChangedCellsRenewTheRungUsageOfEachSideAfterTheChange) {
    LIBMAIN(0, 1, 0);
    SIZELADINDEXARRAY(6, 6);
    const DiagramSize size{6, 6};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZERUNGUSAGEARRAY();
    testing_support::putWire(3, 1, 4);
    testing_support::putWire(5, 0, 2);
    // This wire is left out of the list given to the step, so its usage start stays 0 although the
    // cell is filled.
    testing_support::putWire(4, 1, 6);
    editing::EditStep step;
    step.CellsChanged({{3, 1}, {5, 0}});
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo ends";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    // The only wire on rung 3, side 1 is in column 4, so usage starts at 4.
    EXPECT_EQ(GETRUNGUSAGESTART(3, 1), 4);
    EXPECT_EQ(GETRUNGUSAGESTART(5, 0), 2);
    EXPECT_EQ(GETRUNGUSAGESTART(4, 1), 0) << "a rung side the edit did not name keeps its usage";
}

} // namespace
