// The Project Options window through its real controls: what it shows of the
// diagram's protection, what Ok writes, the password checks, and restricted access.

#include "app/forms/projects/frmProjectOptions.h"

#include "app/base/program_state.h"
#include "app/projects/diagram_password.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/modal_script.h"
#include "tr10.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using shell::Program;
using testing_support::ModalScript;

// Code 2 compares the given text with the stored password and changes nothing; "1" means a match.
// Letter case doesn't count: "SECRET" matches a stored "secret", and "" matches once the password
// is removed. The QByteArray makes == compare characters rather than pointers.
bool passwordIs(const char* text) { return QByteArray(ACCESSPASSWORD(2, 1, text)) == "1"; }

// Gives each test the same protected diagram: an owner, the password "secret" with a hint, wire
// label permission 1 and the prompt flag set. The protection is kept in the library and the login
// in Program(), both outside the fixture, so TearDown has to undo them.
class ProjectOptionsTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the setup would carry on over a half-made fixture.
        if (HasFatalFailure()) return;
        Program().session.DiagramLoginState = 1;
        ACCESSOWNERINFORMATION(1, "Plant Engineering");
        // Code 1 stores. The second argument picks the text: 1 for the password, 2 for the hint.
        ACCESSPASSWORD(1, 1, "secret");
        ACCESSPASSWORD(1, 2, "the usual");
        ACCESSPERMISSIONFLAG(1, 3, 1);
        ACCESSPERMISSIONFLAG(1, projects::kPromptOnLoadSlot, 1);
        // Cleared after the writes above, so that a 1 read later comes from what the test did.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }
    void TearDown() override {
        projects::ClearDiagramProtection();
        Program().session = {};
        DesignInputTest::TearDown();
    }
};

// The window is modal, so its script has to be queued before the call that shows it; the lambda
// then runs while that call is waiting.
TEST_F(ProjectOptionsTest, OpensOnTheDiagramsProtectionWithEmptyPasswordBoxesAndOkKeepsThePassword) {
    ModalScript script;
    script.then<frmProjectOptions>([](frmProjectOptions& window) {
        EXPECT_EQ(window.txtInformation->toPlainText(), "Plant Engineering");
        EXPECT_TRUE(window.optionWireLabels[1]->isChecked());
        EXPECT_TRUE(window.optionSaving[0]->isChecked());
        EXPECT_TRUE(window.chkUsePassword->isChecked());
        EXPECT_TRUE(window.optionPassword[0]->isChecked());
        EXPECT_TRUE(window.chkPasswordPrompt->isChecked());
        EXPECT_EQ(window.txtHint->text(), "the usual");
        // Empty boxes stand for "no change": Ok is pressed with both untouched, and the old
        // password must still match afterwards.
        for (QLineEdit* box : window.txtPassword) EXPECT_EQ(box->text(), "") << "no password or stand-in shown";
        // QPixmap::save doesn't create folders. The pictures are for looking at; no expectation
        // reads them.
        QDir().mkpath("/tmp/shots");
        for (int32_t page = 1; page <= 3; ++page) {
            window.Option1[static_cast<size_t>(page)]->click();
            window.grab().save(QStringLiteral("/tmp/shots/project-options-page%1.png").arg(page));
        }
        window.txtInformation->setPlainText("Maintenance   ");
        window.optionSaving[1]->click();
        window.Command2[0]->click();
    });
    projects::ShowProjectOptionsWindow();
    // The expectations in the lambda count only if it ran, which this confirms.
    EXPECT_EQ(script.shown(), 1);
    EXPECT_TRUE(passwordIs("SECRET")) << "the stored password stays";
    EXPECT_EQ(QString(ACCESSOWNERINFORMATION(0, "")).trimmed(), "Maintenance");
    // Slot 0 follows the saving option clicked in the script, while slot 3 keeps the 1 from SetUp
    // because no wire label option was touched.
    EXPECT_EQ(ACCESSPERMISSIONFLAG(0, 0, 0), 1);
    EXPECT_EQ(ACCESSPERMISSIONFLAG(0, 3, 0), 1);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

TEST_F(ProjectOptionsTest, AMissingOrMismatchedTypedPasswordStaysOnThePasswordPage) {
    const struct {
        const char* name;
        QString first, second, message;
    } cases[] = {
        {"blank", "  ", "", "Please enter a password. If you don't wish to use a password then uncheck the box."},
        {"mismatch", "alpha", "beta", "The passwords you've entered do not match. Please re-enter your passwords."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmProjectOptions window;
        window.show();
        window.txtPassword[0]->setFocus();
        // Real key events make the box emit textEdited, which setText never does.
        QTest::keyClicks(window.txtPassword[0], c.first);
        window.txtPassword[1]->setText(c.second);
        window.Command2[0]->click();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.Picture3[3]->isVisible() && !window.Picture3[1]->isVisible());
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(m_messages.requests().empty());
        EXPECT_EQ(m_messages.requests().back().text, c.message.toStdString());
        EXPECT_EQ(m_messages.requests().back().caption, "Passwords");
        EXPECT_TRUE(passwordIs("secret"));
    }
    frmProjectOptions window;
    window.show();
    QTest::keyClicks(window.txtPassword[0], "NewOne");
    // The entries differ in letter case and by a trailing space, and still count as equal.
    window.txtPassword[1]->setText("newone ");
    window.Command2[0]->click();
    EXPECT_TRUE(passwordIs("newone")) << "matching entries in any letter case set the password";
}

TEST_F(ProjectOptionsTest, UntickingRemovesThePasswordAndMarksTheDiagram) {
    frmProjectOptions window;
    window.show();
    window.chkUsePassword->click();
    EXPECT_FALSE(window.ssframePassword->isEnabled());
    window.Command2[0]->click();
    EXPECT_TRUE(passwordIs(""));
    EXPECT_EQ(QString(ACCESSPASSWORD(0, 2, "")), "");
    EXPECT_EQ(ACCESSPERMISSIONFLAG(0, projects::kPasswordRequiredSlot, 0), 0);
    EXPECT_EQ(ACCESSPERMISSIONFLAG(0, projects::kPromptOnLoadSlot, 0), 1) << "the prompt flag stays";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

TEST_F(ProjectOptionsTest, AWireLabelPermissionAloneMarksTheDiagramAndRestrictedAccessWritesNothing) {
    // Login 1 may write; -1 is the restricted login, whose Ok must leave both values as they were.
    for (const int32_t login : {1, -1}) {
        SCOPED_TRACE(login);
        Program().session.DiagramLoginState = login;
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        frmProjectOptions window;
        window.show();
        window.optionWireLabels[2]->click();
        window.txtInformation->setPlainText("Somebody else");
        window.Command2[0]->click();
        EXPECT_EQ(ACCESSPERMISSIONFLAG(0, 3, 0), login == 1 ? 2 : 1);
        EXPECT_EQ(QString(ACCESSOWNERINFORMATION(0, "")).trimmed(), login == 1 ? "Somebody else" : "Plant Engineering");
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
        // Puts back what the first pass changed; otherwise the restricted pass would find 2 and
        // "Somebody else" instead of the values it expects to be kept.
        ACCESSPERMISSIONFLAG(1, 3, 1);
        ACCESSOWNERINFORMATION(1, "Plant Engineering");
    }
}

} // namespace
