// The diagram's password through the real password window: the login state
// each protection gives, the entry's checks, a refused open, the later login,
// and the documents' permissions.

#include "app/projects/diagram_password.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/forms/projects/frmPassword.h"
#include "app/projects/diagram_files.h"
#include "app/shell/command_dispatch.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

namespace {

using shell::Program;
using testing_support::ModalScript;
using namespace platform::user;

// The same text is stored by protect, typed by the tests and searched for in the window's labels.
constexpr const char* kSecret = "Secret";

// Writes the password and its two flags into the library's tables, which outlive a single call.
// With password false the stored text is empty, and CheckDiagramPassword then gives 1 whatever the
// flags say. A required flag of 1 turns a cancelled entry into -2 instead of -1.
void protect(bool password, int32_t required, int32_t prompt) {
    ACCESSPASSWORD(1, 1, password ? kSecret : "");
    ACCESSPERMISSIONFLAG(1, projects::kPasswordRequiredSlot, required);
    ACCESSPERMISSIONFLAG(1, projects::kPromptOnLoadSlot, prompt);
}

// No widget of the window shows the password or its stand-in.
void expectNoPasswordShown(const QWidget& window) {
    // findChildren searches the whole tree below the window, so boxes inside frames are checked
    // too.
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        // Trimmed and upper-cased because the window accepts the password in any case and with
        // blanks around it, so such a variant would give it away just as well.
        EXPECT_NE(box->text().trimmed().toUpper(), "SECRET") << box->objectName().toStdString();
        EXPECT_FALSE(box->text().contains("********")) << box->objectName().toStdString();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains("********") || label->text().contains(kSecret, Qt::CaseInsensitive));
    }
}

// Both steps run synchronously, so the window has judged the entry when this returns. A click on a
// disabled button does nothing in Qt, so an entry that leaves Command1[0] disabled is not
// confirmed.
void type(frmPassword& window, const QString& entry) {
    window.Text1->setText(entry);
    window.Command1[0]->click();
}

// Runs the password check against the real main window, with the save dialog answered by m_browser
// and message boxes collected in m_messages. The password, its flags and Program() live outside
// the fixture, so SetUp and TearDown both reset what a test could pass on to the next one.
class DiagramPasswordTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would go on to use m_window.
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        // The later login is started through a menu action, so the menu must be built and its
        // commands connected first.
        shell::ConnectMainCommands(*m_window);
        shell::BuildFontList();
        m_temp = QString::fromStdString(m_tempFolder.path());
        Program().ApplicationFolders.TempFolder = m_temp;
        Program().session = {};
        testing_support::installScriptedFileBrowser(m_browser);
    }
    void TearDown() override {
        // Clears the password and both flags, so that the next test starts with an unprotected
        // diagram.
        protect(false, 0, 0);
        // The seam belongs to Program() and outlives m_browser, which goes with the fixture.
        Program().seams.LoadFileBrowser = nullptr;
        Program().session = {};
        DesignInputTest::TearDown();
    }
    documents::DocumentTextControl& document(int32_t kind) const {
        return *m_window->Documents->txMainDocument[static_cast<size_t>(kind)];
    }
    // Saves the current diagram with a password and returns the path of its file. Folder and name
    // are passed empty, so the name comes from the answer queued in m_browser, which must be there
    // before the save starts.
    QString saveProtected(bool required, int32_t prompt) {
        protect(true, required ? 1 : 0, prompt);
        const QString path = QString::fromStdString(m_files.file("locked.lad"));
        m_browser.answer(path);
        EXPECT_FALSE(projects::SaveCurrentDiagram({}, {}));
        // With the tables unprotected again, the login state after a later open can only stem from
        // what the file holds.
        protect(false, 0, 0);
        return path;
    }

    // Kept apart from m_files because the refused open expects this folder to end up empty, while
    // the saved diagram must stay on disk.
    testing_support::TemporaryFolder m_tempFolder;
    testing_support::TemporaryFolder m_files;
    QString m_temp;
    testing_support::BrowserScript m_browser;
};

TEST_F(DiagramPasswordTest, EachProtectionGivesItsLoginStateAndAsksOnlyWhenItMust) {
    // None stands for a case in which no window may appear, so nothing is scripted for it.
    enum Answer { None, Right, Cancel };
    const struct {
        const char* name;
        bool password;
        int32_t required, prompt;
        bool askAnyway;
        Answer answer;
        // The expected state: 1 for full access, -1 for a diagram that stays restricted and -2 for
        // one that may not be opened at all.
        int32_t state;
    } cases[] = {
        {"no password, whatever the flags", false, 1, 1, true, None, 1},
        {"mode 0 without prompt", true, 0, 0, false, None, -1},
        {"mode 0 with prompt, right", true, 0, 1, false, Right, 1},
        {"mode 0 with prompt, cancelled", true, 0, 1, false, Cancel, -1},
        {"mode 1, right", true, 1, 0, false, Right, 1},
        {"mode 1, cancelled", true, 1, 0, false, Cancel, -2},
        {"asked anyway, right", true, 0, 0, true, Right, 1},
        {"asked anyway, cancelled", true, 0, 0, true, Cancel, -1},
    };
    // Each case sets all three protection values anew, so none depends on the one before. For
    // example, mode 0 with prompt expects one window, and the state is 1 after the right entry and
    // -1 after Cancel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        protect(c.password, c.required, c.prompt);
        ModalScript script;
        if (c.answer != None) {
            script.then<frmPassword>([&c](frmPassword& window) {
                expectNoPasswordShown(window);
                // The blanks and mixed case are deliberate: the entry must still match kSecret.
                if (c.answer == Right) type(window, "  sEcReT ");
                else window.Command1[1]->click();
            });
        }
        EXPECT_EQ(projects::CheckDiagramPassword(c.askAnyway), c.state);
        // Catches both a window that was not expected and one that failed to appear.
        EXPECT_EQ(script.shown(), c.answer == None ? 0 : 1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is the caller's again";
    }
}

// The first scripted step leaves the window open after a wrong entry, and the second confirms the
// right one, so a single call of CheckDiagramPassword passes through both and ends with 1.
TEST_F(DiagramPasswordTest, AWrongPasswordKeepsTheWindowAndABlankEntryCannotBeConfirmed) {
    protect(true, 1, 0);
    ModalScript script;
    script.then<frmPassword>([](frmPassword& window) {
        EXPECT_EQ(window.windowTitle(), "Password");
        EXPECT_FALSE(window.Command1[0]->isEnabled());
        window.Text1->setText("   ");
        EXPECT_FALSE(window.Command1[0]->isEnabled()) << "blanks are no entry";
        // Saving a picture does not create its folder. The pictures are for looking at only: no
        // result is checked here.
        QDir().mkpath("/tmp/shots");
        window.grab().save("/tmp/shots/password-mode1.png");
        type(window, "wrong");
        EXPECT_TRUE(window.isVisible());
        expectNoPasswordShown(window);
    });
    script.then<frmPassword>([](frmPassword& window) { type(window, kSecret); });
    EXPECT_EQ(projects::CheckDiagramPassword(false), 1);
    // Exactly one message means that the right password in the second step added none. The
    // assertion also guards the indexing below.
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "The password that you entered in incorrect. Please re-enter the password.");
    EXPECT_EQ(m_messages.requests()[0].caption, "Incorrect Password");
    EXPECT_EQ(m_messages.requests()[0].style, MB_ICONASTERISK);

    // This window is built directly, without a check behind it, to read the wording for mode 0,
    // where the password gives full access but is not needed to open the file.
    frmPassword restricted;
    restricted.Setup(0);
    EXPECT_TRUE(restricted.Label1->text().startsWith("The file that you are trying to load requires a password to "
                                                     "allow you to have full access to the file."));
    EXPECT_TRUE(restricted.Label1->text().endsWith(
        "\r\n\r\nPlease enter the password below and then click the Ok button."));
    restricted.show();
    // Relies on the folder made in the first scripted step.
    restricted.grab().save("/tmp/shots/password-mode0.png");
}

// Fills the diagram with recognisable contents, saves it protected, then cancels the password on
// opening. Each expectation after that looks for one trace the refused file could have left: login
// state, owner, password, recent file and temporary files.
TEST_F(DiagramPasswordTest, ARefusedOpenLeavesANewDiagramAndNothingOfTheRefusedOne) {
    document(0).setPlainText("A protected plan.");
    ACCESSOWNERINFORMATION(1, "Plant Engineering");
    const QString path = saveProtected(true, 0);
    // Emptied after the save, so an owner found at the end could only have come from the refused
    // file.
    ACCESSOWNERINFORMATION(1, "");
    // Planted in the temporary folder before the open, which has to clear it away along with the
    // document files. The unnamed stream closes at the end of this statement, so the file is
    // complete by then.
    std::ofstream(m_tempFolder.file("bitmap_2.tmp")) << "legend picture";
    ModalScript script;
    script.then<frmPassword>([](frmPassword& window) { window.Command1[1]->click(); });
    projects::OpenDiagram(path);
    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(Program().session.DiagramLoginState, 1) << "the new diagram in its place is open to all";
    EXPECT_EQ(QString(ACCESSOWNERINFORMATION(0, "")).trimmed(), "") << "the tables are a new diagram's";
    // The call returns a pointer to text, so a terminator in first place means that no password is
    // set.
    EXPECT_EQ(*ACCESSPASSWORD(0, 1, ""), '\0');
    EXPECT_EQ(Program().tables.RecentFileSlot[shell::kDiagramFiles].name, "");
    EXPECT_EQ(QDir(m_temp).entryList(QDir::Files), QStringList()) << "no document or legend picture is left";
}

TEST_F(DiagramPasswordTest, ARestrictedDiagramLogsInLaterThroughItsCommand) {
    // Neither required nor prompted: the diagram opens without a question and stays at -1, which
    // is the state the command needs to start from.
    const QString path = saveProtected(false, 0);
    ModalScript script;
    projects::OpenDiagram(path);
    EXPECT_EQ(Program().session.DiagramLoginState, -1);
    EXPECT_EQ(script.shown(), 0);
    script.then<frmPassword>([](frmPassword& window) {
        EXPECT_TRUE(window.Label1->text().startsWith("The file that you are trying to load requires a password to "
                                                     "allow you"));
        type(window, "SECRET");
    });
    m_window->commandbarMainMenu->find(101)->trigger();
    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(Program().session.DiagramLoginState, 1);
    // Guards back(), which must not be called on an empty list.
    ASSERT_FALSE(m_messages.requests().empty());
    EXPECT_EQ(m_messages.requests().back().text, "You have successfully logged into this project.");
}

// The slot is the document's number plus 2: document 1 uses slot 3 and document 2 slot 4. A value
// of -1 returns what the slot holds, and the other values return 1 on a match and 0 otherwise.
// With slot 3 at 2, document 1 gives 2 for -1, 1 for 2 and 0 for 0. Document -1 gives 0 even when
// compared with 0.
TEST_F(DiagramPasswordTest, DocumentPermissionReadsOrComparesTheDocumentsSlot) {
    ACCESSPERMISSIONFLAG(1, 3, 2);
    ACCESSPERMISSIONFLAG(1, 4, 0);
    const struct {
        int32_t document, value, result;
    } cases[] = {{1, -1, 2}, {1, 2, 1}, {1, 0, 0}, {2, 0, 1}, {2, 1, 0}, {4, -1, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(projects::DocumentPermission(c.document, c.value), c.result) << c.document << ", " << c.value;
    }
    // TearDown resets only the password and its two flags, so this slot has to be put back here.
    ACCESSPERMISSIONFLAG(1, 3, 0);
}

} // namespace
