/*
 * Checks that calling an empty hook notes its name as pending, while an installed one runs
 * instead.
 */
#include "app/shell/hooks.h"

#include "app/base/pending_calls.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;

TEST(CallHook, NotesAnEmptyHookAndRunsAnInstalledOne) {
    ClearHooks();
    ClearPendingCalls();
    int runs = 0;
    CallHook("BuildMenu");
    SetHook("BuildMenu", [&] { ++runs; });
    CallHook("BuildMenu");
    // An empty function uninstalls the hook, so the third call is noted like the first.
    SetHook("BuildMenu", {});
    CallHook("BuildMenu");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(PendingCalls(), (std::vector<std::string>{"BuildMenu", "BuildMenu"}));
}

} // namespace
