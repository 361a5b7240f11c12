// The project options window: it reads the diagram's protection when it
// opens and writes it in one step at Ok. The password boxes start empty:
// two untouched boxes keep the stored password.

#include "app/forms/projects/frmProjectOptions.h"

#include "app/base/app_message_box.h"
#include "app/base/command_states.h"
#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/standard_colors.h"
#include "app/forms/projects/option_page_strip.h"
#include "app/forms/projects/projects_windows.h"
#include "app/projects/diagram_password.h"
#include "app/projects/option_effects.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using shell::Program;

// Edits the diagram's owner text, permissions and password on three pages, and writes nothing to
// the diagram before Ok. The constructor builds the pages, then fillFromDiagram loads the controls
// from the engine, which needs them to exist already. While the user works, the handlers only
// record state: m_changed for the edit step at the end and m_passwordTyped for whether the stored
// password is to be replaced. Ok goes through passwordsAccepted, which can refuse and keep the
// window open, and then SetupApply, which reads the controls back into the same engine slots.
constexpr int kStripLeft = 8;
constexpr int kStripTop = 8;
constexpr int kStripWidth = 560;
constexpr int kStripHeight = 28;
constexpr int kPageGap = 7;
constexpr int kPageHeight = 429;
constexpr int kOptionsWindowWidth = kStripLeft * 2 + kStripWidth;
// The vertical layout adds up from the top in pixels: 8 + 28 + 7 + 429 + 10 puts the buttons at
// 482, and their height of 25 with a margin of 10 makes the window 517 high.
constexpr int kButtonsTop = kStripTop + kStripHeight + kPageGap + kPageHeight + 10;
constexpr int kOptionsWindowHeight = kButtonsTop + 25 + 10;
constexpr int kOwnerTextLength = 320;
// Red sits in the low byte, green in the next and blue in the third. The shifts bind tighter than
// the bitwise or, so this gives 0x329B32 without brackets.
constexpr int32_t kMatchGreen = 50 | 155 << 8 | 50 << 16;
constexpr int32_t kMismatchRed = 255 | 50 << 8 | 50 << 16;
constexpr int32_t kTwipsPerPixel = 15;

constexpr const char* kViewOnlyCaption = "Locked. The Document Can Be Viewed But Not Modified";

QString engineText(const char* text) { return platform::text::fromCp1252(text); }

QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(' ')) text.chop(1);
    return text;
}

// The position in the list is the value that SetupApply stores. With no option checked the result
// is 0, the first option, which is "Normal" in each permission group.
int32_t selectedIndex(const std::vector<QRadioButton*>& options) {
    for (size_t index = 0; index < options.size(); ++index) {
        if (options[index]->isChecked()) return static_cast<int32_t>(index);
    }
    return 0;
}

void select(const std::vector<QRadioButton*>& options, int32_t index) {
    // An index outside the list is ignored, which leaves the group as it was. A value of 2
    // therefore checks nothing in a group of two options, but picks "Hidden" in a document group.
    if (index >= 0 && index < static_cast<int32_t>(options.size())) options[static_cast<size_t>(index)]->setChecked(true);
}

QLabel* addLabel(const QString& text, QWidget* parent, QLayout* layout) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

} // namespace

// The base class takes twips while this window is laid out in pixels, hence the factor: 576 pixels
// become 8640 twips.
frmProjectOptions::frmProjectOptions()
    : FormDialog("frmProjectOptions", "Project Options", kOptionsWindowWidth * kTwipsPerPixel,
                         kOptionsWindowHeight * kTwipsPerPixel) {
    PRV_FormLoaded = true;
    projects_forms::BuildOptionPageStrip(
        this, {kStripLeft, kStripTop, kStripWidth, kStripHeight},
        {kStripLeft, kStripTop + kStripHeight + kPageGap, kStripWidth, kPageHeight},
        {"Owner Information", "Permission Settings", "Password"}, "Option1_%1", "Picture3_%1",
        [this](int32_t page) { Option1_Click(page); }, Picture4, Option1, Picture3);
    buildOwnerPage();
    buildPermissionPage();
    buildPasswordPage();
    Command2[0] = MakeButton("Command2_0", "Ok", 0, 0, 1215, 375, this);
    Command2[1] = MakeButton("Command2_1", "Cancel", 0, 0, 1215, 375, this);
    // The sizes given to MakeButton are in twips, and 1215 by 375 is the same 81 by 25 pixels at
    // 15 twips each. Ok ends 10 pixels left of the middle and Cancel starts 10 pixels right of it,
    // at 197 and 298.
    Command2[0]->setGeometry(kOptionsWindowWidth / 2 - 81 - 10, kButtonsTop, 81, 25);
    Command2[1]->setGeometry(kOptionsWindowWidth / 2 + 10, kButtonsTop, 81, 25);
    shell::SetDialogKeyButtons(this, Command2[0], Command2[1]);
    for (int32_t index = 0; index < 2; ++index) {
        connect(Command2[static_cast<size_t>(index)], &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    FinishLoad();
    Option1[1]->setChecked(true);
    // QRadioButton emits clicked for the user's clicks, not for setChecked, so the page is shown
    // by a direct call.
    Option1_Click(1);
    fillFromDiagram();
    // This must stay after fillFromDiagram: setting the owner text there fires textChanged, whose
    // handler sets m_changed, and a window opened and confirmed untouched would otherwise end an
    // edit step.
    m_changed = false;
}

void frmProjectOptions::buildOwnerPage() {
    txtInformation = new shell::SingleByteTextEdit(Picture3[1]);
    txtInformation->setObjectName("txtInformation");
    txtInformation->setGeometry(Picture3[1]->rect().adjusted(10, 10, -10, -10));
    connect(txtInformation, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtInformation->toPlainText();
        // Cutting the text fires textChanged again from inside this handler. The nested call sees
        // 320 characters at most, fails the test and ends the recursion: 325 characters are cut
        // once, to 320.
        if (text.size() > kOwnerTextLength) txtInformation->setPlainText(text.left(kOwnerTextLength));
        m_changed = true;
    });
}

std::vector<QRadioButton*> frmProjectOptions::addPermissionFrame(int32_t index, const QStringList& captions,
                                                                  bool marksChange) {
    // Both tables are indexed by the frame number, 0 to 6, as is ssframeSettings. A new frame
    // needs an entry in all three.
    static const char* const kFrameTitles[] = {"Saving", "Ladder Diagram", "Main Document", "Wire Labels",
                                               "Workbook", "Notes", "Simulation"};
    static const char* const kOptionNames[] = {"optionSaving", "optionDiagram", "optionMainDocument",
                                               "optionWireLabels", "optionWorkbook", "optionNotes",
                                               "optionSimulation"};
    auto* frame = new QGroupBox(kFrameTitles[index], Picture3[2]);
    frame->setObjectName(QStringLiteral("ssframeSettings_%1").arg(index));
    ssframeSettings[static_cast<size_t>(index)] = frame;
    // The page's layout must exist by now; buildPermissionPage creates it before adding the first
    // frame.
    Picture3[2]->layout()->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 2, 8, 2);
    std::vector<QRadioButton*> options;
    for (int n = 0; n < captions.size(); ++n) {
        // Radio buttons with the same parent exclude one another in Qt, so giving each group its
        // own frame as parent is what keeps the seven choices independent.
        auto* option = new QRadioButton(captions[n], frame);
        option->setObjectName(QStringLiteral("%1_%2").arg(kOptionNames[index]).arg(n));
        row->addWidget(option);
        // Every option marks the window changed, so that any permission changed is saved.
        if (marksChange) connect(option, &QRadioButton::clicked, this, [this] { m_changed = true; });
        options.push_back(option);
    }
    row->addStretch();
    return options;
}

void frmProjectOptions::buildPermissionPage() {
    auto* column = new QVBoxLayout(Picture3[2]);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    // The order of the captions is the stored format: the option's position is read and written as
    // the permission, so 0 is normal, 1 is locked and 2 is hidden. Reordering captions would
    // change the meaning of diagrams already saved.
    optionSaving = addPermissionFrame(0, {"Normal", "This File Cannot Be Saved By The User"}, true);
    optionDiagram = addPermissionFrame(1, {"Normal", "Locked. The Ladder Diagram Cannot Be Modified"}, true);
    optionMainDocument = addPermissionFrame(2, {"Normal", kViewOnlyCaption, "Hidden"}, true);
    optionWireLabels = addPermissionFrame(3, {"Normal", kViewOnlyCaption, "Hidden"}, true);
    optionWorkbook = addPermissionFrame(4, {"Normal", kViewOnlyCaption, "Hidden"}, true);
    optionNotes = addPermissionFrame(5, {"Normal", kViewOnlyCaption, "Hidden"}, true);
    optionSimulation = addPermissionFrame(6, {"Normal", "The Ladder Diagram Cannot Be Simulated"}, true);
}

void frmProjectOptions::buildPasswordPage() {
    QWidget* page = Picture3[3];
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 10);
    chkUsePassword = new QCheckBox("Use Password Protection On This File", page);
    chkUsePassword->setObjectName("chkUsePassword");
    column->addWidget(chkUsePassword);
    ssframePassword = new QGroupBox(page);
    ssframePassword->setObjectName("ssframePassword");
    column->addWidget(ssframePassword);
    column->addStretch();
    auto* inside = new QVBoxLayout(ssframePassword);
    addLabel("Passwords are not case sensitive and can contain up to 20 characters.", ssframePassword, inside);
    const QStringList boxLabels = {"Enter Password:", "Re-enter Password:"};
    for (size_t n = 0; n < txtPassword.size(); ++n) {
        addLabel(boxLabels[static_cast<int>(n)], ssframePassword, inside);
        QLineEdit* box = new QLineEdit(ssframePassword);
        box->setObjectName(QStringLiteral("txtPassword_%1").arg(n));
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(projects::kPasswordLength);
        shell::MakeSingleByteBox(*box);
        box->installEventFilter(this);
        inside->addWidget(box);
        // textEdited reports typing by the user and not setText, so m_passwordTyped cannot be set
        // by code that fills the box.
        connect(box, &QLineEdit::textEdited, this, [this] {
            m_passwordTyped = true;
            m_changed = true;
        });
        // textChanged also covers changes made by code, so the colours follow the text whatever
        // changed it.
        connect(box, &QLineEdit::textChanged, this, [this] { ShowPasswordMatch(); });
        txtPassword[n] = box;
    }
    addLabel("Password Hint:", ssframePassword, inside);
    txtHint = new QLineEdit(ssframePassword);
    txtHint->setObjectName("txtHint");
    txtHint->setMaxLength(projects::kHintLength);
    shell::MakeSingleByteBox(*txtHint);
    txtHint->installEventFilter(this);
    inside->addWidget(txtHint);
    // Loading the stored hint uses setText, which does not emit textEdited and so does not count
    // as a change.
    connect(txtHint, &QLineEdit::textEdited, this, [this] { m_changed = true; });
    const QStringList modes = {
        "When a password is used, this file can be loaded without the user knowing the password, but the permission "
        "settings will apply.",
        "When a password is used, this file cannot be loaded without the user knowing the password."};
    for (size_t n = 0; n < optionPassword.size(); ++n) {
        auto* row = new QHBoxLayout;
        QRadioButton* option = new QRadioButton(ssframePassword);
        option->setObjectName(QStringLiteral("optionPassword_%1").arg(n));
        option->setAccessibleName(modes[static_cast<int>(n)]);
        row->addWidget(option, 0, Qt::AlignTop);
        // The long explanation goes in a separate label because a radio button does not wrap its
        // text. The option itself has no caption, so the accessible name set above supplies the
        // words for assistive tools.
        QLabel* text = new QLabel(modes[static_cast<int>(n)], ssframePassword);
        text->setWordWrap(true);
        text->setBuddy(option);
        row->addWidget(text, 1);
        inside->addLayout(row);
        connect(option, &QRadioButton::clicked, this, [this] {
            m_changed = true;
            EnablePasswordControls();
        });
        optionPassword[n] = option;
        // The prompt box belongs to the first mode only, so it is added to the layout directly
        // below that option and before the second one.
        if (n == 0) {
            chkPasswordPrompt = new QCheckBox("Prompt for the password when the file is first loaded.", ssframePassword);
            chkPasswordPrompt->setObjectName("chkPasswordPrompt");
            inside->addWidget(chkPasswordPrompt);
        }
    }
    // Unticking removes the password, a change that must be saved.
    connect(chkUsePassword, &QCheckBox::clicked, this, [this] {
        m_changed = true;
        EnablePasswordControls();
    });
}

void frmProjectOptions::fillFromDiagram() {
    // A first argument of 0 makes the engine calls read; SetupApply passes 1 to write.
    txtInformation->setPlainText(engineText(ACCESSOWNERINFORMATION(0, "")).trimmed());
    select(optionSaving, ACCESSPERMISSIONFLAG(0, projects::kSavingSlot, 0));
    select(optionDiagram, ACCESSPERMISSIONFLAG(0, projects::kDiagramLockSlot, 0));
    // The order of this list matches the document numbers 0 to 3. SetupApply repeats it when it
    // adds the number to kFirstDocumentSlot, so both lists must change together.
    const std::array<const std::vector<QRadioButton*>*, 4> documents = {&optionMainDocument, &optionWireLabels,
                                                                       &optionWorkbook, &optionNotes};
    for (int32_t document = 0; document < 4; ++document) {
        select(*documents[static_cast<size_t>(document)], projects::DocumentPermission(document, -1));
    }
    select(optionSimulation, ACCESSPERMISSIONFLAG(0, projects::kSimulationSlot, 0));
    // Any non-empty answer means that a password is stored. Only this fact is kept, and the boxes
    // stay empty.
    m_hadPassword = *ACCESSPASSWORD(0, 1, "") != '\0';
    chkUsePassword->setChecked(m_hadPassword);
    if (m_hadPassword) {
        txtHint->setText(engineText(ACCESSPASSWORD(0, 2, "")));
        optionPassword[ACCESSPERMISSIONFLAG(0, projects::kPasswordRequiredSlot, 0) == 1 ? 1 : 0]->setChecked(true);
        chkPasswordPrompt->setChecked(ACCESSPERMISSIONFLAG(0, projects::kPromptOnLoadSlot, 0) == 1);
    } else {
        // One mode must be chosen even without a password, so that the page has a valid choice
        // once the user ticks the box.
        optionPassword[0]->setChecked(true);
    }
    EnablePasswordControls();
}

void frmProjectOptions::ApplySkin() {
    shell::SkinWindow(this, "Form2");
    const int32_t colour = Program().skin.SkinColors[0];
    // The owner page is painted white to go with its text box, while the other areas take the
    // skin's first colour.
    PaintBackground(Picture3[1], shell::kWhiteRgb);
    for (QWidget* area : {Picture3[2], Picture3[3], Picture4}) PaintBackground(area, colour);
    std::vector<QWidget*> controls = {chkUsePassword, chkPasswordPrompt, ssframePassword, optionPassword[0],
                                      optionPassword[1], Option1[1], Option1[2], Option1[3]};
    for (QGroupBox* frame : ssframeSettings) controls.push_back(frame);
    for (QWidget* control : controls) {
        shell::LeaveUnskinned(control);
        PaintBackground(control, colour);
    }
}

void frmProjectOptions::Option1_Click(int32_t page) {
    // Slot 0 is left out here as pages are numbered from 1. Exactly one page is visible for a page
    // number from 1 to 3.
    for (int32_t n = 1; n <= 3; ++n) Picture3[static_cast<size_t>(n)]->setVisible(n == page);
    projects::ShowProjectOptionsHelp(page);
}

void frmProjectOptions::EnablePasswordControls() {
    ssframePassword->setEnabled(chkUsePassword->isChecked());
    // The prompt box is a child of the frame, so it can be used only when protection is ticked and
    // the first mode is chosen. Qt keeps this setting while the frame is disabled and applies it
    // when the frame is enabled again.
    chkPasswordPrompt->setEnabled(optionPassword[0]->isChecked());
}

void frmProjectOptions::ShowPasswordMatch() {
    // Case and trailing blanks do not count: "Abc " and "ABC" show green. Two empty boxes match as
    // well.
    const bool match = withoutTrailingBlanks(txtPassword[0]->text()).toUpper() ==
                       withoutTrailingBlanks(txtPassword[1]->text()).toUpper();
    for (QLineEdit* box : txtPassword) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Text, shell::QtColour(match ? kMatchGreen : kMismatchRed));
        box->setPalette(colours);
    }
}

bool frmProjectOptions::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) return FormDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    if (event->type() == QEvent::FocusOut && box != txtHint) ShowPasswordMatch();
    if (event->type() == QEvent::KeyPress) {
        // Enter moves through the page, from the first password to the second, then to the hint
        // and on to the first mode. Returning true consumes the key; passed on, it would reach the
        // dialog and could press the Ok default button.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget* next = box == txtPassword[0]   ? static_cast<QWidget*>(txtPassword[1])
                            : box == txtPassword[1] ? static_cast<QWidget*>(txtHint)
                                                    : static_cast<QWidget*>(optionPassword[0]);
            next->setFocus();
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

// Stays on page 3 with its message while a typed password is missing or
// the two entries differ; untouched empty boxes keep the stored password.
bool frmProjectOptions::passwordsAccepted() {
    // An untouched entry is accepted only if a password was already stored. Without one, the empty
    // first box is refused below, and so is a stored password's box that the user typed in and
    // then cleared.
    if (!chkUsePassword->isChecked() || (m_hadPassword && !m_passwordTyped)) return true;
    const QString first = txtPassword[0]->text().trimmed();
    QString refusal;
    if (first.isEmpty()) {
        refusal = "Please enter a password. If you don't wish to use a password then uncheck the box.";
    } else if (first.toUpper() != txtPassword[1]->text().trimmed().toUpper()) {
        refusal = "The passwords you've entered do not match. Please re-enter your passwords.";
    }
    if (refusal.isEmpty()) return true;
    // The password page is brought forward before the message, so the user sees the boxes it
    // speaks of even when Ok was pressed on another page.
    Option1[3]->setChecked(true);
    Option1_Click(3);
    shell::AppMsgBox(refusal, platform::user::MB_ICONASTERISK, "Passwords");
    return false;
}

void frmProjectOptions::Command2_Click(int32_t index) {
    if (index == 1) {
        PRV_Canceled = true;
        hide();
        reject();
        return;
    }
    // A refusal returns before anything is written or hidden, so the diagram keeps its old
    // settings and the window its entries.
    if (!passwordsAccepted()) return;
    hide();
    SetupApply();
    accept();
}

void frmProjectOptions::SetupApply() {
    // Without full access the controls may still have been changed on screen, but none of their
    // values reach the diagram.
    if (Program().session.DiagramLoginState == projects::kFullAccess) {
        ACCESSOWNERINFORMATION(1, platform::text::toCp1252(withoutTrailingBlanks(txtInformation->toPlainText())).c_str());
        // Groups with two options are stored as a flag of 0 or 1, while the document groups below
        // store their index, up to 2.
        ACCESSPERMISSIONFLAG(1, projects::kSavingSlot, selectedIndex(optionSaving) != 0 ? 1 : 0);
        ACCESSPERMISSIONFLAG(1, projects::kDiagramLockSlot, selectedIndex(optionDiagram) != 0 ? 1 : 0);
        const std::array<const std::vector<QRadioButton*>*, 4> documents = {&optionMainDocument, &optionWireLabels,
                                                                           &optionWorkbook, &optionNotes};
        for (int32_t document = 0; document < 4; ++document) {
            ACCESSPERMISSIONFLAG(1, projects::kFirstDocumentSlot + document,
                                 selectedIndex(*documents[static_cast<size_t>(document)]));
        }
        ACCESSPERMISSIONFLAG(1, projects::kSimulationSlot, selectedIndex(optionSimulation) != 0 ? 1 : 0);
        if (chkUsePassword->isChecked()) {
            // The boxes start empty, so writing without this test would replace a stored password
            // with an empty one whenever the user changed some other setting.
            if (m_passwordTyped) ACCESSPASSWORD(1, 1, platform::text::toCp1252(txtPassword[0]->text()).c_str());
            ACCESSPASSWORD(1, 2, platform::text::toCp1252(txtHint->text()).c_str());
            const bool required = optionPassword[1]->isChecked();
            ACCESSPERMISSIONFLAG(1, projects::kPasswordRequiredSlot, required ? 1 : 0);
            // The prompt is stored only for the first mode. A tick left over from before the user
            // chose the required mode is written as 0.
            ACCESSPERMISSIONFLAG(1, projects::kPromptOnLoadSlot, !required && chkPasswordPrompt->isChecked() ? 1 : 0);
        } else {
            // Unticking protection erases both the password and its hint, and clears the flag that
            // makes the password a condition for loading.
            ACCESSPASSWORD(1, 1, "");
            ACCESSPASSWORD(1, 2, "");
            ACCESSPERMISSIONFLAG(1, projects::kPasswordRequiredSlot, 0);
        }
    }
    if (m_changed) projects::EndEditStepKeepingUndo();
    shell::UpdateCommandStates(-1, 0);
}

void frmProjectOptions::QueryUnloadByCloseBox() { PRV_Canceled = true; }

void frmProjectOptions::done(int result) {
    // QDialog's accept and reject both end in done, so the flag is cleared here once for Ok and
    // Cancel alike.
    PRV_FormLoaded = false;
    FormDialog::done(result);
}

namespace projects {

void ProjectsWindows::ShowProjectOptionsWindow() {
    frmProjectOptions window;
    shell::CenterFormOnScreen(&window);
    // Nothing is returned to the caller, since Ok has already written the settings before exec
    // returns.
    window.exec();
}

} // namespace projects
