// The password window: Ok asks the engine whether the entry is the
// diagram's password and stays, with a message, while it is not.

#include "app/forms/projects/frmPassword.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/twips.h"
#include "app/forms/projects/projects_windows.h"
#include "app/projects/diagram_password.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs a modal prompt and tells the caller whether the right password was given.
// AskDiagramPassword creates the window, lets Setup choose the explanation, and blocks in exec
// until the window ends. A click on Ok takes the entry through isDiagramPassword to the engine: a
// match accepts the dialog, anything else leads back to the entry for another try, with no limit
// on the number of tries. Cancel sets PRV_Canceled, which AskDiagramPassword reads together with
// the dialog result. Setup has to run before exec, because the constructor leaves the main label
// empty.
constexpr int32_t kWidthTwips = 5400;
constexpr int32_t kHeightTwips = 3300;
constexpr int32_t kPasswordButtonWidth = 1215;
constexpr int32_t kPasswordButtonHeight = 375;
constexpr const char* kRequiredText =
    "The file that you are trying to load requires a password in order for the file to be loaded.";
constexpr const char* kRestrictedText =
    "The file that you are trying to load requires a password to allow you to have full access to the file. If you "
    "do not enter the password the file will still be loaded, but there may be some restrictions to parts of the "
    "diagram.";

// The engine's check: the entry compared as the program compares passwords.
bool isDiagramPassword(const QString& entry) {
    // Qt stacks override cursors, so this call needs its restore below; a return between the two
    // would leave the wait cursor on across the application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The engine answers in text, where "1" means a match. The converted entry is a temporary that
    // lives until the end of this full expression, long enough for the call, and QByteArray makes
    // the comparison one of content, not of pointers.
    const bool matches = QByteArray(ACCESSPASSWORD(2, 1, platform::text::toCp1252(entry).c_str())) == "1";
    QApplication::restoreOverrideCursor();
    return matches;
}

} // namespace

frmPassword::frmPassword() : FormDialog("frmPassword", "Password", kWidthTwips, kHeightTwips) {
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Label1 = new QLabel(Picture1);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(TwipsRect(240, 180, 4920, 1320));
    Label2[0] = new QLabel("Password:", Picture1);
    Label2[0]->setObjectName("Label2_0");
    QFont bold = Label2[0]->font();
    bold.setBold(true);
    Label2[0]->setFont(bold);
    Label2[0]->setGeometry(TwipsRect(240, 1650, 1000, 285));
    Text1 = new QLineEdit(Picture1);
    Text1->setObjectName("Text1");
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setMaxLength(projects::kPasswordLength);
    shell::MakeSingleByteBox(*Text1);
    Text1->setGeometry(TwipsRect(1260, 1600, 3900, 315));
    Text1->installEventFilter(this);
    Label2[1] = new QLabel("(Passwords are not case sensitive)", Picture1);
    Label2[1]->setObjectName("Label2_1");
    Label2[1]->setGeometry(TwipsRect(1260, 1960, 3900, 285));
    Command1[0] = MakeButton("Command1_0", "Ok", 0, 0, kPasswordButtonWidth, kPasswordButtonHeight, Picture1);
    Command1[1] = MakeButton("Command1_1", "Cancel", 0, 0, kPasswordButtonWidth, kPasswordButtonHeight, Picture1);
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    // The box starts empty and textChanged fires only on a change, so the disabled state of Ok has
    // to be set here once.
    Command1[0]->setEnabled(false);
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    for (int32_t index = 0; index < 2; ++index) {
        connect(Command1[static_cast<size_t>(index)], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    FinishLoad();
}

// A mode other than 1 gets the restricted text. The mode affects the wording only; the check at Ok
// is the same.
void frmPassword::Setup(int32_t mode) {
    Label1->setText(QString(mode == 1 ? kRequiredText : kRestrictedText) + shell::CrLf2 +
                    "Please enter the password below and then click the Ok button.");
}

void frmPassword::ApplySkin() {
    shell::SkinWindow(this, "Form2");
    PaintBackground(Picture1, shell::Program().skin.SkinColors[0]);
}

void frmPassword::QueryUnloadByCloseBox() { PRV_Canceled = true; }

void frmPassword::resizeEvent(QResizeEvent*) {
    Picture1->setGeometry(rect());
    const int width = shell::TwipsToPixels(kPasswordButtonWidth);
    const int height = shell::TwipsToPixels(kPasswordButtonHeight);
    // The buttons stand 300 twips apart around the middle. With a client area 5400 twips wide, Ok
    // starts at 2700 - 1215 - 150 = 1335 and ends at 2550, and Cancel starts at 2850.
    const int left = rect().width() / 2 - width - shell::TwipsToPixels(150);
    const int top = rect().height() - height - shell::TwipsToPixels(300);
    Command1[0]->setGeometry(left, top, width, height);
    Command1[1]->setGeometry(left + width + shell::TwipsToPixels(300), top, width, height);
}

// The zero timer runs selectAll after the events now being handled; called directly, the selection
// would be lost to the mouse press that brought the focus.
bool frmPassword::eventFilter(QObject* watched, QEvent* event) {
    // The focus coming to the entry selects all of it, also after the mouse placed the caret.
    if (watched == Text1 && event->type() == QEvent::FocusIn) QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
    return FormDialog::eventFilter(watched, event);
}

// Blanks alone count as empty. The trimming serves this test only, and Command1_Click passes the
// entry on as typed.
void frmPassword::Text1_Change() { Command1[0]->setEnabled(!Text1->text().trimmed().isEmpty()); }

void frmPassword::Command1_Click(int32_t index) {
    if (index == 1) {
        PRV_Canceled = true;
        reject();
        return;
    }
    if (isDiagramPassword(Text1->text())) {
        accept();
        return;
    }
    shell::AppMsgBox("The password that you entered in incorrect. Please re-enter the password.",
                     platform::user::MB_ICONASTERISK, "Incorrect Password");
    // The refused entry is selected again, so the next key typed replaces it.
    Text1->setFocus();
    Text1->selectAll();
}

namespace projects {

bool ProjectsWindows::AskDiagramPassword(int32_t mode) {
    frmPassword window;
    window.Setup(mode);
    shell::CenterFormOnScreen(&window);
    window.exec();
    return !window.PRV_Canceled && window.result() == QDialog::Accepted;
}

} // namespace projects
