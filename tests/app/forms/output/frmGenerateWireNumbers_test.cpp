// The wire-number generator opened from the wire toolbar's button, as a user
// works it: the settings it loads, the base rules, the sample, the options,
// the numbering run with its undo point, and the settings it keeps.

#include "app/forms/output/frmGenerateWireNumbers.h"

#include "app/base/command_bar.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "app/editing/undo_redo.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/command_dispatch.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/shell/toolbar_window_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/help_topics.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tr10.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace generate_wire_numbers_test {

using shell::Program;
using namespace platform::user;
using Window = frmGenerateWireNumbers;

constexpr size_t kGenerateButton = 1;  // of the wire toolbar
// Both texts are compared whole with the message box's text, so a change of one character in the
// window's wording has to be made here as well.
constexpr const char* kDigitsMessage = "The starting value field can only contain the letters 0-9.";
constexpr const char* kLettersMessage = "The base text field can only contain the letters A-Z.";

// Rung 1: a contact, two wire cells, a contact.
void buildWiredRung() {
    // One library symbol serves both contacts. The wire cells between them, columns 2 and 3, are
    // the ones the tests read the numbers from.
    const int32_t contact = testing_support::addLibrarySymbol("Default Library", "NO", 10, 10);
    testing_support::putSymbol(1, 1, 1, contact);
    testing_support::putWire(1, 1, 2);
    testing_support::putWire(1, 1, 3);
    testing_support::putSymbol(1, 1, 4, contact);
    SETXOVERSELECTIONS();
    SETRUNGUSAGEARRAY(0, 0);
}

std::string descriptionOf(int32_t rung, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, 1, column, &cell);
    if (cell.descriptionText <= 0) return {};
    // The string gets its full length first, because the next call writes straight into its buffer
    // and cannot make it grow.
    std::string text(static_cast<size_t>(GETDESCRIPTIONTEXTLENGTH(cell.descriptionText)), ' ');
    GETDESCRIPTIONTEXT(cell.descriptionText, text.data());
    return text;
}

// The diagram's tables without the modified flags, which Undo sets.
testing_support::DiagramTables withoutModifiedFlags(testing_support::DiagramTables tables) {
    // The tables come in by value, so erasing here leaves the caller's snapshot whole for a
    // further comparison.
    std::erase_if(tables, [](const auto& table) { return table.first.starts_with("modified"); });
    return tables;
}

// Focus moves only inside the active window: waits until the window is it.
void activate(QWidget& window) {
    window.activateWindow();
    // A failed ASSERT leaves only this helper, not the test that called it. The test then runs on
    // and its focus checks fail as well.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
}

// Replaces a field's text as typed by the user.
void type(QLineEdit* field, const QString& text) {
    // The old text is deleted by a key of its own, so typing nothing would still empty the field.
    // The keys go directly to the field, which is why tests that do not look at the focus can type
    // without calling activate.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Each test has its own settings file, but the windows opened one after another within a test
// share it: what one window stores on closing is what the next one loads. Tests that loop over
// cases must therefore set, rewrite or remove whatever the case before left behind.
class GenerateWireNumbersTest : public testing_support::ToolbarWindowTest {
protected:
    void SetUp() override {
        ToolbarWindowTest::SetUp();
        // An ASSERT that fails in the base class's SetUp returns only from there, so without this
        // check the lines below would work on a window that may not exist.
        if (HasFatalFailure()) return;
        // The path is set before any window opens. The file itself does not exist until writeIni
        // makes it or a closing generator stores its settings, so a first window shows the
        // defaults.
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("main.ini"));
        // The undo captions come with the globals; the global data file is not here.
        m_messages.answerNext(IDCANCEL);
        // The cancel answer must be queued before this call, because the question about the absent
        // data file comes up during it. That question may already be among the recorded requests,
        // so later tests count from the number they find and not from zero.
        shell::InitializeGlobals(QString::fromStdString(m_folder.path()));
        // The undo test reads and triggers an entry of the main menu, so the menu has to be built
        // and its commands connected here.
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
        // Starts with no undo point, so that a kind of 0 after a refused run shows that the run
        // made none.
        editing::DisableUndoRedo();
    }

    // Presses the toolbar's Generate button; the action works the window and closes it.
    void withGenerator(const std::function<void(Window&)>& action) {
        // The first function opens the window and the second runs while it is up. Each action ends
        // by closing the window, so the checks after withGenerator see the state the closed window
        // left.
        testing_support::WhileShown<Window>(
            [this] { QTest::mouseClick(m_window->ribWires[kGenerateButton], Qt::LeftButton); }, action);
    }
    void writeIni(const char* text) const {
        // Opening for writing only empties an existing file, so a case never inherits keys from
        // the one before. The file is closed when the function returns, before a window reads it.
        QFile file(Program().ApplicationFolders.MainIniFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::string menuCaption(int32_t id) const {
        return m_window->commandbarMainMenu->find(id)->text().toStdString();
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(GenerateWireNumbersTest, TheButtonShowsTheWindowWithItsTopicAndWithoutASectionTheDefaults) {
    const testing_support::ShownHelpTopics topics({3731, 5600});
    std::vector<std::string> shownTopics;
    withGenerator([&](Window& window) {
        // The topic has to be noted while the window is up, because after closing the last topic
        // is the button's again.
        shownTopics.push_back(topics.last());
        EXPECT_EQ(window.windowTitle(), " Generate Wire Numbers");
        EXPECT_EQ(window.comboFormatTypes->currentText(), "Sequential Number");
        EXPECT_EQ(window.comboSeparator->currentText(), "Dash");
        EXPECT_EQ(window.txtBase->text(), "1");
        EXPECT_EQ(window.lblBase->text(), "Starting Value:");
        // Loading the settings does not build a sample. The placeholder stays until a field or a
        // list changes.
        EXPECT_EQ(window.lblSample->text(), "(Sample)");
        EXPECT_TRUE(window.optConnectionType[0]->isChecked());
        EXPECT_TRUE(window.optOneWireExtraLabels[0]->isChecked());
        EXPECT_TRUE(window.optOneWireExtraLabels[0]->isEnabled());
        EXPECT_TRUE(window.picConnectionType[0]->isVisible());
        EXPECT_FALSE(window.picConnectionType[1]->isVisible());
        // The two pictures lie on the same spot, so exactly one of them may be visible or one
        // would cover the other.
        EXPECT_EQ(window.picConnectionType[1]->pos(), window.picConnectionType[0]->pos());
        window.Command1[1]->click();
    });
    EXPECT_EQ(shownTopics, std::vector<std::string>{testing_support::HelpTopicName(5600)});
    EXPECT_EQ(topics.last(), testing_support::HelpTopicName(3731)) << "the button's own topic follows";
    EXPECT_FALSE(m_window->ribWires[kGenerateButton]->isDown());
}

// A separator of 7 is held to Period, the entry that index 3 selects. A base that fails its
// format, such as 12 with format 2, resets both the format and the base, giving Sequential Number
// and 1.
TEST_F(GenerateWireNumbersTest, StoredSettingsAreHeldToTheirLimitsAndAFailingBaseStartsOver) {
    const struct {
        const char* name;
        const char* ini;
        const char* format;
        const char* separator;
        const char* base;
        bool separate;
    } cases[] = {
        {"separator 7", "[Wire Number Generator]\r\nSeparator Type=7\r\nSeparate Wire Connections Enabled=1\r\n",
         "Sequential Number", "Period", "1", true},
        {"letters in format 3", "[Wire Number Generator]\r\nNumber Format=3\r\nBase=ab\r\n",
         "Rung Number + Uppercase Letter", "Dash", "ab", false},
        {"digits in format 2", "[Wire Number Generator]\r\nNumber Format=2\r\nBase=12\r\n", "Sequential Number",
         "Dash", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.ini);
        withGenerator([&](Window& window) {
            EXPECT_EQ(window.comboFormatTypes->currentText(), c.format);
            EXPECT_EQ(window.comboSeparator->currentText(), c.separator);
            EXPECT_EQ(window.txtBase->text(), c.base) << "filled disabled: the format rule did not act";
            EXPECT_EQ(window.optConnectionType[1]->isChecked(), c.separate);
            // The extra labels only apply to connected wires, so they are enabled exactly when
            // separate wires are not chosen.
            EXPECT_EQ(window.optOneWireExtraLabels[0]->isEnabled(), !c.separate);
            EXPECT_EQ(window.lblSample->text(), "(Sample)");
            window.Command1[1]->click();
        });
    }
}

// Formats 0 and 1 take digits, formats 2 and 3 take letters. The text 12a breaks both rules, once
// by its letter and once by its digits, and a blank base gets the same message as a wrong
// character.
TEST_F(GenerateWireNumbersTest, GenerateRefusesABaseThatDoesNotFitItsFormat) {
    const struct {
        const char* name;
        int format;
        const char* base;
        const char* message;
    } cases[] = {
        {"letters in a number", 0, "12a", kDigitsMessage},
        {"digits in letters", 2, "12a", kLettersMessage},
        {"blank number", 1, "  ", kDigitsMessage},
        {"blank letters", 3, " ", kLettersMessage},
    };
    // There must be wires to number, or the check that nothing was numbered would pass without
    // proving anything.
    buildWiredRung();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t asked = m_messages.requests().size();
        withGenerator([&](Window& window) {
            // The focus check below needs the active window, since no widget has the focus in an
            // inactive one.
            activate(window);
            // The format comes before the base, because choosing a format replaces a base that
            // does not fit and would remove the error this case needs.
            window.comboFormatTypes->setCurrentIndex(c.format);
            type(window.txtBase, c.base);
            window.Command1[0]->click();
            EXPECT_TRUE(window.isVisible()) << "the window stays open";
            EXPECT_EQ(QApplication::focusWidget(), window.txtBase);
            window.Command1[1]->click();
        });
        ASSERT_EQ(m_messages.requests().size(), asked + 1);
        EXPECT_EQ(m_messages.requests().back().text, c.message);
        EXPECT_EQ(m_messages.requests().back().caption, "Invalid Base Text Character");
        EXPECT_EQ(m_messages.requests().back().style, MB_ICONASTERISK);
        EXPECT_EQ(descriptionOf(1, 2), "") << "nothing numbered";
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0);
    }
}

// Letters are kept and only change case, so AB becomes ab. A base of the wrong kind is replaced by
// the first value of the new kind: 12 becomes a, and a becomes 1.
TEST_F(GenerateWireNumbersTest, ChoosingAFormatSetsTheBaseCaptionAndFitsTheBase) {
    const struct {
        int startFormat;
        const char* base;
        int format;
        const char* result;
        const char* caption;
    } cases[] = {
        {0, "b", 3, "B", "Starting Letters:"},
        {0, "12", 2, "a", "Starting Letters:"},
        {2, "a", 0, "1", "Starting Value:"},
        {3, "AB", 2, "ab", "Starting Letters:"},
    };
    for (const auto& c : cases) {
        withGenerator([&](Window& window) {
            // The window loads the format stored by the case before, so the starting format is set
            // each time. Typing is not checked against it, which lets the first case put b into a
            // number format.
            window.comboFormatTypes->setCurrentIndex(c.startFormat);
            type(window.txtBase, c.base);
            window.comboFormatTypes->setCurrentIndex(c.format);
            EXPECT_EQ(window.txtBase->text(), c.result) << c.base << " to format " << c.format;
            EXPECT_EQ(window.lblBase->text(), c.caption);
            window.Command1[1]->click();
        });
    }
}

TEST_F(GenerateWireNumbersTest, TheSampleFollowsTheFieldsAndLeavingAFieldTrimsIt) {
    withGenerator([&](Window& window) {
        activate(window);
        window.comboFormatTypes->setCurrentIndex(1);
        type(window.txtPrefix, " W ");
        // The prefix field still holds its spaces here, so the sample does its own trimming. The
        // number 11 is rung 1 followed by the starting value 1, and without a suffix no second
        // separator appears.
        EXPECT_EQ(window.lblSample->text(), "- Sample -\nW-11");
        type(window.txtSuffix, "x");
        window.comboSeparator->setCurrentIndex(3);
        EXPECT_EQ(window.lblSample->text(), "- Sample -\nW.11.x");
        window.txtBase->setFocus();
        EXPECT_EQ(window.txtPrefix->text(), "W") << "trimmed when left";
        window.comboFormatTypes->setCurrentIndex(3);
        type(window.txtBase, "cd ");
        window.txtPrefix->setFocus();
        EXPECT_EQ(window.txtBase->text(), "CD") << "trimmed and in the format's case when left";
        // The selection is read only after the waiting events have run, because it need not be in
        // place when setFocus returns.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.txtPrefix->selectedText(), "W") << "a field taking the focus selects its text";
        window.Command1[1]->click();
    });
}

TEST_F(GenerateWireNumbersTest, SeparateWiresDisableTheExtraLabelsButKeepTheirChoice) {
    withGenerator([&](Window& window) {
        window.optOneWireExtraLabels[1]->click();
        EXPECT_FALSE(window.picConnectionType[0]->isVisible());
        EXPECT_TRUE(window.picConnectionType[1]->isVisible());
        window.optConnectionType[1]->click();
        for (QRadioButton* option : window.optOneWireExtraLabels) EXPECT_FALSE(option->isEnabled());
        EXPECT_TRUE(window.optOneWireExtraLabels[1]->isChecked());
        const output::WireNumberOptions chosen = window.ChosenOptions();
        EXPECT_TRUE(chosen.separateWires);
        EXPECT_TRUE(chosen.extraLabels) << "the disabled choice is still handed on";
        window.optConnectionType[0]->click();
        for (QRadioButton* option : window.optOneWireExtraLabels) EXPECT_TRUE(option->isEnabled());
        window.Command1[1]->click();
    });
}

// The run must fill the wires, empty the old label list, mark the diagram as changed and leave one
// undo point that takes the numbers away again.
TEST_F(GenerateWireNumbersTest, GenerateNumbersTheWiresAsOneUndoableEditAndEmptiesTheLabelList) {
    buildWiredRung();
    // The zeroed structure supplies the end of the name, since only its three letters are copied
    // in.
    WireNumberLabelCount label{};
    std::memcpy(label.name, "OLD", 3);
    label.count = 4;
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 1, &label);
    ASSERT_EQ(ACCESSWIRENUMBERLABELCOUNTARRAY(-2, 0, nullptr), 1);
    // The flag is cleared after the rung is built, so that a set flag later comes from the run.
    // The argument 0 clears it and 2 reads it.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();

    withGenerator([&](Window& window) {
        window.comboFormatTypes->setCurrentIndex(1);
        type(window.txtPrefix, "W");
        // The extra labels are clicked before separate wires are chosen, because that choice
        // disables them and a disabled button ignores a click.
        window.optOneWireExtraLabels[1]->click();
        window.optConnectionType[1]->click();
        window.Command1[0]->click();
    });

    // Both cells carry the same number because they are one wire between the two contacts: rung 1,
    // then starting value 1, behind the prefix and a dash.
    EXPECT_EQ(descriptionOf(1, 2), "W-11");
    EXPECT_EQ(descriptionOf(1, 3), "W-11");
    EXPECT_EQ(ACCESSWIRENUMBERLABELCOUNTARRAY(-2, 0, nullptr), 0) << "the label list is empty";
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "the new numbers are not lost unasked";
    EXPECT_NE(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 0);
    EXPECT_EQ(menuCaption(127), "&Undo Generate Wire Numbers");

    m_window->commandbarMainMenu->find(127)->trigger();
    // An empty difference means that the undo brought back all compared tables, not just the
    // descriptions.
    EXPECT_EQ(testing_support::tableDifference(withoutModifiedFlags(before),
                                               withoutModifiedFlags(testing_support::exportedDiagramTables())),
              "");
    EXPECT_EQ(descriptionOf(1, 2), "");
}

TEST_F(GenerateWireNumbersTest, CancelEscapeAndTheCloseBoxKeepAllSevenSettings) {
    enum class Close { Cancel, Escape, CloseBox };
    for (const Close close : {Close::Cancel, Close::Escape, Close::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(close));
        // Without this, the lines stored by the previous way of closing would satisfy the checks
        // even if this one stored nothing.
        QFile::remove(Program().ApplicationFolders.MainIniFile);
        withGenerator([&](Window& window) {
            window.comboFormatTypes->setCurrentIndex(2);
            window.comboSeparator->setCurrentIndex(1);
            type(window.txtPrefix, " P ");
            // A 9 does not fit the letter format chosen above, yet it is stored as typed: only
            // Generate checks the base.
            type(window.txtBase, "9");
            window.optConnectionType[1]->click();
            if (close == Close::Cancel) window.Command1[1]->click();
            if (close == Close::Escape) QTest::keyClick(window.txtBase, Qt::Key_Escape);
            if (close == Close::CloseBox) window.close();
        });
        QFile file(Program().ApplicationFolders.MainIniFile);
        // The file is opened without text mode, so the carriage returns that the checks below look
        // for are kept.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Numbers are stored with a space after the equals sign and texts without one. The
        // carriage return marks the end of a text, so it proves that the prefix was trimmed and
        // that the suffix is empty.
        for (const char* line : {"Separate Wire Connections Enabled= 1", "One Wire Extra Labels Enabled= 0",
                                 "Number Format= 2", "Separator Type= 1", "Prefix=P\r", "Base=9\r", "Suffix=\r"}) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << " in " << text.toStdString();
        }
        EXPECT_EQ(descriptionOf(1, 2), "") << "nothing numbered";
    }
}

// The window's colour at a point of a control.
QColor shownColour(QWidget& window, const QWidget* control, QPoint inside = {4, 4}) {
    return window.grab().toImage().pixelColor(control->mapTo(&window, inside));
}

TEST_F(GenerateWireNumbersTest, ASkinColoursTheOptionsAndPanelsWithItsFirstTwoColours) {
    Program().skin.SkinLoaded = true;
    // The lowest byte is red and the highest is blue: 0x20 is 32, 0x40 is 64 and 0x60 is 96.
    Program().skin.SkinColors[0] = 0x604020;  // RGB 32, 64, 96
    Program().skin.SkinColors[1] = 0x103050;  // RGB 80, 48, 16
    withGenerator([&](Window& window) {
        EXPECT_EQ(shownColour(window, window.picOuterPanel), QColor(32, 64, 96));
        EXPECT_EQ(shownColour(window, window.picOptionPanel), QColor(32, 64, 96));
        const QRadioButton* option = window.optOneWireExtraLabels[1];
        // The point lies near the top right corner, away from the round mark and the caption, so
        // it shows the background.
        EXPECT_EQ(shownColour(window, option, {option->width() - 3, 3}), QColor(32, 64, 96));
        EXPECT_EQ(shownColour(window, window.picFormatPanel), QColor(80, 48, 16));
        window.Command1[1]->click();
    });
}

} // namespace generate_wire_numbers_test
