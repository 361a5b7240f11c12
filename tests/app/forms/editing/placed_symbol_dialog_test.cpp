/*
 * Checks that the five dialogs of a placed symbol pick up their colours as they are constructed.
 * The skin's first colour and scheme colour 29 are written into the shared program state, then one
 * window after another is built, without being shown, and the background in its palette is
 * compared with them. The state must be set before a window is built, and it is reset at the end.
 */
#include "app/forms/editing/placed_symbol_dialog.h"

#include "app/base/program_state.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/frmColorPalette.h"
#include "app/forms/editing/frmSymbolConnectingLines.h"
#include "app/forms/editing/frmXfmrColorPalette.h"
#include "app/forms/editing/frmXfmrConnectionLabels.h"
#include "app/forms/editing/frmXfmrWireStyles.h"
#include "app/base/skins.h"
#include "tests/support/widget_application.h"

#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QColor backgroundOf(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

// With a skin loaded each window paints its panels in the skin's first colour
// and its drawing frame in the screen scheme's background.
TEST(PlacedSymbolSkinTest, PanelsTakeTheSkinsFirstColourAndFramesTheScreensBackground) {
    testing_support::ensureWidgetApplication();
    shell::ProgramState& program = shell::Program();
    // The two colours differ, so a panel painted from the wrong source fails the comparison.
    program.skin.SkinLoaded = true;
    program.skin.SkinColors[0] = 0x102030;
    program.ColorSchemes[0].colors[29] = 0x405060;
    const QColor skin = shell::QtColour(0x102030);
    const QColor scheme = shell::QtColour(0x405060);
    {
        frmColorPalette window;
        EXPECT_EQ(backgroundOf(window.Picture2), skin);
        for (const QLabel* panel : window.SSPanel1) EXPECT_EQ(backgroundOf(panel), skin);
    }
    {
        frmXfmrColorPalette window;
        EXPECT_EQ(backgroundOf(window.Picture2), skin);
        EXPECT_EQ(backgroundOf(window.Picture3[2]), skin);
        EXPECT_EQ(backgroundOf(window.SSPanel2[1]), skin);
        EXPECT_EQ(backgroundOf(window.SSFrame1), scheme);
    }
    {
        frmSymbolConnectingLines window;
        EXPECT_EQ(backgroundOf(window.Picture1[0]), skin);
        EXPECT_EQ(backgroundOf(window.SSPanel1), skin);
        EXPECT_EQ(backgroundOf(window.Picture1[1]), scheme);
    }
    {
        frmXfmrConnectionLabels window;
        EXPECT_EQ(backgroundOf(window.Picture1), skin);
        // This frame stays white: it takes neither the skin's colour nor the scheme's.
        EXPECT_EQ(backgroundOf(window.SSFrame1), QColor(Qt::white));
    }
    {
        frmXfmrWireStyles window;
        EXPECT_EQ(backgroundOf(window.Picture2), skin);
        EXPECT_EQ(backgroundOf(window.SSFrame1), scheme);
    }
    // The program state outlives this test, so the skin must not stay loaded for the next one.
    program.reset();
}

} // namespace
