// The states of the documents' menus and of the document and label toolbars.

#include "app/forms/shell/document_command_states.h"

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/menus.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text.h"
#include "app/documents/links/marked_fields.h"
#include "app/forms/shell/command_inputs.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/state_rules.h"

#include <QToolButton>
#include <array>

namespace {

using namespace command_inputs;
using namespace commands;
using shell::Program;

// Sets which document menu items and toolbar buttons are shown, enabled or checked. InitPopup
// takes the current document kind and passes an opening menu to its own update method, while the
// toolbar methods are called directly with a kind. Both ways fetch the document through text() and
// combine its state with the editing permission and whether a label template is chosen. General
// rules are applied to a menu first and the special cases follow, so the later setting stands. No
// state is remembered, so an update has to be called again after a change.
constexpr int32_t kWireLabels = 1;
constexpr int32_t kWorkbookDocument = 2;

// Zoom items kZoom10..kZoom400 by their percentage.
constexpr std::array<int32_t, 11> kZoomPercents = {10, 20, 25, 50, 75, 100, 150, 200, 250, 300, 400};

const CommandBar& bar(const frmMain& window) { return *window.commandbarMainMenu; }

} // namespace

DocumentCommandStates::DocumentCommandStates(frmMain& window) : m_window(window) {
    Program().windows.MainDocumentStates = this;
}

DocumentCommandStates::~DocumentCommandStates() {
    // Leaves the registration alone if a newer object has taken it over.
    if (Program().windows.MainDocumentStates == this) Program().windows.MainDocumentStates = nullptr;
}

// Replaces where the documents come from. An empty function goes back to the main window's own
// text controls.
void DocumentCommandStates::setDocumentSource(std::function<documents::DocumentText*(int32_t kind)> source) {
    m_source = std::move(source);
}

documents::DocumentText* DocumentCommandStates::text(int32_t kind) const {
    // The range is checked against the main window's controls even when another source is set, so
    // that source is never asked for a kind the window does not have. Callers must be ready for
    // null, both from here and from the source.
    if (kind < 0 || kind >= static_cast<int32_t>(m_window.Documents->txMainDocument.size())) return nullptr;
    if (m_source) return m_source(kind);
    return m_window.Documents->txMainDocument[static_cast<size_t>(kind)];
}

void DocumentCommandStates::InitPopup(int32_t menuId) {
    const int32_t kind = Program().views.CurrentDocumentKind;
    switch (menuId) {
    case kDocumentFileMenu: UpdateDocumentFileMenu(kind); break;
    case kDocumentEditMenu: UpdateDocumentEditMenu(kind); break;
    case kDocumentViewMenu: UpdateDocumentMenuCommands(kind); break;
    case kDocumentLabelMenu: UpdateLabelMenuCommands(); break;
    case kDocumentInsertMenu: UpdateDocumentInsertMenu(kind); break;
    case kDocumentFormatMenu: UpdateDocumentFormatMenu(kind); break;
    case kDocumentTableMenu: UpdateDocumentTableMenu(kind); break;
    // Menus that do not belong to the documents end up here and are left as they are.
    default: break;
    }
}

void DocumentCommandStates::UpdateDocumentFileMenu(int32_t kind) {
    const documents::DocumentText* document = text(kind);
    // Without a document the menu keeps the state it had; nothing is hidden or disabled.
    if (document == nullptr) return;
    const CommandBar& items = bar(m_window);
    ApplyStateRules(items, kDocumentFileMenu, document);
    items.enable(kDocumentNewProjectMenu, PowerIdle());
    const bool editable = DocumentPermission(kind) == kEditable;
    items.show(kPageSetup, editable);
    if (editable) {
        // The last matching case wins. Section 2 of a document with several sections gives
        // "Section [2]", a document with one section gets the short caption, and wire labels get
        // the template caption however many sections they have. Without edit permission the item
        // is hidden and its caption is not touched.
        QString caption = "P&age Setup For Section [" + QString::number(document->CurrentSection()) +
                          "] Of The Document...";
        if (document->SectionCount() == 1) caption = "P&age Setup...";
        if (kind == kWireLabels) caption = "Wire L&abel Template Setup...";
        items.setCaption(kPageSetup, caption);
    }
    // Both label items depend on the chosen template alone, whichever document kind the menu was
    // opened for.
    for (const int32_t id : {kDocumentPrintLabels, kDocumentLabelsPrinterSetup}) items.show(id, LabelTemplateChosen());
}

void DocumentCommandStates::UpdateDocumentEditMenu(int32_t kind) {
    const CommandBar& items = bar(m_window);
    const documents::DocumentText* document = text(kind);
    // The rules run even when the document is null, unlike in the File menu; after that both link
    // items are hidden.
    ApplyStateRules(items, kDocumentEditMenu, document);
    if (document == nullptr) {
        for (const int32_t id : {kEditHyperlink, kEditActionLink}) items.show(id, false);
        return;
    }
    const std::optional<QString> field = document->FieldAtCaret();
    // The field is tested before it is read, as there may be none at the caret. With a field
    // exactly one of the two items is shown, the action link or the hyperlink; without one,
    // neither is.
    const bool actionLink = field && documents::IsActionLinkData(*field);
    items.show(kEditActionLink, field && actionLink);
    items.show(kEditHyperlink, field && !actionLink);
}

void DocumentCommandStates::UpdateDocumentMenuCommands(int32_t kind) {
    const documents::DocumentText* document = text(kind);
    // The View menu is shared by the document kinds, so a call for a document that is not the
    // current one must not change it.
    if (document == nullptr || kind != Program().views.CurrentDocumentKind) return;
    const CommandBar& items = bar(m_window);
    // Wire labels without a template have nothing to view, so the whole menu is hidden. The line
    // after this block shows it again once a template is chosen or another kind is current.
    if (kind == kWireLabels && !LabelTemplateChosen()) {
        items.show(kDocumentViewMenu, false);
        return;
    }
    items.show(kDocumentViewMenu, true);
    if (kind == kWireLabels) {
        // The loop relies on the command ids from kNormalView to kControlCharacters being
        // consecutive; an id inserted between them would be hidden too.
        for (int32_t id = kNormalView; id <= kControlCharacters; ++id) items.show(id, false);
    } else {
        // Each item is paired with the view mode it stands for. A mode outside 0, 2 and 3 leaves
        // all three unchecked.
        const std::array<std::pair<int32_t, int32_t>, 3> modes = {
            {{kNormalView, 0}, {kPageLayoutView, 2}, {kFloatingTextView, 3}}};
        for (const auto& [id, mode] : modes) {
            items.show(id, true);
            items.check(id, document->ViewMode() == mode);
        }
        const bool editable = DocumentPermission(kind) == kEditable;
        for (const int32_t id : {kHeadersAndFooters, kControlCharacters}) items.show(id, editable);
        if (editable) {
            // Headers and footers can be chosen only in page layout. The check shows that the
            // typing goes into a part other than the main text, not merely that the document has a
            // header.
            items.enable(kHeadersAndFooters, document->ViewMode() == documents::kPageLayoutView);
            items.check(kHeadersAndFooters, document->ActivePart() != documents::kMainTextPart);
            items.check(kControlCharacters, document->ControlCharacters());
        }
    }
    // The scale and zoom items are set for wire labels as well, which is why they stand outside
    // the branch above. A ruler unit other than 2 or 0 checks neither scale.
    items.check(kUsStandardScale, document->RulerUnit() == 2);
    items.check(kMetricScale, document->RulerUnit() == 0);
    for (size_t n = 0; n < kZoomPercents.size(); ++n) {
        // The zoom ids must be consecutive and in the order of the table: 75 is at index 4 and
        // checks kZoom10 + 4. A zoom that is not in the table, such as 90, leaves every zoom item
        // unchecked.
        items.check(kZoom10 + static_cast<int32_t>(n), document->Zoom() == kZoomPercents[n]);
    }
}

void DocumentCommandStates::UpdateLabelMenuCommands() { ApplyStateRules(bar(m_window), kDocumentLabelMenu); }

void DocumentCommandStates::UpdateDocumentInsertMenu(int32_t kind) {
    // This needs only the kind, so the item is set correctly even when there is no document to
    // ask.
    bar(m_window).show(kInsertActionLink, kind == kWorkbookDocument);
}

void DocumentCommandStates::UpdateDocumentFormatMenu(int32_t kind) {
    const documents::DocumentText* document = text(kind);
    if (document == nullptr) return;
    ApplyStateRules(bar(m_window), kDocumentFormatMenu, document);
}

void DocumentCommandStates::UpdateDocumentTableMenu(int32_t kind) {
    const documents::DocumentText* document = text(kind);
    if (document == nullptr) return;
    const CommandBar& items = bar(m_window);
    ApplyStateRules(items, kDocumentTableMenu, document);
    // The submenus follow the table at the caret as a whole.
    const documents::DocumentText::TableCapabilities table = document->TableAtCaret();
    // The Delete submenu opens only if both rows and the column can be deleted; one of the two is
    // not enough.
    items.enable(kTableDeleteMenu, table.deleteRows && table.deleteColumn);
    items.enable(kTableSelectMenu, table.tableAtCaret);
    items.enable(kTableSplitMenu, table.split);
}

void DocumentCommandStates::UpdateLabelToolbarCommands() {
    const bool chosen = LabelTemplateChosen();
    const bool editable = DocumentPermission(kWireLabels) == kEditable;
    const std::array<QToolButton*, 4>& buttons = m_window.ribLabelToolbar;
    // The first button needs only a template and the second only edit permission. The last two
    // need both.
    buttons[0]->setEnabled(chosen);
    buttons[1]->setEnabled(editable);
    buttons[2]->setEnabled(chosen && editable);
    buttons[3]->setEnabled(chosen && editable);
}

void DocumentCommandStates::UpdateDocumentUndoCommands(int32_t kind) {
    // Wire labels are treated as having no document, which switches both buttons off. The null
    // test in the next line comes first in the condition, so CanUndo and CanRedo are not called on
    // null.
    const documents::DocumentText* document = kind == kWireLabels ? nullptr : text(kind);
    const bool editable = document != nullptr && DocumentPermission(kind) == kEditable;
    m_window.ribDocumentToolbar[6]->setEnabled(editable && document->CanUndo());
    m_window.ribDocumentToolbar[7]->setEnabled(editable && document->CanRedo());
}

void DocumentCommandStates::UpdateDocumentClipboardCommands(int32_t kind) {
    // Wire labels count as no document here too, so the three clipboard buttons go off. For other
    // kinds the document's own CanCopy and CanPaste decide.
    const documents::DocumentText* document = kind == kWireLabels ? nullptr : text(kind);
    const bool canCopy = document != nullptr && document->CanCopy();
    m_window.ribDocumentToolbar[1]->setEnabled(canCopy);
    m_window.ribDocumentToolbar[3]->setEnabled(canCopy);
    m_window.ribDocumentToolbar[4]->setEnabled(document != nullptr && document->CanPaste());
}

void DocumentCommandStates::UpdateDocumentFormatCommands(int32_t kind, bool enableHeaderFooterButton) {
    const std::array<QToolButton*, 20>& buttons = m_window.ribDocumentToolbar;
    const documents::DocumentText* document = text(kind);
    if (document == nullptr) {
        // The loop switches off button 19 with the rest, so the caller's wish for it has to be
        // applied afterwards. That argument matters only in this branch; with a document, the view
        // mode and the permission decide.
        for (int32_t index = 15; index <= 19; ++index) buttons[index]->setEnabled(false);
        buttons[19]->setChecked(false);
        buttons[19]->setEnabled(enableHeaderFooterButton);
        return;
    }
    const bool page = document->ViewMode() == documents::kPageLayoutView;
    const bool headersAndFooters = document->HeaderFooterFlags() != 0;
    const bool editable = DocumentPermission(kind) == kEditable;
    const int32_t part = document->ActivePart();
    // The display button is down, and the switch between header and footer
    // open, only while a header or footer takes the typing, as the View menu's
    // check says: over the main text the button would go into the header when pressed.
    const bool inHeaderFooter = page && headersAndFooters && part != documents::kMainTextPart;
    buttons[15]->setEnabled(page && headersAndFooters && editable);
    buttons[16]->setEnabled(inHeaderFooter && editable);
    // The flags are a bit mask, so one bit is tested here while the earlier test asks whether any
    // is set.
    const bool ownFirstPage = (document->HeaderFooterFlags() & documents::kOwnFirstPageFlag) != 0;
    const bool pages = document->PageCount() > 1 && ownFirstPage && editable && page;
    // Parts 1 and 4 share this button and parts 2 and 8 the next one, so at most one of the two is
    // enabled. Both stay off in a document of one page, or while the main text takes the typing.
    buttons[17]->setEnabled(pages && (part == 1 || part == 4));
    buttons[18]->setEnabled(pages && (part == 2 || part == 8));
    buttons[19]->setChecked(inHeaderFooter);
    buttons[19]->setEnabled(page && editable);
}

void DocumentCommandStates::UpdateDocumentCommandButtons(int32_t kind) {
    UpdateDocumentUndoCommands(kind);
    UpdateDocumentClipboardCommands(kind);
    // Passing false keeps the header and footer button disabled when there is no document. For
    // wire labels the first two groups go off, while this one still follows the label's own text.
    UpdateDocumentFormatCommands(kind, false);
}
