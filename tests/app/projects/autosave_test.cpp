// The autosave through the poll's ticks on the manual clock: when a copy is
// written and what it holds, an interval across midnight, a failed save, the
// recovery question and the clean-up of the temporary folder.

#include "app/projects/autosave.h"

#include "app/base/app_message_box.h"
#include "app/base/diagram_load.h"
#include "app/base/diagram_state.h"
#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/documents/exchange/shown_load.h"
#include "app/editing/input_poll.h"
#include "app/projects/diagram_files.h"
#include "app/projects/new_diagram.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <fstream>

namespace {

using shell::Program;
using namespace platform::user;

// Plays the autosave by hand: a test changes the diagram, moves the manual clock, and then lets
// one poll tick or a direct call decide whether a copy is due. Moving the clock alone saves
// nothing, so the order is always change, wait, tick. What a copy holds is judged by comparing the
// diagram's tables before the save and after loading, with the tables named "modified" left out,
// since those flags differ between the two moments. The fixture sets up the shared program state
// that the autosave reads and clears its own part of it afterwards.
testing_support::DiagramTables diagramWithoutFlags() {
    testing_support::DiagramTables tables = testing_support::exportedDiagramTables();
    std::erase_if(tables, [](const auto& table) { return table.first.starts_with("modified"); });
    return tables;
}

class AutosaveTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // asked for here before m_window is used.
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        // The copy is written to this folder and the clean-up empties it, so it must be the test's
        // own.
        Program().ApplicationFolders.TempFolder = QString::fromStdString(m_temp.path());
        shell::BuildFontList();
        const DiagramSize size{6, 6};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        Program().Settings.autoSaveEnabled = 1;
        // The delay counts minutes: with 1, a copy is not due after 59 seconds but is after 61.
        Program().Settings.autoSaveDelay = 1;
        Program().flags.AutoSaveCopyAvailable = false;
        Program().autosave = {};
        Program().tables.RecentFileSlot[shell::kDiagramFiles] = {"plant.lad", "/work/", ""};
        Program().session.CurrentDiagramPath = "/work/plant.lad";
        Program().session.LoadedDiagramVersion = 1.05f;
        startClockAt(10, 0);
        // There are two flags: this one tells whether the user's file is unsaved, the next whether
        // anything changed since the last copy. Both are cleared last, so that each test starts
        // from an unchanged diagram.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    }
    void TearDown() override {
        SETGLBPOWERSWITCH(0);
        Program().autosave = {};
        Program().tables.RecentFileSlot[shell::kDiagramFiles] = {};
        Program().session = {};
        DesignInputTest::TearDown();
    }

    void startClockAt(int hour, int minute) {
        platform::kernel::useManualClock(1000, {hour, minute, 0, 0});
        // The interval has to start again from the new time, or it would still be measured from
        // the time before the clock was set.
        projects::StartAutosaveInterval(platform::kernel::localTimeOfDay().secondsSinceMidnight());
    }
    static void wait(int seconds) { platform::kernel::advanceManualClock(static_cast<uint32_t>(seconds) * 1000u); }
    static void edit() {
        testing_support::putWire(2, 1, 3);
        // The wire is the same on every call, so this mark is what makes a repeated edit count as
        // a change.
        shell::SetDiagramModified();
    }
    QString copy() const { return QString::fromStdString(m_temp.file("autosave.tmp")); }
    static void tick() { editing::TrackDiagramMouse(); }

    testing_support::TemporaryFolder m_temp;
};

TEST_F(AutosaveTest, ACopyIsWrittenOnlyAfterTheDelayOfAChangedDiagramWithThePowerOff) {
    wait(61);
    tick();
    EXPECT_FALSE(QFile::exists(copy())) << "no change, no copy";
    // The 61 seconds already waited would make the edit due at once, so the interval starts over.
    startClockAt(10, 0);
    edit();
    wait(59);
    tick();
    EXPECT_FALSE(QFile::exists(copy())) << "before the delay";
    // That makes 61 seconds in all. From here on the copy is due, and only the power or the
    // loading document holds it back. Neither uses up the interval, as the last tick writes the
    // copy without another wait.
    wait(2);
    SETGLBPOWERSWITCH(1);
    tick();
    EXPECT_FALSE(QFile::exists(copy())) << "while the power is on";
    SETGLBPOWERSWITCH(0);
    {
        // The load counts as running until this object goes at the closing brace.
        const documents::ShownLoad loading(QStringLiteral("Loading Document..."));
        tick();
        EXPECT_FALSE(QFile::exists(copy())) << "while a document goes into its pane";
    }
    // Taken before the tick, so that it shows the diagram as the copy should hold it.
    const testing_support::DiagramTables saved = diagramWithoutFlags();
    tick();
    ASSERT_TRUE(QFile::exists(copy()));
    EXPECT_TRUE(Program().flags.AutoSaveCopyAvailable);
    EXPECT_FALSE(Program().flags.AutosaveBusy);
    EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 0);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1) << "the user's file stays unsaved";
    // Saving the copy must not make it the open document, so name, path and version stay those of
    // the user's file.
    EXPECT_EQ(Program().tables.RecentFileSlot[shell::kDiagramFiles].name, "plant.lad");
    EXPECT_EQ(Program().session.CurrentDiagramPath, "/work/plant.lad");
    EXPECT_FLOAT_EQ(Program().session.LoadedDiagramVersion, 1.05f);
    EXPECT_EQ(Program().autosave.Name, "plant.lad");
    EXPECT_TRUE(m_messages.requests().empty());

    const QString kept = QString::fromStdString(m_temp.file("kept.lad"));
    // Moving the copy away lets its path show whether a new one is written, and keeps the file for
    // the loading below.
    ASSERT_TRUE(QFile::rename(copy(), kept));
    wait(61);
    tick();
    EXPECT_FALSE(QFile::exists(copy())) << "nothing changed since the last copy";

    // The diagram is emptied first, so that matching tables can only come from the loaded file.
    projects::NewDiagram(false, false);
    int32_t kind = 0, status = 0;
    projects::DocumentTempFiles documents;
    QString error;
    EXPECT_GT(shell::LoadDiagramFile(kept, kind, 0, documents[0], documents[1], documents[2], documents[3], status,
                                     error),
              0.0f);
    EXPECT_EQ(testing_support::tableDifference(saved, diagramWithoutFlags()), "");
}

TEST_F(AutosaveTest, AnIntervalAcrossMidnightLastsAsLongAsAnyOther) {
    Program().Settings.autoSaveDelay = 5;
    startClockAt(23, 58);
    edit();
    // The interval starts at 86280 seconds of the day. At 00:02:59 the day's count is 179, and 179
    // - 86280 + 86400 gives 299 seconds, one short of the 300 needed. One second later it is 300,
    // which is already enough.
    wait(5 * 60 - 1);
    projects::AutoSaveIfDue();
    EXPECT_FALSE(QFile::exists(copy())) << "00:02:59";
    wait(1);
    projects::AutoSaveIfDue();
    EXPECT_TRUE(QFile::exists(copy())) << "00:03:00";
}

TEST_F(AutosaveTest, AFailedSaveSaysSoOnceAndSwitchesAutosaveOff) {
    // A folder that is not empty stands where the copy should go, so the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(copy() + "/in the way"));
    // Set beforehand, so that finding it cleared below shows the failed save did it.
    Program().flags.AutoSaveCopyAvailable = true;
    edit();
    wait(61);
    tick();
    ASSERT_EQ(m_messages.requests().size(), 1u);
    const MessageBoxRequest& message = m_messages.requests()[0];
    // Searching backwards from position 0 can match only at the start. The error's own words in
    // the middle are left unchecked.
    EXPECT_EQ(message.text.rfind("The following error has occurred while the auto save feature was trying to save "
                                 "the diagram:\r\n\r\n",
                                 0),
              0u)
        << message.text;
    EXPECT_TRUE(QString::fromStdString(message.text).endsWith(".\r\n\r\nThe diagram was not saved."));
    EXPECT_EQ(message.caption, "Save Diagram");
    EXPECT_EQ(message.style, MB_ICONEXCLAMATION);
    EXPECT_EQ(Program().Settings.autoSaveEnabled, 0);
    EXPECT_FALSE(Program().flags.AutoSaveCopyAvailable);
    EXPECT_FALSE(Program().flags.AutosaveBusy);
    // The diagram is changed and due again, so a second message would appear if autosave were
    // still on.
    edit();
    wait(61);
    tick();
    EXPECT_EQ(m_messages.requests().size(), 1u) << "autosave stays off";
}

TEST_F(AutosaveTest, TheRecoveryAsksAboutTheCopyAndOpensItUntitledAndChanged) {
    projects::RecoverAutosaveCopy();
    EXPECT_TRUE(m_messages.requests().empty()) << "without a copy nothing happens";

    edit();
    wait(61);
    projects::AutoSaveIfDue();
    const testing_support::DiagramTables saved = diagramWithoutFlags();
    // The copy is made 61 seconds after 10:00, at 10:01:01. The manual clock sets only the time of
    // day, so the date is the real one.
    const QString created = QLocale().toString(QTime(10, 1, 1), QLocale::ShortFormat) + " on " +
                            QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    EXPECT_EQ(Program().autosave.Created, created);
    projects::NewDiagram(false, false);
    // With the flag cleared here, the changed state found at the end must come from the recovery.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    const std::string question =
        "Auto Save Information: \r\n\r\nDiagram Name: plant.lad\r\nDiagram Description: <The file did not have a "
        "description>\r\nFile Type: Ladder Diagram File\r\nAuto Save file was created at " +
        created.toStdString() + "\r\n\r\nDo you wish to load this Auto Save file?";
    // No comes first and must leave the copy in place, because the same question has to come up
    // again for Yes.
    for (const int32_t answer : {IDNO, IDYES}) {
        const size_t asked = m_messages.requests().size();
        // The answer is lined up before the call, since the question is asked inside it.
        m_messages.answerNext(answer);
        projects::RecoverAutosaveCopy();
        ASSERT_EQ(m_messages.requests().size(), asked + 1) << m_messages.requests().back().text;
        EXPECT_EQ(m_messages.requests()[asked].text, question);
        EXPECT_EQ(m_messages.requests()[asked].caption, "The Trellisande");
        // The second button, No, is the default, so loading the copy takes a deliberate choice.
        EXPECT_EQ(m_messages.requests()[asked].style, MB_YESNO | MB_ICONASTERISK | MB_DEFBUTTON2);
    }
    EXPECT_EQ(testing_support::tableDifference(saved, diagramWithoutFlags()), "");
    EXPECT_EQ(Program().tables.RecentFileSlot[shell::kDiagramFiles].name, "");
    EXPECT_EQ(static_cast<QLabel*>(m_window->pnlToolBar[3])->text(), "<No Title>");
    EXPECT_TRUE(Program().Settings.recentDiagrams[0].isEmpty()) << "the copy stays out of the recent files";
    EXPECT_TRUE(shell::IsDiagramModified()) << "closing asks to save the recovered diagram";
}

TEST_F(AutosaveTest, TheCleanUpEmptiesTheTemporaryFolderButLeavesFolders) {
    for (const char* name : {"Undo_Dat.Tmp", "autosave.tmp", "bitmap_3.tmp", "1234.tmp", "no extension", "other.dat"}) {
        // Each stream is a temporary that closes at the end of the statement, so the files are
        // complete before the clean-up. The names show that neither the extension nor the lack of
        // one spares a file.
        std::ofstream(m_temp.file(name)) << "x";
    }
    QDir().mkpath(QString::fromStdString(m_temp.file("folder")));
    projects::DeleteTempFiles();
    EXPECT_EQ(m_temp.entries(), std::set<std::string>{"folder"});
}

} // namespace
