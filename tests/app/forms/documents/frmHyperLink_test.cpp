// The hyperlink window on its own: its captions and buttons for a new and an
// edited link, the trimmed results, the close box, the browse with what
// General.ini keeps, and the test of the target.

#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/forms/documents/frmHyperLink.h"
#include "platform/user/message_box.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace frmHyperLink_test {
namespace {

using shell::Program;

// The values are positions in Command1 and also the numbers the window leaves in
// PRV_RetButtonIndex, so one name serves for pressing a button and for checking which press was
// reported.
enum Button { kOk = 0, kCancel = 1, kBrowse = 2, kDelete = 3, kTest = 4 };

class HyperLinkWindowTest : public ::testing::Test {
protected:
    // The window already exists when this runs, because it is built with the members. The paths
    // set here count only for what the window reads later, such as the start folder of a browse.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        Program().ApplicationFolders.GeneralIniFile = QString::fromStdString(m_folder.file("General.ini"));
        Program().ApplicationFolders.DocumentsDataFolder = QString::fromStdString(m_folder.file("Documents"));
        // Stands in for the opener of web addresses: it notes the address and returns
        // m_openerAnswer, which a test sets to -1 to play a failed open.
        Program().seams.OpenWebAddress = [this](const QString& address) {
            m_opened.push_back(address);
            return m_openerAnswer;
        };
        testing_support::installScriptedFileBrowser(m_browser);
    }
    // Runs as a member's initializer, before SetUp, so it has to make sure of the application
    // itself: Qt allows no widget before one exists.
    static std::unique_ptr<frmHyperLink> newWindow() {
        testing_support::ensureWidgetApplication();
        return std::make_unique<frmHyperLink>();
    }
    // The opener set in SetUp holds a pointer to this fixture, so the program state is reset while
    // the fixture's members still exist.
    void TearDown() override { Program().reset(); }

    QPushButton& button(Button index) { return *m_window.Command1[index]; }
    // Reads the file itself, not the window. The default "(unset)" tells a key that was never
    // written from one written with an empty value.
    QString hyperlinkSetting(const char* key) const {
        int32_t type = shell::kIniTextType;
        return shell::IniText(shell::ReadINIValue(Program().ApplicationFolders.GeneralIniFile, "Hyperlink Form", key,
                                                  QStringLiteral("(unset)"), type));
    }

    testing_support::TemporaryFolder m_folder;
    testing_support::BrowserScript m_browser;
    platform::user::MessageBoxRecorder m_messages;
    std::vector<QString> m_opened;
    int32_t m_openerAnswer = 0;
    // Members are built in the order they are declared: the folder, the browser script and the
    // message recorder stand before the window, and the reference below needs m_owned to be filled
    // first.
    std::unique_ptr<frmHyperLink> m_owned = newWindow();
    frmHyperLink& m_window = *m_owned;
};

TEST_F(HyperLinkWindowTest, ANewLinkHasNoDeleteAndAnEditedOneShowsItsTextsAndDelete) {
    // Blanks alone do not make a link to edit. The second Setup on the same window shows that
    // title, Delete and the two other buttons are set afresh each time.
    m_window.Setup("  ", "");
    EXPECT_EQ(m_window.windowTitle(), "New Hyperlink");
    EXPECT_TRUE(button(kDelete).isHidden());
    EXPECT_FALSE(button(kOk).isEnabled());
    EXPECT_FALSE(button(kTest).isEnabled());

    m_window.Setup(" Pump notes ", " https://example.org/pump ");
    EXPECT_EQ(m_window.windowTitle(), "Edit Hyperlink");
    EXPECT_FALSE(button(kDelete).isHidden());
    EXPECT_EQ(m_window.Text1[0]->text(), "Pump notes");
    EXPECT_EQ(m_window.Text1[1]->text(), "https://example.org/pump");
    EXPECT_TRUE(button(kOk).isEnabled());
    EXPECT_EQ(m_window.Text1[0]->maxLength(), 500);
    EXPECT_EQ(m_window.Text1[1]->maxLength(), 255);
    EXPECT_EQ(m_window.Label1[0]->text(), "Display Text:");
    EXPECT_EQ(m_window.Label1[1]->text(), "Target Path:");
}

TEST_F(HyperLinkWindowTest, OkWaitsForBothTextsAndTestForTheTarget) {
    m_window.Setup("", "");
    const struct {
        const char* name;
        const char* text;
        const char* path;
        bool ok;
        bool test;
    } rows[] = {
        {"both blank", "", "", false, false},
        {"text only", "Pump", "", false, false},
        {"path of blanks", "Pump", "   ", false, false},
        {"path only", "", "www.example.org", false, true},
        {"text of blanks", "  ", "www.example.org", false, true},
        {"both", "Pump", "www.example.org", true, true},
    };
    for (const auto& row : rows) {
        m_window.Text1[0]->setText(row.text);
        m_window.Text1[1]->setText(row.path);
        EXPECT_EQ(button(kOk).isEnabled(), row.ok) << row.name;
        EXPECT_EQ(button(kTest).isEnabled(), row.test) << row.name;
    }
}

TEST_F(HyperLinkWindowTest, OkGivesTheTrimmedTextsAndTheCloseBoxCountsAsCancel) {
    m_window.Setup("", "");
    // Shown first, because a window that was never visible would pass the check after Ok without
    // having closed.
    m_window.show();
    m_window.Text1[0]->setText("  Pump notes ");
    // The tab at the end must go too, not only blanks.
    m_window.Text1[1]->setText(" www.example.org\t");
    button(kOk).click();
    EXPECT_EQ(m_window.PRV_RetButtonIndex, kOk);
    EXPECT_EQ(m_window.PRV_RetDesc, "Pump notes");
    EXPECT_EQ(m_window.PRV_RetPath, "www.example.org");
    EXPECT_FALSE(m_window.isVisible());

    frmHyperLink closed;
    closed.Setup("Pump", "www.example.org");
    closed.show();
    // The index holds 2 before the window closes, so the 1 found afterwards can only come from the
    // closing.
    closed.Command1[kBrowse]->click();  // the browse is cancelled; its press is remembered until the close box
    EXPECT_EQ(closed.PRV_RetButtonIndex, kBrowse);
    closed.close();
    EXPECT_EQ(closed.PRV_RetButtonIndex, kCancel);
}

TEST_F(HyperLinkWindowTest, ABrowseFillsTheTargetAndIsRememberedEvenWhenTheWindowIsCancelled) {
    m_window.Setup("", "");
    // The answer is laid ready first, since the whole browse runs inside the click.
    m_browser.answer(QString::fromStdString(m_folder.file("Pump.lad")));
    m_browser.defaultExt = "lad";
    button(kBrowse).click();

    EXPECT_EQ(m_window.Text1[1]->text(), QString::fromStdString(m_folder.file("Pump.lad")));
    ASSERT_EQ(m_browser.runs.size(), 1u);
    EXPECT_EQ(m_browser.runs[0].setupType, 31);
    EXPECT_EQ(m_browser.runs[0].startFolder, QString::fromStdString(m_folder.file("Documents")))
        << "the documents folder at first";
    ASSERT_EQ(m_browser.customSettings.size(), 1u);
    const shell::BrowserCustomSettings& settings = m_browser.customSettings[0];
    EXPECT_EQ(settings.caption, "Select A Ladder Diagram");
    EXPECT_EQ(settings.dialogType, 0);
    EXPECT_EQ(settings.displayItems, 3);
    EXPECT_EQ(settings.flags, 4096);
    // With nothing remembered yet the filter starts at "exe"; the second window below gets "lad"
    // instead, the extension this browse came back with.
    EXPECT_EQ(settings.defaultFilter, "exe");
    EXPECT_TRUE(settings.filterString.startsWith("Documents [*.doc]|*.doc|Text Files [*.txt]|*.txt|"));
    EXPECT_TRUE(settings.filterString.endsWith("|Applications [*.exe]|*.exe|All Files [*.*]|*.*"));
    EXPECT_EQ(settings.button1Caption, "Ok");
    EXPECT_EQ(settings.button2Caption, "Cancel");

    button(kCancel).click();
    EXPECT_EQ(m_window.PRV_RetButtonIndex, kCancel);
    // Only the folder is kept, without the file's name: picking Pump.lad leaves the path of the
    // temporary folder.
    EXPECT_EQ(hyperlinkSetting("Link Path"), QString::fromStdString(m_folder.path()));
    EXPECT_EQ(hyperlinkSetting("Standard Default File Extension"), "lad");

    // A second window shares no members with the first, so the folder and file type it offers must
    // have been kept outside the window.
    frmHyperLink again;
    again.Setup("", "kept.txt");
    m_browser.answerCancel();
    again.Command1[kBrowse]->click();
    EXPECT_EQ(m_browser.runs.back().startFolder, QString::fromStdString(m_folder.path()));
    EXPECT_EQ(m_browser.customSettings.back().defaultFilter, "lad") << "the remembered file type";
    EXPECT_EQ(again.Text1[1]->text(), "kept.txt") << "a cancelled browse changes nothing";
}

TEST_F(HyperLinkWindowTest, ACancelledBrowseWritesNothing) {
    m_window.Setup("", "");
    // The script has no answer laid ready, which makes the browse end as a cancelled one.
    button(kBrowse).click();
    EXPECT_EQ(hyperlinkSetting("Link Path"), "(unset)");
    EXPECT_EQ(hyperlinkSetting("Standard Default File Extension"), "(unset)");
}

TEST_F(HyperLinkWindowTest, TheTestOpensTheTargetAfterAskingAndStaysOpen) {
    m_window.Setup("Pump", " https://example.org/pump ");
    m_window.show();
    // The question comes up inside the click, so its answer must be queued beforehand.
    m_messages.answerNext(platform::user::IDYES);
    button(kTest).click();
    EXPECT_EQ(m_opened, std::vector<QString>{"https://example.org/pump"});
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(m_window.PRV_RetButtonIndex, kTest);

    m_openerAnswer = -1;
    m_messages.answerNext(platform::user::IDYES);
    button(kTest).click();
    EXPECT_EQ(m_opened.size(), 2u);
    // Two presses, two questions: a report of the failure would have made it three.
    EXPECT_EQ(m_messages.requests().size(), 2u) << "a failed open from the test says nothing";

    m_window.Text1[1]->setText("setup.exe");
    // No answer is queued, as no question is due. The third message is the refusal, and it has to
    // name the target.
    button(kTest).click();
    EXPECT_EQ(m_opened.size(), 2u) << "a program is never opened";
    ASSERT_EQ(m_messages.requests().size(), 3u);
    EXPECT_NE(m_messages.requests().back().text.find("setup.exe"), std::string::npos);
    // The test button leaves the window open, so it is closed here by hand.
    m_window.reject();
}

} // namespace
} // namespace frmHyperLink_test
