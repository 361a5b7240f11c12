// The document print preview's work on the document: set-up, the page shown
// and its buttons, the page range, Printer Setup, printing and unloading.

#include "app/forms/output/frmDocumentPrintPreview.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/twips.h"
#include "app/base/wait_pointer.h"
#include "app/output/document_print_preview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <exception>

// Drives one PreviewedDocument behind the preview window. Setup builds it and hands it to
// m_document; from then on the page buttons, Printer Setup and Print act on that object, and the
// page, its label and the printer panels are brought in line afterwards. Until Setup has succeeded
// the page count reads as 0 and the handlers that need a document return at once. On closing, the
// document gets its print zoom back before the base dialog finishes.
frmDocumentPrintPreview::~frmDocumentPrintPreview() = default;

bool frmDocumentPrintPreview::Setup(documents::DocumentText& text, int32_t documentKind) {
    try {
        const shell::WaitPointer hourglass;
        auto document = std::make_unique<output::PreviewedDocument>(text, documentKind);
        if (!document->Setup()) return false;
        // The member is taken over only once the document's own Setup has succeeded, so a false
        // return above leaves m_document as it was.
        m_document = std::move(document);
        LayoutPreviewPage();
        repaintPage();
        scrollH->hide();
        scrollV->hide();
        UpdatePageButtons();
        ShowDocumentPrinterInfo();
        setWindowTitle(m_document->Caption());
        ctnPages[0]->setText("1");
        ctnPages[1]->setText(QString::number(pageCount()));
        optRange[0]->setChecked(true);
        // setChecked does not emit clicked, the signal chooseRange is connected to, so the range
        // boxes have to be disabled by a direct call.
        chooseRange(false);
        return true;
    } catch (const std::exception&) {
        shell::AppMsgBox("An error has occured while loading the print preview information. Report the following "
                         "error code to VEK Software technical support. ERROR CODE: 5",
                         platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
        return false;
    }
}

int32_t frmDocumentPrintPreview::pageCount() const { return m_document ? m_document->PageCount() : 0; }

QSize frmDocumentPrintPreview::printerPage() const { return m_document ? m_document->PrinterPage() : QSize(); }

void frmDocumentPrintPreview::repaintPage() {
    // update() only queues the painting, so the layout on the next line is in place before the
    // page is drawn.
    picPage1->update();
    LayoutPreviewPage();
}

void frmDocumentPrintPreview::PaintPage(QPainter& painter) {
    if (!m_document) return;
    // DrawPage gets the picture's size in twips, while the widget measures itself in pixels.
    const QSize picture(shell::PixelsToTwips(picPage1->width()), shell::PixelsToTwips(picPage1->height()));
    if (m_document->DrawPage(painter, picture) == output::PreviewedDocument::Drawing::Failed) {
        btnPrint->setEnabled(false);
    }
}

void frmDocumentPrintPreview::UpdatePageButtons() {
    // The output:: prefix is needed: inside the class the plain name means this method, which
    // hides the free function that works out the button states.
    const output::PageButtons buttons = output::UpdatePageButtons(CurrentPage(), pageCount());
    btnNext->setEnabled(buttons.next);
    btnPrevious->setEnabled(buttons.previous);
    lblPage->setText(buttons.label);
}

void frmDocumentPrintPreview::ShowDocumentPrinterInfo() {
    if (!m_document) return;
    const std::array<QString, 3> texts = output::ShowDocumentPrinterInfo(m_document->Printer());
    for (size_t n = 0; n < texts.size(); ++n) sspanelPrinterInfo[n]->setText(texts[n]);
}

void frmDocumentPrintPreview::connectControls() {
    connect(btnPrevious, &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(btnNext, &QPushButton::clicked, this, [this] { turnPage(1); });
    connect(optRange[0], &QRadioButton::clicked, this, [this] { chooseRange(false); });
    connect(optRange[1], &QRadioButton::clicked, this, [this] { chooseRange(true); });
    for (size_t box = 0; box < ctnPages.size(); ++box) {
        connect(ctnPages[box], &QLineEdit::editingFinished, this, [this, box] { leavePageBox(box); });
    }
    connect(btnPrinterSetup, &QPushButton::clicked, this, &frmDocumentPrintPreview::runPrinterSetup);
    connect(btnPrint, &QPushButton::clicked, this, &frmDocumentPrintPreview::PrintDocumentFromPreview);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    shell::SetDialogKeyButtons(this, nullptr, btnClose);
}

void frmDocumentPrintPreview::turnPage(int32_t step) {
    if (!m_document) return;
    m_document->TurnPage(step);
    UpdatePageButtons();
    repaintPage();
}

void frmDocumentPrintPreview::chooseRange(bool range) {
    sspanelRange->setEnabled(range);
    for (QLineEdit* box : ctnPages) box->setEnabled(range);
}

void frmDocumentPrintPreview::leavePageBox(size_t box) {
    // toInt gives 0 for empty or non-numeric text, so such input reaches ClampPageBox as 0.
    const int32_t value = ctnPages[box]->text().toInt();
    ctnPages[box]->setText(QString::number(output::ClampPageBox(value, pageCount())));
}

void frmDocumentPrintPreview::runPrinterSetup() {
    if (!m_document || !m_document->RunPrinterSetup(this)) return;
    // Created after the setup dialog has closed, so the wait pointer covers only the new layout
    // and not the user's time in the dialog.
    const shell::WaitPointer hourglass;
    ShowDocumentPrinterInfo();
    LayoutPreviewPage();
    repaintPage();
}

void frmDocumentPrintPreview::PrintDocumentFromPreview() {
    if (!m_document) return;
    // Both boxes are clamped once more because Print reads their text directly, and a box may
    // still hold typing that has not yet raised editingFinished.
    for (size_t box = 0; box < ctnPages.size(); ++box) leavePageBox(box);
    m_document->Print(optRange[0]->isChecked(), ctnPages[0]->text().toInt(), ctnPages[1]->text().toInt());
    repaintPage();
}

// Unloading gives the control back its print zoom and writes the placement.
void frmDocumentPrintPreview::done(int result) {
    // This runs for any result code; without a document there is no zoom to restore, but the
    // placement is still written.
    if (m_document) m_document->RestorePrintZoom();
    m_placement.write();
    FormDialog::done(result);
}
