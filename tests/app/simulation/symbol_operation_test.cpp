// Presses on the symbols of the running circuit through the real main
// window: one row of the decision table each (symbol, button, Shift and the
// state before against the frame, defect code, state bits and log lines
// after the operating pass), and a press that finds its symbol only once moved.

#include "app/simulation/symbol_operation.h"

#include "tests/app/simulation/operated_ladder_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::OperatedLadderTest;

class DecisionTableTest : public OperatedLadderTest, public ::testing::WithParamInterface<size_t> {
public:
    using Cell = OperatedLadderTest::Cell;
    struct Row {
        const char* name;
        Cell symbol;
        int32_t button;
        bool shift;
        // What is done first to reach the state before, or null.
        void (*before)(DecisionTableTest&);
        int32_t frame;
        int32_t defect;
        // State bits that must be set after the press.
        int32_t stateBits;
        // Text of a log line the press writes; null when it writes none.
        const char* logLine;
        // Another symbol and the frame it must show after the press (a null name: none).
        const char* otherName = nullptr;
        Cell other{};
        int32_t otherFrame = 0;
        int32_t power = tr10::kPowerOn;
    };
    static const std::vector<Row>& rows();

    // The lines the log gained since it held `before` lines.
    static std::vector<std::string> linesSince(size_t before) {
        const std::vector<std::string> lines = logLines();
        return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(lines.size() - before)};
    }
};

const std::vector<DecisionTableTest::Row>& DecisionTableTest::rows() {
    static const std::vector<Row> table = {
        {"ContactAtRestClosesOnLeft", kLooseContact, kLeft, false, nullptr, 1, 0, 0, "C1, Closed"},
        {"ClosedContactOpensOnLeft", kLooseContact, kLeft, false, [](DecisionTableTest& t) { t.click(kLooseContact); },
         0, 0, 0, "C1, Opened"},
        {"RightOnUnassignedContactDoesNothing", kLooseContact, kRight, false, nullptr, 0, 0, 0, nullptr},
        {"ShiftOnContactDoesNothing", kLooseContact, kLeft, true, nullptr, 0, 0, 0, nullptr},
        {"RightOnAssignedContactLocks", kRelayContact, kRight, false, nullptr, 1, tr10::kDefectLocked, 0, nullptr},
        {"RightOnLockedContactUnlocks", kRelayContact, kRight, false,
         [](DecisionTableTest& t) { t.click(kRelayContact, kRight); }, 1, 0, 0, nullptr},
        {"LockedGroupMemberStepsAlone", kOpenSwitch, kLeft, false,
         [](DecisionTableTest& t) { t.click(kOpenSwitch, kRight); }, 1, tr10::kDefectLocked, 0, "S1, Closed", "S2",
         kClosedSwitch, 0},
        {"GroupMemberChangesTheGroupOver", kOpenSwitch, kLeft, false, nullptr, 1, 0, 0, "S1, Group Activated", "S2",
         kClosedSwitch, 1},
        {"SelectorHeadStepsBackOnLeft", kSelectorHead, kLeft, false,
         [](DecisionTableTest& t) { t.click(kSelectorHead, kRight); }, 0, 0, 0, "SS1, Changed To Position 1"},
        {"SelectorHeadStepsOnOnRight", kSelectorHead, kRight, false, nullptr, 1, 0, 0, "SS1, Changed To Position 2"},
        {"SelectorHeadIgnoresMiddle", kSelectorHead, kMiddle, false, nullptr, 0, 0, 0, nullptr},
        {"LeftOpensLamp", kSwitchLamp, kLeft, false, nullptr, 0, tr10::kDefectOpen, 0, nullptr},
        {"LeftAgainMendsOpenLamp", kSwitchLamp, kLeft, false, [](DecisionTableTest& t) { t.click(kSwitchLamp); }, 0, 0,
         0, nullptr},
        {"RightShortsLamp", kSwitchLamp, kRight, false, nullptr, 0, tr10::kDefectShorted, 0, nullptr},
        {"RightAgainMendsShortedLamp", kSwitchLamp, kRight, false,
         [](DecisionTableTest& t) { t.click(kSwitchLamp, kRight); }, 0, 0, 0, nullptr},
        {"ShortedRunningMotorTripsTheBreaker", kRunningMotor, kRight, false,
         [](DecisionTableTest& t) { t.m_messages.answerNext(platform::user::IDNO); }, 1, tr10::kDefectShorted, 0,
         "Main Breaker Tripped", nullptr, {}, 0, tr10::kPowerTripped},
        {"PushToTestLampIgnoresRight", kTestLamp, kRight, false, nullptr, 0, 0, 0, nullptr},
        {"PlainLoadIgnoresMiddle", kSwitchLamp, kMiddle, false, nullptr, 0, 0, 0, nullptr},
        {"ShiftOnPlainLoadDoesNothing", kSwitchLamp, kLeft, true, nullptr, 0, 0, 0, nullptr},
        {"MiddleOnLatchingRelayAsksForItsReset", kLatchingRelay, kMiddle, false, nullptr, 2, 0, kResetRequest,
         nullptr},
    };
    return table;
}

TEST_P(DecisionTableTest, PressActsAsItsRowSays) {
    const Row& row = rows()[GetParam()];
    switchOn();
    if (row.before != nullptr) row.before(*this);
    const size_t linesBefore = logLines().size();
    holdOver(row.symbol, row.button, row.shift);
    passes(1);
    EXPECT_EQ(frameOf(row.symbol), row.frame);
    EXPECT_EQ(defectOf(row.symbol), row.defect);
    EXPECT_EQ(cell(row.symbol).runTimeStatus & row.stateBits, row.stateBits);
    const std::vector<std::string> written = linesSince(linesBefore);
    if (row.logLine != nullptr) {
        const auto writesIt = [&row](const std::string& line) { return line.find(row.logLine) != std::string::npos; };
        EXPECT_TRUE(std::any_of(written.begin(), written.end(), writesIt)) << "no line \"" << row.logLine << "\"";
    } else {
        EXPECT_TRUE(written.empty()) << written.front();
    }
    if (row.otherName != nullptr) {
        EXPECT_EQ(frameOf(row.other), row.otherFrame) << row.otherName;
    }
    EXPECT_EQ(GETGLBPOWERSWITCH(), row.power);
    passes(1);
}

INSTANTIATE_TEST_SUITE_P(Rows, DecisionTableTest, ::testing::Range<size_t>(0, DecisionTableTest::rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(DecisionTableTest::rows()[info.param].name);
                         });

class SymbolOperationTest : public OperatedLadderTest {};

// The press lands on the wire between C1 and K1's contact's neighbour and is
// moved onto C1 with the button still down.
TEST_F(SymbolOperationTest, APressBegunOffASymbolActsWhereItIsMovedOnto) {
    switchOn();
    const QPoint wire = testing_support::SymbolBoxOfCell({kLooseContact.rung, 1, 3}).center();
    play({{kLeft, {}, pane(), wire, 3}, stepOver(kLooseContact, kLeft, false, 1)});
    passes(3);
    EXPECT_EQ(frameOf(kLooseContact), 0) << "nothing operated while over the wire";
    passes(1);
    EXPECT_EQ(frameOf(kLooseContact), 1);
    passes(3);
    EXPECT_EQ(logLinesWith("C1, Closed"), 1);
}

} // namespace
