// The real main window over a supplied ladder as a new user would build one,
// for the power switch and the simulation's passes: an unassigned normally
// closed contact feeding relay CR, a CR contact lighting lamp L1, timer TR1
// (2 s on-delay) whose delayed contact lights lamp L2, and timer TR2 (5 s)
// whose delayed contact shorts the supply. The symbols come from the shipped
// Default Library, the log writes into the window's list and status panel,
// the clock is manual, and the switch takes presses as start-up leaves it.
#pragma once

#include "app/base/app_message_box.h"
#include "app/base/command_bar.h"
#include "app/base/diagram_spacing.h"
#include "app/base/standard_colors.h"
#include "app/base/tool_windows.h"
#include "app/forms/shell/picture_box.h"
#include "app/simulation/power_switch.h"
#include "app/simulation/simulation_passes.h"
#include "platform/user/windows.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/shipped_library_symbols.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class PowerLadderTest : public DesignInputTest {
protected:
    struct Cell {
        int32_t rung;
        int32_t side;
        int32_t column;
    };
    static constexpr int32_t kRungs = 6;
    static constexpr int32_t kColumns = 5;
    static constexpr Cell kContact{1, 1, 1};
    static constexpr Cell kRelay{1, 1, 4};
    static constexpr Cell kLampOne{2, 1, 4};
    static constexpr Cell kFirstTimer{3, 1, 4};
    static constexpr Cell kLampTwo{4, 1, 4};
    static constexpr Cell kSecondTimer{5, 1, 4};
    static constexpr Cell kShortingContact{6, 1, 1};
    static constexpr Cell kLampOneWire{2, 1, 2};

    void SetUp() override {
        DesignInputTest::SetUp();
        m_window->BuildMenu();
        platform::kernel::useManualClock(0, {12, 0, 0, 0});
        buildLadder();
        SETLOGHWNDS(Program().windows.SimulationLogList, Program().windows.SimulationLogStatus);
        SETLOGMAXLINES(500);
        simulation::SetPowerSwitch(tr10::kPowerOff);
        simulation::EnablePowerSwitchPicture();
        shell::RedrawDiagram();
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        simulation::DropSimulationPasses();
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
        SETLOGHWNDS(0, 0);
        SETGLBPOWERSWITCH(tr10::kPowerOff);
        Program().powerRun = {};
        DesignInputTest::TearDown();
    }

    // Symbol `entry` of the shipped Default Library read into the diagram.
    static int32_t librarySymbol(int32_t entry) {
        return testing_support::DefaultLibrarySymbol(entry);
    }
    static void put(const Cell& at, int32_t symbol, const std::string& description = {}) {
        putSymbol(at.rung, at.side, at.column, symbol);
        if (!description.empty()) putTexts(at.rung, at.side, at.column, description);
    }
    // The contacts of the parent's key (0 instantaneous, 1 delayed).
    static void assign(const Cell& parent, const Cell& child, int32_t key) {
        LadAssignment record{};
        record.rung = child.rung;
        record.side = child.side;
        record.column = child.column;
        record.symbolClass = GETLADSYMBOLCLASS(GETLADINDEXSYMBOLPTR(child.rung, child.side, child.column));
        record.key = key;
        CREATEFIRSTASSIGNMENT(parent.rung, parent.side, parent.column, &record);
    }
    // The rung's cells between the rails: the given ones, wires elsewhere.
    static void wireRung(int32_t rung) {
        for (int32_t column = 1; column < kColumns; ++column) {
            if (GETLADINDEXSYMBOLPTR(rung, 1, column) == 0) putWire(rung, 1, column);
        }
    }
    // The supply atop the rails of column lines 1 and 5, the rails down to the last rung.
    static void putSupplyAndRails(int32_t rungs) {
        ASSERT_EQ(putPowerPoints({1, 0, 1}, {1, 0, kColumns}), 0);
        for (const int32_t column : {1, kColumns}) {
            SETLADINDEXLTLINE(1, 0, column, 0);
            for (int32_t rung = 2; rung <= rungs; ++rung) putWire(rung, 0, column);
        }
    }
    // A new diagram of its own size with the ladder above; a fixture of other
    // symbols builds its own.
    virtual void buildLadder() {
        ASSERT_EQ(shell::SetDiagramSize(kRungs, kColumns), 0);
        const int32_t normallyOpen = librarySymbol(1);
        const int32_t normallyClosed = librarySymbol(2);
        const int32_t timedClosing = librarySymbol(3);
        const int32_t lamp = librarySymbol(24);
        const int32_t relay = librarySymbol(35);
        const int32_t timer = librarySymbol(37);
        putSupplyAndRails(kRungs);
        put(kContact, normallyClosed, "S1");
        put(kRelay, relay, "CR");
        put({2, 1, 1}, normallyOpen, "CR");
        put(kLampOne, lamp, "L1");
        put(kFirstTimer, timer, "TR1");
        put({4, 1, 1}, timedClosing, "TR1");
        put(kLampTwo, lamp, "L2");
        put(kSecondTimer, timer, "TR2");
        put(kShortingContact, timedClosing, "TR2");
        SETLADINDEXPROPERTY1(kFirstTimer.rung, kFirstTimer.side, kFirstTimer.column, 2.0f);
        SETLADINDEXPROPERTY1(kSecondTimer.rung, kSecondTimer.side, kSecondTimer.column, 5.0f);
        for (int32_t rung = 1; rung <= kRungs; ++rung) wireRung(rung);
        assign(kRelay, {2, 1, 1}, 0);
        assign(kFirstTimer, {4, 1, 1}, 1);
        assign(kSecondTimer, kShortingContact, 1);
        SETRUNGUSAGEARRAY(0, 0);
    }

    // A left click on the switch, as the user makes it.
    void clickSwitch() { QTest::mouseClick(m_window->PowerSwitchImage, Qt::LeftButton); }
    // What the event loop does next: the events that came meanwhile, then
    // the queued calls; the timers are left for the test to tick.
    static void runQueuedEvents() { QCoreApplication::sendPostedEvents(); }

    static std::vector<std::string> logLines() {
        return platform::user::findWindow(Program().windows.SimulationLogList)->lines();
    }
    static int logLinesWith(const std::string& text) {
        const std::vector<std::string> lines = logLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    static QString status() { return Program().windows.StatusPanel->text(); }
    QString powerCommandCaption() const { return m_window->commandbarMainMenu->find(3)->text(); }
    QColor indicatorColour() const {
        const QImage shown = m_window->lblColor->grab().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }
    static LadIndexCell cell(const Cell& at) {
        LadIndexCell record{};
        GETLADINDEX(at.rung, at.side, at.column, &record);
        return record;
    }
    static void changeCell(const Cell& at, const std::function<void(LadIndexCell&)>& edit) {
        LadIndexCell record = cell(at);
        edit(record);
        SETLADINDEX(at.rung, at.side, at.column, &record);
    }
    static bool energised(const Cell& at) { return (cell(at).runTimeStatus & 1) != 0; }

    // The power-flow colour of supply terminal 1 (the left rail's) or 2 as
    // the pane shows it (0x00BBGGRR).
    static int32_t supplyColour(int32_t terminal = 1) {
        PowerPoint point{};
        GETPOWERPOINTSTRUCTURE(terminal, &point);
        return shell::QBColor(point.colorIndex);
    }
    // How many pixels of pane 0 show the colour, in the area or everywhere.
    int pixelsOf(int32_t colour, QRect area = {}) const {
        if (area.isNull()) area = QRect(0, 0, pane()->ScaleWidth(), pane()->ScaleHeight());
        int found = 0;
        for (int32_t y = area.top(); y <= area.bottom(); ++y) {
            for (int32_t x = area.left(); x <= area.right(); ++x) found += pane()->Point(x, y) == colour ? 1 : 0;
        }
        return found;
    }
    // The pixels of pane 0 in the power colour of either terminal.
    int powerColourPixels() const { return pixelsOf(supplyColour(1)) + pixelsOf(supplyColour(2)); }
    // The pixels of the wire through the middle of the cell's symbol box that show the supply's colour.
    int wirePixelsInPowerColour(const Cell& wire) const {
        const QRect box = SymbolBoxOfCell({wire.rung, wire.side, wire.column});
        return pixelsOf(supplyColour(), QRect(box.left(), box.center().y(), box.width(), 1));
    }
    // A press of the button held over the symbol of the cell in pane 0.
    void holdButtonOver(const Cell& at) {
        partAt(SymbolBoxOfCell({at.rung, at.side, at.column}).center());
        platform::user::setKeyDown(platform::user::VK_LBUTTON, true);
    }
    static bool passesRunning() { return simulation::SimulationPassesRunning(); }
    bool pollRunning() const { return m_window->Timer2[0]->isActive(); }
};

} // namespace testing_support
