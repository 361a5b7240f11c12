// The main window's document panes, toolbar and swatches for the documents.

#include "app/forms/shell/document_pane_port.h"

#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/document_command_states.h"
#include "app/forms/shell/frmMain.h"

#include <QFrame>
#include <QToolButton>

// Gives the documents code access to the main window's panes without its knowing the window class.
// While it lives, the port is registered in the program state, and calls made through it are
// answered from the window's control, button and swatch arrays or passed on to its command states.
// Lookups by kind or button index give null when out of range.
DocumentPanePort::DocumentPanePort(frmMain& window) : m_window(window) {
    shell::Program().windows.DocumentPanes = this;
}

DocumentPanePort::~DocumentPanePort() {
    // The entry is cleared only if it still points here, so a port registered later stays in place
    // when this one is destroyed.
    if (shell::Program().windows.DocumentPanes == this) shell::Program().windows.DocumentPanes = nullptr;
}

documents::DocumentTextControl* DocumentPanePort::TextControl(int32_t kind) const {
    const auto& controls = m_window.Documents->txMainDocument;
    // A negative kind, which stands for the diagram, gives null like one past the end, so callers
    // can pass the current kind unchecked.
    if (kind < 0 || kind >= static_cast<int32_t>(controls.size())) return nullptr;
    return controls[static_cast<size_t>(kind)];
}

QWidget* DocumentPanePort::Owner() const { return &m_window; }

// Both toolbar methods go through this lookup and so must handle null for an unknown index.
QToolButton* DocumentPanePort::button(int32_t index) const {
    const auto& buttons = m_window.ribDocumentToolbar;
    if (index < 0 || index >= static_cast<int32_t>(buttons.size())) return nullptr;
    return buttons[static_cast<size_t>(index)];
}

bool DocumentPanePort::ToolbarButtonEnabled(int32_t index) const {
    const QToolButton* pressed = button(index);
    // An index without a button counts as disabled.
    return pressed != nullptr && pressed->isEnabled();
}

// Disabled for the moment, so that the change raises no click.
void DocumentPanePort::SetToolbarButtonDown(int32_t index, bool down) {
    QToolButton* set = button(index);
    if (set == nullptr) return;
    // The earlier state is saved and put back, so a button that was disabled before the change is
    // not enabled by it.
    const bool enabled = set->isEnabled();
    set->setEnabled(false);
    set->setChecked(down);
    set->setEnabled(enabled);
}

void DocumentPanePort::UpdateDocumentUndoCommands(int32_t kind) {
    m_window.documentCommandStates().UpdateDocumentUndoCommands(kind);
}

void DocumentPanePort::UpdateDocumentClipboardCommands(int32_t kind) {
    m_window.documentCommandStates().UpdateDocumentClipboardCommands(kind);
}

void DocumentPanePort::PaintColourSwatch(int32_t swatch, int32_t colour) {
    QFrame* painted = m_window.picMainDocumentButtonBarColor.at(static_cast<size_t>(swatch));
    // Works on a copy of the palette, so that the frame's other colours stay as they are.
    QPalette palette = painted->palette();
    palette.setColor(QPalette::Window, shell::QtColour(colour));
    painted->setPalette(palette);
    // A child widget does not fill its own background by default; without this the new Window
    // colour would not show.
    painted->setAutoFillBackground(true);
}
