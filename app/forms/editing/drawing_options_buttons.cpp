// The selection section of the Drawing Tool Options window: the Position,
// Size and next/previous buttons, which repeat while held, the Order buttons,
// the command rows and the lighting of the row or button under the mouse.

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "app/editing/drawing_object_commands.h"
#include "app/base/editing_mode.h"
#include "app/editing/object_selection.h"
#include "app/forms/editing/frmDrawingToolOptions.h"
#include "tr10.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <array>

namespace {

using shell::Program;

// Turns mouse presses and movement over the selection section into editing commands and
// highlighting. Each selection button reports to selectionButtonPressed, which finds its group by
// pointer; presses on a command row come in through eventFilter and go to commandRowPressed and
// commandRowReleased. Highlighting is polled: eventFilter starts Timer1, and hoverTick compares
// the widget under the mouse with m_hover, the record of what is lit. The press handlers stop
// Timer1 first and start it again when the press is dealt with, so hovering does not repaint a
// control that is held down.
constexpr float kRepeatDelay = 0.35F;
constexpr float kFastRepeat = 0.01F;
constexpr float kNextObjectRepeat = 0.25F;
constexpr int32_t kPressedRowColour = 8;
constexpr int32_t kLitRowColour = 1;
// The main command each command row fires: cut, copy, paste, delete, save as template.
constexpr std::array<int32_t, 5> kRowCommands = {commands::kCutDiagramSelection, commands::kCopyDiagramSelection,
                                                  commands::kPasteToDiagram, commands::kDeleteDiagramSelection,
                                                  commands::kSaveDiagramTemplate};

// The rows fire through the main window's command bar, as its toolbar does.
void fireRowCommand(int32_t row) {
    // Without a command bar the press does nothing. The index is not checked here, so row must be
    // 0 to 4; the callers have already ruled out the -1 of IsValidMenuHwnd.
    if (CommandBar* bar = Program().windows.MainMenu) bar->fireCommand(kRowCommands[static_cast<size_t>(row)]);
}

// A press that acts at once and then, while the left button stays down,
// again after the delay and at every interval from then on, on the engine's
// time of day.
class RepeatingPress final : public shell::EditingMode {
public:
    RepeatingPress(float interval, std::function<void()> action) : m_interval(interval), m_action(std::move(action)) {}
    void Start() override {
        m_action();
        // The clock is read after the first act, so a slow action does not shorten the delay
        // before the repeats.
        m_since = TIMERDLL(nullptr);
    }
    void Pass() override {
        // With an interval of 0.01 the first act comes at the press, the second once 0.35 has
        // elapsed, and later ones when a pass finds another 0.01 gone. A late pass causes one act,
        // not several to catch up.
        if (ELAPSED(m_since, m_repeating ? m_interval : kRepeatDelay, nullptr) == 0) return;
        m_repeating = true;
        // Read before the action, unlike in Start, so the time the action takes counts towards the
        // next interval.
        m_since = TIMERDLL(nullptr);
        m_action();
    }
    bool LeftButtonOnly() const override { return true; }

private:
    float m_interval;
    std::function<void()> m_action;
    float m_since = 0;
    bool m_repeating = false;
};

// Gives the position by comparing pointers, or -1. selectionButtonPressed relies on that -1 to go
// on to the next group.
template <size_t N>
int32_t indexOf(const std::array<QToolButton*, N>& buttons, const QWidget* window) {
    for (size_t i = 0; i < N; ++i) {
        if (buttons[i] == window) return static_cast<int32_t>(i);
    }
    return -1;
}

template <size_t N>
std::vector<QToolButton*> asVector(const std::array<QToolButton*, N>& buttons) {
    return {buttons.begin(), buttons.end()};
}

void paintRow(QFrame* row, QLabel* label, const QColor& ground, const QColor& text) {
    QPalette colours = row->palette();
    colours.setColor(QPalette::Window, ground);
    row->setPalette(colours);
    QPalette labelColours = label->palette();
    labelColours.setColor(QPalette::WindowText, text);
    label->setPalette(labelColours);
}

QColor rowGround(const QWidget* row) {
    return Program().skin.SkinLoaded ? shell::SkinColour(0) : row->style()->standardPalette().color(QPalette::Window);
}

} // namespace

void frmDrawingToolOptions::connectButtons() {
    std::vector<QToolButton*> buttons = moveButtons();
    for (const auto& group : {sizeButtons(), nextObjectButtons(), zorderButtons()}) {
        buttons.insert(buttons.end(), group.begin(), group.end());
    }
    for (QToolButton* button : buttons) {
        // The pressed signal is needed here: clicked comes after the release, when there is
        // nothing left to repeat.
        connect(button, &QToolButton::pressed, this, [this, button] { selectionButtonPressed(button); });
        button->installEventFilter(this);
    }
    for (size_t i = 0; i < pnlMenu.size(); ++i) {
        for (QWidget* part : std::initializer_list<QWidget*>{pnlMenu[i], ribMenu[i], pnlMenuBackground[i], lblMenu[i]}) {
            part->installEventFilter(this);
            // Without tracking, Qt reports moves only while a button is held, and eventFilter does
            // not start the timer for those.
            part->setMouseTracking(true);
        }
    }
    connect(Timer1, &QTimer::timeout, this, &frmDrawingToolOptions::hoverTick);
}

// The mode object lives in this stack frame, so the code counts on RunEditingMode returning only
// when the press is over. The button is then raised by hand.
void frmDrawingToolOptions::runRepeatingButton(QToolButton* button, float repeatEvery,
                                               const std::function<void()>& action) {
    RepeatingPress press(repeatEvery, action);
    shell::RunEditingMode(press);
    button->setDown(false);
}

void frmDrawingToolOptions::selectionButtonPressed(QToolButton* button) {
    Timer1->stop();
    if (const int32_t i = indexOf(ribMove, button); i >= 0) {
        // Position and Size indexes count from 0 but their commands from 1, so ribMove[0] nudges
        // with 1. The next/previous index below is passed on unchanged.
        runRepeatingButton(button, kFastRepeat, [i] { editing::NudgeDrawingObjects(i + 1); });
    } else if (const int32_t s = indexOf(ribSize, button); s >= 0) {
        runRepeatingButton(button, kFastRepeat, [s] { editing::ResizeDrawingObjectsByStep(s + 1); });
    } else if (const int32_t n = indexOf(ribNextObject, button); n >= 0) {
        runRepeatingButton(button, kNextObjectRepeat, [this, n] {
            // The two filter boxes are read again at each step, not once at the press.
            editing::SelectNextDrawingObject(n, chkVisible->isChecked() ? 1 : 0, chkTextboxes->isChecked() ? 1 : 0);
        });
    } else if (const int32_t z = indexOf(ribZorder, button); z >= 0) {
        z == 0 ? editing::BringDrawingObjectsToFront() : editing::SendDrawingObjectsToBack();
        shell::WaitForRelease();
        button->setDown(false);
    }
    Timer1->start();
}

void frmDrawingToolOptions::commandRowPressed(int32_t row) {
    Timer1->stop();
    m_hover.rowPressed = true;
    ribMenu[static_cast<size_t>(row)]->setDown(true);
    paintRow(pnlMenu[static_cast<size_t>(row)], lblMenu[static_cast<size_t>(row)],
             shell::QtColour(shell::QBColor(kPressedRowColour)), Qt::white);
    switch (row) {
    case 0:
    case 1:
        fireRowCommand(row);
        // A cut or copy may have given the paste row something to paste, so its state is worked
        // out again at once.
        SetPasteMenuEnable();
        break;
    case 2:
    case 3: fireRowCommand(row); break;
    default:
        // The last row is released before its command runs, and the window is disabled until the
        // command returns. This clears rowPressed, so the check at the end does not release the
        // row a second time.
        commandRowReleased(row);
        setEnabled(false);
        fireRowCommand(row);
        setEnabled(true);
        break;
    }
    shell::WaitMouseRelease();
    // eventFilter may already have handled the release while the command or the wait was running;
    // the flag keeps it from being done twice.
    if (m_hover.rowPressed) commandRowReleased(row);
}

void frmDrawingToolOptions::commandRowReleased(int32_t row) {
    Timer1->start();
    m_hover.rowPressed = false;
    ribMenu[static_cast<size_t>(row)]->setDown(false);
    // The row stays lit if the mouse is still on one of its widgets; after a drag away it goes
    // back to its plain look.
    const bool over = IsValidMenuHwnd(shell::CursorAndWindowUnderIt().window) == row;
    if (over) SetMenuLine(row);
    else ResetMenuLine(row);
}

bool frmDrawingToolOptions::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const int32_t row = IsValidMenuHwnd(widget);
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A double click counts as another press, so quick clicks are not lost. Buttons outside
        // the rows give row -1 and keep their normal handling. mouse is null for other kinds of
        // event and may be read only in this case.
        if (row < 0 || mouse->button() != Qt::LeftButton) break;
        commandRowPressed(row);
        return true;
    case QEvent::MouseButtonRelease:
        if (row < 0) break;
        if (m_hover.rowPressed) commandRowReleased(row);
        return true;
    case QEvent::MouseMove:
    case QEvent::Enter:
        // Both Qt and the engine must report no button down before hovering may start.
        if (QApplication::mouseButtons() == Qt::NoButton && GETMOUSEBUTTON() == 0) EnableForm();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDrawingToolOptions::EnableForm() {
    if (!Timer1->isActive()) Timer1->start();
}

void frmDrawingToolOptions::hoverTick() {
    if (GETMOUSEBUTTON() != 0) return;
    const QWidget* window = shell::CursorAndWindowUnderIt().window;
    const int32_t row = IsValidMenuHwnd(window);
    if (row >= 0) {
        if (row == m_hover.menuRow) return;
        if (m_hover.menuRow >= 0) ResetMenuLine(m_hover.menuRow);
        SetMenuLine(row);
        return;
    }
    if (m_hover.menuRow >= 0) ResetAllMenuLines();
    // Each group is paired with the address of its field in m_hover, so raiseOne and lowerLit
    // update the record through the pointer.
    const std::pair<std::vector<QToolButton*>, int32_t*> groups[] = {{nextObjectButtons(), &m_hover.nextObject},
                                                                     {zorderButtons(), &m_hover.zorder},
                                                                     {sizeButtons(), &m_hover.size},
                                                                     {moveButtons(), &m_hover.move}};
    for (const auto& [group, lit] : groups) {
        int32_t index = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            if (group[i] == window) index = static_cast<int32_t>(i);
        }
        if (index >= 0) {
            if (index != *lit) raiseOne(group, *lit, index);
            return;
        }
        if (*lit >= 0) lowerLit(group, *lit);
    }
    // Reached only when the mouse is over no row and no button; the next Enter or MouseMove starts
    // the timer again through EnableForm.
    Timer1->stop();
}

void frmDrawingToolOptions::raiseOne(const std::vector<QToolButton*>& group, int32_t& lit, int32_t index) {
    // Lowering the old button first keeps one button at most raised in a group. With lit 2 and
    // index 5, button 2 goes flat, lit passes through -1 and ends at 5.
    lowerLit(group, lit);
    group[static_cast<size_t>(index)]->setAutoRaise(false);
    lit = index;
}

void frmDrawingToolOptions::lowerLit(const std::vector<QToolButton*>& group, int32_t& lit) {
    if (lit >= 0) group[static_cast<size_t>(lit)]->setAutoRaise(true);
    lit = -1;
}

std::vector<QToolButton*> frmDrawingToolOptions::nextObjectButtons() const { return asVector(ribNextObject); }
std::vector<QToolButton*> frmDrawingToolOptions::zorderButtons() const { return asVector(ribZorder); }
std::vector<QToolButton*> frmDrawingToolOptions::sizeButtons() const { return asVector(ribSize); }
std::vector<QToolButton*> frmDrawingToolOptions::moveButtons() const { return asVector(ribMove); }

int32_t frmDrawingToolOptions::IsValidMenuHwnd(const QWidget* window) const {
    if (window == nullptr) return -1;
    for (size_t i = 0; i < pnlMenu.size(); ++i) {
        if (window == pnlMenu[i] || window == ribMenu[i] || window == pnlMenuBackground[i] || window == lblMenu[i]) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t frmDrawingToolOptions::IsValidNextObjectButtonHwnd(const QWidget* window) const {
    return indexOf(ribNextObject, window);
}
int32_t frmDrawingToolOptions::IsValidZorderButtonHwnd(const QWidget* window) const {
    return indexOf(ribZorder, window);
}
int32_t frmDrawingToolOptions::IsValidSizeButtonHwnd(const QWidget* window) const { return indexOf(ribSize, window); }
int32_t frmDrawingToolOptions::IsValidMoveButtonHwnd(const QWidget* window) const { return indexOf(ribMove, window); }

// Does not clear a row lit earlier; hoverTick resets that one first.
void frmDrawingToolOptions::SetMenuLine(int32_t index) {
    const auto i = static_cast<size_t>(index);
    ribMenu[i]->setAutoRaise(false);
    paintRow(pnlMenu[i], lblMenu[i], shell::QtColour(shell::QBColor(kLitRowColour)), Qt::white);
    m_hover.menuRow = index;
}

void frmDrawingToolOptions::ResetMenuLine(int32_t index) {
    const auto i = static_cast<size_t>(index);
    ribMenu[i]->setAutoRaise(true);
    paintRow(pnlMenu[i], lblMenu[i], rowGround(pnlMenu[i]), Qt::black);
    // Resetting another row must not lose the record: with row 3 lit, resetting row 1 leaves
    // menuRow at 3.
    if (m_hover.menuRow == index) m_hover.menuRow = -1;
}

void frmDrawingToolOptions::ResetAllMenuLines() {
    for (int32_t i = 0; i < static_cast<int32_t>(pnlMenu.size()); ++i) ResetMenuLine(i);
}

// These setters and resetters work on the same m_hover fields as hoverTick, so a button lit
// through them is lowered by the timer too.
void frmDrawingToolOptions::SetNextObjectButton(int32_t index) { raiseOne(nextObjectButtons(), m_hover.nextObject, index); }
void frmDrawingToolOptions::ResetNextObjectButtons() { lowerLit(nextObjectButtons(), m_hover.nextObject); }
void frmDrawingToolOptions::SetZorderButton(int32_t index) { raiseOne(zorderButtons(), m_hover.zorder, index); }
void frmDrawingToolOptions::ResetZorderButtons() { lowerLit(zorderButtons(), m_hover.zorder); }
void frmDrawingToolOptions::SetSizeButton(int32_t index) { raiseOne(sizeButtons(), m_hover.size, index); }
void frmDrawingToolOptions::ResetSizeButtons() { lowerLit(sizeButtons(), m_hover.size); }
void frmDrawingToolOptions::SetMoveButton(int32_t index) { raiseOne(moveButtons(), m_hover.move, index); }
void frmDrawingToolOptions::ResetMoveButtons() { lowerLit(moveButtons(), m_hover.move); }
