// The main toolbar's buttons from the command table, the commands their
// presses fire and the current-symbol clicks.

#include "app/forms/shell/main_buttons.h"

#include "app/base/command_bar.h"
#include "app/base/command_table.h"
#include "app/base/event_handler.h"
#include "app/documents/help/active_help.h"
#include "app/forms/shell/command_inputs.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>

namespace {

using namespace commands;

// Turns the command table into a button list sorted by left edge, and turns button presses and
// symbol clicks into commands. The window's toolbar buttons, symbol panel and command bar must
// exist before MainButtons is used, as its constructor connects to the first two and its handlers
// fire through the third. Commands run inside the button's pressed signal, not on release.
bool isLeftClick(QEvent* event) {
    return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

std::vector<MainToolbarButton> MainToolbarButtons() {
    std::vector<MainToolbarButton> buttons;
    for (const Command& command : Commands()) {
        for (const ToolbarButton& button : command.toolbar) {
            if (button.tip == nullptr) continue;
            const int32_t fired = button.index == kReferenceBoxesButton ? 0 : command.id;
            buttons.push_back({button.index, button.left, button.tip, button.picture, fired, button.parameter});
        }
    }
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
    return buttons;
}

MainButtons::MainButtons(frmMain& window) : m_window(window) {
    for (int32_t index = 0; index < static_cast<int32_t>(window.ribToolBar.size()); ++index) {
        // Every slot of ribToolBar is dereferenced, so each index must have been given a button by
        // now.
        QToolButton* button = window.ribToolBar[index];
        button->setEnabled(true);
        connect(button, &QToolButton::pressed, this, [this, index] { ribToolBar_MouseDown(index); });
        connect(button, &QToolButton::released, this, [this, index] { ribToolBar_MouseUp(index); });
    }
    const auto clickOnSymbol = [this](QEvent* event) {
        if (!isLeftClick(event)) return false;
        picSymbol_Click(0);
        return true;
    };
    HandleEvents(window.pnlToolBar[8], this, clickOnSymbol);
    HandleEvents(window.picSymbol[0], this, clickOnSymbol);
}

void MainButtons::ribToolBar_MouseDown(int32_t index) {
    const ToolbarButton* button = nullptr;
    // A negative index belongs to the reference-box toggle, which has its own Click, so it is not
    // looked up here.
    const Command* command = index >= 0 ? FindToolbarButton(index, &button) : nullptr;
    if (command == nullptr) return;
    // Handles pending events first, so the pressed look can be painted before a command that takes
    // long.
    QCoreApplication::processEvents();
    m_window.commandbarMainMenu->fireCommand(command->id, QString::fromLatin1(button->parameter));
    QCoreApplication::processEvents();
    // Turning the button off and back on clears its pressed look.
    QToolButton* control = m_window.ribToolBar[index];
    // Read after the command has run, so a button that the command disabled stays disabled.
    const bool enabled = control->isEnabled();
    control->setEnabled(false);
    control->setEnabled(enabled);
    QCoreApplication::processEvents();
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kMainToolbarHelp, 0, index, 0, 0));
}

void MainButtons::ribToolBar_MouseUp(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_window.ribToolBar.size())) return;
    m_window.ribToolBar[index]->setDown(false);
}

void MainButtons::picSymbol_Click(int32_t index) {
    // Only element 0 fires, and only while PowerIdle holds; picSymbol[1] is a hidden picture.
    if (index == 0 && command_inputs::PowerIdle()) m_window.commandbarMainMenu->fireCommand(kShowSymbolLibrary);
}
