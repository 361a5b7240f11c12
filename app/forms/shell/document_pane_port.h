// The main window's document panes as the documents reach them: its four
// text controls, its document toolbar and its two colour swatches.
#pragma once

#include "app/documents/document_pane_window.h"

class frmMain;
class QToolButton;

// Registered while it lives.
class DocumentPanePort : public documents::DocumentPaneWindow {
public:
    explicit DocumentPanePort(frmMain& window);
    ~DocumentPanePort() override;

    documents::DocumentTextControl* TextControl(int32_t kind) const override;
    QWidget* Owner() const override;
    bool ToolbarButtonEnabled(int32_t index) const override;
    void SetToolbarButtonDown(int32_t index, bool down) override;
    void UpdateDocumentUndoCommands(int32_t kind) override;
    void UpdateDocumentClipboardCommands(int32_t kind) override;
    void PaintColourSwatch(int32_t swatch, int32_t colour) override;

private:
    QToolButton* button(int32_t index) const;

    frmMain& m_window;
};
