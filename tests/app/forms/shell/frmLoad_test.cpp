/*
 * Opens the file browser dialog frmLoad on a temporary folder tree and checks what it shows and
 * what it hands back. The fixture points the shared Program() state at that tree, and run() calls
 * the modal Setup while a script works the window, so what is on screen is read inside the action
 * and the returned name, path and cancel flag after run() comes back. Tests that care about the
 * folder argument or the other Setup flags call Setup themselves. Settings travel through the ini
 * file, and message boxes go to a recorder whose answers are queued beforehand. The closing filter
 * test needs no window at all.
 */
#include "app/forms/shell/frmLoad.h"

#include "app/base/browser_setups.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/shell/file_list_view.h"
#include "platform/user/message_box.h"
#include "tests/support/modal_script.h"
#include "tests/support/stand_in_window.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

using shell::Program;
using BrowserAction = std::function<void(frmLoad&)>;

// Gives each test its own folder tree and a freshly reset program state. The state is global, so
// whatever a test sets in Program() lasts until the reset in TearDown.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object has to exist before the first widget is built.
        testing_support::ensureWidgetApplication();
        // The reset comes before the folders are filled in, as it would otherwise be free to wipe
        // them again.
        Program().reset();
        auto& folders = Program().ApplicationFolders;
        folders.ProgramFolder = QString::fromStdString(m_root.path());
        folders.ApplicationDataFolder = QString::fromStdString(m_root.file("data"));
        folders.DocumentsDataFolder = QString::fromStdString(m_root.file("documents"));
        folders.MainIniFile = QString::fromStdString(m_root.file("Trellisande.ini"));
        QDir(folders.ProgramFolder).mkpath("data");
        QDir(folders.ProgramFolder).mkpath("documents");
        // One mkpath makes both "files", where the browser starts, and "sub" inside it. The ini
        // file is not created here, so a test without writeIni starts with no stored layout.
        QDir(folders.ProgramFolder).mkpath("files/sub");
        m_files = QString::fromStdString(m_root.file("files"));
    }
    void TearDown() override { Program().reset(); }

    // Creates an empty file, as the browser is only asked about names. The name may hold a folder,
    // such as "sub/deep.lad", but that folder must exist already. A failed ASSERT leaves this
    // helper only; the test itself goes on.
    void addFile(const QString& name) {
        QFile file(m_files + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Adds one key to the ini file and has to run before the browser is set up, which is when the
    // stored size is applied.
    void writeIni(const char* key, int value) {
        QFile file(Program().ApplicationFolders.MainIniFile);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // The section heading is written for the first key only, so several calls fill one
        // [Browser] section.
        if (file.size() == 0) file.write("[Browser]\n");
        file.write(QString("%1=%2\n").arg(key).arg(value).toUtf8());
    }
    // Gives an empty text when the file cannot be opened, so a browser that stored nothing fails
    // the contains() checks with a readable message.
    QString iniText() const {
        QFile file(Program().ApplicationFolders.MainIniFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Runs the setup with the action applied to the window once it is up; a
    // window the action left open is then cancelled.
    void run(frmLoad& browser, int32_t setupType, const BrowserAction& action, const QString& name = {},
             bool canReturnEmpty = false) {
        testing_support::ModalScript script;
        // The action is written against the caller's own browser, so the window the script found
        // must be that same object.
        script.then<frmLoad>([&browser, &action](frmLoad& shown) {
            EXPECT_EQ(&shown, &browser);
            action(browser);
            // The cancel is queued, not called here, so it runs from the event loop after the
            // script step has ended. Without it a window left open would keep Setup from
            // returning. With the browser as context the call is dropped if the browser is gone.
            if (browser.isVisible()) QTimer::singleShot(0, &browser, &QDialog::reject);
        });
        // Setup can write the start folder back through its argument, so it gets a copy and
        // m_files stays as it was for the checks that follow.
        QString folder = m_files;
        script.runGuarded([&] { browser.Setup(0, setupType, folder, name, false, canReturnEmpty); });
    }

    // Sends real key events, which set off the completion of names. A test that wants the text
    // left exactly as given uses setText instead.
    static void type(frmLoad& browser, const QString& text) { QTest::keyClicks(browser.txtFileName, text); }
    // Chooses an entry as a user would.
    static void chooseType(frmLoad& browser, int index) {
        browser.comboFileType->setCurrentIndex(index);
        // Qt emits activated for a user's choice only, not for setCurrentIndex, so the signal is
        // sent by hand.
        emit browser.comboFileType->activated(index);
    }
    static QStringList entries(const frmLoad& browser) {
        QStringList texts;
        for (int i = 0; i < browser.comboFileType->count(); ++i) texts << browser.comboFileType->itemText(i);
        return texts;
    }

    // Owns the folders on disk. As a fixture member it outlives the browsers, which are locals of
    // the tests.
    testing_support::TemporaryFolder m_root;
    QString m_files;
};

// Takes a sample of the numbered setups through the window and compares caption, type list,
// preselected entry, default extension and flags. The table holds the expected texts to the
// letter, including the leading blank of each caption and the missing blank in "Icon
// Files[*.ICO]".
TEST_F(BrowserTest, EachNumberedSetupShowsItsCaptionTypesAndFlags) {
    const struct {
        int32_t setup;
        const char* caption;
        QStringList types;
        int preselected;
        const char* defaultExt;
        int32_t flags;
    } rows[] = {
        {1, " Save Project", {"Diagram Files [*.LAD]", "All Files [*.*]"}, 0, "LAD", 6},
        {2, " Load A Project", {"Diagram Files [*.LAD]", "All Files [*.*]"}, 0, "LAD", 4100},
        {5, " Select A Legend File", {"Legend Files [*.LEG]", "All Files [*.*]"}, 0, "LEG", 4100},
        {11,
         " Load A Picture File",
         {"Image Files [*.JPG]", "Bitmap Files [*.BMP]", "Metafile Files [*.WMF]", "Icon Files[*.ICO]",
          "All Files [*.*]"},
         0,
         "",
         4100},
        {21, " Save Log File", {"Text Files [*.LOG]", "All Files [*.*]"}, 0, "LOG", 6},
        {26, " Load PLC I/O Module", {"PLC I/O Files [*.PIO]"}, 0, "PIO", 4100},
        {29, " Load Soft Starter", {"Soft Starter Files [*.SIO]"}, 0, "SIO", 4100},
        {46, " Save DXF File", {"DXF Files [*.DXF]", "All Files [*.*]"}, 0, "DXF", 6},
    };
    // A new browser for each row keeps the settings of one setup from leaking into the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setup);
        frmLoad browser;
        run(browser, row.setup, [&row](frmLoad& shown) {
            EXPECT_EQ(shown.windowTitle(), row.caption);
            EXPECT_EQ(entries(shown), row.types);
            EXPECT_EQ(shown.comboFileType->currentIndex(), row.preselected);
            EXPECT_EQ(shown.PRV_DefaultExt, row.defaultExt);
            EXPECT_EQ(shown.DialogFlags(), row.flags);
            // In this table the flags 6 go with the saving setups and 4100 with the opening ones,
            // so the button's text is derived from them and needs no column of its own.
            EXPECT_EQ(shown.Command1[0]->text(), row.flags == 6 ? "Save" : "Open");
        });
    }
    // The numbers have gaps, so each one that has a setup is looked up; 4 lies in a gap and must
    // give nothing.
    const int32_t numbered[] = {1, 2, 3, 5, 11, 12, 13, 20, 21, 22, 26, 27, 28, 29, 38, 39, 40, 41, 42, 43, 44, 45, 46};
    for (const int32_t setup : numbered) EXPECT_TRUE(shell::NumberedBrowserSetup(setup)) << setup;
    EXPECT_FALSE(shell::NumberedBrowserSetup(4));
}

// Setup 11 starts with an empty default extension although its first entry names JPG; choosing an
// entry then sets it. Entry 3, "Icon Files[*.ICO]", gives "ICO", and entry 4, "All Files [*.*]",
// gives "*".
TEST_F(BrowserTest, TheTypeListGivesEachEntrysExtension) {
    frmLoad browser;
    run(browser, 11, [](frmLoad& shown) {
        chooseType(shown, 3);
        EXPECT_EQ(shown.PRV_DefaultExt, "ICO");
        chooseType(shown, 4);
        EXPECT_EQ(shown.PRV_DefaultExt, "*");
    });
}

// The configured extension replaces LAD in three places: the entry's text, the file filter and the
// name returned. With "TRL" set, typing "plan" comes back as "plan.TRL".
TEST_F(BrowserTest, TheDiagramSetupsUseTheExtensionSetting) {
    // Set before Setup runs, since the type list is built from it.
    Program().Settings.diagramFileExtension = "TRL";
    addFile("old.trl");
    frmLoad browser;
    run(browser, 1, [](frmLoad& shown) {
        EXPECT_EQ(shown.comboFileType->itemText(0), "Diagram Files [*.TRL]");
        EXPECT_EQ(shown.PRV_DefaultExt, "TRL");
        // The file on disk is "old.trl" and the extension "TRL", so the filter must match without
        // regard to case.
        EXPECT_EQ(shown.File1->Count(), 1);
        type(shown, "plan");
        shown.Command1_Click(0);
    });
    EXPECT_EQ(browser.PRV_RetName, "plan.TRL");
}

// A folders-only setup hides the file list and returns its result in PRV_RetPath, with a double
// click doing the work of the OK button.
TEST_F(BrowserTest, ACustomFolderSetupReturnsTheFolderChosenWithADoubleClick) {
    frmLoad browser;
    // The custom settings are handed over before Setup, which is then called with the custom
    // number instead of one from the numbered table.
    browser.CustomSettings(*shell::CustomBrowserUse("Library Path", ""));
    const QString chosen = m_files + "/sub";
    run(browser, shell::kCustomBrowserSetup, [&chosen](frmLoad& shown) {
        EXPECT_EQ(shown.windowTitle(), "Library Path");
        EXPECT_EQ(shown.DisplayMode(), shell::kBrowserFoldersOnly);
        EXPECT_FALSE(shown.File1->isVisible());
        EXPECT_EQ(shown.Command1[0]->text(), "Ok");
        const auto* folders = static_cast<QFileSystemModel*>(shown.Dir1->model());
        // Making the folder current is what selects it; the double click sent below only accepts
        // the selection.
        shown.Dir1->setCurrentIndex(folders->index(chosen));
        QDir().mkpath("/tmp/shots");
        shown.grab().save("/tmp/shots/frmLoad_folders.png");
        emit shown.Dir1->doubleClicked(shown.Dir1->currentIndex());
    });
    EXPECT_FALSE(browser.PRV_Cancel);
    EXPECT_EQ(browser.PRV_RetPath, chosen);
}

// Typing a prefix selects all the files that match it and completes the box to the last of them,
// with the added part selected so that further typing replaces it.
TEST_F(BrowserTest, TypingCompletesToTheLastMatchingFileWithoutRegardToCase) {
    addFile("ABC.LAD");
    addFile("ABD.LAD");
    addFile("other.txt");
    frmLoad first;
    run(first, 2, [](frmLoad& shown) {
        EXPECT_EQ(shown.File1->Count(), 2) << "the diagram files only";
        type(shown, "ab");
        // The typed "ab" takes on the file's own spelling: both files match, the last one is
        // "ABD.LAD", and the part after the two typed letters, "D.LAD", is selected.
        EXPECT_EQ(shown.txtFileName->text(), "ABD.LAD");
        EXPECT_EQ(shown.txtFileName->selectedText(), "D.LAD");
        EXPECT_EQ(shown.File1->SelectedCount(), 2);
        // Backspace removes the selected tail and leaves "AB". It must not complete again, or the
        // user could never shorten a name; the list's selection is cleared as well.
        QTest::keyClick(shown.txtFileName, Qt::Key_Backspace);
        EXPECT_EQ(shown.txtFileName->text(), "AB");
        EXPECT_EQ(shown.File1->SelectedCount(), 0);
        // Emptied first, because the refusal of a blank concerns an empty box.
        shown.txtFileName->clear();
        QTest::keyClick(shown.txtFileName, Qt::Key_Space);
        EXPECT_EQ(shown.txtFileName->text(), "") << "a blank into an empty box is refused";
    });
    // A third file in lower case goes in before the second browser opens. It is listed after the
    // two others, so it becomes the last match and its spelling wins.
    addFile("abe.lad");
    frmLoad second;
    run(second, 2, [](frmLoad& shown) {
        EXPECT_EQ(shown.File1->Name(2), "abe.lad");
        type(shown, "ab");
        EXPECT_EQ(shown.txtFileName->text(), "abe.lad");
        EXPECT_EQ(shown.File1->SelectedCount(), 3);
    });
}

// A name passed to Setup goes through the same completion as a typed one, after its outer blanks
// are dropped: " abc" becomes "ABC.LAD" before the user touches anything.
TEST_F(BrowserTest, TheProposedNameIsCompletedFromTheFolderAtOnce) {
    addFile("ABC.LAD");
    frmLoad browser;
    run(browser, 2, [](frmLoad& shown) { EXPECT_EQ(shown.txtFileName->text(), "ABC.LAD"); }, " abc");
}

// Pins down when an extension is added. The numbered setup adds one only to a name without a dot,
// and not with "All Files" chosen. The custom template setup insists on its own, so "plan.x"
// becomes "plan.x.tpw", while "plan.TPW" already counts as having it.
TEST_F(BrowserTest, SavedNamesGetTheExtensionTheSetupAsks) {
    const auto tpw = *shell::CustomBrowserUse("Save A Project Wizard Template", "Project Wizard Files [*.tpw]|*.tpw");
    const struct {
        const char* name;
        bool custom;
        int type;
        const char* typed;
        const char* returned;
    } rows[] = {
        {"no dot", false, 0, "plan", "plan.TPL"},
        {"a dot", false, 0, "plan.x", "plan.x"},
        {"all files", false, 1, "plan", "plan"},
        {"must use, other extension", true, 0, "plan.x", "plan.x.tpw"},
        {"must use, in another case", true, 0, "plan.TPW", "plan.TPW"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frmLoad browser;
        if (row.custom) browser.CustomSettings(tpw);
        run(browser, row.custom ? shell::kCustomBrowserSetup : 12, [&row](frmLoad& shown) {
            // The type is chosen before the name is typed, as the extension added on OK depends on
            // it.
            chooseType(shown, row.type);
            type(shown, row.typed);
            shown.Command1_Click(0);
        });
        EXPECT_FALSE(browser.PRV_Cancel);
        EXPECT_EQ(browser.PRV_RetName, row.returned);
        EXPECT_EQ(browser.PRV_RetPath, m_files);
        // The index of the chosen entry is returned too, so a caller can tell which type the user
        // picked.
        EXPECT_EQ(browser.PRV_RetFileFormatIndex, row.type);
    }
}

// A name typed into the box and the OK button pressed: the browser returns
// the file the name points at, shows the folder it names, or stays open and
// says why the name cannot be used.
TEST_F(BrowserTest, ATypedNameIsAFileAFolderToShowOrARefusalWithItsReason) {
    // "~" is resolved through HOME, so the variable is pointed at a temporary folder for the
    // length of this test and put back at the end. The user's real home folder stays out of it.
    const QString home = QString::fromStdString(m_root.file("home"));
    QDir().mkpath(home);
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.toUtf8());
    addFile("ABC.LAD");
    addFile("sub/deep.lad");
    addFile("sub/notes.txt");
    const QString sub = m_files + "/sub";
    // kReturned closes the window with a result, kShown moves the browser to a folder and empties
    // the box, and kRefused leaves the folder and the text alone and shows one message.
    enum Outcome { kReturned, kShown, kRefused };
    const struct {
        const char* name;
        int32_t setup;
        int type;  // the entry chosen in the type list
        QString typed;
        Outcome outcome;
        QString folder;   // returned or shown
        QString result;   // the returned name, or the message
    } rows[] = {
        {"save: a full path", 1, 0, sub + "/test1.lad", kReturned, sub, "test1.lad"},
        {"save: a full path without extension", 1, 0, sub + "/test1", kReturned, sub, "test1.LAD"},
        {"save: a relative name with a folder", 1, 0, "sub/test1", kReturned, sub, "test1.LAD"},
        {"save: a dotted folder, the extension on the name", 1, 0, "sub/../sub/./test1", kReturned, sub,
         "test1.LAD"},
        {"save: in the home folder", 1, 0, "~/test1.lad", kReturned, home, "test1.lad"},
        {"save: a folder", 1, 0, "sub", kShown, sub, {}},
        {"save: a folder with its slash", 1, 0, " sub/ ", kShown, sub, {}},
        {"save: the home folder", 1, 0, "~", kShown, home, {}},
        {"save: a folder that is not there", 1, 0, "nowhere/test1", kRefused, {},
         "The folder '" + m_files + "/nowhere' does not exist."},
        {"save: a missing folder typed as one", 1, 0, "nowhere/", kRefused, {},
         "The folder '" + m_files + "/nowhere' does not exist."},
        {"save: nothing typed", 1, 0, "", kShown, m_files, {}},
        {"open: a bare name completed", 2, 0, "ab", kReturned, m_files, "ABC.LAD"},
        {"open: a full path", 2, 0, sub + "/deep.lad", kReturned, sub, "deep.lad"},
        {"open: without extension, in another case", 2, 0, "sub/Deep", kReturned, sub, "deep.lad"},
        {"open: a file of another type with all files chosen", 2, 1, "sub/notes.txt", kReturned, sub, "notes.txt"},
        {"open: a folder", 2, 0, sub, kShown, sub, {}},
        {"open: a bare name of no file", 2, 0, "zz", kRefused, {},
         "The file '" + m_files + "/zz.LAD' could not be found."},
        {"open: no such file in a folder", 2, 0, "sub/none.lad", kRefused, {},
         "The file '" + sub + "/none.lad' could not be found."},
        {"open: a file of another type", 2, 0, "sub/notes.txt", kRefused, {},
         "The file '" + sub + "/notes.txt' is not of the type \"Diagram Files [*.LAD]\"."},
        {"open: a folder that is not there", 2, 0, "/nowhere-at-all/x.lad", kRefused, {},
         "The folder '/nowhere-at-all' does not exist."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // One recorder per row, so the message count checked below starts from zero each time.
        platform::user::MessageBoxRecorder messages;
        frmLoad browser;
        // These are filled while the window is up. run() cancels a window that is still open, so
        // afterwards it could no longer be told whether the click had closed it.
        bool open = false;
        QString shown;
        QString box;
        run(browser, row.setup, [&](frmLoad& dialog) {
            chooseType(dialog, row.type);
            // Cleared so that only the row's text is in the box when the typing starts.
            dialog.txtFileName->clear();
            type(dialog, row.typed);
            QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
            // Read straight after the click: an accepted name has hidden the window by now, a
            // shown folder or a refusal has not.
            open = dialog.isVisible();
            shown = dialog.File1->Folder();
            box = dialog.txtFileName->text();
            // The tree and the file list must name the same folder whatever the outcome, so that a
            // typed folder moves both.
            EXPECT_EQ(dialog.SelectedFolder(), shown);
        });
        EXPECT_EQ(open, row.outcome != kReturned);
        if (row.outcome == kReturned) {
            EXPECT_FALSE(browser.PRV_Cancel);
            EXPECT_EQ(browser.PRV_RetPath, row.folder);
            EXPECT_EQ(browser.PRV_RetName, row.result);
        } else if (row.outcome == kShown) {
            EXPECT_EQ(shown, row.folder);
            EXPECT_EQ(box, "");
        } else {
            EXPECT_EQ(shown, m_files) << "the folder shown stays";
            EXPECT_EQ(box, row.typed) << "the name stays for the user to mend";
        }
        // Only a refusal may bring up a message; showing a folder or returning a file must be
        // silent.
        EXPECT_EQ(messages.requests().size(), row.outcome == kRefused ? 1u : 0u);
        if (row.outcome == kRefused && !messages.requests().empty()) {
            EXPECT_EQ(messages.requests()[0].text, row.result.toStdString());
            EXPECT_EQ(messages.requests()[0].style, platform::user::MB_ICONEXCLAMATION);
        }
    }
    qputenv("HOME", realHome);
}

// A click on the selected folder or file only selects it; F2 renames it.
TEST_F(BrowserTest, OnlyF2StartsARenameInTheLists) {
    addFile("sub/ABC.LAD");
    frmLoad browser;
    run(browser, 2, [this](frmLoad& shown) {
        const auto* folders = static_cast<QFileSystemModel*>(shown.Dir1->model());
        const QModelIndex sub = folders->index(m_files + "/sub");
        // Making "sub" the current folder brings its one file into the list, so that row 0 exists
        // for the lines below.
        shown.Dir1->setCurrentIndex(sub);
        shown.Dir1->scrollTo(sub);
        shown.File1->SetSelected(0, true);
        QAbstractItemView* files = shown.File1->ShownView();
        files->setCurrentIndex(files->model()->index(0, 0));
        // The tree and the file list are separate views with edit triggers of their own, so both
        // go through the same steps.
        for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(shown.Dir1), files}) {
            const QPoint selected = view->visualRect(view->currentIndex()).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, selected);
            // Qt starts an edit by click only after the double click interval, to tell the two
            // apart. A check before that time would pass even if a click did start a rename.
            testing_support::waitPastTimersDueWithin(QApplication::doubleClickInterval() + 100);
            // While an item is being edited, indexWidget gives its editor, so null means that no
            // rename has begun.
            EXPECT_EQ(view->indexWidget(view->currentIndex()), nullptr) << view->objectName().toStdString();
            QTest::keyClick(view, Qt::Key_F2);
            EXPECT_NE(view->indexWidget(view->currentIndex()), nullptr) << view->objectName().toStdString();
            // Escape goes to the editor, which has the focus, and closes it without renaming, so
            // the next view starts clean.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QTest::keyClick(shown.Dir1, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        // Selects the whole old name, so that the typed one replaces it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "renamed");
        QTest::keyClick(editor, Qt::Key_Return);
        // Return must end the rename only and not reach the dialog's OK button.
        EXPECT_TRUE(shown.isVisible());
    });
    EXPECT_TRUE(QDir(m_files + "/renamed").exists());
    EXPECT_FALSE(QDir(m_files + "/sub").exists());
}

// The name typed, with its extension added, is the existing file's in another case.
TEST_F(BrowserTest, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysYes) {
    addFile("plan.tpl");
    platform::user::MessageBoxRecorder messages;
    // The answers are used in order: the first click on OK is told No, the second Yes.
    messages.answerNext(platform::user::IDNO);
    messages.answerNext(platform::user::IDYES);
    frmLoad browser;
    run(browser, 12, [](frmLoad& shown) {
        // Set directly, as typed letters could be completed to the existing "plan.tpl" and the
        // added extension would go untested.
        shown.txtFileName->setText("plan");
        shown.Command1_Click(0);
        // After No the window stays open with the name as the user entered it, without the
        // extension, so it can be changed or tried again.
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(shown.txtFileName->text(), "plan");
        shown.Command1_Click(0);
    });
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.requests()[0].text, "The file '" + (m_files + "/plan.tpl").toStdString() +
                                               "' already exists.\r\n\r\nDo you wish to overwrite this file?");
    EXPECT_EQ(messages.requests()[0].style, platform::user::MB_YESNO | platform::user::MB_ICONQUESTION);
    // The result carries the spelling found on disk, "plan.tpl", although the setup would add
    // "TPL".
    EXPECT_EQ(browser.PRV_RetName, "plan.tpl");
}

// The caller's check of the chosen name renames it before the browser asks
// about overwriting: the question names the file that would be replaced.
TEST_F(BrowserTest, TheCallersCheckRenamesTheChosenFileBeforeTheOverwriteQuestion) {
    addFile("notes.txt.TPL");
    platform::user::MessageBoxRecorder messages;
    messages.answerNext(platform::user::IDYES);
    frmLoad browser;
    // "notes.txt" has a dot, so no extension is added and the check receives it as it is. It
    // returns "notes.txt.tpl", which matches the "notes.txt.TPL" on disk, and so the question and
    // the result both name that file.
    browser.CheckChosenName = [](const QString& folder, const QString& name) -> std::optional<QString> {
        EXPECT_TRUE(QFileInfo(folder).isDir());
        return name + ".tpl";
    };
    run(browser, 12, [](frmLoad& shown) {
        shown.txtFileName->setText("notes.txt");
        shown.Command1_Click(0);
    });
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "The file '" + (m_files + "/notes.txt.TPL").toStdString() +
                                               "' already exists.\r\n\r\nDo you wish to overwrite this file?");
    EXPECT_EQ(browser.PRV_RetName, "notes.txt.TPL");
}

// OK is enabled from the start where an empty name may be returned; otherwise it follows whether
// the box holds any text.
TEST_F(BrowserTest, OkFollowsTheDialogsRule) {
    frmLoad log;
    run(
        log, 21,
        [](frmLoad& shown) {
            EXPECT_TRUE(shown.Command1[0]->isEnabled());
            shown.Command1_Click(0);
        },
        {}, true);
    // An accepted empty name differs from a cancel only by PRV_Cancel, so a caller has to look at
    // that flag and not at the name.
    EXPECT_FALSE(log.PRV_Cancel);
    EXPECT_EQ(log.PRV_RetName, "");

    addFile("ABC.LAD");
    frmLoad open;
    run(open, 2, [](frmLoad& shown) {
        EXPECT_FALSE(shown.Command1[0]->isEnabled()) << "nothing typed";
        shown.txtFileName->setFocus();
        type(shown, "zz");
        EXPECT_TRUE(shown.Command1[0]->isEnabled()) << "a typed name needs no file selected in the list";
        // Select all and Backspace empty the box through key events, so the button has to follow
        // the user's edits back to disabled.
        QTest::keyClick(shown.txtFileName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(shown.txtFileName, Qt::Key_Backspace);
        EXPECT_FALSE(shown.Command1[0]->isEnabled());
        // A single "a" is completed to "ABC.LAD", the one match, and OK returns it.
        type(shown, "a");
        EXPECT_TRUE(shown.Command1[0]->isEnabled());
        shown.Command1_Click(0);
    });
    EXPECT_EQ(open.PRV_RetName, "ABC.LAD");
}

// Button 1 and the window's close box must leave the same state: the cancel flag set, and name and
// path empty even though a name stood in the box.
TEST_F(BrowserTest, CancelAndTheCloseBoxReturnNothing) {
    for (const BrowserAction& leave :
         {BrowserAction([](frmLoad& shown) { shown.Command1_Click(1); }), BrowserAction([](frmLoad& shown) {
              shown.close();
          })}) {
        frmLoad browser;
        run(browser, 12, [&leave](frmLoad& shown) {
            shown.txtFileName->setText("plan");
            leave(shown);
        });
        EXPECT_TRUE(browser.PRV_Cancel);
        EXPECT_EQ(browser.PRV_RetName, "");
        EXPECT_EQ(browser.PRV_RetPath, "");
    }
}

// Setup writes the folder it really used back into the caller's variable. A folder of blanks only
// counts as empty.
TEST_F(BrowserTest, AnEmptyStartFolderBecomesTheDocumentsFolderForTheCallerToo) {
    for (const QString& remembered : {QString(), QString("   ")}) {
        frmLoad browser;
        QString folder = remembered;
        // Setup is called directly because run() would start in m_files and keep the changed
        // folder to itself.
        testing_support::WhileShown<frmLoad>([&] { browser.Setup(0, 20, folder, "clip1", false, false); },
                                             [](frmLoad& shown) { shown.reject(); });
        EXPECT_EQ(folder, Program().ApplicationFolders.DocumentsDataFolder);
    }
}

// The tree opens at the start folder (the documents folder when none is given,
// the nearest one above it when it does not exist): it is the tree's chosen
// folder, in view, its parent folders opened.
TEST_F(BrowserTest, TheTreeOpensAtTheStartFolder) {
    for (const auto& [start, expectedFolder] :
         {std::pair{m_files + "/sub", m_files + "/sub"},
          std::pair{QString(), Program().ApplicationFolders.DocumentsDataFolder},
          std::pair{m_files + "/not made/nor this", m_files}}) {
        SCOPED_TRACE(start.toStdString());
        const QString expected = expectedFolder;  // a lambda below captures it
        frmLoad browser;
        QString folder = start;
        QString chosen;
        bool opened = false;
        bool inView = false;
        // Queued before Setup, which blocks, so that it runs inside the dialog's own event loop.
        QTimer::singleShot(0, &browser, [&] {
            // Once the tree has read every folder above the chosen one. Those
            // hold other tests' folders too, which come and go all the while:
            // the wait asks for the ones there when it began, unless gone since.
            const auto* folders = static_cast<QFileSystemModel*>(browser.Dir1->model());
            QStringList onDisk;
            // Climbs from the chosen folder to the root and notes the folders on each level, since
            // entries the model reads late can push the chosen one out of view.
            for (QDir above(expected); above.cdUp();) {
                for (const QString& name : above.entryList(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives)) {
                    onDisk << above.filePath(name);
                }
            }
            EXPECT_TRUE(testing_support::waitUntil([&] {
                return std::all_of(onDisk.begin(), onDisk.end(), [&](const QString& path) {
                    // A folder deleted during the wait never gets an index, so it counts as done
                    // once it is off the disk.
                    return folders->index(path).isValid() || !QFileInfo::exists(path);
                });
            }));
            chosen = browser.SelectedFolder();
            const QModelIndex current = browser.Dir1->currentIndex();
            opened = current.isValid();
            // The chosen folder is visible only if each folder above it is expanded, so one closed
            // parent is enough to fail.
            for (QModelIndex parent = current.parent(); parent.isValid(); parent = parent.parent()) {
                opened = opened && browser.Dir1->isExpanded(parent);
            }
            inView = browser.Dir1->viewport()->rect().intersects(browser.Dir1->visualRect(current));
            browser.reject();
        });
        browser.Setup(0, 1, folder, "", false, false);
        EXPECT_EQ(chosen, expected);
        EXPECT_TRUE(opened) << "the folders above it are opened";
        EXPECT_TRUE(inView);
    }
}

// Covers both directions of the stored layout: limits on what is read from the ini file, and what
// is written back when the window closes. Sizes are stored in twips, at 15 to the pixel here.
TEST_F(BrowserTest, TheStoredSizeIsLimitedAndTheLayoutIsKept) {
    writeIni("FormWidth", 99999);
    writeIni("FormHeight", 100);
    const shell::ScreenTwips screen = shell::CurrentScreenTwips();
    frmLoad browser;
    run(browser, 2, [&screen](frmLoad& shown) {
        // The stored width of 99999 is cut to the screen's width less 750 twips, and the height of
        // 100 is raised to 6000 twips, which is 400 pixels.
        EXPECT_EQ(shown.width(), shell::TwipsToPixels(screen.width - 750));
        EXPECT_EQ(shown.height(), shell::TwipsToPixels(6000));
        shown.resize(100, 100);
        // The lower limit also holds while the window is open: 100 by 100 becomes 500 by 400.
        EXPECT_EQ(shown.size(), QSize(500, 400));
        shown.resize(700, 560);
        shown.ribFileDisplayType_Click(3);
    });
    const QString stored = iniText();
    // The 700 by 560 pixels set above come back as 700 * 15 = 10500 and 560 * 15 = 8400 twips.
    EXPECT_TRUE(stored.contains("FormWidth=10500")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("FormHeight=8400")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("ViewStyle=3")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("DividerTop=" + QString::number(browser.DividerTop()))) << stored.toStdString();
    // The browser leaves the program folder as the current one. The canonical path is compared
    // because the temporary folder may be reached through a symbolic link.
    EXPECT_EQ(QDir::currentPath(), QDir(Program().ApplicationFolders.ProgramFolder).canonicalPath());
}

TEST_F(BrowserTest, EachViewButtonSwitchesTheFileList) {
    addFile("ABC.LAD");
    addFile("ABD.LAD");
    frmLoad browser;
    run(browser, 2, [](frmLoad& shown) {
        for (int32_t view = 0; view < 5; ++view) {
            shown.ribFileDisplayType[view]->click();
            EXPECT_EQ(shown.File1->View(), view);
            EXPECT_EQ(shown.ViewStyle(), view);
            EXPECT_TRUE(shown.ribFileDisplayType[view]->isChecked());
            // View 1 is a tree with columns, so the cast to a list view gives null for that one
            // alone.
            const auto* list = qobject_cast<QListView*>(shown.File1->ShownView());
            EXPECT_EQ(list == nullptr, view == 1) << "details show columns";
            if (list != nullptr) {
                // Views 0, 2 and 4 lay their items out as icons; view 3 is the plain list.
                EXPECT_EQ(list->viewMode() == QListView::IconMode, view == 0 || view == 2 || view == 4) << view;
            }
            shown.grab().save(QString("/tmp/shots/frmLoad_view%1.png").arg(view));
        }
    });
}

// The details give the names the width that the size and date leave.
TEST_F(BrowserTest, TheDetailsNameColumnTakesTheRoomTheOthersLeave) {
    addFile("Motor Starter With Overload Relay.LAD");
    frmLoad browser;
    run(browser, 2, [](frmLoad& shown) {
        shown.ribFileDisplayType[1]->click();
        const auto* details = qobject_cast<QTreeView*>(shown.File1->ShownView());
        ASSERT_NE(details, nullptr);
        const QHeaderView& header = *details->header();
        const auto othersLeave = [&header, details] {
            return details->viewport()->width() - header.sectionSize(1) - header.sectionSize(2);
        };
        // The name column gets its width once the view has been laid out, so the test waits for
        // the sum to come right and prints both widths if it never does.
        EXPECT_TRUE(testing_support::waitUntil([&] { return header.sectionSize(0) == othersLeave(); }))
            << header.sectionSize(0) << " of " << details->viewport()->width();
        EXPECT_GT(header.sectionSize(0), details->viewport()->width() / 2);
    });
}

// A drag moves the divider by the distance the mouse travels, and MoveDivider holds any position
// within the minimum and maximum.
TEST_F(BrowserTest, TheDividerFollowsTheDragWithinItsLimits) {
    frmLoad browser;
    run(browser, 2, [](frmLoad& shown) {
        const int32_t start = shown.DividerTop();
        QWidget* divider = shown.picHDivider;
        QTest::mousePress(divider, Qt::LeftButton, {}, QPoint(20, 1));
        // The event is built by hand so that it reports the left button as held, which is what
        // makes a move a drag. From y 1 to y 31 is 30 pixels.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 31), divider->mapToGlobal(QPointF(20, 31)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(divider, &move);
        QTest::mouseRelease(divider, Qt::LeftButton, {}, QPoint(20, 31));
        EXPECT_EQ(shown.DividerTop(), start + 30);
        // The file list begins 3 pixels below the divider's top, so it has to move along with it.
        EXPECT_EQ(shown.File1->y(), start + 33);
        shown.MoveDivider(100000);
        EXPECT_EQ(shown.DividerTop(), shown.DividerMaximum());
        shown.MoveDivider(0);
        EXPECT_EQ(shown.DividerTop(), shown.DividerMinimum());
    });
}

// The browser must put back the state it found, not simply enable everything: the drawing window
// was disabled before and has to stay so.
TEST_F(BrowserTest, ToolWindowsAreBlockedWhileItIsOpenAndGetTheirStatesBack) {
    testing_support::StandInWindow rungs;
    testing_support::StandInWindow panel;
    testing_support::StandInWindow drawing;
    rungs.show();
    drawing.setEnabled(false);
    Program().windows.RungColumnWindow = &rungs;
    Program().windows.PanelButtonsWindow = &panel;
    Program().windows.DrawingOptionsWindow = &drawing;
    // The panel window is never shown here; its placement entry, marked visible with -1, is what
    // stands for it being open.
    Program().tables.ToolWindowPlacement[shell::kPanelButtonsWindow].visible = -1;
    Program().tables.ToolWindowPlacement[shell::kDrawingOptionsWindow].visible = -1;
    frmLoad browser;
    QString folder = m_files;
    testing_support::WhileShown<frmLoad>([&] { browser.Setup(0, 2, folder, "", true, false); }, [&](frmLoad& shown) {
        EXPECT_FALSE(rungs.isEnabled());
        EXPECT_FALSE(panel.isEnabled());
        EXPECT_FALSE(drawing.isEnabled());
        shown.reject();
    });
    EXPECT_TRUE(rungs.isEnabled());
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_FALSE(drawing.isEnabled());
}

// The extension comes from the brackets in the description, not from the pattern after the bar:
// "Odd [*. Ab ]" gives "Ab", without its blanks, although its pattern is "x". Descriptions and
// patterns come in pairs, so six parts make three types.
TEST(BrowserFilterTest, EachDescriptionGivesItsExtension) {
    const auto types = shell::ParseBrowserFilter("Icon Files[*.ICO]|*.ICO|All Files [*.*]|*.*|Odd [*. Ab ]|x");
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].extension, "ICO");
    EXPECT_EQ(types[1].extension, "*");
    EXPECT_EQ(types[2].extension, "Ab");
    EXPECT_TRUE(shell::ParseBrowserFilter("").empty());
}

} // namespace
