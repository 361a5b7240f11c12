// Pending: the services of the documents, help and downloads subsystem that
// the shell calls. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else: it shows, inserts, checks
// and builds nothing, and answers with the value that says so.
#pragma once

#include "app/documents/document_files.h"
#include "app/documents/label_page_defaults.h"
#include "app/documents/support_email.h"
#include "app/documents/wire_labels.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

namespace documents {

void ShowDocumentPrintPreview(int32_t documentKind);

// The header and footer window. Pending: Setup and Show note their calls;
// Show gives the results a test set (the program's pending window answers),
// else a cancel.
class frmHeaderFooter {
public:
    // The unit 0 inches or 1 millimetres, the distances in twips and the header and footer set.
    void Setup(int32_t measurementUnit, int32_t headerDistance, int32_t footerDistance, int32_t headerFooterSet);
    // Shown modally.
    void Show();

    bool PRV_Cancel = true;
    // Inches.
    double PRV_HeaderValue = 0;
    double PRV_FooterValue = 0;
    bool PRV_FirstPageDifferent = false;
};

} // namespace documents
