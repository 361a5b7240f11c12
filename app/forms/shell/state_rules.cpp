// Working out the command table's state rules for an opening menu.

#include "app/forms/shell/state_rules.h"

#include "app/base/command_bar.h"
#include "app/base/command_table.h"
#include "app/base/program_state.h"
#include "app/documents/text_control/document_text.h"
#include "app/forms/shell/command_inputs.h"
#include "tr10.h"

#include <QAction>
#include <algorithm>
#include <vector>

namespace {

using namespace command_inputs;
using commands::CheckRule;
using commands::StateRule;
using documents::DocumentText;
using shell::Program;

// Brings the commands of an opening menu up to date from the rules in the command table.
// ApplyStateRules walks the table, passes over commands the menu does not hold, and enables, shows
// or checks the rest through the command bar. Rules about the program are answered from its
// current state; the others need a text document and do not hold without one. All rules of one
// pass share a DocumentInputs, so the table at the caret is read at most once.
constexpr int32_t kSoundEffectsOn = -1;
constexpr int32_t kWireLabelsKind = 1;

// What the rules of one menu read of the document, its table read once.
class DocumentInputs {
public:
    // The document may be null and is not owned; it must outlive this object.
    explicit DocumentInputs(const DocumentText* document) : m_document(document) {}

    const DocumentText* document() const { return m_document; }
    // Needs a document, so callers test for null first. The first call reads the table and later
    // calls return the same answer, which is right for one pass but would go stale if the object
    // were kept while the caret moved.
    const DocumentText::TableCapabilities& table() {
        if (!m_tableRead) m_table = m_document->TableAtCaret();
        m_tableRead = true;
        return m_table;
    }

private:
    const DocumentText* m_document;
    DocumentText::TableCapabilities m_table;
    bool m_tableRead = false;
};

// With power off the layers can be changed even if the diagram is locked; with power disabled the
// lock decides, and in any other power state the answer is no.
bool layersChangeable() { return PowerIs(tr10::kPowerOff) || (!DiagramLocked() && PowerIs(tr10::kPowerDisabled)); }

// Asks about the wire labels whichever document was given to the pass.
bool labelsEditable() { return DocumentPermission(kWireLabelsKind) == kEditable; }

// Dereferences the document at once; ruleHolds calls it only after finding one.
bool documentRuleHolds(StateRule rule, DocumentInputs& inputs) {
    const DocumentText& document = *inputs.document();
    switch (rule) {
    case StateRule::EnabledWhenDocumentCanCopy: return document.CanCopy();
    case StateRule::EnabledWhenDocumentCanPaste: return document.CanPaste();
    case StateRule::EnabledWhenDocumentCanUndo: return document.CanUndo();
    case StateRule::EnabledWhenDocumentCanRedo: return document.CanRedo();
    case StateRule::EnabledWhenDocumentHoldsImages: return document.HoldsImages();
    case StateRule::EnabledWhenDocumentHoldsTextFrames: return document.HoldsTextFrames();
    case StateRule::EnabledWhenTableCanBeInserted: return inputs.table().insertTable;
    case StateRule::EnabledWhenColumnCanBeInserted: return inputs.table().insertColumn;
    case StateRule::EnabledWhenRowCanBeInserted: return inputs.table().insertRows;
    case StateRule::EnabledWhenRowsCanBeDeleted: return inputs.table().deleteRows;
    case StateRule::EnabledWhenColumnCanBeDeleted: return inputs.table().deleteColumn;
    // A rule with no case in either switch ends here, so its command is disabled until a case is
    // added.
    default: return false;
    }
}

bool ruleHolds(StateRule rule, DocumentInputs& inputs) {
    switch (rule) {
    case StateRule::EnabledWhenIdle: return PowerIdle();
    case StateRule::EnabledWhenAutoSaveLoadable: return PowerIdle() && Program().flags.AutoSaveCopyAvailable;
    case StateRule::EnabledWhenSavable: return PowerIdle() && SavingAllowed();
    case StateRule::EnabledWithSelection: return ObjectsSelected() || CellsHighlighted();
    case StateRule::EnabledWithCopiedData: return Program().session.CopyDataKind > 0;
    case StateRule::EnabledWithWireSelection: return CellsHighlighted() && GridShown();
    case StateRule::EnabledWhenLayersUnlocked: return !GridLocked() && !DrawingLocked();
    case StateRule::EnabledWithGridShown: return GridShown();
    case StateRule::EnabledWhenLayersChangeable: return layersChangeable();
    case StateRule::ShownWithDiagramOptions: return !DiagramLocked() && GridUsable();
    // Exactly 1 is required; any other login state hides the command.
    case StateRule::ShownWithFullAccess: return Program().session.DiagramLoginState == 1;
    case StateRule::EnabledWhenLabelsEditable: return labelsEditable();
    case StateRule::EnabledWhenLabelTemplateEditable: return labelsEditable() && LabelTemplateChosen();
    // The null test comes first, so without a document copy, paste, undo and table commands are
    // disabled.
    default: return inputs.document() != nullptr && documentRuleHolds(rule, inputs);
    }
}

bool soundEffectsEnabled() {
    SoundEffectsInfo sounds{};
    ACCESSSOUNDEFFECTSINFO(0, &sounds);
    // On is exactly -1, so a stored 1 would count as off.
    return sounds.enabled == kSoundEffectsOn;
}

bool checked(CheckRule rule, DocumentInputs& inputs) {
    const DocumentText* document = inputs.document();
    switch (rule) {
    case CheckRule::GridShown: return GridShown();
    case CheckRule::ReferenceBoxesShown: return GETGLBDISPLAYOUTLINES() != 0;
    case CheckRule::DrawingLayerShown: return DrawingShown();
    case CheckRule::SoundEffectsEnabled: return soundEffectsEnabled();
    case CheckRule::SnapToGrid: return GETSNAPGRIDENABLED() != 0;
    case CheckRule::TextFrameMarkersShown: return document != nullptr && document->TextFrameMarkers();
    // The null test must stay on the left, since table() reads through the document.
    case CheckRule::TableGridLinesShown: return document != nullptr && inputs.table().gridLines;
    case CheckRule::None: break;
    }
    return false;
}

// Decides whether a failed rule hides its command or greys it. A new rule meant to hide must be
// listed here, or its command will just be disabled.
bool setsVisibility(StateRule rule) {
    return rule == StateRule::ShownWithDiagramOptions || rule == StateRule::ShownWithFullAccess;
}

bool heldBy(const CommandBar& bar, const QAction* item, int32_t menuId) {
    const std::vector<int32_t> holders = bar.holdersOf(item);
    return std::find(holders.begin(), holders.end(), menuId) != holders.end();
}

} // namespace

void ApplyStateRules(const CommandBar& bar, int32_t menuId, const DocumentText* document) {
    DocumentInputs inputs(document);
    for (const commands::Command& command : commands::Commands()) {
        // A command with neither rule keeps whatever state other code gave it.
        if (command.state == StateRule::None && command.check == CheckRule::None) continue;
        const QAction* item = command.id != 0 ? bar.find(command.id) : nullptr;
        // An action the bar does not have is passed over before its holders are looked up.
        if (item == nullptr || !heldBy(bar, item, menuId)) continue;
        if (command.state != StateRule::None) {
            const bool holds = ruleHolds(command.state, inputs);
            // A visibility rule leaves the enabled state alone, and an enabling rule leaves the
            // visibility alone.
            if (setsVisibility(command.state)) bar.show(command.id, holds);
            else bar.enable(command.id, holds);
        }
        // Separate from the state rule, so one command can be both enabled and checked in the same
        // pass.
        if (command.check != CheckRule::None) bar.check(command.id, checked(command.check, inputs));
    }
}
