#include "app/editing/edit_step.h"

#include "app/base/program_state.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QFile>
#include <optional>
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
    }
    void TearDown() override {
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        Program().ApplicationFolders.TempFolder.clear();
        Program().tables.UndoCaptions.currentKind = 0;
    }
    static constexpr int32_t kEarlierKind = 5;
    testing_support::TemporaryFolder m_temp;
};

TEST_F(EditStepTest, TheUndoPointIsSavedWhereTheEditStartsAndAChangeIsFollowedUpOnce) {
    struct Case {
        const char* name;
        std::optional<int32_t> undoKind;
        int changes;
        int32_t undoKindAfter;
        int32_t modified;
    };
    const Case cases[] = {
        {"undoable, changed", 7, 2, 7, 1},
        {"undoable, nothing changed", 7, 0, 7, 0},
        {"without undo, changed", std::nullopt, 2, 0, 1},
        {"without undo, nothing changed", std::nullopt, 0, kEarlierKind, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        QFile::remove(QString::fromStdString(m_temp.file("Undo_Dat.Tmp")));
        {
            std::optional<editing::EditStep> step;
            if (c.undoKind) step.emplace(*c.undoKind); else step.emplace();
            for (int n = 0; n < c.changes; ++n) step->Changed();
            EXPECT_EQ(step->HasChanged(), c.changes > 0) << c.name;
        }
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, c.undoKindAfter) << c.name;
        EXPECT_EQ(QFile::exists(QString::fromStdString(m_temp.file("Undo_Dat.Tmp"))), c.undoKind.has_value())
            << c.name << ": the snapshot is taken before any change";
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), c.modified) << c.name;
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
    testing_support::putWire(4, 1, 6);
    editing::EditStep step;
    step.CellsChanged({{3, 1}, {5, 0}});
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo ends";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(GETRUNGUSAGESTART(3, 1), 4);
    EXPECT_EQ(GETRUNGUSAGESTART(5, 0), 2);
    EXPECT_EQ(GETRUNGUSAGESTART(4, 1), 0) << "a rung side the edit did not name keeps its usage";
}

} // namespace
