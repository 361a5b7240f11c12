/*
 * Drives the dialog that creates a symbol library or renames the current one, on library files in
 * the test's own folder. whileOpen shows it through symbols::ShowCreateLibrary, and the action
 * works its boxes and buttons. Messages and focus are checked while it is up; once it has closed,
 * the tests look at the bytes of the files, the library window's caption and list, and the name in
 * the settings. A refused or cancelled dialog must leave all of these as they were, which is
 * checked by comparing folderBytes from before and after.
 */
#include "app/forms/symbols/frmCreateLibrary.h"

#include "app/base/ini_values.h"
#include "app/base/settings.h"
#include "app/base/single_byte_box.h"
#include "app/base/symbol_library_format.h"
#include "app/base/symbol_library_messages.h"
#include "app/symbols/library_display.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/symbols/library_window_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_script.h"
#include "tests/support/other_open.h"
#include "tests/support/qstring_printer.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QtEndian>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using library_window_tests::LibraryWindowTest;

// Each test starts with two libraries on disk, of which Motor Starters is loaded. The second one,
// Pilot Lights, is there to clash with: its description is the one that a new or renamed library
// must not take.
class CreateLibraryDialog : public LibraryWindowTest {
protected:
    void SetUp() override {
        LibraryWindowTest::SetUp();
        writeLibrary("MOTORS.SLB", contacts(2), "Motor Starters");
        writeLibrary("lights.slb", contacts(1), "Pilot Lights");
        load("Motor Starters");
    }

    // Opens the dialog as the browser's File command does; the action must close it.
    void whileOpen(int32_t setupType, const QString& fileName, const QString& description,
                   const std::function<void(frmCreateLibrary&)>& action) {
        // Setup type 0 creates a library and is given empty texts; type 1 renames and is given the
        // current file name, without its extension, and the current description.
        testing_support::WhileShown<frmCreateLibrary>(
            [&] { symbols::ShowCreateLibrary(setupType, fileName, description); },
            [&action](frmCreateLibrary& dialog) {
                dialog.activateWindow();
                // The focus checks need the dialog active, which a busy machine gives late.
                ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testing_support::kWaitDeadlineMs));
                action(dialog);
            });
    }
    // Maps each file name to its contents, so comparing two snapshots reveals added, missing and
    // renamed files as well as changed bytes. Subfolders, such as the Library folder some tests
    // make, are not included.
    std::map<QString, QByteArray> folderBytes() const {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(folder()).entryList(QDir::Files)) {
            files[name] = testing_support::fileBytes(QDir(folder()).filePath(name));
        }
        return files;
    }
    QString caption() const { return m_window->windowTitle(); }
    // The library the next start loads, as the settings name it now.
    static QString savedLibraryName() {
        int32_t type = shell::kIniTextType;
        return shell::IniText(shell::ReadINIValue(shell::Program().ApplicationFolders.MainIniFile, "Symbol Library",
                                                  "Library Name", QString(), type));
    }
    // Sends real key presses, which pass through the box's input rules; setText goes round them.
    // So a typed \"ab?c\" becomes ABC, while a \"P*MPS\" set as text stays in the box for Ok to
    // refuse. Taking the focus first also makes the previous box notice that it is being left.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    static void enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
};

TEST_F(CreateLibraryDialog, TheFileNameBoxTakesCapitalsAndTheDescriptionProposesOne) {
    whileOpen(0, "", "", [this](frmCreateLibrary& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Create A New Library");
        EXPECT_EQ(dialog.Frame1->title(), "New Library");
        EXPECT_TRUE(dialog.txtFileName->isEnabled());
        EXPECT_EQ(dialog.List1->count(), 2);
        EXPECT_EQ(dialog.List1->item(0)->text(), "MOTORS.SLB [Motor Starters]") << "sorted";
        type(dialog.txtFileName, "ab?c");
        // The question mark cannot be part of a file name and is dropped as it is typed; the
        // letters turn into capitals.
        EXPECT_EQ(dialog.txtFileName->text(), "ABC");
        enter(dialog.txtFileName);
        EXPECT_TRUE(dialog.txtDescription->hasFocus()) << "Enter moves on to the description";

        // The box is emptied so that the name found in it later can only be the proposed one.
        dialog.txtFileName->clear();
        type(dialog.txtDescription, "Motor Starters");
        // Moving the focus to the list is what leaves the description. The proposal is the
        // description in capitals, with the space as an underscore, cut to eight characters: Motor
        // Starters gives MOTOR_ST.
        dialog.List1->setFocus();
        EXPECT_EQ(dialog.txtFileName->text(), "MOTOR_ST") << "leaving the description proposes a name";

        dialog.txtFileName->clear();
        dialog.txtDescription->setFocus();
        // Enter is pressed while the description still has the focus, so no name has been proposed
        // yet. The dialog asks for one, fills in its proposal and selects it, so that typing
        // replaces it.
        enter(dialog.txtDescription);
        EXPECT_EQ(messages(), (std::vector<std::string>{"Please select a file name."}));
        EXPECT_EQ(dialog.txtFileName->text(), "MOTOR_ST");
        EXPECT_TRUE(dialog.txtFileName->hasFocus());
        EXPECT_EQ(dialog.txtFileName->selectedText(), "MOTOR_ST");
        EXPECT_TRUE(dialog.isVisible());
        dialog.cmdCancel->click();
    });
}

TEST_F(CreateLibraryDialog, ALongLibraryFolderIsShortenedToTheLabel) {
    const std::string deep = "a folder whose name is long enough/and another one as long as that/libraries";
    std::filesystem::create_directories(m_place.file(deep));
    // The dialog takes its folder from this slot of the shared program state while it is being
    // built, so the slot has to be changed before the dialog exists.
    QString& folder = shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].folder;
    folder = m_place.path(deep);
    frmCreateLibrary dialog;
    const QString shown = dialog.lblLibraryPath->text();
    EXPECT_TRUE(shown.contains("...")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("/libraries/")) << "the last folder gives way last: " << shown.toStdString();
    // Measured with the label's own font, because what fits depends on the width in pixels and not
    // on the number of characters.
    EXPECT_LE(QFontMetrics(dialog.lblLibraryPath->font()).horizontalAdvance(shown), dialog.lblLibraryPath->width());
    EXPECT_EQ(dialog.List1->count(), 0) << "the new folder holds no library";
}

TEST_F(CreateLibraryDialog, OkRefusesWithTheFocusOnTheBoxToMend) {
    struct Case {
        const char* name;
        QString fileName;
        QString description;
        std::string message;
        bool onFileName;
    };
    // Clashes are found whatever the capitals: motors meets MOTORS.SLB, and PILOT LIGHTS meets
    // Pilot Lights. The message repeats the text as it was entered, and onFileName tells which box
    // must get the focus.
    const std::vector<Case> cases = {
        {"no description", "PUMPS", "", "Please select a description.", false},
        {"a name put into the box", "P*MPS", "Pumps", "The filename 'P*MPS' is not valid.", true},
        {"a file name in other capitals", "motors", "Pumps",
         "The library file name 'motors' already exits. Please select another file name.", true},
        {"another library's description", "PUMPS", "PILOT LIGHTS",
         "The library description 'PILOT LIGHTS' already exits in another library. Please select another description.",
         false},
    };
    const auto before = folderBytes();
    for (const Case& c : cases) {
        whileOpen(0, "", "", [this, &c](frmCreateLibrary& dialog) {
            dialog.txtFileName->setText(c.fileName);
            dialog.txtDescription->setText(c.description);
            dialog.cmdOk->click();
            EXPECT_TRUE(dialog.isVisible()) << c.name;
            ASSERT_FALSE(messages().empty()) << c.name;
            // Only the newest message is compared, as those of earlier rounds may still be in the
            // list.
            EXPECT_EQ(messages().back(), c.message) << c.name;
            EXPECT_TRUE((c.onFileName ? dialog.txtFileName : dialog.txtDescription)->hasFocus()) << c.name;
            dialog.cmdCancel->click();
        });
    }
    // Compared once after all the cases, so a file written by any one of them would show.
    EXPECT_EQ(folderBytes(), before);
    EXPECT_EQ(caption(), "Symbol Library - Motor Starters,  " + QString::number(m_window->LibraryPercentFull) + "% Full");
}

TEST_F(CreateLibraryDialog, ANewLibraryOpensInTheBrowserWithTheDefaultSymbols) {
    // A new library gets its first symbols from Library/new_lib.dat, so that file has to be in
    // place before Ok is pressed.
    std::filesystem::create_directories(m_place.file("Library"));
    std::filesystem::copy_file(library_tests::kShippedLibraryFolder + "/new_lib.dat", m_place.file("Library/new_lib.dat"));
    const QByteArray defaults = testing_support::fileBytes(m_place.path("Library/new_lib.dat"));
    // The file keeps its symbol count as a little-endian 16-bit number; reading it this way gives
    // the same result on any machine.
    const int16_t defaultCount = qFromLittleEndian<int16_t>(defaults.constData() + shell::kCopyDataCountPosition);
    // With a count of 0, a library that received no symbols at all would pass the comparison
    // further down.
    ASSERT_GT(defaultCount, 0);
    whileOpen(0, "", "", [](frmCreateLibrary& dialog) {
        type(dialog.txtFileName, "pumps");
        type(dialog.txtDescription, "Pump Library");
        // With both boxes filled, Enter in the description does the work of Ok and closes the
        // dialog. The file is then called PUMPS.SLB, from the typed pumps.
        enter(dialog.txtDescription);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(QFile::exists(m_place.path("PUMPS.SLB")));
    EXPECT_EQ(m_window->LoadedLibrarySymbolCount(), defaultCount);
    EXPECT_EQ(m_window->lstLibraries->currentText(), "Pump Library");
    EXPECT_EQ(caption(), symbols::LibraryCaption("PUMPS.SLB", "Pump Library", m_window->LibraryPercentFull));
    save(m_window.get(), "create_library_browser");
}

// A description in letters a library's file cannot hold is refused with a
// word where it is pasted, and by Ok whatever put it there; one in Latin-1
// letters is stored as Windows-1252 and its library opens by it, and a second
// library of that description in other capitals is refused.
TEST_F(CreateLibraryDialog, ADescriptionTakesOnlyWhatTheLibrarysFileCanHold) {
    // The first word fits a library's file; the Cyrillic and Chinese letters after it do not. The
    // refusal names the first letter that fails, U+0438.
    const QString garbled = QString::fromUtf8("Sch\u00fctze \u0438 \u0440\u0435\u043b\u0435 \u7ee7\u7535\u5668");
    const QString german = QString::fromUtf8("Sch\u00fctze");
    const std::string refusal = shell::SingleByteRefusal(U'\u0438').toStdString();
    std::filesystem::create_directories(m_place.file("Library"));
    std::filesystem::copy_file(library_tests::kShippedLibraryFolder + "/new_lib.dat", m_place.file("Library/new_lib.dat"));
    whileOpen(0, "", "", [&](frmCreateLibrary& dialog) {
        dialog.txtFileName->setText(QString::fromUtf8("BIBLIOTHEK-\u00d6"));
        dialog.txtDescription->setFocus();
        QGuiApplication::clipboard()->setText(garbled);
        QTest::keyClick(dialog.txtDescription, Qt::Key_V, Qt::ControlModifier);
        // The paste is refused as a whole: not even the part that would fit is put in. The reason
        // appears as a tool tip, not as a message box.
        EXPECT_EQ(dialog.txtDescription->text(), "");
        EXPECT_EQ(QToolTip::text().toStdString(), refusal);
        // setText goes round the check on pasting, so here Ok has to find the letters itself, and
        // it gives the same refusal as a message.
        dialog.txtDescription->setText(garbled);
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back(), refusal);
        dialog.txtDescription->setText(german);
        dialog.cmdOk->click();
        EXPECT_FALSE(dialog.isVisible());
        // Reached with the dialog still open only if Ok failed; closing it then lets the modal
        // call return, and the test goes on to report.
        if (dialog.isVisible()) dialog.cmdCancel->click();
    });
    // The tool tip and the clipboard belong to the whole process, so they are cleared before other
    // tests can meet them.
    QToolTip::hideText();
    QGuiApplication::clipboard()->clear();
    const QString made = m_place.path("BIBLIOTHEK-\u00d6.SLB");
    ASSERT_TRUE(QFile::exists(made));
    // The description takes 50 bytes from offset 133, filled up with spaces. The umlaut is the
    // single byte FC, so the name has 7 bytes and 43 spaces follow.
    EXPECT_EQ(testing_support::fileBytes(made).mid(133, 50), QByteArray("Sch\xFCtze").leftJustified(50, ' '));
    EXPECT_EQ(m_window->lstLibraries->currentText(), german);
    const auto before = folderBytes();
    whileOpen(0, "", "", [&](frmCreateLibrary& dialog) {
        dialog.txtFileName->setText("ZWEITE");
        // The capitals differ in the umlaut as well, so a comparison that ignores case only for A
        // to Z would let this one through.
        dialog.txtDescription->setText(QString::fromUtf8("SCH\u00dcTZE"));
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.cmdCancel->click();
    });
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), QString::fromUtf8("The library description 'SCH\u00dcTZE' already exits in another "
                                                   "library. Please select another description.")
                                     .toStdString());
    EXPECT_EQ(folderBytes(), before);
}

// A rename writes the new description into the library's file alone, and
// into the settings at once: a start after a crash finds the library by it.
TEST_F(CreateLibraryDialog, RenameWritesOnlyTheDescriptionAndTheSettingsNameIt) {
    const QByteArray before = testing_support::fileBytes(m_place.path("MOTORS.SLB"));
    whileOpen(1, "MOTORS", "Motor Starters", [this](frmCreateLibrary& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Rename Current Library");
        EXPECT_EQ(dialog.Frame1->title(), "Current Library");
        EXPECT_FALSE(dialog.txtFileName->isEnabled());
        EXPECT_EQ(dialog.txtFileName->text(), "MOTORS");
        save(&dialog, "rename_library");
        dialog.txtDescription->setText("MOTOR STARTERS");
        dialog.cmdOk->click();
        // The check for duplicates must leave out the library being renamed, or a change of
        // capitals alone would be refused.
        EXPECT_FALSE(dialog.isVisible()) << "its own description in other capitals is no other library's";
    });
    EXPECT_EQ(savedLibraryName(), "MOTOR STARTERS");
    whileOpen(1, "MOTORS", "MOTOR STARTERS", [](frmCreateLibrary& dialog) {
        // This description belongs to lights.slb, so the first Ok is refused and the same dialog
        // is used again with a free one.
        dialog.txtDescription->setText("Pilot Lights");
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.txtDescription->hasFocus());
        dialog.txtDescription->setText(" Starters ");
        dialog.cmdOk->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    const QByteArray after = testing_support::fileBytes(m_place.path("MOTORS.SLB"));
    ASSERT_EQ(after.size(), before.size());
    // The file is compared in three parts: the 133 bytes before the description, its 50 bytes, and
    // everything from 183 on. Only the middle part may differ.
    EXPECT_EQ(after.left(133), before.left(133));
    EXPECT_EQ(after.mid(133, 50), QByteArray("Starters").leftJustified(50, ' ')) << "trimmed and padded";
    EXPECT_EQ(after.mid(183), before.mid(183));
    EXPECT_EQ(m_window->lstLibraries->currentText(), "Starters");
    EXPECT_EQ(savedLibraryName(), "Starters");
}

// A rename whose write another program's open refuses, and which the user
// then cancels, leaves the browser on the library under its old name and the
// settings naming it so; the in-use message is the only one.
TEST_F(CreateLibraryDialog, ARenameTheLibrarysUseRefusesChangesNothing) {
    m_window->RelistLibraries();
    ASSERT_EQ(m_window->lstLibraries->currentText(), "Motor Starters") << "named as a start names it";
    // Puts the name into the settings first, so the check at the end shows that the old name was
    // kept and not merely that nothing was ever written.
    shell::SaveSetting("Symbol Library", "Library Name");
    const auto before = folderBytes();
    const QString shown = caption();
    const int32_t symbolCount = m_window->LoadedLibrarySymbolCount();
    // Stands in for another program that has the library open; while it lasts, the rename cannot
    // write to the file.
    testing_support::OtherOpen other(m_place.file("MOTORS.SLB"), platform::kernel::FileLock::Shared);
    // The answer is queued beforehand because the in-use message comes up while the click on Ok is
    // still running, when the test cannot step in.
    m_place.answerNext(platform::user::IDCANCEL);
    whileOpen(1, "MOTORS", "Motor Starters", [](frmCreateLibrary& dialog) {
        dialog.txtDescription->setText("Starters");
        dialog.cmdOk->click();
        // Cancelling the message may leave the dialog open, and the modal call returns only once
        // it is closed.
        if (dialog.isVisible()) dialog.cmdCancel->click();
    });
    other.close();
    EXPECT_EQ(messages(), std::vector<std::string>{shell::LibraryInUseMessage().toStdString()});
    EXPECT_EQ(folderBytes(), before);
    EXPECT_EQ(caption(), shown);
    EXPECT_EQ(m_window->LoadedLibrarySymbolCount(), symbolCount);
    EXPECT_EQ(m_window->lstLibraries->currentText(), "Motor Starters");
    EXPECT_EQ(savedLibraryName(), "Motor Starters");
    // Asking for the refused name shows that no library took it: the list and the caption stay on
    // the one that is loaded.
    m_window->ChooseLibraryByDescription("Starters");
    EXPECT_EQ(m_window->lstLibraries->currentText(), "Motor Starters") << "no library has it: the shown one stays named";
    EXPECT_EQ(caption(), shown);
}

TEST_F(CreateLibraryDialog, CancelTheCloseBoxAndEscapeChangeNothing) {
    const auto before = folderBytes();
    const QString shown = caption();
    const std::vector<std::pair<const char*, std::function<void(frmCreateLibrary&)>>> ways = {
        {"Cancel", [](frmCreateLibrary& dialog) { dialog.cmdCancel->click(); }},
        {"close box", [](frmCreateLibrary& dialog) { dialog.close(); }},
        {"Escape", [](frmCreateLibrary& dialog) { QTest::keyClick(dialog.txtDescription, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        whileOpen(0, "", "", [this, &way](frmCreateLibrary& dialog) {
            save(&dialog, "create_library");
            // Both boxes are filled with values that Ok would accept, so it is the way of leaving
            // that keeps the library from being made.
            type(dialog.txtFileName, "PUMPS");
            type(dialog.txtDescription, "Pumps");
            way.second(dialog);
            EXPECT_FALSE(dialog.isVisible()) << way.first;
        });
    }
    EXPECT_EQ(folderBytes(), before);
    EXPECT_EQ(caption(), shown);
    // None of the three ways asks a question, even though text has been entered.
    EXPECT_TRUE(messages().empty());
}

} // namespace
