#include "app/projects/new_diagram.h"

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

namespace {

TEST(NewDiagram, LaysDownAnEmptyGridOfTheBuiltInSizeWithLayersShown) {
    testing_support::ensureWidgetApplication();
    LIBMAIN(0, 1, 0);
    shell::Program().fonts.DiagramDefaultFont = "Arial";
    SIZELADSYMBOLARRAY(4, 0);
    SETGLBDISPLAYGRIDLAYER(0);
    SETGLBDISPLAYDRAWINGLAYERLOCK(1);
    SETGLBPOWERSWITCH(3);
    projects::NewDiagram(false, false);

    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    EXPECT_EQ(size.rungs, 50);
    EXPECT_EQ(size.columns, 15);
    EXPECT_EQ(GETUBLADSYMBOL(), 0) << "the tables start empty";
    EXPECT_FALSE(shell::Program().flags.PaintSuspended);
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1);
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1);
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYERLOCK(), 0);
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYERLOCK(), 0);
    EXPECT_EQ(GETGLBDISPLAYOUTLINES(), 1);
    EXPECT_EQ(GETGLBPOWERSWITCH(), 0);
    for (const int32_t pane : {0, 1}) {
        FontOptions style{};
        GETDLLDESCRIPTIONSTRUCTURE(pane, &style);
        EXPECT_EQ(style.font, 1) << "the default font is the font table's first entry";
        EXPECT_EQ(style.size, 8.0f);
        EXPECT_EQ(GETDISPLAYCELLSIZEX(pane), 31 + 2 * 37) << "lines of the built-in spacing of 22 % on both sides";
    }
}

} // namespace
