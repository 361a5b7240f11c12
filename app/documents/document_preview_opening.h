// What the document toolbar reaches of printing: the print preview of a
// document kind. Output implements it; start-up registers it
// (Program().links.DocumentPreview).
#pragma once

#include <cstdint>

namespace documents {

class DocumentPreviewOpening {
public:
    // Opens the preview of the kind's text control modally over the main window.
    virtual void ShowDocumentPrintPreview(int32_t documentKind) const = 0;

protected:
    // Registered, never owned through the interface.
    ~DocumentPreviewOpening() = default;
};

} // namespace documents
