// The power fixture over a ladder of the shipped Default Library's symbols
// that a user plays while the power is on: a momentary and a maintained push
// button lighting lamps, two toggle switches in one switch group (the
// normally closed one running motor M1), an unassigned contact and a contact
// of latching relay K1 in front of motor M2, an alternating relay, a
// selector head and a push-to-test lamp. The pane shows it at 40 % so that
// every rung is in view; presses are scripted over the symbols.
#pragma once

#include "app/editing/assignments.h"
#include "app/simulation/simulation_passes.h"
#include "tests/app/simulation/power_ladder_fixture.h"

#include <string>
#include <vector>

namespace testing_support {

class OperatedLadderTest : public PowerLadderTest {
protected:
    static constexpr int32_t kLeft = 1;
    static constexpr int32_t kRight = 2;
    static constexpr int32_t kMiddle = 3;
    // The state bit that asks a latching relay's test for its reset.
    static constexpr int32_t kResetRequest = 1 << 10;
    static constexpr int32_t kOperatedRungs = 8;
    static constexpr float kZoom = 0.4f;
    static constexpr Cell kStartButton{1, 1, 1};
    static constexpr Cell kStartLamp{1, 1, 4};
    static constexpr Cell kMaintainedButton{2, 1, 1};
    static constexpr Cell kMaintainedLamp{2, 1, 4};
    static constexpr Cell kOpenSwitch{3, 1, 1};
    static constexpr Cell kSwitchLamp{3, 1, 4};
    static constexpr Cell kClosedSwitch{4, 1, 1};
    static constexpr Cell kRunningMotor{4, 1, 4};
    static constexpr Cell kLooseContact{5, 1, 1};
    static constexpr Cell kRelayContact{5, 1, 2};
    static constexpr Cell kStoppedMotor{5, 1, 4};
    static constexpr Cell kLatchingRelay{6, 1, 4};
    static constexpr Cell kAlternatingRelay{7, 1, 4};
    static constexpr Cell kSelectorHead{8, 1, 1};
    static constexpr Cell kTestLamp{8, 1, 4};

    // Default Library entries.
    static constexpr int32_t kNormallyOpenContact = 1;
    static constexpr int32_t kToggleSwitchOpen = 7;
    static constexpr int32_t kToggleSwitchClosed = 8;
    static constexpr int32_t kStartPushButton = 20;
    static constexpr int32_t kMaintainedPushButton = 23;
    static constexpr int32_t kIndicatorLight = 24;
    static constexpr int32_t kPushToTestLight = 27;
    static constexpr int32_t kSinglePhaseMotor = 30;
    static constexpr int32_t kLatchingRelayCoil = 41;
    static constexpr int32_t kThreeWireAlternatingRelay = 42;
    static constexpr int32_t kThreePositionSelector = 53;

    void SetUp() override {
        PowerLadderTest::SetUp();
        m_window->ZoomDiagram(0, kZoom, true, 0, false, true, false);
        shell::ClearPendingCalls();
    }

    void buildLadder() override {
        ASSERT_EQ(shell::SetDiagramSize(kOperatedRungs, kColumns), 0);
        putSupplyAndRails(kOperatedRungs);
        const int32_t lamp = librarySymbol(kIndicatorLight);
        const int32_t motor = librarySymbol(kSinglePhaseMotor);
        const int32_t contact = librarySymbol(kNormallyOpenContact);
        put(kStartButton, librarySymbol(kStartPushButton), "PB1");
        put(kStartLamp, lamp, "L1");
        put(kMaintainedButton, librarySymbol(kMaintainedPushButton), "PB2");
        put(kMaintainedLamp, lamp, "L2");
        put(kOpenSwitch, librarySymbol(kToggleSwitchOpen), "S1");
        put(kSwitchLamp, lamp, "L3");
        put(kClosedSwitch, librarySymbol(kToggleSwitchClosed), "S2");
        put(kRunningMotor, motor, "M1");
        put(kLooseContact, contact, "C1");
        put(kRelayContact, contact, "K1");
        put(kStoppedMotor, motor, "M2");
        put(kLatchingRelay, librarySymbol(kLatchingRelayCoil), "K1");
        put(kAlternatingRelay, librarySymbol(kThreeWireAlternatingRelay), "A1");
        put(kSelectorHead, librarySymbol(kThreePositionSelector), "SS1");
        put(kTestLamp, librarySymbol(kPushToTestLight), "PT1");
        for (int32_t rung = 1; rung < kSelectorHead.rung; ++rung) wireRung(rung);
        for (int32_t column = 2; column < kTestLamp.column; ++column) putWire(kSelectorHead.rung, 1, column);
        assign(kLatchingRelay, kRelayContact, 0);
        for (const Cell& member : {kOpenSwitch, kClosedSwitch}) {
            const int32_t symbol = GETLADINDEXSYMBOLPTR(member.rung, member.side, member.column);
            const int32_t symbolClass = GETLADSYMBOLCLASS(symbol);
            ASSERT_EQ(editing::AddSwitchGroupMember(member.rung, member.side, member.column, symbolClass, 1), 0);
        }
        SORTSWITCHGROUP();
        SETRUNGUSAGEARRAY(0, 0);
    }

    // The power on through the switch, and a few quiet passes for the relays to settle.
    void switchOn() {
        clickSwitch();
        runQueuedEvents();
        passes(3);
    }
    static void passes(int count) {
        for (int n = 0; n < count; ++n) simulation::SimulationPass();
    }

    // A press of the button (1 left, 2 right, 3 middle) over the cell's
    // symbol, with Shift held or not, lasting `reads` passes; released after.
    void holdOver(const Cell& at, int32_t button, bool shift = false, int reads = 1) {
        play({stepOver(at, button, shift, reads)});
    }
    InputStep stepOver(const Cell& at, int32_t button, bool shift = false, int reads = 1) const {
        std::vector<int32_t> keys;
        if (shift) keys.push_back(platform::user::VK_SHIFT);
        return InputStep{button, keys, pane(), SymbolBoxOfCell({at.rung, at.side, at.column}).center(), reads};
    }
    // A click over the symbol: the pass that operates it and the pass that sees the button up.
    void click(const Cell& at, int32_t button = kLeft, bool shift = false) {
        holdOver(at, button, shift);
        passes(2);
    }

    static int32_t frameOf(const Cell& at) { return cell(at).frame; }
    static int32_t defectOf(const Cell& at) { return cell(at).faultCode; }
    static std::string topLogLine() {
        const std::vector<std::string> lines = logLines();
        return lines.empty() ? std::string() : lines.front();
    }
};

} // namespace testing_support
