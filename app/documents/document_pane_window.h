// The main window's document panes as the documents reach them: the text
// controls, the document toolbar's buttons and the two colour swatches.
#pragma once

#include <cstdint>

class QWidget;

namespace documents {

class DocumentTextControl;

// The main window implements it and registers it in the program's windows.
class DocumentPaneWindow {
public:
    virtual ~DocumentPaneWindow() = default;

    // The text control of the document kind 0..3; null for any other.
    virtual DocumentTextControl* TextControl(int32_t kind) const = 0;
    // The window that owns the documents' dialogs.
    virtual QWidget* Owner() const = 0;
    // A document toolbar button's state; a missing index is disabled.
    virtual bool ToolbarButtonEnabled(int32_t index) const = 0;
    // Sets the button down or up without raising its click.
    virtual void SetToolbarButtonDown(int32_t index, bool down) = 0;
    virtual void UpdateDocumentUndoCommands(int32_t kind) = 0;
    virtual void UpdateDocumentClipboardCommands(int32_t kind) = 0;
    // Paints swatch 0 (text colour) or 1 (background colour) with the colour (0x00BBGGRR).
    virtual void PaintColourSwatch(int32_t swatch, int32_t colour) = 0;
};

// The registered window's control of the kind; null without a window or control.
DocumentTextControl* DocumentControlOf(int32_t kind);

} // namespace documents
