// The document print preview window: one page of a document's text control
// at a time on the page picture, the printer panels and the page range on the
// right, the buttons below; it prints the document on its own printer.
#pragma once

#include "app/base/form_dialog.h"
#include "app/forms/output/stored_placement.h"
#include "app/output/previewed_document.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class frmDocumentPrintPreview;

// The page picture: it paints the preview's current page.
class PreviewPagePicture final : public QWidget {
public:
    PreviewPagePicture(frmDocumentPrintPreview& preview, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    frmDocumentPrintPreview& m_preview;
};

class frmDocumentPrintPreview : public FormDialog {
    Q_OBJECT
public:
    frmDocumentPrintPreview();
    ~frmDocumentPrintPreview() override;

    // Chooses the printer and shows page 1 of the control; false, said, when
    // the preview cannot open.
    bool Setup(documents::DocumentText& text, int32_t documentKind);
    void ApplySkin() override;

    void LayoutPreviewPage();
    void UpdatePageButtons();
    void ShowDocumentPrinterInfo();
    void PrintDocumentFromPreview();
    // Draws the current page on the picture's painter.
    void PaintPage(QPainter& painter);
    int32_t CurrentPage() const { return m_document ? m_document->CurrentPage() : 1; }

    QWidget* picBackground = nullptr;
    QWidget* picMain = nullptr;
    PreviewPagePicture* picPage1 = nullptr;
    QScrollBar* scrollH = nullptr;
    QScrollBar* scrollV = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnPrinterSetup = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblPage = nullptr;
    QWidget* picInfo = nullptr;
    QGroupBox* ssframePrinterInfo = nullptr;
    // Printer, Paper, Orientation: titles and value panels.
    std::array<QLabel*, 3> lblPrinterTitle{};
    std::array<QLabel*, 3> sspanelPrinterInfo{};
    QGroupBox* ssframePrintRange = nullptr;
    // All, Range.
    std::array<QRadioButton*, 2> optRange{};
    QLabel* sspanelRange = nullptr;
    // From, to.
    std::array<QLineEdit*, 2> ctnPages{};

protected:
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildPageArea();
    void buildButtons();
    void buildInfo();
    void buildRange();
    void placeRangeBoxes();
    void connectControls();
    void layOutBackground();
    void rememberPlacement();
    void turnPage(int32_t step);
    void chooseRange(bool range);
    void leavePageBox(size_t box);
    void runPrinterSetup();
    void repaintPage();
    int32_t pageCount() const;
    QSize printerPage() const;

    // The document while the preview shows one.
    std::unique_ptr<output::PreviewedDocument> m_document;
    StoredFormPlacement m_placement{"Document Print Preview"};
    bool m_loaded = false;
};
