// The handlers of the document text controls' events and of the colour swatches.

#include "app/forms/shell/document_pane_events.h"

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/command_states.h"
#include "app/base/diagram_state.h"
#include "app/base/event_handler.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/documents/links/action_links.h"
#include "app/documents/bars/document_colours.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_error_message.h"
#include "app/documents/document_files.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/links/hyperlinks.h"
#include "app/documents/links/marked_fields.h"
#include "app/editing/context_menus.h"
#include "app/editing/object_selection.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/command_inputs.h"
#include "app/forms/shell/document_command_states.h"
#include "app/forms/shell/frmMain.h"

#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

namespace document_pane_events {

using documents::DocumentTextControl;

// Turns what the document text controls and the two colour swatches report into program actions.
// The constructor hooks up each control under its index, which serves as the document kind in the
// later calls. Focus, caret, text, link and error events go straight to the shared document and
// command functions, while a right press goes through MouseDown. MouseDown looks for an object,
// then for the selection, then for a link, and the first that matches decides what opens.
constexpr std::array<int32_t, 2> kSwatchCommands = {commands::kTextColor, commands::kBackgroundColor};

// The diagram's context menu call serves the documents too: the cell is left empty and the last
// three arguments zero, and the kind tells which document the menu is for.
void showMenu(int32_t menu, int32_t kind) { editing::ShowDiagramContextMenu(menu, shell::CellInfo{}, kind, 0, 0, 0); }

// An image or a text frame at the character position: the cursor that
// selects it (the image) or holds the caret in it (the frame).
std::optional<QTextCursor> objectAt(const DocumentTextControl& control, int32_t position) {
    // This cursor is separate from the control's own, so looking for an object moves neither the
    // caret nor the selection. MouseDown installs the result only when something was found.
    QTextCursor cursor(control.document());
    cursor.setPosition(position);
    const QTextFrame* frame = cursor.currentFrame();
    // A QTextTable is a QTextFrame as well, so without the cast a press in a table cell would be
    // taken for one in a text frame.
    if (frame != control.document()->rootFrame() && qobject_cast<const QTextTable*>(frame) == nullptr) return cursor;
    // charFormat describes the character before the cursor, so the cursor must first step over the
    // one to be tested. For position 7 it moves to 8 with the anchor left at 7, which reads the
    // format of character 7 and also selects the image.
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    if (cursor.charFormat().isImageFormat()) return cursor;
    return std::nullopt;
}

// The end is exclusive: a selection starting at 5 with length 3 covers 5, 6 and 7, but not 8. With
// length 0 no position is inside.
bool insideSelection(const DocumentTextControl& control, int32_t position) {
    const int32_t start = control.SelectionStart();
    return position >= start && position < start + control.SelectionLength();
}

// The field is looked up at the caret, not at the mouse, so the caller must have moved the caret
// to the pressed character first.
void editLinkOrShowMenu(int32_t kind, const DocumentTextControl& control) {
    const std::optional<QString> field = control.FieldAtCaret();
    if (!field) {
        showMenu(context_commands::kDocumentMenu, kind);
    } else if (documents::IsActionLinkData(*field)) {
        documents::EditDocumentActionLink(kind);
    } else {
        documents::EditDocumentHyperlink(kind);
    }
}

} // namespace document_pane_events

using namespace document_pane_events;

// The text controls and swatches must exist before this object is built, since they are
// dereferenced here.
DocumentPaneEvents::DocumentPaneEvents(frmMain& window) : m_window(window) {
    const auto& controls = window.Documents->txMainDocument;
    for (size_t kind = 0; kind < controls.size(); ++kind) connectDocument(static_cast<int32_t>(kind), *controls[kind]);
    for (size_t swatch = 0; swatch < window.picMainDocumentButtonBarColor.size(); ++swatch) {
        HandleEvents(window.picMainDocumentButtonBarColor[swatch], this, [this, swatch](QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress) swatchPressed(static_cast<int32_t>(swatch));
            // The press is only observed; returning false lets the frame handle it as usual.
            return false;
        });
    }
}

void DocumentPaneEvents::connectDocument(int32_t kind, DocumentTextControl& control) {
    // The right button opens the program's own menus, not the editor's.
    control.setContextMenuPolicy(Qt::NoContextMenu);
    // Focus events reach the control itself, but mouse presses in a scroll area go to its
    // viewport, so two separate handlers are needed.
    HandleEvents(&control, this, [this, kind](QEvent* event) { return documentEvent(kind, event); });
    HandleEvents(control.viewport(), this, [this, kind](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        // MouseDown's result decides whether the press stops here. After true the editor does not
        // see it, so it cannot move the caret or change the selection that was just set.
        return MouseDown(kind, press->button(), press->position().toPoint());
    });
    // A document's text has an undo of its own: its edits mark the diagram
    // modified without becoming steps of the diagram's undo.
    connect(&control, &DocumentTextControl::documentTextChanged, this, [] { shell::SetDiagramModified(); });
    connect(&control, &DocumentTextControl::caretMoved, this, [this, kind] { caretMoved(kind); });
    connect(&control, &DocumentTextControl::headerFooterEntered, this,
            [kind] { shell::UpdateDocumentFormatCommands(kind, false); });
    connect(&control, &DocumentTextControl::headerFooterLeft, this,
            [&control] { headerFooterLeft(control); });
    connect(&control, &DocumentTextControl::linkClicked, this,
            [kind](const QString& data) { documents::DocumentLinkClicked(kind, data); });
    connect(&control, &DocumentTextControl::errorRaised, this, [kind](int32_t number, const QString& description) {
        documents::ShowDocumentError(kind, number, description);
    });
    // Scrolling moves the links away from the targets shown for them.
    connect(control.verticalScrollBar(), &QScrollBar::valueChanged, this,
            [] { documents::ClearActionLinkTargets(); });
}

// Returns false for both focus events, so the control still does its own focus handling, such as
// showing the caret.
bool DocumentPaneEvents::documentEvent(int32_t, QEvent* event) {
    if (event->type() == QEvent::FocusIn) gotFocus();
    if (event->type() == QEvent::FocusOut) documents::ClearActionLinkTargets();
    return false;
}

// The diagram's in-place texts are committed and its highlight cleared.
void DocumentPaneEvents::gotFocus() {
    editing::CommitTextEdits();
    editing::UnhighlightAll();
    shell::RedrawDiagram();
}

void DocumentPaneEvents::caretMoved(int32_t kind) {
    DocumentCommandStates& states = m_window.documentCommandStates();
    states.UpdateDocumentUndoCommands(kind);
    states.UpdateDocumentClipboardCommands(kind);
    states.UpdateDocumentUndoCommands(kind);
    documents::ShowDocumentColours(kind);
}

// The button argument is true only in page layout view; entering a header or footer passes false
// instead.
void DocumentPaneEvents::headerFooterLeft(const DocumentTextControl& control) {
    shell::UpdateDocumentFormatCommands(-1, control.ViewMode() == documents::kPageLayoutView);
}

bool DocumentPaneEvents::MouseDown(int32_t kind, Qt::MouseButton button, const QPoint& point) {
    // A left press clears the targets shown: a press on a link shows its
    // own again when the click completes.
    if (button == Qt::LeftButton) documents::ClearActionLinkTargets();
    if (kind == documents::kWireLabelSheet || button != Qt::RightButton) return false;
    // The permission is asked only after the button and kind tests, so a left press never depends
    // on it.
    if (command_inputs::DocumentPermission(kind) != command_inputs::kEditable) return false;
    DocumentTextControl& control = *m_window.Documents->txMainDocument.at(static_cast<size_t>(kind));
    // If the control did not have the focus yet, taking it leads to gotFocus, which commits the
    // diagram's in-place texts before a menu or link editor opens.
    control.setFocus();
    const int32_t position = control.CharacterAtPoint(point);
    if (position >= 0) {
        // Objects are tested before the selection, so a press on an image inside a larger
        // selection selects just that image and opens the object menu.
        if (const std::optional<QTextCursor> object = objectAt(control, position)) {
            control.setTextCursor(*object);
            showMenu(context_commands::kDocumentObjectMenu, kind);
            return true;
        }
    }
    // A negative position means no character lies under the point. In both cases the selection is
    // kept, so that the menu's commands apply to all of it.
    if (position < 0 || insideSelection(control, position)) {
        showMenu(context_commands::kDocumentMenu, kind);
        return true;
    }
    // Collapses the old selection and puts the caret at the pressed character, where
    // editLinkOrShowMenu looks for a field. With 5 to 7 selected and a press on 12, the caret goes
    // to 12 and nothing stays selected.
    control.SetSelection(position, 0);
    editLinkOrShowMenu(kind, control);
    return true;
}

void DocumentPaneEvents::swatchPressed(int32_t swatch) {
    // The command runs first and the kind is read afterwards, so the colours shown are those that
    // hold once the command is done. The focus then returns to the text, if that kind has a
    // control.
    m_window.commandbarMainMenu->fireCommand(kSwatchCommands.at(static_cast<size_t>(swatch)));
    const int32_t kind = shell::Program().views.CurrentDocumentKind;
    documents::ShowDocumentColours(kind);
    if (DocumentTextControl* control = documents::DocumentControlOf(kind)) control->setFocus();
}
