// The own handlers of the documents' View and Format menus: the measurement
// scale, the hyperlinks and action links, and the colours of the shown
// document.

#include "app/base/command_states.h"
#include "app/base/program_state.h"
#include "app/documents/links/action_links.h"
#include "app/documents/bars/document_colours.h"
#include "app/documents/document_controls.h"
#include "app/documents/bars/ruler_scale.h"
#include "app/documents/links/hyperlinks.h"
#include "app/shell/command_handlers.h"

namespace shell::handlers {
namespace {

int32_t shownKind() { return Program().views.CurrentDocumentKind; }

} // namespace

void onShown(document_actions::Action act) { act(shownKind()); }

// The rulers count in inches for the US scale, centimetres for the metric
// one; the shown rulers, the menu's tick and the document windows opened
// from now on follow at once.
void measurementScale(int32_t scale) {
    ProgramSettings& settings = Program().Settings;
    settings.measurementScale = scale;
    settings.rulerUnit = scale == 0 ? documents::kRulerInches : documents::kRulerCentimetres;
    documents::SetDocumentsRulerUnit(settings.rulerUnit);
    UpdateDocumentMenuCommands(shownKind());
}

void editHyperlink(const CommandItem&) { documents::EditDocumentHyperlink(shownKind()); }
void editActionLink(const CommandItem&) { documents::EditDocumentActionLink(shownKind()); }

void pickColour(int32_t which) { documents::PickDocumentColour(shownKind(), which); }

} // namespace shell::handlers
