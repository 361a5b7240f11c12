// The print command's window side: the status panel with "Cancel" shown and
// the controls but the zoom disabled while the selected pages print.

#include "app/forms/output/frmDiagramPrintPreview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmDiagramPrintPreview::connectPrinting() {
    m_printHooks.status = [this](const QString& text) { lblPrintStatus->setText(text); };
    m_printHooks.enableControls = [this](bool enabled) {
        EnablePreviewControls(enabled);
        EnableRangeBoxes(enabled && m_pages.layout.inputs().specific);
    };
    m_printHooks.showStatusPanel = [this](bool shown) { showPrinting(shown); };
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelPrinting(); });
}

void frmDiagramPrintPreview::PrintCommand() { output::PrintPreviewPages(m_pages, m_printHooks); }

void frmDiagramPrintPreview::showPrinting(bool printing) {
    lblPrintStatus->clear();
    cmdCancel->setEnabled(printing);
    picPrintStatus->setVisible(printing);
    if (!printing) return;
    picPrintStatus->raise();
    cmdCancel->setFocus();
}

void frmDiagramPrintPreview::cancelPrinting() {
    cmdCancel->setEnabled(false);
    output::CancelPrinting(m_pages, m_printHooks);
}
