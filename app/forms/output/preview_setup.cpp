// The print preview's set-up: the printer and its resolution, the options,
// the range and the first cut into pages, with one retry at full scale
// after an error; its placement, the white power-flow warning and unloading.

#include "app/forms/output/frmDiagramPrintPreview.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/picture_box.h"
#include "app/base/print_options.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/base/wait_pointer.h"
#include "app/base/wheel_windows.h"
#include "app/forms/output/page_overview.h"
#include "app/forms/output/preview_placement.h"
#include "app/output/paper_names.h"
#include "app/output/print_borders.h"
#include "app/output/print_diagram.h"
#include "app/output/print_legend.h"
#include "app/output/printer_selection.h"
#include "app/output/printer_setup.h"
#include "app/output/page_overview_layout.h"
#include "app/output/page_selection.h"
#include "app/output/printed_extent.h"
#include "app/output/printer_resolution.h"
#include "platform/print/current_printer.h"
#include "platform/print/printers.h"
#include "tr10.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <new>
#include <stdexcept>

using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;

namespace preview_setup {

// Prepares the preview in two stages and looks after its window. The first stage, prepare, selects
// the printer and reads its resolution, the stored options and the requested range; finishSetup
// finds the last rung and column, cuts the pages and fills the controls. Setup runs both and
// tolerates one exception, after which it goes on at full scale. The stages share m_pages, whose
// layout inputs must hold the page size, legend and border before the cut. The window's placement
// is kept in the program's options as it changes, and done writes it out with the scale and zoom.
constexpr int32_t kContactLocationClass = 13;
constexpr int32_t kPrinterNameCharacters = 26;
// The error numbers the set-up reports: out of memory, anything else.
constexpr int32_t kOutOfMemory = 7;
constexpr int32_t kOtherError = 5;

// The pointer form of the cast gives null for another type instead of throwing, so std::bad_alloc
// yields 7 and any other standard exception 5.
int32_t errorNumber(const std::exception& error) {
    return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? kOutOfMemory : kOtherError;
}

QSize screenPixels() {
    const shell::ScreenTwips screen = shell::CurrentScreenTwips();
    return {shell::TwipsToPixels(screen.width), shell::TwipsToPixels(screen.height)};
}

void clearSelections() {
    // The link may be null; the diagram is redrawn either way.
    if (const output::PrintSelectionClearing* clearing = shell::Program().links.PrintSelection) {
        clearing->UnhighlightAll();
    }
    shell::RedrawDiagram();
}

} // namespace preview_setup

namespace setup = preview_setup;

// Returns 1 when the preview is ready to show and 0 after a message has told the user why it is
// not.
int32_t frmDiagramPrintPreview::Setup(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                                      int32_t lastColumn) {
    if (platform::print::installedPrinters().empty()) {
        shell::AppMsgBox("You do not have any printers installed on this computer.", MB_OK | MB_ICONEXCLAMATION,
                         "No Printers Found");
        return 0;
    }
    const shell::WaitPointer hourglass;
    bool failedOnce = false;
    try {
        if (prepare(custom, firstRung, lastRung, firstColumn, lastColumn) == 0) return 0;
    } catch (const std::exception&) {
        // An exception in prepare uses up the one retry: finishSetup then gets a single attempt,
        // at scale 1. A result of 0 is different, since the user has already had a message, and it
        // ends the set-up at once.
        failedOnce = true;
        m_pages.layout.inputs().scale = 1.0f;
    }
    // Runs at most twice: the first exception sets failedOnce and the scale and goes round again,
    // the second reports its number and returns.
    for (;;) {
        try {
            return finishSetup(custom);
        } catch (const std::exception& error) {
            if (failedOnce) {
                shell::AppMsgBox("An error has occured while loading the print preview information. Report the "
                                 "following error code to VEK Software technical support. ERROR CODE: " +
                                     QString::number(setup::errorNumber(error)),
                                 MB_OK | MB_ICONEXCLAMATION);
                return 0;
            }
            failedOnce = true;
            m_pages.layout.inputs().scale = 1.0f;
        }
    }
}

// Up to the cut: the printer, the options and the requested range.
int32_t frmDiagramPrintPreview::prepare(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                                        int32_t lastColumn) {
    // The controls stay disabled until the end of finishSetup, so they cannot act on pages that
    // are not cut yet.
    EnablePreviewControls(false);
    setup::clearSelections();
    m_pages.selection = {};
    if (!output::SelectPreviewPrinter(shell::DiagramPrinterSection, m_printer)) {
        shell::AppMsgBox("There is a problem accessing the printers. The print preview cannot be displayed.",
                         MB_OK | MB_ICONEXCLAMATION, "Printer Error");
        return 0;
    }
    ShowPrinterInfo();
    GetDiagramPrinterCaps();
    m_pages.legendPageText.clear();
    PRV_MaxScale = 1.0f;
    readOptions(custom, firstRung, lastRung, firstColumn, lastColumn);
    // Has to come before finishSetup, where UpdateBorderWidth looks the width up through these
    // codes.
    InitBorderCodes();
    return 1;
}

void frmDiagramPrintPreview::readOptions(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                                         int32_t lastColumn) {
    shell::PrintOptions& options = shell::Program().printOptions;
    // Since options refers to the program's own record, the lines below see the values read here.
    shell::ReadPrintOptions(shell::PrintOptionKeys::Setup, shell::CurrentScreenTwips());
    output::PageLayoutInputs& in = m_pages.layout.inputs();
    in.scale = options.Scale;
    in.pageUsage = options.PageUsage;
    in.legendOption = options.Legend;
    in.borderOption = options.Border;
    m_pages.zoom = options.Zoom;
    m_pages.clipDrawing = options.ClipDrawing;
    m_pages.borderType = options.BorderType;
    in.specific = custom == 1;
    in.diagramRungs = GETUBLADINDEX(1);
    in.diagramColumns = GETUBLADINDEX(3);
    if (in.specific) {
        // A requested range is clipped whatever the stored option says; the option itself keeps
        // its value here.
        m_pages.clipDrawing = 1;
        in.requested = output::PrintRange{firstRung, lastRung, firstColumn, lastColumn};
    } else {
        m_pages.layout.SetWholeDiagramRange();
    }
}

// From the last rung and column on: the first cut, the engine's numbering
// and the controls.
int32_t frmDiagramPrintPreview::finishSetup(int32_t custom) {
    output::PageLayoutInputs& in = m_pages.layout.inputs();
    const output::LastRungAndColumn last = output::FindLastRungAndColumn();
    in.lastRung = last.rung;
    in.lastColumn = last.column;
    // A zero in either means there is nothing to lay out, so this returns before any page is cut.
    if (last.rung == 0 || last.column == 0) {
        shell::AppMsgBox("There is nothing to print.", MB_OK | MB_ICONASTERISK);
        return 0;
    }
    // CheckLegendFits compares the legend with the page size, so the size has to be in the inputs
    // first.
    showPageSize();
    in.legendHeight = output::GetPrivateLegendHeight(in.legendOption);
    CheckLegendFits();
    UpdateBorderWidth();
    ShowMaxScale();
    m_pages.layout.SetSpecificTextBoxValues();
    m_pages.layout.SetPRVStartEndValues();
    m_pages.layout.RecalculatePages();
    // If the cut leaves no page selected, page (1, 1) is selected so that the print command has
    // something to print. The test for empty flags keeps at() from being used when there are no
    // pages at all.
    if (output::CountSelectedPages(m_pages.selection) == 0 && !m_pages.selection.flags.empty()) {
        m_pages.selection.at(1, 1) = output::kPageSelected;
    }
    EnableRangeBoxes(custom == 1);
    txtZoom->setText(QString::number(output::ZoomPercent(m_pages.zoom)));
    ShowScaleValue();
    GENERATERUNGNUMBERS();
    SETALLPROPERTY1(setup::kContactLocationClass, 0);
    GENERATECONTACTLOCATIONS();
    showSelectedPageCount();
    overview->picCorner->setFocus();
    // Setting the option from code does not raise clicked, so chooseRange is not run and the pages
    // are not cut a second time.
    optRange[custom == 1 ? 1 : 0]->setChecked(true);
    // Limits the request to what the diagram holds: rungs 1 to 50 with a last rung of 32 become 1
    // to 32. The box values are then set again so that showRangeBoxes shows the limited range.
    in.requested.lastRung = std::min(in.requested.lastRung, in.lastRung);
    in.requested.lastColumn = std::min(in.requested.lastColumn, in.lastColumn);
    m_pages.layout.SetSpecificTextBoxValues();
    showRangeBoxes();
    EnablePreviewControls(true);
    return 1;
}

// Returns 1 when the printer's validity or its page size in inches has changed, otherwise 0.
int32_t frmDiagramPrintPreview::GetDiagramPrinterCaps() {
    output::PrinterResolution& printer = m_pages.printer;
    const bool wasValid = printer.valid;
    const std::optional<output::PrinterResolution> read = output::ReadPrinterResolution();
    if (!read) {
        // Losing a valid printer counts as a change, while a second failure in a row does not. The
        // former sizes and pixel ratio stay in place.
        printer.valid = false;
        return wasValid ? 1 : 0;
    }
    // Compared before the assignment below overwrites the former values.
    const bool changed = !wasValid || read->widthInches != printer.widthInches ||
                         read->heightInches != printer.heightInches;
    printer = *read;
    m_pages.pixelRatio = output::PrinterPixelRatio(printer);
    return changed ? 1 : 0;
}

int32_t frmDiagramPrintPreview::PageWidthPixels() const {
    return output::PageSizeForPrinter(m_pages.printer, m_pages.pixelRatio).width;
}

int32_t frmDiagramPrintPreview::PageHeightPixels() const {
    return output::PageSizeForPrinter(m_pages.printer, m_pages.pixelRatio).height;
}

// Both sizes come from the stored resolution and pixel ratio, so GetDiagramPrinterCaps has to run
// first after a change of printer.
void frmDiagramPrintPreview::showPageSize() {
    m_pages.layout.inputs().pageWidth = PageWidthPixels();
    m_pages.layout.inputs().pageHeight = PageHeightPixels();
}

void frmDiagramPrintPreview::ShowPrinterInfo() {
    shell::PrinterSettings current;
    output::ReadCurrentPrinter(current);
    const QString device = platform::print::deviceName();
    lblPrinterInfo[0]->setText(shell::CompactPath(device, setup::kPrinterNameCharacters));
    // A printer that reports no paper size is looked up with code 0.
    lblPrinterInfo[1]->setText(
        output::PaperNameForCode(device, platform::print::port(), platform::print::paperSize().value_or(0)));
    // An orientation of 2 reads as landscape; any other value, or none reported, reads as
    // portrait.
    lblPrinterInfo[2]->setText(platform::print::orientation().value_or(1) == 2 ? "Landscape" : "Portrait");
}

void frmDiagramPrintPreview::EnablePreviewControls(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{txtScale, cmdScale[0], cmdScale[1], optRange[0],
                                                            optRange[1], overview->picOverview[1]}) {
        control->setEnabled(enabled);
    }
    for (QPushButton* button : cmdButton) button->setEnabled(enabled);
    // Menu 2, the zoom menu, is left out so that the zoom can still be used while the other
    // controls are disabled.
    for (const size_t menu : {0u, 1u, 3u, 4u}) mnuTop[menu]->menuAction()->setEnabled(enabled);
}

void frmDiagramPrintPreview::EnableRangeBoxes(bool enabled) {
    for (QLineEdit* box : txtRange) box->setEnabled(enabled);
    for (QLabel* label : lblRange) label->setEnabled(enabled);
}

void frmDiagramPrintPreview::InitBorderCodes() {
    for (size_t type = 0; type < BorderCodes.size(); ++type) {
        BorderCodes[type] = output::GetPRVBorderCode(static_cast<int32_t>(type));
    }
}

void frmDiagramPrintPreview::UpdateBorderWidth() {
    output::PageLayoutInputs& in = m_pages.layout.inputs();
    // The type comes from stored options and may be out of range; clamping keeps the index within
    // the known types, so -1 becomes 0.
    const int32_t type = std::clamp(m_pages.borderType, 0, output::kBorderTypes - 1);
    // With the border option at 0 the width is 0 whatever the type, so no room is taken for a
    // border.
    in.borderWidth = in.borderOption == 0 ? 0 : output::PrintBorderWidth(BorderCodes[static_cast<size_t>(type)]);
}

// The answer replaces the legend option in use, and the later cut works with it; the stored option
// is not changed here.
void frmDiagramPrintPreview::CheckLegendFits() {
    output::PageLayoutInputs& in = m_pages.layout.inputs();
    in.legendOption = output::CheckLegendFitsPage(in.legendOption, {in.pageWidth, in.pageHeight}, in.borderOption,
                                                  m_pages.borderType);
}

// One row and three columns give "1 Row x 3 Cols = 3 Total Pages".
QString frmDiagramPrintPreview::ShowPageCountText(int32_t rows, int32_t columns) {
    return QStringLiteral("%1%2 x %3%4 = %5 Total Pages")
        .arg(rows)
        .arg(rows == 1 ? " Row" : " Rows")
        .arg(columns)
        .arg(columns == 1 ? " Col" : " Cols")
        .arg(rows * columns);
}

void frmDiagramPrintPreview::placeFromOptions() {
    shell::PrintOptions& options = shell::Program().printOptions;
    shell::ReadPrintOptions(shell::PrintOptionKeys::Placement, shell::CurrentScreenTwips());
    const QRect stored(shell::TwipsToPixels(options.FormLeft), shell::TwipsToPixels(options.FormTop),
                       shell::TwipsToPixels(options.FormWidth), shell::TwipsToPixels(options.FormHeight));
    // Limits the stored rectangle to the present screen, which may be smaller than the one it was
    // saved on.
    const QRect kept = KeepPreviewWithinLimits(stored, setup::screenPixels(), false);
    move(kept.topLeft());
    resize(kept.size());
    // Maximised only after the normal rectangle is applied, so that the window has that rectangle
    // to return to.
    if (options.FormState == 2) setWindowState(Qt::WindowMaximized);
    // Until this is set rememberPlacement returns at once, so the move and resize above cannot
    // overwrite the stored values with a half-placed window.
    m_placed = true;
    rememberPlacement();
}

// The placement while the window is in its normal state; its state always.
// Moving or sizing keeps it within its limits.
void frmDiagramPrintPreview::rememberPlacement() {
    if (!m_placed) return;
    shell::PrintOptions& options = shell::Program().printOptions;
    const Qt::WindowStates state = windowState();
    // Maximised is tested first, so a window that has both flags is stored as 2.
    options.FormState = (state & Qt::WindowMaximized) ? 2 : (state & Qt::WindowMinimized) ? 1 : 0;
    // The position and size of a maximised or minimised window are not its normal ones, so the
    // last normal placement is left in the options.
    if (options.FormState != 0) return;
    const QRect now(pos(), size());
    const QRect kept = KeepPreviewWithinLimits(now, setup::screenPixels(), false);
    // Moving and sizing may lead back into this method. That ends by itself, because a rectangle
    // already within the limits comes back unchanged.
    if (kept != now) {
        move(kept.topLeft());
        resize(kept.size());
    }
    options.FormLeft = shell::PixelsToTwips(kept.left());
    options.FormTop = shell::PixelsToTwips(kept.top());
    options.FormWidth = shell::PixelsToTwips(kept.width());
    options.FormHeight = shell::PixelsToTwips(kept.height());
}

void frmDiagramPrintPreview::warnOfWhitePowerFlow() {
    shell::PrintOptions& options = shell::Program().printOptions;
    shell::ReadPrintOptions(shell::PrintOptionKeys::WhiteColourWarning, shell::CurrentScreenTwips());
    const int32_t power = GETGLBPOWERSWITCH();
    // Warns only with the power switch at 1 or 2, and not once the user has ticked the box to stop
    // the message.
    if ((power != 1 && power != 2) || options.TransformerWhiteColor != 0) return;
    if (TESTFORPOWERFLOWCOLOR(shell::kWhiteIndex) == 0) return;
    int32_t ticked = 0;
    shell::AppMsgBox("One or more transformers or power points are using white as the power flow color. White will "
                     "not be visible when printed. In order to see the power flow in the print you will need to "
                     "change it to a color other than white.",
                     MB_OK | MB_ICONASTERISK, {}, "Don't show this message in the future.", 0, &ticked);
    // Without the tick nothing is stored, so the warning can appear again the next time.
    if (ticked == 0) return;
    options.TransformerWhiteColor = 1;
    shell::WritePrintOptions(shell::PrintOptionKeys::WhiteColourWarning);
}

void frmDiagramPrintPreview::done(int result) {
    // The flag makes the storing and the wheel removal happen once per loaded form; the base
    // class's done runs in every case.
    if (PRV_FormLoaded != 0) {
        if (shell::WheelWindows* wheel = shell::Program().windows.MainWheel) wheel->RemoveWheelWindow(this);
        hide();
        shell::PrintOptions& options = shell::Program().printOptions;
        // WritePrintOptions is given no values, only which keys to write, so the current scale and
        // zoom are put into the program's options first.
        options.Scale = m_pages.layout.inputs().scale;
        options.Zoom = m_pages.zoom;
        shell::WritePrintOptions(shell::PrintOptionKeys::View);
        shell::WritePrintOptions(shell::PrintOptionKeys::Placement);
        PRV_FormLoaded = 0;
    }
    FormDialog::done(result);
}

// Returns when the dialog is closed; the result of exec is dropped.
void frmDiagramPrintPreview::ShowModal() { exec(); }
