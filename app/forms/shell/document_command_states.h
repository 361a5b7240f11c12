// What the documents' menus and toolbars offer: worked out from the shown
// document's permission, the wire-label template and what its text control
// reports about the caret, selection, view and tables.
#pragma once

#include "app/base/command_states.h"

#include <QObject>
#include <cstdint>
#include <functional>

class frmMain;

namespace documents {
class DocumentText;
}

class DocumentCommandStates : public QObject, public shell::DocumentCommandStateWindow {
public:
    // Registered while it lives.
    explicit DocumentCommandStates(frmMain& window);
    ~DocumentCommandStates() override;

    // A document menu (1001..1007) is about to open.
    void InitPopup(int32_t menuId);

    // The menus' updaters, for a document kind (0 main document, 1 wire
    // labels, 2 workbook, 3 notes; below 0 the diagram is shown).
    void UpdateDocumentFileMenu(int32_t kind);
    void UpdateDocumentEditMenu(int32_t kind);
    // The View menu belongs to the shown document: for any other kind this
    // does nothing, so that no other view gains or loses the menu.
    void UpdateDocumentMenuCommands(int32_t kind) override;
    void UpdateLabelMenuCommands();
    void UpdateDocumentInsertMenu(int32_t kind);
    void UpdateDocumentFormatMenu(int32_t kind);
    void UpdateDocumentTableMenu(int32_t kind);

    // The toolbars' updaters.
    void UpdateLabelToolbarCommands() override;
    void UpdateDocumentUndoCommands(int32_t kind);
    void UpdateDocumentClipboardCommands(int32_t kind);
    void UpdateDocumentFormatCommands(int32_t kind, bool enableHeaderFooterButton) override;
    // The undo, clipboard and header-and-footer buttons together, as a view change needs them.
    void UpdateDocumentCommandButtons(int32_t kind) override;

    // Where the text control of a document kind comes from; the window's own
    // controls unless a test gives others.
    void setDocumentSource(std::function<documents::DocumentText*(int32_t kind)> source);

private:
    documents::DocumentText* text(int32_t kind) const;

    frmMain& m_window;
    std::function<documents::DocumentText*(int32_t kind)> m_source;
};
