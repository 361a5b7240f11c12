// The "Diagram Print" window: the page overview on the left, the print
// scale, zoom, page count, printer and range frames on the right, the buttons
// and menus; it owns the page layout of the open preview.
#pragma once

#include "app/base/form_dialog.h"
#include "app/base/printer_settings.h"
#include "app/output/diagram_print_preview.h"
#include "app/output/page_geometry.h"
#include "app/output/page_printing.h"
#include "app/output/preview_pages.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class PageOverview;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace print_preview {

// The n-th item of a menu, separators not counted.
QAction* MenuItem(QMenu* menu, int32_t n);
// The menu's first items each run the action with their number.
void ConnectMenu(QMenu* menu, QObject* receiver, int32_t items, const std::function<void(int32_t)>& action);

} // namespace print_preview

class frmDiagramPrintPreview : public FormDialog, public output::DiagramPrintPreview {
    Q_OBJECT
public:
    frmDiagramPrintPreview();
    ~frmDiagramPrintPreview() override;

    int32_t Setup(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                  int32_t lastColumn) override;
    void ShowModal() override;
    void ApplySkin() override;

    // 1 when the whole-inch size changed or the values were not valid before;
    // callers ignore it.
    int32_t GetDiagramPrinterCaps();
    void ShowPrinterInfo();
    int32_t PageWidthPixels() const;
    int32_t PageHeightPixels() const;
    void EnablePreviewControls(bool enabled);
    void EnableRangeBoxes(bool enabled);
    void RefreshAfterScaleChange();
    void ShowScaleValue();
    void ShowMaxScale();
    void InitBorderCodes();
    void UpdateBorderWidth();
    void CheckLegendFits();
    static QString ShowPageCountText(int32_t rows, int32_t columns);
    // Sets the print scale, raised to its least, and recomputes the pages.
    void SetPrintScale(float scale);
    // The print command: the selected pages printed with the status panel up.
    void PrintCommand();

    // The layout of the open preview: the page layout and all it shares.
    output::PreviewPages& Pages() { return m_pages; }

    float PRV_MaxScale = 1.0f;
    int32_t PRV_FormActivated = 0;
    int32_t PRV_FormLoaded = 0;
    // The eight border codes, by border type.
    std::array<int32_t, 8> BorderCodes{};

    // The overview on the left: picOverview(0..2), HScroll1(1), VScroll1(1).
    PageOverview* overview = nullptr;
    QWidget* picBackground = nullptr;
    std::array<QGroupBox*, 5> fraInfo{};  // Print Scale, Zoom, Pages Selected, Printer Settings, Print Range
    // Increase, Decrease.
    std::array<QToolButton*, 2> cmdScale{};
    std::array<QToolButton*, 2> cmdZoom{};
    QLineEdit* txtScale = nullptr;
    QLabel* lblMaxScale = nullptr;
    QPushButton* cmdFitToPage = nullptr;
    QLineEdit* txtZoom = nullptr;
    QLabel* lblZoomPercent = nullptr;
    QPushButton* cmdAutoFitZoom = nullptr;
    QLabel* lblPagesSelected = nullptr;
    QLabel* lblSelectHint = nullptr;
    // Printer, Paper, Orientation: titles and value panels.
    std::array<QLabel*, 3> lblPrinterTitle{};
    std::array<QLabel*, 3> lblPrinterInfo{};
    // All Rungs And Columns, Specific.
    std::array<QRadioButton*, 2> optRange{};
    // Rungs, Columns.
    std::array<QLabel*, 2> lblRange{};
    // First rung, last rung, first column, last column.
    std::array<QLineEdit*, 4> txtRange{};
    // Print, Close, Printer Setup..., Page Options...
    std::array<QPushButton*, 4> cmdButton{};
    QWidget* picPrintStatus = nullptr;
    QLabel* lblPrintStatus = nullptr;
    QPushButton* cmdCancel = nullptr;
    QMenuBar* menuBar = nullptr;
    // &Printer, &Print Scale, &Zoom, P&ages, &View.
    std::array<QMenu*, 5> mnuTop{};

protected:
    void QueryUnloadByCloseBox() override {}
    void Activated() override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildFrames();
    void buildScaleFrame();
    void buildZoomFrame();
    void buildPagesFrame();
    void buildPrinterFrame();
    void buildRangeFrame();
    void placeRangeCaptions();
    void buildButtons();
    void buildStatusPanel();
    void buildMenus();
    void connectOverview();
    void connectPrinting();
    void connectScale();
    void connectRange();
    void connectButtons();
    void layOutControls();
    void placeFromOptions();
    void warnOfWhitePowerFlow();
    int32_t prepare(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn);
    int32_t finishSetup(int32_t custom);
    void readOptions(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn);
    void showPageSize();
    void leaveScaleBox();
    void chooseScaleItem(int32_t item);
    void chooseZoomItem(int32_t item);
    void leaveRangeBox(size_t box);
    void chooseRange(bool specific);
    void runPrinterSetup();
    void runPageOptions();
    void showSelectedPageCount();
    void redrawOverview();
    void showPrinting(bool printing);
    void cancelPrinting();
    void showRangeBoxes();
    void rememberPlacement();

    output::EnginePageGeometry m_geometry;
    output::PreviewPages m_pages{m_geometry};
    // The diagram printer as the preview chose it.
    shell::PrinterSettings m_printer;
    output::PrintHooks m_printHooks;
    // The range boxes' texts when each got the focus.
    std::array<QString, 4> m_rangeTextOnFocus;
    bool m_placed = false;
};
