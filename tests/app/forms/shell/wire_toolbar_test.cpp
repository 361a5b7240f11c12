/*
 * Drives the wire toolbar's buttons and its wire style list in the real shell window and checks
 * what they leave behind in the ladder tables, the program state, the recorded message boxes and
 * the help topics. The wire number test writes labels to rung 1, clicks a clear button and reads
 * the same two cells back. The answer to a question has to be queued on m_messages before the
 * click that raises it, because the checks follow as soon as the click returns.
 */
#include "app/forms/shell/wire_toolbar.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/shell/toolbar_window_fixture.h"
#include "tests/support/help_topics.h"
#include "tr10.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace wire_toolbar_test {

using namespace shell;
using namespace platform::user;
using Calls = std::vector<std::string>;

constexpr int32_t kUnlockedLabel = 1;  // columns of rung 1
constexpr int32_t kLockedLabel = 2;

// Two wire cells on rung 1 with their wire numbers, the second one locked.
void labelTwoWires() {
    for (const int32_t column : {kUnlockedLabel, kLockedLabel}) {
        // Each pass takes the index after the current upper bound, so the two cells never share a
        // text and erasing one label cannot empty the other.
        const int32_t text = GETUBDESCRIPTIONTEXT() + 1;
        RESIZEDESCRIPTIONTEXTARRAY(text);
        SETDESCRIPTIONTEXT(text, column == kLockedLabel ? "7" : "x");
        LadIndexCell cell{};
        cell.symbolPointer = -1;
        cell.mapValue = 1;
        cell.leftTopLine = 1;
        cell.rightBottomLine = 1;
        cell.enabled = 1;
        cell.descriptionText = text;
        // The 1 in flags is what makes the second label locked: the clear of unlocked labels must
        // pass it over, the clear of all labels must not.
        cell.flags = column == kLockedLabel ? 1 : 0;
        SETLADINDEX(1, 1, column, &cell);
    }
    SETRUNGUSAGEARRAY(0, 0);
}

// A label counts as erased when the cell no longer points to a text above index 0 or when the text
// it points to is empty.
bool labelled(int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(1, 1, column, &cell);
    return GETDESCRIPTIONTEXTLENGTH(cell.descriptionText) > 0 && cell.descriptionText > 0;
}

class WireToolbarTest : public testing_support::ToolbarWindowTest {
protected:
    Calls release(int32_t index) {
        return callsOf([this, index] {
            QTest::mouseClick(m_window->ribWires[static_cast<size_t>(index)], Qt::LeftButton);
        });
    }
};

TEST_F(WireToolbarTest, TheWireNumberButtonsAskSnapshotAndEraseOnlyOnYes) {
    const struct {
        const char* name;
        // Position of the button in ribWires; the help topic is 3730 plus this, so button 3 shows
        // 3733.
        int32_t index;
        int32_t answer;
        const char* question;
        Calls calls;
        int32_t topic;
        bool unlockedKept;
        bool lockedKept;
    } cases[] = {
        {"all, No", 0, IDNO, "Do you want to clear all of the LOCKED and UNLOCKED wire labels?", {}, 3730, true, true},
        {"all, Yes", 0, IDYES, "Do you want to clear all of the LOCKED and UNLOCKED wire labels?", {}, 3730, false,
         false},
        {"unlocked, No", 3, IDNO, "Do you want to clear all of the UNLOCKED wire labels?", {}, 3733, true, true},
        {"unlocked, Yes", 3, IDYES, "Do you want to clear all of the UNLOCKED wire labels?", {}, 3733, false, true},
    };
    const testing_support::ShownHelpTopics topics({3730, 3733});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Laid anew for each case, since a Yes in the case before has erased labels.
        labelTwoWires();
        // Starting from 0, the 18 expected after a Yes can only come from this click, and a No has
        // to leave the 0 alone.
        Program().tables.UndoCaptions.currentKind = 0;
        // Requests add up over the cases, so the count before the click is needed to show that
        // exactly one question was asked.
        const size_t asked = m_messages.requests().size();
        m_messages.answerNext(c.answer);
        EXPECT_EQ(release(c.index), c.calls);
        EXPECT_EQ(topics.last(), testing_support::HelpTopicName(c.topic));
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, c.answer == IDYES ? 18 : 0) << "the undo point of a clear";
        EXPECT_EQ(labelled(kUnlockedLabel), c.unlockedKept);
        EXPECT_EQ(labelled(kLockedLabel), c.lockedKept);
        EXPECT_FALSE(m_window->ribWires[static_cast<size_t>(c.index)]->isDown());
        // Fatal, because the lines below read back(), which needs at least one request.
        ASSERT_EQ(m_messages.requests().size(), asked + 1);
        EXPECT_EQ(m_messages.requests().back().text, c.question);
        EXPECT_EQ(m_messages.requests().back().caption, "Clear Wire Labels");
        EXPECT_EQ(m_messages.requests().back().style, MB_YESNO | MB_ICONQUESTION);
    }
}

TEST_F(WireToolbarTest, TheLineStyleButtonsChooseTheStyleOfNewWires) {
    const testing_support::ShownHelpTopics topics({3760, 3761});
    // Style 0 comes second so that its click has to switch back from 1 instead of finding 0
    // already chosen.
    for (const int32_t style : {1, 0}) {
        const Calls calls = callsOf([&] { QTest::mouseClick(m_window->ribLineStyle[style], Qt::LeftButton); });
        EXPECT_EQ(Program().session.NewWireLineStyle, style);
        EXPECT_TRUE(m_window->ribLineStyle[style]->Value());
        EXPECT_FALSE(m_window->ribLineStyle[1 - style]->Value()) << "one style at a time";
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(topics.last(), testing_support::HelpTopicName(3760 + style));
    }
}

// Pressed shows the scheme colours; the settings keep what the button shows.
TEST_F(WireToolbarTest, TheWireColourButtonChoosesWireOrSchemeColoursAndTheSettingsKeepIt) {
    for (const bool pressed : {true, false}) {
        QTest::mouseClick(m_window->ribWireColors, Qt::LeftButton);
        EXPECT_EQ(m_window->ribWireColors->Value(), pressed);
        // The engine's flag runs opposite to the button: 0 while it is pressed, -1 once a second
        // click has released it.
        EXPECT_EQ(ACCESSGLBWIRECOLORSENABLED(0, 0), pressed ? 0 : -1);
        EXPECT_EQ(Program().Settings.wireColorsButtonDown, pressed);
    }
}

TEST_F(WireToolbarTest, TheWireStyleListKeepsItsPositionBeforeItOpensAndTheSettingsKeepTheChoice) {
    m_window->comboWireStyles->addItems({"Red", "Blue", "Green"});
    m_window->comboWireStyles->setCurrentIndex(1);
    m_window->comboWireStyles->showPopup();
    EXPECT_EQ(m_window->comboWireStyles->Tag, "1");
    // Emitted by hand, as no row of the popup is clicked. The list counts from 0 and the setting
    // from 1, so position 2 is kept as 3.
    emit m_window->comboWireStyles->activated(2);
    EXPECT_EQ(Program().Settings.lastWireStyle, 3);
    m_window->comboWireStyles->hidePopup();
}

} // namespace wire_toolbar_test
