// The label toolbar's clicks. The template setup is the document File
// command's, fired through the main menu; the others act here.

#include "app/forms/shell/label_toolbar.h"

#include "app/base/app_message_box.h"
#include "app/base/command_ids.h"
#include "app/base/command_bar.h"
#include "app/base/command_states.h"
#include "app/base/events.h"
#include "app/base/program_state.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "app/editing/edit_step.h"
#include "app/output/apply_wire_labels.h"
#include "app/output/document_print_preview.h"
#include "tr10.h"

#include <QTabBar>
#include <cstring>

namespace label_toolbar {
namespace {

// The document File menu's label template setup.
void setUpTemplate() {
    if (shell::Program().windows.MainMenu != nullptr) {
        shell::Program().windows.MainMenu->fireCommand(commands::kPageSetup);
    }
    shell::UpdateCommandStates(-1, 0);
}

// The page values stay in the engine: only the name is blanked.
void removeTemplate() {
    if (shell::AppMsgBox("Are you sure that you want to remove the label template from the project?",
                         platform::user::MB_YESNO | platform::user::MB_ICONQUESTION, "Remove Label Template") != platform::user::IDYES) {
        return;
    }
    LabelDocument page{};
    ACCESSLABELDOCUMENT(0, &page);
    std::memset(page.name, ' ', sizeof page.name);
    ACCESSLABELDOCUMENT(1, &page);
    documents::ResetWireLabelsDocument();
    shell::UpdateDocumentMenuCommands(documents::kWireLabelSheet);
    shell::UpdateCommandStates(-1, 0);
    shell::Program().session.WireLabelsBuilt = false;
}

// Choosing the tab runs the tab switch, which may build the sheet from the first label.
void showWireLabelsTab() {
    const CommandBar* bar = shell::Program().windows.MainMenu;
    QTabBar* tabs = bar != nullptr ? bar->tabBar() : nullptr;
    if (tabs == nullptr) return;
    for (int n = 0; n < tabs->count(); ++n) {
        if (tabs->tabText(n) == QStringLiteral("Wire Labels")) tabs->setCurrentIndex(n);
    }
}

// The applied counts are a change of the diagram the autosave must see.
void applyWireNumbers() {
    const output::WireLabelStart start = output::ShowApplyWireNumberLabels();
    if (start.cancelled) return;
    editing::EditStep().Changed();
    LabelDocument page{};
    ACCESSLABELDOCUMENT(0, &page);
    LabelDocumentFontInfo font = documents::ReadLabelFont();
    shell::ProcessPendingEvents();
    showWireLabelsTab();
    shell::ProcessPendingEvents();
    shell::Program().session.WireLabelsBuilt =
        documents::BuildWireLabelDocument(page, font, start.column, start.row, true) != 0;
}

} // namespace
} // namespace label_toolbar

void ribLabelToolbar_Click(int32_t index, int32_t value) {
    if (!value) return;
    switch (index) {
    case 0: return output::ShowDocumentPrintPreview(documents::kWireLabelSheet);
    case 1: return label_toolbar::setUpTemplate();
    case 2: return label_toolbar::removeTemplate();
    case 3: return label_toolbar::applyWireNumbers();
    default: return;
    }
}
