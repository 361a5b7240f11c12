// What the documents' links reach above their layer: the action editor from
// the simulation's windows, the run and the action names from the simulation,
// and opening a diagram from the projects.

#include "app/shell/document_link_services.h"

#include "app/base/design_input.h"
#include "app/base/program_state.h"
#include "app/documents/links/link_services.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "app/projects/diagram_files.h"
#include "app/simulation/panel_buttons.h"

#include <QWidget>

namespace shell {
namespace {

class ShellLinkServices final : public documents::LinkServices {
public:
    documents::WorkbookActionChoice EditWorkbookAction(const QString& linkText,
                                                       const QString& linkData) const override {
        DiagramInputWindow* window = Program().windows.InputWindow;
        QWidget* owner = window ? window->MainWindowWidget() : nullptr;
        frmPanelButtonAssignment editor(owner);
        editor.SetupWorkbookAction(linkText, linkData);
        editor.exec();
        return {editor.PRV_RetButtonIndex, editor.PRV_RetButtonLabel, editor.PRV_RetString.trimmed()};
    }

    QString PanelActionName(int32_t classType, int32_t actionCode) const override {
        return simulation::PanelActionName(classType, actionCode);
    }

    void RunLinkActions(const PanelButtonStructure& record, const std::function<void()>& afterEachRun) const override {
        simulation::StartActionLinkRun(record, afterEachRun);
    }

    void OpenDiagramFile(const QString& path) const override {
        if (projects::PromptSaveChanges() == -1) return;
        projects::OpenDiagram(path);
    }
};

// Stateless, so one constant serves the whole run.
constexpr ShellLinkServices kLinkServices;

} // namespace

void RegisterDocumentLinkServices() { Program().links.DocumentLinks = &kLinkServices; }

} // namespace shell
