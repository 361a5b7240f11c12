// The main toolbar's commands and the current-symbol clicks.

#include "app/forms/shell/main_buttons.h"

#include "app/base/edit_commands.h"
#include "app/base/event_handler.h"
#include "app/base/file_commands.h"
#include "app/base/options_commands.h"
#include "app/base/view_commands.h"
#include "app/documents/documents_pending.h"
#include "app/forms/shell/command_inputs.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QToolButton>
#include <array>

namespace {

constexpr int32_t kMainToolbarHelp = 6;  // the help-topic kind of a main toolbar button

// What each button runs, by its index.
constexpr std::array<void (*)(), 16> kButtonCommands = {
    [] { shell::ShowDiagramOptions(2); },        // 0 "Edit Legend"
    [] { shell::ViewCommand(3); },               // 1 "Display Panel Buttons"
    [] { shell::FileMenuCommand(9); },           // 2 "Print Diagram"
    [] { shell::ViewCommand(4); },               // 3 "Display Symbol Library"
    [] { shell::NewProjectCommand(0); },         // 4 "Start A New Project Using Default Settings"
    [] { shell::FileMenuCommand(1); },           // 5 "Open New Project"
    [] { shell::FileMenuCommand(5); },           // 6 "Save Current Project"
    [] { shell::ViewCommand(10); },              // 7 "Unsplit Screen"
    [] { shell::ViewCommand(1); },               // 8 "Split Screen Horizontally"
    [] { shell::ViewCommand(0); },               // 9 "Split Screen Vertically"
    [] { shell::EditMenuCommand(2, false); },    // 10 "Cut Highlighted Area"
    [] { shell::EditMenuCommand(4, false); },    // 11 "Paste"
    [] { shell::ViewCommand(2); },               // 12 "Display Sound Effect Volume Controls"
    [] { shell::NewProjectCommand(-1); },        // 13 "Start A New Project Using The Project Wizard"
    [] { shell::EditMenuCommand(3, false); },    // 14 "Copy Highlighted Area"
    [] { shell::HelpMenuCommand(2); },           // 15 "Start Internet Download Wizard"
};

bool isLeftClick(QEvent* event) {
    return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

MainButtons::MainButtons(frmMain& window) : m_window(window) {
    for (int32_t index = 0; index < static_cast<int32_t>(window.ribToolBar.size()); ++index) {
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
    if (index < 0 || index >= static_cast<int32_t>(kButtonCommands.size())) return;
    QCoreApplication::processEvents();
    kButtonCommands[static_cast<size_t>(index)]();
    QCoreApplication::processEvents();
    // Turning the button off and back on clears its pressed look.
    QToolButton* button = m_window.ribToolBar[index];
    const bool enabled = button->isEnabled();
    button->setEnabled(false);
    button->setEnabled(enabled);
    QCoreApplication::processEvents();
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(kMainToolbarHelp, 0, index, 0, 0));
}

void MainButtons::ribToolBar_MouseUp(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_window.ribToolBar.size())) return;
    m_window.ribToolBar[index]->setDown(false);
}

void MainButtons::picSymbol_Click(int32_t index) {
    if (index == 0 && command_inputs::PowerIdle()) shell::ViewCommand(4);
}
