/*
 * Checks that a single SetDiagramModified call leaves both the diagram modified flag and the
 * autosave modified flag reading 1.
 */
#include "app/base/diagram_state.h"

#include "tr10.h"

#include <gtest/gtest.h>

namespace {

TEST(SetDiagramModified, SetsBothEngineFlags) {
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    shell::SetDiagramModified();
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 1);
}

} // namespace
