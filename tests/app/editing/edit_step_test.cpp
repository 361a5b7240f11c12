#include "app/editing/edit_step.h"

#include "app/base/program_state.h"
#include "tests/support/diagram_builder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using shell::PendingCalls;

class EditStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::ClearPendingCalls();
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }
    void TearDown() override { ACCESSDIAGRAMMODIFIEDFLAG(0); }
};

TEST_F(EditStepTest, TheUndoPointIsSavedWhereTheEditStartsAndAChangeIsFollowedUpOnce) {
    struct Case {
        const char* name;
        std::optional<int32_t> undoKind;
        int changes;
        std::vector<std::string> calls;
        int32_t modified;
    };
    const Case cases[] = {
        {"undoable, changed", 7, 2, {"SaveUndoSnapshot(7)"}, 1},
        {"undoable, nothing changed", 7, 0, {"SaveUndoSnapshot(7)"}, 0},
        {"without undo, changed", std::nullopt, 2, {"DisableUndoRedo"}, 1},
        {"without undo, nothing changed", std::nullopt, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        {
            std::optional<editing::EditStep> step;
            if (c.undoKind) step.emplace(*c.undoKind); else step.emplace();
            for (int n = 0; n < c.changes; ++n) step->Changed();
            EXPECT_EQ(step->HasChanged(), c.changes > 0) << c.name;
        }
        EXPECT_EQ(PendingCalls(), c.calls) << c.name;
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
    EXPECT_EQ(PendingCalls(), std::vector<std::string>{"DisableUndoRedo"});
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(GETRUNGUSAGESTART(3, 1), 4);
    EXPECT_EQ(GETRUNGUSAGESTART(5, 0), 2);
    EXPECT_EQ(GETRUNGUSAGESTART(4, 1), 0) << "a rung side the edit did not name keeps its usage";
}

} // namespace
