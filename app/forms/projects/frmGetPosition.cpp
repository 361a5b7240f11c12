// The rung and column insertion window and its loader.

#include "app/forms/projects/frmGetPosition.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/number_box.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/forms/projects/grid_dialog.h"
#include "app/forms/projects/projects_windows.h"
#include "app/projects/grid_windows.h"
#include "platform/user/windows.h"
#include "tr10.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

namespace get_position {

// Builds a modeless tool window whose option clicks write straight into the shared choices of the
// program state, and whose Ok button passes those choices with the typed number to
// projects::ApplyRungColumnChange. The loader constructs the window and then calls Setup, which
// fills in the texts and checks the options from the stored choices. The constructor registers a
// platform window and publishes the form in the RungColumnWindow slot, and the destructor undoes
// both. Closing by button or close box does not destroy the form here; it just makes the closing
// mark negative for the input poll.
constexpr int32_t kWindowWidth = 4440;
constexpr int32_t kWindowHeight = 3540;
constexpr int32_t kNumberLength = 3;
constexpr const char* kInstruction =
    "Enter the rung or column number that is displayed on the status bar at the bottom of the screen while the "
    "mouse pointer is over the desired location.";

// Returned by reference, so what the option clicks store outlives this window and is there when
// the next one runs Setup.
shell::RungColumnChoices& choices() { return shell::Program().toolWindows.RungColumn; }

// The position-window value asks the input poll to unload the window.
void requestClose() {
    int32_t& value = shell::Program().toolWindows.GetPositionClosingMark;
    // Negating the absolute value lets the request be repeated: 5 becomes -5 and -5 stays -5. A
    // mark of 0 stays 0 and carries no request.
    value = -std::abs(value);
}

QLabel* makePanel(const QString& name, const QString& text, const QRect& place, QWidget* parent) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(place);
    return panel;
}

QGroupBox* makeFrame(const QString& name, const QRect& place, QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

// The frame as parent also forms the exclusive group: Qt unchecks sibling radio buttons, so
// Insert/Delete and Rung/Column stay two independent pairs.
QRadioButton* makeOption(const QString& name, const QString& caption, int32_t top, QWidget* frame) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->setGeometry(TwipsRect(240, top, 1600, 255));
    return option;
}

} // namespace get_position

frmGetPosition::frmGetPosition(QWidget* owner)
    : FormDialog("frmGetPosition", QString(), get_position::kWindowWidth, get_position::kWindowHeight) {
    // The flags must go along with the parent, since setParent without them would turn the form
    // into an embedded child widget. As a Qt child it is also deleted together with its owner.
    setParent(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    m_handle = platform::user::registerWindow(
        std::make_unique<platform::user::Window>(platform::user::WindowKind::TopLevel));
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    SSPanel1[0] = get_position::makePanel("SSPanel1_0", QString(), TwipsRect(120, 120, 4200, 780), Picture1);
    SSPanel1[0]->setWordWrap(true);
    SSPanel1[0]->setAlignment(Qt::AlignCenter);
    SSFrame1[1] = get_position::makeFrame("SSFrame1_1", TwipsRect(120, 1020, 2040, 900), Picture1);
    optInsertDelete[0] = get_position::makeOption("optInsertDelete_0", "Insert", 240, SSFrame1[1]);
    optInsertDelete[1] = get_position::makeOption("optInsertDelete_1", "Delete", 540, SSFrame1[1]);
    SSFrame1[0] = get_position::makeFrame("SSFrame1_0", TwipsRect(2280, 1020, 2040, 900), Picture1);
    optColRung[0] = get_position::makeOption("optColRung_0", "Rung", 240, SSFrame1[0]);
    optColRung[1] = get_position::makeOption("optColRung_1", "Column", 540, SSFrame1[0]);
    SSPanel1[1] = get_position::makePanel("SSPanel1_1", "Number:", TwipsRect(120, 2040, 960, 315), Picture1);
    SSPanel1[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Calls Maximum at each check instead of keeping a number from construction, so the limit
    // follows the selected option and the current diagram. With 100 rungs, 99 passes and 100 does
    // not. It reads optColRung, which therefore has to exist before the box is used.
    const auto withinMaximum = [this](const QString& text) { return TextValue(text) <= Maximum(); };
    Text1 = new shell::NumberBox(Picture1, {{}, withinMaximum}, [this] { Command1_Click(0); });
    Text1->setObjectName("Text1");
    Text1->setMaxLength(get_position::kNumberLength);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setGeometry(TwipsRect(1140, 2040, 735, 315));
    SSPanel1[2] = get_position::makePanel("SSPanel1_2", QString(), TwipsRect(1935, 2040, 2385, 315), Picture1);
    SSPanel1[2]->setAlignment(Qt::AlignCenter);
    SSCheck1 = new QCheckBox("Update Drawing Object Positions", Picture1);
    SSCheck1->setObjectName("SSCheck1");
    SSCheck1->setGeometry(TwipsRect(120, 2460, 4200, 255));
    Command1[0] = MakeButton("Command1_0", "Ok", 600, 2880, 1515, 435, Picture1);
    Command1[1] = MakeButton("Command1_1", "Close", 2325, 2880, 1515, 435, Picture1);
    for (int32_t i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        // The signal is clicked, which setChecked does not emit, so restoring the options in Setup
        // does not write back into the shared choices.
        connect(optInsertDelete[i], &QRadioButton::clicked, this, [this, i] {
            get_position::choices().InsertDeleteOption = i;
            UpdateCaptions();
        });
        connect(optColRung[i], &QRadioButton::clicked, this, [this, i] {
            get_position::choices().ColRungOption = i;
            UpdateCaptions();
        });
    }
    connect(SSCheck1, &QCheckBox::clicked, this,
            [](bool checked) { get_position::choices().UpdateDrawingObjectPositions = checked; });
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    shell::CenterFormOnScreen(this);
    shell::Program().windows.RungColumnWindow = this;
}

frmGetPosition::~frmGetPosition() {
    shell::LeaveSlot(shell::Program().windows.RungColumnWindow, this);
    // Asks again for the case that the form is destroyed without its Close button or close box,
    // for example along with its owner.
    get_position::requestClose();
    if (shell::Program().skin.SkinLoaded) shell::UnskinWindow(this);
    platform::user::unregisterWindow(m_handle);
}

void frmGetPosition::Setup() {
    SSPanel1[0]->setText(get_position::kInstruction);
    setWindowTitle("Insert/Delete Rungs And Columns");
    // Any stored value other than 0 selects entry 1, which keeps the index inside the two-element
    // array.
    optInsertDelete[get_position::choices().InsertDeleteOption == 0 ? 0 : 1]->setChecked(true);
    optColRung[get_position::choices().ColRungOption == 0 ? 0 : 1]->setChecked(true);
    SSCheck1->setChecked(get_position::choices().UpdateDrawingObjectPositions);
    // Needed because setChecked emits no clicked signal, so the handlers that refresh the captions
    // have not run.
    UpdateCaptions();
}

void frmGetPosition::ApplySkin() {
    shell::SkinWindow(this, "Form2");
    const int32_t background = shell::Program().skin.SkinColors[0];
    for (QWidget* control : std::initializer_list<QWidget*>{
             Picture1, SSPanel1[0], SSPanel1[1], SSPanel1[2], SSFrame1[0], SSFrame1[1], SSCheck1, optInsertDelete[0],
             optInsertDelete[1], optColRung[0], optColRung[1]}) {
        PaintBackground(control, background);
    }
}

void frmGetPosition::QueryUnloadByCloseBox() { get_position::requestClose(); }

// Picture1 fills the client area; the controls on it keep the fixed places given in the
// constructor.
void frmGetPosition::resizeEvent(QResizeEvent*) { Picture1->setGeometry(rect()); }

// Reads the radio buttons, not the stored choices, so the buttons must be set first. With Delete
// and Column checked on a diagram of 20 columns, the label reads "(Maximum = 19)" and the button
// "Delete Column".
void frmGetPosition::UpdateCaptions() {
    const bool rung = optColRung[0]->isChecked();
    SSPanel1[2]->setText(QStringLiteral("(Maximum = %1)").arg(Maximum()));
    Command1[0]->setText(QStringLiteral("%1 %2")
                             .arg(optInsertDelete[0]->isChecked() ? "Insert" : "Delete", rung ? "Rung" : "Column"));
}

// Asks the engine on each call, so a rung or column inserted meanwhile counts at the next check.
int32_t frmGetPosition::Maximum() const {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    return (optColRung[0]->isChecked() ? size.rungs : size.columns) - 1;
}

void frmGetPosition::Command1_Click(int32_t index) {
    if (index == 1) {
        get_position::requestClose();
        return;
    }
    // Rounds before the test, so a value that rounds to less than 1 is refused with the message.
    // The upper bound is left to the withinMaximum check given to Text1.
    const int32_t number = RoundHalfEven(TextValue(Text1->text()));
    if (number < 1) {
        shell::AppMsgBox("Please enter a valid number.", platform::user::MB_OK | platform::user::MB_ICONASTERISK,
                         shell::kDefaultMessageTitle);
        // Selecting the whole text lets the next typed digit replace the refused entry.
        Text1->selectAll();
        Text1->setFocus();
        return;
    }
    const shell::RungColumnChoices& chosen = get_position::choices();
    // The operation comes from the shared choices and not from the radio buttons. The
    // drawing-object setting is not an argument; it stays in those same choices. The form remains
    // open afterwards.
    projects::ApplyRungColumnChange(chosen.InsertDeleteOption, chosen.ColRungOption, number);
}

namespace projects {

// Returns the window without showing it. The handle goes along narrowed to 32 bits, the width the
// result's field is given here.
shell::LoadedToolWindow ProjectsWindows::LoadGetPositionWindow(QWidget* owner) {
    auto* window = new frmGetPosition(owner);
    window->Setup();
    return {window, static_cast<int32_t>(window->hWnd())};
}

} // namespace projects
