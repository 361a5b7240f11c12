// The main toolbar's buttons as data, the commands their presses fire and
// the current-symbol clicks.

#include "app/forms/shell/main_buttons.h"

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/event_handler.h"
#include "app/documents/active_help.h"
#include "app/forms/shell/command_inputs.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QToolButton>

namespace {

using namespace commands;
using Picture = ButtonPicture::Kind;

// The split buttons name the split mode they want (0 one pane, 1 side by side,
// 2 one above the other), whatever the current one; "Edit Legend" opens the
// ladder diagram options on their "Legend" page (2).
constexpr MainToolbarButton kMainToolbarButtons[] = {
    {4, 45, "Start A New Project Using Default Settings", {Picture::Theme, "document-new"}, kNewProjectDefault},
    {13, 420, "Start A New Project Using The Project Wizard", {Picture::Theme, "tools-wizard"}, kNewProjectWizard},
    {5, 795, "Open New Project", {Picture::Theme, "document-open"}, kOpenProject},
    {6, 1170, "Save Current Project", {Picture::Theme, "document-save"}, kSaveProject},
    {2, 1545, "Print Diagram", {Picture::Theme, "document-print"}, kPrintDiagram},
    {10, 1920, "Cut Highlighted Area", {Picture::Theme, "edit-cut"}, kCutDiagramSelection},
    {14, 2295, "Copy Highlighted Area", {Picture::Theme, "edit-copy"}, kCopyDiagramSelection},
    {11, 2670, "Paste", {Picture::Theme, "edit-paste"}, kPasteToDiagram},
    {7, 3045, "Unsplit Screen", {Picture::Theme, "view-fullscreen"}, kSplitVertically, "0"},
    {8, 3420, "Split Screen Horizontally", {Picture::Theme, "view-split-top-bottom"}, kSplitHorizontally, "2"},
    {9, 3795, "Split Screen Vertically", {Picture::Theme, "view-split-left-right"}, kSplitVertically, "1"},
    {-1, 4170, "Reference Boxes", {Picture::ReferenceBoxes}, 0},
    {3, 4560, "Display Symbol Library", {Picture::Symbol, "Normally Open Contact"}, kShowSymbolLibrary},
    {1, 4935, "Display Panel Buttons", {Picture::Symbol, "Start Push Button"}, kShowPanelButtons},
    {0, 5310, "Edit Legend", {Picture::Theme, "view-list-details"}, kLadderDiagramOptions, "2"},
    {12, 5685, "Display Sound Effect Volume Controls", {Picture::Theme, "audio-volume-high"}, kShowVolumeControls},
    {15, 6060, "Start Internet Download Wizard", {Picture::Theme, "edit-download"}, kDownloadWizard},
};

const MainToolbarButton* buttonOf(int32_t index) {
    for (const MainToolbarButton& button : kMainToolbarButtons) {
        if (button.index == index) return &button;
    }
    return nullptr;
}

bool isLeftClick(QEvent* event) {
    return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

std::span<const MainToolbarButton> MainToolbarButtons() { return kMainToolbarButtons; }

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
    const MainToolbarButton* entry = index >= 0 ? buttonOf(index) : nullptr;
    if (entry == nullptr) return;
    QCoreApplication::processEvents();
    m_window.commandbarMainMenu->fireCommand(entry->command, QString::fromLatin1(entry->parameter));
    QCoreApplication::processEvents();
    // Turning the button off and back on clears its pressed look.
    QToolButton* button = m_window.ribToolBar[index];
    const bool enabled = button->isEnabled();
    button->setEnabled(false);
    button->setEnabled(enabled);
    QCoreApplication::processEvents();
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kMainToolbarHelp, 0, index, 0, 0));
}

void MainButtons::ribToolBar_MouseUp(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_window.ribToolBar.size())) return;
    m_window.ribToolBar[index]->setDown(false);
}

void MainButtons::picSymbol_Click(int32_t index) {
    if (index == 0 && command_inputs::PowerIdle()) m_window.commandbarMainMenu->fireCommand(kShowSymbolLibrary);
}
