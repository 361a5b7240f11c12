// The main window shown and active on the offscreen screen for the tests of
// design-mode input: pane 0 wholly visible, both layers shown, a library
// window with a current symbol of the shipped Default Library (the test
// program defines SHIPPED_SYMBOL_LIBRARIES), scripted input, and the cell
// parts of the pane found as the engine finds them.
#pragma once

#include "app/base/pending_calls.h"
#include "app/editing/drawing_options.h"
#include "app/editing/input_poll.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "platform/kernel/clock.h"
#include "platform/user/input_state.h"
#include "tests/support/deadline.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/pane_cells.h"
#include "tests/support/scripted_input.h"

#include <QRect>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

using shell::PendingCalls;
using shell::Program;

class DesignInputTest : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        testing_support::ensureInputStateFilter();
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
        // The pane wholly on the offscreen screen, above the band, with the
        // diagram's first cells at its top left.
        m_window->picwindow[3]->setGeometry(0, 150, 700, 500);
        m_window->picwindow[3]->raise();
        pane()->setGeometry(0, 0, 680, 480);
        // A ladder of a few rungs, drawn once so the engine knows what the pane shows.
        SIZELADINDEXARRAY(6, 6);
        SETGLBDISPLAYGRIDLAYER(1);
        SETGLBDISPLAYDRAWINGLAYER(1);
        Program().flags.ScreenReady = true;
        shell::RedrawDiagram();
        Program().windows.MainWindow = m_window.get();
        m_library = std::make_unique<frmSymbolLibrary>();
        Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"Default Library.SLB", SHIPPED_SYMBOL_LIBRARIES,
                                                                      "Default Library"};
        // The library read as the window reads it, its fourth symbol current.
        ASSERT_EQ(m_library->LoadLibraryInSymbolLibrary(-1, -1, 0), 0);
        m_library->LibrarySelection = {4};
        platform::user::resetInputState();
        // The Drawing Tool Options window, loaded hidden as start-up leaves it,
        // placed away from the pane so that it never lies under a scripted point.
        editing::LoadDrawingOptionsWindow();
        shell::WidgetOf(Program().windows.DrawingOptionsWindow)->move(1200, 0);
        // The poll's housekeeping autosaves only where a test asks for it.
        Program().Settings.autoSaveEnabled = 0;
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        m_input.reset();
        delete shell::WidgetOf(Program().windows.DrawingOptionsWindow);
        m_library.reset();
        Program().windows.MainWindow = nullptr;
        platform::user::resetInputState();
        platform::kernel::useSystemClock();
        ACCESSPERMISSIONFLAG(1, 1, 0);
        Program().designInput = {};
        Program().flags.ScreenReady = false;
        Program().session.DiagramClipMode = false;
        // What a clip mode hid, so a later test's clip does not show it again over its pane.
        Program().toolWindows.Suspended = {};
        Program().CurrentHighlightArea = {};
        Program().hover.PaneUnderMouse = -1;
        Program().pendingCalls.answers.clear();
        Program().pendingCalls.reactions.clear();
        Program().seams.ProcessEvents = nullptr;
        Program().textEdits = {};
        Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {};
        Program().session.NewWireLineStyle = 0;
        MainWindowTest::TearDown();
    }

    PictureBox* pane() const { return m_window->picwindow[0]; }
    static bool optionsWindowShown() {
        const QWidget* options = shell::WidgetOf(Program().windows.DrawingOptionsWindow);
        return options != nullptr && options->isVisible();
    }

    // A point of pane 0 over the cell part (0 for none), found as the engine finds it.
    QPoint pointOver(int32_t wanted) const {
        for (int y = 2; y < pane()->height(); y += 3) {
            for (int x = 2; x < pane()->width(); x += 3) {
                const QPoint screen = pane()->mapToGlobal(QPoint(x, y));
                if (QApplication::widgetAt(screen) != pane()) continue;
                platform::user::setCursorPosition({screen.x(), screen.y()});
                int32_t rung = 0, side = 0, column = 0, hot = 0;
                PaneRect box{};
                GETHOTAREA(static_cast<int32_t>(pane()->hWnd()), 0, 0, &rung, &side, &column, &hot, &box, 0, 0);
                if (hot == wanted) return {x, y};
            }
        }
        ADD_FAILURE() << "no point over part " << wanted;
        return {};
    }

    static constexpr int kSearchedSide = 400;
    // A cell part of pane 0: the cell and the middle of the part's points.
    struct CellPart {
        int32_t rung = 0;
        int32_t side = 0;
        int32_t column = 0;
        QPoint point;
    };
    // The part at the point of pane 0 with the cursor put there, as GETHOTAREA gives it.
    std::array<int32_t, 4> partAt(QPoint point) const { return PartAtPanePoint(*pane(), point); }
    // The box around the points of pane 0 where a whole scan saw a part of the cell,
    // widened a little; for a cell no scan has seen, its symbol box widened by
    // the lines and texts around it.
    QRect areaOfCell(const std::array<int32_t, 3>& cell) const {
        const QRect corner(0, 0, kSearchedSide, kSearchedSide);
        const auto seen = m_cellAreas.find(cell);
        if (seen != m_cellAreas.end()) return seen->second.adjusted(-4, -4, 4, 4).intersected(corner);
        constexpr int kAround = 48;
        return SymbolBoxOfCell(cell).adjusted(-kAround, -kAround, kAround, kAround).intersected(corner);
    }
    // The scan of findPart over one area of pane 0, every second point.
    std::optional<CellPart> scanForPart(int32_t hot, std::optional<std::array<int32_t, 3>> cell, QRect searched) const {
        const auto plain = [](const std::array<int32_t, 4>& part) {
            return part[1] == 1 && part[0] > 1 && part[2] > 1 && part[0] != part[2];
        };
        long sumX = 0, sumY = 0, points = 0;
        const bool wholeScan = !cell;
        for (int y = searched.top() & ~1; y <= searched.bottom(); y += 2) {
            for (int x = searched.left() & ~1; x <= searched.right(); x += 2) {
                const std::array<int32_t, 4> part = partAt({x, y});
                if (wholeScan && part[3] != 0) m_cellAreas[{part[0], part[1], part[2]}] |= QRect(x, y, 1, 1);
                if (part[3] != hot) continue;
                if (!cell && !plain(part)) continue;
                if (!cell) cell = std::array<int32_t, 3>{part[0], part[1], part[2]};
                if (part[0] != (*cell)[0] || part[1] != (*cell)[1] || part[2] != (*cell)[2]) continue;
                sumX += x;
                sumY += y;
                ++points;
            }
        }
        if (points == 0) return std::nullopt;
        return CellPart{(*cell)[0], (*cell)[1], (*cell)[2],
                        QPoint(static_cast<int>(sumX / points), static_cast<int>(sumY / points))};
    }
    // The first cell (in scan order, or the given one) showing the part, with
    // the part's middle point; unless a cell is given, one of a rung (side 1)
    // whose rung and column are distinct and above 1, so a note names it unmistakably.
    CellPart findPart(int32_t hot, std::optional<std::array<int32_t, 3>> cell = std::nullopt) const {
        const QRect corner(0, 0, kSearchedSide, kSearchedSide);
        std::optional<CellPart> found = scanForPart(hot, cell, cell ? areaOfCell(*cell) : corner);
        // A part that lies beyond the guessed area is looked for in the whole corner.
        if (!found && cell && areaOfCell(*cell) != corner) found = scanForPart(hot, cell, corner);
        if (!found) {
            ADD_FAILURE() << "no cell shows part " << hot;
            return {};
        }
        partAt(found->point);
        return *found;
    }

    void play(std::vector<InputStep> steps) {
        m_input.emplace();
        m_input->play(std::move(steps));
    }
    // Ticks until the script is over, and one more.
    int tickThroughScript(int most = 200) {
        int ticks = 0;
        while (!m_input->done() && ticks < most) {
            editing::TrackDiagramMouse();
            ++ticks;
        }
        editing::TrackDiagramMouse();
        return ticks + 1;
    }
    // How many cells of the ladder hold anything.
    static int usedCells() {
        int used = 0;
        for (int32_t rung = 1; rung <= GETUBLADINDEX(1); ++rung) {
            for (int32_t side = 0; side <= 1; ++side) {
                for (int32_t column = 1; column <= GETUBLADINDEX(3); ++column) {
                    used += GETLADINDEXSYMBOLPTR(rung, side, column) != 0 ? 1 : 0;
                }
            }
        }
        return used;
    }
    static int count(const std::string& prefix) {
        return static_cast<int>(std::count_if(PendingCalls().begin(), PendingCalls().end(),
                                              [&prefix](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }

    // Releases the key on the given turn of a wait, counting the turns.
    void releaseOnWaitTurn(int32_t key, int turn) {
        m_waitTurns = 0;
        Program().seams.ProcessEvents = [this, key, turn] {
            if (++m_waitTurns == turn) platform::user::setKeyDown(key, false);
        };
    }

    std::unique_ptr<frmSymbolLibrary> m_library;
    std::optional<testing_support::ScriptedInput> m_input;
    // Where whole scans saw each cell's parts, so a search for a known cell looks only there.
    mutable std::map<std::array<int32_t, 3>, QRect> m_cellAreas;
    int m_waitTurns = 0;
};

} // namespace testing_support
