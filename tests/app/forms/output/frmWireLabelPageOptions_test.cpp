// The wire-label page window opened from the wire-label sheet's File menu:
// the custom page, the templates it offers, the orientation swap, the field
// checks, saving a template and the page it leaves in the engine.

#include "app/forms/output/frmWireLabelPageOptions.h"

#include "app/base/command_bar.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/forms/shell/frmLoad.h"
#include "app/output/label_page_styles.h"
#include "app/output/label_template_file.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/program_file_browser.h"
#include "platform/kernel/files.h"
#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"
#include "tr10.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using output::kLabelFieldCount;
using shell::Program;

// Command bar ids. openFromFileMenu looks both up in the main menu bar and asserts the command's
// text, so a changed id fails there and not deep inside a test.
constexpr int32_t kTemplateSetup = 1105;
constexpr int32_t kFileMenu = 1001;

// Lists the values in LabelField order: page width and height, four margins, label width and
// height, column and row space, then four tape sizes. Callers compare the result with ==, so there
// is no tolerance for rounding.
std::vector<double> shownValues(const frmWireLabelPageOptions& dialog) {
    std::vector<double> values;
    for (const QDoubleSpinBox* field : dialog.fields) values.push_back(field->value());
    return values;
}

// Sets the value in code, without keyboard or focus. The spin box signals a change only if the
// value differs from the one shown, so typing the same number again drives nothing in the window.
void type(frmWireLabelPageOptions& dialog, output::LabelField field, double value) {
    dialog.fields[field]->setValue(value);
}

// Focus moves only inside the active window: the script may run before the
// window manager has activated it.
bool activateDialog(frmWireLabelPageOptions& dialog) {
    dialog.activateWindow();
    // Gives up at the deadline and returns false, so callers assert the result before they rely on
    // QApplication::focusWidget().
    return QTest::qWaitForWindowActive(&dialog, testing_support::kWaitDeadlineMs);
}

// The name is a fixed-size array, so its length is passed explicitly and no terminator is needed.
// Trimming drops the blanks around the text, which lets tests compare with a plain name.
QString engineName(const LabelDocument& page) {
    return platform::text::fromCp1252(std::string_view(page.name, sizeof page.name)).trimmed();
}

// Runs the main window with its menus connected and its ini file and template folder moved into a
// temporary folder. Each test gets a new folder, so no custom page is stored when it starts. The
// file browser is scripted and message boxes are recorded, so a test can read what the user would
// have been told.
class WireLabelPageWindowTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before m_window is used.
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
        auto& folders = Program().ApplicationFolders;
        // Neither the ini file nor any template exists yet at these paths. Tests that load the
        // custom settings first therefore get the default custom page.
        folders.MainIniFile = QString::fromStdString(m_root.file("Trellisande.ini"));
        folders.WireLabelTemplatesFolder = QString::fromStdString(m_root.file("Wire Label Templates"));
        QDir().mkpath(folders.WireLabelTemplatesFolder);
        // Saving a picture does not create its folder. The path lies outside m_root, so the
        // pictures remain after the test.
        QDir().mkpath("/tmp/shots");
        testing_support::installScriptedFileBrowser(m_browser);
        // The engine's page, which the window opens on, as a template of its own.
        ACCESSLABELDOCUMENT(1, &m_enginePage);
        addTemplate("Generic Labels", m_enginePage);
    }

    // The record carries the name as well as the page. A failed assertion ends only this helper
    // and the test goes on. Tests call it before they open the window, whose list then offers the
    // template.
    void addTemplate(const std::string& name, const LabelDocument& page) {
        ASSERT_EQ(output::WriteLabelTemplateFile(templateFile(name), output::LabelTemplateRecord(page, name)), 0);
    }
    // The folder name must match the one SetUp stores in WireLabelTemplatesFolder, or the window
    // would not find what the tests write.
    std::string templateFile(const std::string& name) const {
        return m_root.file("Wire Label Templates/" + name + ".twt");
    }

    // Opens the window with the sheet's File menu command and lets the action drive it.
    void openFromFileMenu(const std::function<void(frmWireLabelPageOptions&)>& action) {
        m_window->ShowMainView(2);
        CommandBar& bar = *m_window->commandbarMainMenu;
        // No menu is popped up here, so the signal Qt would send before showing it is sent by
        // hand. Whatever is connected to it has run before the command is looked up.
        emit bar.menuOf(kFileMenu)->aboutToShow();
        QAction* command = bar.find(kTemplateSetup);
        ASSERT_EQ(command->text(), "Wire L&abel Template Setup...");
        // The action runs while the window is up and has to close it, by Ok (Command1[0]) or
        // Cancel (Command1[1]), to let the triggered command return.
        testing_support::WhileShown<frmWireLabelPageOptions>([command] { command->trigger(); }, action);
    }

    // Mode 0 copies the engine's page into the argument; the tests use mode 1 to store one.
    // Reading after the window has closed shows what Ok or Cancel left behind.
    static LabelDocument enginePage() {
        LabelDocument page{};
        ACCESSLABELDOCUMENT(0, &page);
        return page;
    }

    // SetUp stores this page in the engine and also writes it as "Generic Labels". The window
    // therefore opens on a template that matches, and tests copy this page to make variants.
    LabelDocument m_enginePage = documents::DefaultLabelTemplate();
    testing_support::TemporaryFolder m_root;
    testing_support::BrowserScript m_browser;
    platform::user::MessageBoxRecorder m_messages;
};

TEST_F(WireLabelPageWindowTest, AnEmptySectionGivesTheCustomPageInEitherUnit) {
    struct Case {
        int32_t scale;
        const char* unit;
        std::vector<double> custom;
        const char* shot;
    };
    // Both rows describe the same page, with 25.4 mm to the inch: 8.5 becomes 215.9, 0.5 becomes
    // 12.7 and 0.25 becomes 6.35.
    const Case cases[] = {
        {0, "Inches", {8.5, 11, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 0.25, 0.25, 0, 0, 0, 0}, "inches"},
        {1, "Millimeters", {215.9, 279.4, 12.7, 12.7, 12.7, 12.7, 25.4, 12.7, 6.35, 6.35, 0, 0, 0, 0}, "millimetres"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // Set before the window opens, so that its fields and unit labels come up in this unit.
        Program().Settings.measurementScale = c.scale;
        openFromFileMenu([&c](frmWireLabelPageOptions& dialog) {
            EXPECT_EQ(dialog.comboPaperStyles->currentText(), "Generic Labels") << "the engine's page is the template";
            // One template and the custom page, which comes last in the list at index 1.
            EXPECT_EQ(dialog.comboPaperStyles->count(), 2);
            // 0.612 inch times 25.4 is 15.5448, shown with two decimals as 15.54.
            EXPECT_DOUBLE_EQ(dialog.fields[output::kLeftMarginField]->value(), c.scale == 1 ? 15.54 : 0.612);
            for (const QLabel* unit : dialog.lblScale) EXPECT_EQ(unit->text(), c.unit);
            dialog.grab().save(QStringLiteral("/tmp/shots/wire-label-page-template-%1.png").arg(c.shot));
            dialog.comboPaperStyles->setCurrentIndex(1);
            EXPECT_EQ(shownValues(dialog), c.custom);
            EXPECT_TRUE(dialog.ssoptOrientation[0]->isChecked());
            ASSERT_TRUE(testing_support::waitUntil([&dialog] { return !dialog.Timer1->isActive(); }))
                << "the preview is drawn when its timer fires";
            // Across, 6 labels of 1 inch with 5 gaps of 0.25 take 7.25 of the 7.5 inches between
            // the margins; a seventh would need 8.5. Down, 13 labels of 0.5 with 12 gaps take 9.5
            // of 10 inches; a fourteenth would need 10.25.
            EXPECT_EQ(dialog.findChildren<QWidget*>("shapeLabel").size(), 6 * 13) << "6 labels across and 13 rows down drawn";
            dialog.grab().save(QStringLiteral("/tmp/shots/wire-label-page-%1.png").arg(c.shot));
            // Cancel leaves the engine's page alone, so the second unit opens on "Generic Labels"
            // too.
            dialog.Command1[1]->click();
        });
    }
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(WireLabelPageWindowTest, TypingATemplatesValuesSelectsItAndOneMoreChangeMakesTheCustomPage) {
    // With nothing stored yet this is the default custom page, so "Wide" differs from it in the
    // page width alone: 15840 is 11 inches at 1440 to the inch.
    LabelDocument wide = output::LoadCustomSettings();
    wide.pageWidth = 15840;
    addTemplate("Wide", wide);
    openFromFileMenu([](frmWireLabelPageOptions& dialog) {
        // The list holds "Generic Labels", "Wide" and then "Custom", so the custom page is at
        // index 2. The assertion below guards that order.
        dialog.comboPaperStyles->setCurrentIndex(2);
        ASSERT_EQ(dialog.comboPaperStyles->currentText(), "Custom");
        // The other fields already equal those of "Wide", so this one value completes the match.
        type(dialog, output::kPageWidthField, 11);
        EXPECT_EQ(dialog.comboPaperStyles->currentText(), "Wide");
        EXPECT_DOUBLE_EQ(dialog.fields[output::kPageWidthField]->value(), 11) << "the fields are not reloaded";
        // 0.6 inch is 864 in the stored page. No template has this height with the other values,
        // so the list falls back to the custom page.
        type(dialog, output::kLabelHeightField, 0.6);
        EXPECT_EQ(dialog.comboPaperStyles->currentText(), "Custom");
        dialog.Command1[0]->click();
    });
    const LabelDocument stored = enginePage();
    EXPECT_EQ(engineName(stored), "Custom");
    // The unary plus passes the check a promoted copy of the member instead of a reference to it.
    EXPECT_EQ(+stored.pageWidth, 15840);
    EXPECT_EQ(+stored.labelHeight, 864);
    EXPECT_EQ(+output::LoadCustomSettings().labelHeight, 864) << "Ok stores the custom page";
}

TEST_F(WireLabelPageWindowTest, LandscapeSwapsTheSizeAndASwapFailingItsCheckTurnsBack) {
    struct Case {
        int32_t scale;
        double width;
        double height;
        double tooWide;
        const char* message;
    };
    // The second row is the first in millimetres: 40 inches is 1016 and the limit of 22 inches is
    // 558.8. The message texts are compared literally, and their wording differs between the
    // units.
    const Case cases[] = {
        {0, 8.5, 11, 40, "The width of the paper cannot exceed 22 inches."},
        {1, 215.9, 279.4, 1016, "The width of the paper cannot exceed than 558.8 millimeters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Program().Settings.measurementScale = c.scale;
        // The recorder keeps the messages of the earlier case, so the new ones are counted from
        // here.
        const size_t before = m_messages.requests().size();
        openFromFileMenu([&c](frmWireLabelPageOptions& dialog) {
            dialog.comboPaperStyles->setCurrentIndex(1);
            dialog.ssoptOrientation[1]->click();
            EXPECT_DOUBLE_EQ(dialog.fields[output::kPageWidthField]->value(), c.height);
            EXPECT_DOUBLE_EQ(dialog.fields[output::kPageHeightField]->value(), c.width);
            EXPECT_EQ(dialog.comboPaperStyles->currentText(), "Custom");
            // Turning back swaps again and restores 8.5 by 11, the state the failing swap starts
            // from.
            dialog.ssoptOrientation[0]->click();
            // 40 inches raises no message as a height. It is the swap that would make it the
            // width, beyond 22 inches, so the window shows the message, checks portrait again and
            // leaves both sizes as they were.
            type(dialog, output::kPageHeightField, c.tooWide);
            dialog.ssoptOrientation[1]->click();
            EXPECT_TRUE(dialog.ssoptOrientation[0]->isChecked());
            EXPECT_DOUBLE_EQ(dialog.fields[output::kPageWidthField]->value(), c.width);
            EXPECT_DOUBLE_EQ(dialog.fields[output::kPageHeightField]->value(), c.tooWide);
            dialog.Command1[1]->click();
        });
        // Exactly one message per case, so the swaps before the failing one were silent.
        ASSERT_EQ(m_messages.requests().size(), before + 1);
        EXPECT_EQ(m_messages.requests().back().text, c.message);
        EXPECT_EQ(m_messages.requests().back().caption, "Invalid Width Setting");
    }
}

TEST_F(WireLabelPageWindowTest, ANamedPageMatchingNoTemplateIsTheCustomPageByNameUntilAFieldChanges) {
    LabelDocument mill = m_enginePage;
    output::SetLabelPageName(mill, "Mill");
    // 720 is half an inch. It sets the page apart from "Generic Labels", so neither name nor
    // values match a template.
    mill.rowSpace = 720;
    ACCESSLABELDOCUMENT(1, &mill);
    openFromFileMenu([](frmWireLabelPageOptions& dialog) {
        EXPECT_EQ(dialog.comboPaperStyles->currentText(), "Custom");
        // Ok without touching a field: the page keeps its own name in brackets after "Custom".
        dialog.Command1[0]->click();
    });
    EXPECT_EQ(+output::LoadCustomSettings().rowSpace, 720) << "the page was written to the section";
    EXPECT_EQ(engineName(enginePage()), "Custom (Mill)");

    // The first pass left "Custom (Mill)" in the engine, so the page goes back under its own name
    // before the second pass.
    output::SetLabelPageName(mill, "Mill");
    ACCESSLABELDOCUMENT(1, &mill);
    openFromFileMenu([](frmWireLabelPageOptions& dialog) {
        // 0.4 inch is stored as 576. After a change the page is no longer Mill's, so the bracketed
        // name is dropped.
        type(dialog, output::kRowSpaceField, 0.4);
        dialog.Command1[0]->click();
    });
    EXPECT_EQ(engineName(enginePage()), "Custom");
    EXPECT_EQ(+enginePage().rowSpace, 576);
}

TEST_F(WireLabelPageWindowTest, AFailingFieldKeepsTheFocusExceptTowardsCancelOrTheList) {
    openFromFileMenu([this](frmWireLabelPageOptions& dialog) {
        ASSERT_TRUE(activateDialog(dialog));
        QDoubleSpinBox* width = dialog.fields[output::kPageWidthField];
        width->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), width);
        // Half an inch is under the minimum, but setting it raises no message yet; the check runs
        // when the focus leaves the field.
        type(dialog, output::kPageWidthField, 0.5);
        dialog.fields[output::kPageHeightField]->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), width);
        ASSERT_EQ(m_messages.requests().size(), 1u);
        EXPECT_EQ(m_messages.requests()[0].text, "The width of the paper must be a minimum of 1 inch.");
        EXPECT_EQ(m_messages.requests()[0].caption, "Invalid Width Setting");
        // A real message box hands the activation back when it closes.
        QEvent activation(QEvent::WindowActivate);
        // sendEvent returns after the window has handled the event, so the focus can be checked at
        // once.
        QApplication::sendEvent(&dialog, &activation);
        EXPECT_EQ(QApplication::focusWidget(), width) << "the focus stays in the failing field";
        // The user must be able to cancel or pick another page while a field is wrong, so these
        // two take the focus without a check. The casts give the list one element type.
        for (QWidget* unchecked : {static_cast<QWidget*>(dialog.Command1[1]), static_cast<QWidget*>(dialog.comboPaperStyles)}) {
            width->setFocus();
            unchecked->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), unchecked);
        }
        EXPECT_EQ(m_messages.requests().size(), 1u);
        // The value is corrected while the focus is in the list, so the field is entered and left
        // once more to run the check on it.
        type(dialog, output::kPageWidthField, 8);
        width->setFocus();
        dialog.fields[output::kPageHeightField]->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), dialog.fields[output::kPageHeightField]) << "a passing value moves on";
        dialog.Command1[1]->click();
    });
    EXPECT_EQ(m_messages.requests().size(), 1u);
}

TEST_F(WireLabelPageWindowTest, SaveAsReplacesAnExistingTemplateAndSelectsItAndAFailedWriteKeepsTheOldOne) {
    LabelDocument mine = m_enginePage;
    // 1800 is 1.25 inches, unlike the custom page's 1 inch, so the replaced file differs from the
    // old one.
    mine.labelWidth = 1800;
    addTemplate("Mine", mine);
    const std::string old = testing_support::readBytes(templateFile("Mine"));
    // This one answer serves both Save As clicks below; the browser's record is checked for two
    // requests at the end.
    m_browser.answer(QString::fromStdString(templateFile("Mine")));
    openFromFileMenu([this, &old](frmWireLabelPageOptions& dialog) {
        ASSERT_TRUE(activateDialog(dialog));
        dialog.comboPaperStyles->setCurrentIndex(2);
        // The two failWritesAfter calls enclose the first Save As, so its write fails and the
        // second one goes through.
        platform::kernel::failWritesAfter(0, 1);
        QTest::mouseClick(dialog.Command1[2], Qt::LeftButton);
        platform::kernel::failWritesAfter(0, 0);
        ASSERT_EQ(m_messages.requests().size(), 1u);
        EXPECT_EQ(m_messages.requests()[0].text,
                  "The following error has occurred while trying to save the project template to '" +
                      templateFile("Mine") + "':\r\n\r\nDevice I/O error");
        // The old bytes must survive the failure, so a save that emptied the file before writing
        // would not pass.
        EXPECT_EQ(testing_support::readBytes(templateFile("Mine")), old);
        EXPECT_TRUE(dialog.isVisible());

        QTest::mouseClick(dialog.Command1[2], Qt::LeftButton);
        EXPECT_EQ(dialog.comboPaperStyles->currentText(), "Mine");
        dialog.Command1[1]->click();
    });
    ASSERT_EQ(m_browser.customSettings.size(), 2u);
    EXPECT_EQ(m_browser.customSettings[0].caption, "Save A Wire Label Template");
    // The expected file is the custom page recorded under the template's name, compared byte for
    // byte with what was saved.
    const LabelDocument saved = output::LabelTemplateRecord(output::LoadCustomSettings(), "Mine");
    EXPECT_EQ(testing_support::readBytes(templateFile("Mine")),
              std::string(reinterpret_cast<const char*>(&saved), sizeof saved));
}

// A template file named, outside the program, with letters the page's name
// cannot hold: Ok refuses it with a message naming the letter and keeps the
// window open, and the engine's page keeps its name.
TEST_F(WireLabelPageWindowTest, OkRefusesAStyleWhoseNameThePageCannotHold) {
    LabelDocument wide = output::LoadCustomSettings();
    wide.pageWidth = 15840;
    const QString chinese = QString::fromUtf8("\u6807\u7b7e");
    addTemplate(chinese.toStdString(), wide);
    openFromFileMenu([this, &chinese](frmWireLabelPageOptions& dialog) {
        // The template is looked up by its text, so the test does not depend on where the name
        // sorts in the list.
        dialog.comboPaperStyles->setCurrentIndex(dialog.comboPaperStyles->findText(chinese));
        dialog.Command1[0]->click();
        ASSERT_EQ(m_messages.requests().size(), 1u);
        // Both letters lie outside the single-byte set; the message names the first.
        EXPECT_EQ(m_messages.requests()[0].text,
                  ("The labels' page cannot be named '" + chinese + "'. " + shell::SingleByteRefusal(U'\u6807'))
                      .toStdString());
        EXPECT_TRUE(dialog.isVisible());
        dialog.Command1[1]->click();
    });
    EXPECT_EQ(engineName(enginePage()), engineName(m_enginePage));
}

// Save As's browser refuses a name the template cannot keep and stays open
// with it, so the user mends it there.
TEST_F(WireLabelPageWindowTest, ARefusedTemplateNameKeepsTheBrowserOpenWithTheName) {
    // Replaces the scripted browser from SetUp, so Save As opens the real frmLoad window.
    shell::InstallProgramFileBrowser();
    const QString chinese = QString::fromUtf8("\u6807\u7b7e");
    openFromFileMenu([this, &chinese](frmWireLabelPageOptions& dialog) {
        ASSERT_TRUE(activateDialog(dialog));
        testing_support::ModalScript script;
        // The step is queued before the click below, because that click does not return until the
        // browser has closed.
        script.then<frmLoad>([this, &chinese](frmLoad& browser) {
            // These letters have no key of their own, so the text is sent with an unknown key
            // code, as one key event.
            QTest::sendKeyEvent(QTest::Click, browser.txtFileName, Qt::Key_unknown, chinese, Qt::NoModifier);
            QTest::mouseClick(browser.Command1[0], Qt::LeftButton);
            ASSERT_EQ(m_messages.requests().size(), 1u);
            EXPECT_EQ(m_messages.requests()[0].text,
                      ("The template cannot be named '" + chinese + "'. " + shell::SingleByteRefusal(U'\u6807'))
                          .toStdString());
            EXPECT_TRUE(browser.isVisible());
            EXPECT_EQ(browser.txtFileName->text(), chinese);
            // Selecting the refused name makes the typed text replace it instead of being added to
            // it.
            browser.txtFileName->selectAll();
            QTest::keyClicks(browser.txtFileName, "Tape");
            QTest::mouseClick(browser.Command1[0], Qt::LeftButton);
        });
        script.runGuarded([&dialog] { QTest::mouseClick(dialog.Command1[2], Qt::LeftButton); });
        dialog.Command1[1]->click();
    });
    const QDir templates(Program().ApplicationFolders.WireLabelTemplatesFolder);
    // QDir sorts by name by default, so the joined list is stable. It shows that "Tape" was given
    // its extension and that the refused name left no file.
    EXPECT_EQ(templates.entryList(QDir::Files).join('|').toStdString(), "Generic Labels.twt|Tape.twt");
}

TEST_F(WireLabelPageWindowTest, EnterMovesThroughTheFieldsInThePagesOrderToOk) {
    openFromFileMenu([](frmWireLabelPageOptions& dialog) {
        ASSERT_TRUE(activateDialog(dialog));
        std::vector<QString> visited;
        dialog.comboPaperStyles->setFocus();
        // There are 17 stops, from the list to Ok. The name is noted before Return is sent, so the
        // last Return goes to Ok itself.
        for (int step = 0; step < 17; ++step) {
            QWidget* focus = QApplication::focusWidget();
            visited.push_back(focus->objectName());
            QTest::keyClick(focus, Qt::Key_Return);
        }
        // Of the two orientation buttons the walk visits just the checked one, so
        // ssoptOrientation(1) does not appear.
        EXPECT_EQ(visited, (std::vector<QString>{"comboPaperStyles", "ctnPageWidth", "ctnPageHeight",
                                                 "ssoptOrientation(0)", "ctnLeftMargin", "ctnRightMargin",
                                                 "ctnTopMargin", "ctnBottomMargin", "ctnLabelWidth", "ctnLabelHeight",
                                                 "ctnColumnSpace", "ctnRowSpace", "ctnTapeHeight(0)",
                                                 "ctnTapeHeight(1)", "ctnTapeWidth(0)", "ctnTapeWidth(1)",
                                                 "Command1(0)"}));
        // The last Return may already have closed the window through Ok.
        if (dialog.isVisible()) dialog.Command1[1]->click();
    });
}

} // namespace
