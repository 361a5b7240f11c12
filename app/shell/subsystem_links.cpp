// Registering the subsystems' upward links in the program state.

#include "app/shell/subsystem_links.h"

#include "app/editing/active_help_services.h"
#include "app/editing/library_cell_filling.h"
#include "app/editing/print_selection_clearing.h"
#include "app/editing/undoable_output_edits.h"
#include "app/forms/output/frmExportFileSelect.h"
#include "app/output/document_print_preview.h"
#include "app/projects/editing_services.h"
#include "app/shell/document_link_services.h"
#include "app/simulation/symbol_setting_windows.h"

namespace shell {

// Each registrar is defined by the subsystem that implements the link, and this routine only
// gathers the calls. A new upward link needs its registrar added here, or start-up will not
// register it through this routine. No call returns a result that is checked, so a failure would
// not show here.
void RegisterSubsystemLinks() {
    projects::RegisterEditingServices();
    editing::RegisterLibraryCellFilling();
    editing::RegisterPrintSelectionClearing();
    editing::RegisterUndoableOutputEdits();
    editing::RegisterActiveHelpServices();
    simulation::RegisterSymbolSettingWindows();
    RegisterDocumentLinkServices();
    output::RegisterExportPictureSelection();
    output::RegisterDocumentPreviewOpening();
}

} // namespace shell
