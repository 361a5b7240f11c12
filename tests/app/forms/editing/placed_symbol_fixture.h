// The design-mode harness for the dialogs of a placed symbol: a diagram with
// room for sources, wire styles in the program and the engine, the diagram
// dumped before and after, a mark in the pane buffer that tells whether the
// diagram was redrawn, and a dialog driven inside its modal loop.
#pragma once

#include "app/base/global_tables.h"
#include "app/base/wire_style_lists.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/exported_tables.h"
#include "tests/support/modal_script.h"
#include "platform/gdi/shapes.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstring>
#include <functional>
#include <string>

namespace placed_symbol_fixture {

using testing_support::DiagramTables;

class PlacedSymbolDialogTest : public testing_support::DesignInputTest {
public:
    static constexpr int32_t kPaneMark = 0x123456;

    void SetUp() override {
        DesignInputTest::SetUp();
        SIZELADINDEXARRAY(12, 12);
        SIZEPOWERPOINTARRAY(0);
        SIZEXFMRARRAY(0);
        fillWireStyles();
        QDir().mkpath("/tmp/shots");
        shell::ClearPendingCalls();
    }

    // Styles 1..21 named "Style n", style n of colour 0x0100 * n + n; the engine has the same table.
    static void fillWireStyles() {
        auto& styles = shell::Program().tables.DefaultWireStyles;
        shell::BlankWireStyles(styles);
        ACCESSDIAGRAMWIRESTYLEARRAY(1, 21);
        for (int32_t n = 1; n <= 21; ++n) {
            DiagramWireStyle& style = styles[static_cast<size_t>(n)];
            const std::string name = "Style " + std::to_string(n);
            std::memcpy(style.name, name.data(), name.size());
            style.color = styleColour(n);
            ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, n, &style);
        }
    }
    static int32_t styleColour(int32_t n) { return 0x0100 * n + n; }

    // Marks the pane buffer, so that paneRedrawn tells whether a redraw followed.
    static void markPane() {
        platform::gdi::setPixel(shell::Program().PaneBuffers[0].memoryDc, 0, 0, kPaneMark);
    }
    static bool paneRedrawn() {
        return platform::gdi::getPixel(shell::Program().PaneBuffers[0].memoryDc, 0, 0) != kPaneMark;
    }

    // Runs the opener; the action drives the window of that class inside its
    // modal loop and must close it (a window left open is rejected).
    template <class Window>
    static void whileShown(const std::function<void()>& opener, const std::function<void(Window&)>& action) {
        testing_support::WhileShown<Window>(opener, action);
    }
    // Runs the opener and expects no window.
    static void withoutWindow(const std::function<void()>& opener) {
        QTimer::singleShot(0, [] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a window was shown";
                window->close();
            }
        });
        opener();
        QCoreApplication::processEvents();
    }

    static DiagramTables dump() { return testing_support::exportedDiagramTables(); }
    static std::string difference(const DiagramTables& before) {
        return testing_support::tableDifference(before, dump());
    }
};

} // namespace placed_symbol_fixture
