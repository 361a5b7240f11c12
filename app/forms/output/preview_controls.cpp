// The print preview's controls at work: the print scale, the range options
// and boxes, the buttons and the menus.

#include "app/forms/output/frmDiagramPrintPreview.h"

#include "app/base/app_message_box.h"
#include "app/base/event_handler.h"
#include "app/base/form_helpers.h"
#include "app/base/print_options.h"
#include "app/base/program_state.h"
#include "app/base/wait_pointer.h"
#include "app/forms/output/frmDiagramPrintOptions.h"
#include "app/forms/output/frmPageInfo.h"
#include "app/output/printer_setup.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace preview_controls {

// Connects the scale buttons, the scale box, the range options and boxes, the command buttons and
// the menus to the page layout. The scale controls go through SetPrintScale, which stores the
// scale and calls RefreshAfterScaleChange; the range options and changed page options end in the
// same refresh. Printer setup runs its own sequence, because the page size has to be renewed
// first. ConnectMenu hands each handler an item's position in its menu, and the handlers compare
// it with fixed numbers, so reordering a menu changes what its items do.
constexpr float kScaleStep = 0.05f;
constexpr float kMinimumScale = 0.05f;
constexpr int32_t kSmallestPercent = 5;
// The fixed scales of the menu, after its first item.
constexpr std::array<float, 5> kMenuScales = {1.0f, 0.75f, 0.5f, 0.25f, 0.1f};

// Rounding instead of truncating keeps a float that lies just below a whole percent from showing
// one percent too low.
int32_t percentOf(float value) { return output::RoundHalfEven(100.0 * value); }

} // namespace preview_controls

namespace print_preview {

// Separators are not counted, so n is the zero-based place among the real items; an n past the
// last one gives null.
QAction* MenuItem(QMenu* menu, int32_t n) {
    int32_t index = 0;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (index++ == n) return action;
    }
    return nullptr;
}

// The actions are looked up once, here, so the menu must already be filled. Each connection keeps
// its own copy of the function, so the caller may pass a temporary.
void ConnectMenu(QMenu* menu, QObject* receiver, int32_t items, const std::function<void(int32_t)>& action) {
    for (int32_t n = 0; n < items; ++n) {
        QObject::connect(MenuItem(menu, n), &QAction::triggered, receiver, [action, n] { action(n); });
    }
}

} // namespace print_preview

using print_preview::ConnectMenu;

namespace controls = preview_controls;

void frmDiagramPrintPreview::connectScale() {
    connect(cmdScale[0], &QToolButton::clicked, this, [this] {
        const float scale = m_pages.layout.inputs().scale;
        // At the maximum a click does nothing and the pages are not cut again; just below it the
        // step is shortened, so with a maximum of 1 a scale of 0.98 goes to 1 and not to 1.03.
        if (scale < PRV_MaxScale) SetPrintScale(std::min(scale + controls::kScaleStep, PRV_MaxScale));
    });
    connect(cmdScale[1], &QToolButton::clicked, this, [this] {
        const float scale = m_pages.layout.inputs().scale;
        // The same at the lower end: 0.08 goes to 0.05, and a further click is ignored.
        if (scale > controls::kMinimumScale) {
            SetPrintScale(std::max(scale - controls::kScaleStep, controls::kMinimumScale));
        }
    });
    connect(txtScale, &QLineEdit::editingFinished, this, [this] { leaveScaleBox(); });
    connect(cmdFitToPage, &QPushButton::clicked, this, [this] { SetPrintScale(m_pages.layout.AutoFitScale()); });
    ConnectMenu(mnuTop[1], this, 8, [this](int32_t item) { chooseScaleItem(item); });
}

// Enforces the lower limit alone; callers that step up or take typed text cap the value at
// PRV_MaxScale before they call.
void frmDiagramPrintPreview::SetPrintScale(float scale) {
    m_pages.layout.inputs().scale = std::max(scale, controls::kMinimumScale);
    RefreshAfterScaleChange();
}

void frmDiagramPrintPreview::chooseScaleItem(int32_t item) {
    const float scale = m_pages.layout.inputs().scale;
    if (item == 0) return SetPrintScale(m_pages.layout.AutoFitScale());
    if (item == 6) return SetPrintScale(std::min(scale + controls::kScaleStep, PRV_MaxScale));
    // Needs no limit of its own: at 0.05 the step gives about 0, which SetPrintScale raises to
    // 0.05 again.
    if (item == 7) return SetPrintScale(scale - controls::kScaleStep);
    // Items 1 to 5 remain here, so item 3 takes element 2, a scale of 0.5.
    SetPrintScale(controls::kMenuScales[static_cast<size_t>(item - 1)]);
}

// Works in percent and converts at the end: with a maximum of 100, a typed 250 becomes 100 and a
// scale of 1, and a typed 2 becomes 5 and a scale of 0.05. The refresh then writes the percentage
// in use back into the box.
void frmDiagramPrintPreview::leaveScaleBox() {
    const int32_t most = controls::percentOf(PRV_MaxScale);
    const double typed = shell::TextValue(txtScale->text().trimmed());
    const double percent = std::max(std::min(typed, double(most)), double(controls::kSmallestPercent));
    SetPrintScale(float(percent / 100.0));
}

// The legend option and the range are settled before RecalculatePages cuts the pages from them;
// the count and the overview show the result of the cut and so come last.
void frmDiagramPrintPreview::RefreshAfterScaleChange() {
    const shell::WaitPointer hourglass;
    CheckLegendFits();
    m_pages.layout.SetPRVStartEndValues();
    ShowScaleValue();
    m_pages.layout.RecalculatePages();
    showSelectedPageCount();
    redrawOverview();
}

void frmDiagramPrintPreview::ShowScaleValue() {
    txtScale->setText(QString::number(controls::percentOf(m_pages.layout.inputs().scale)));
}

void frmDiagramPrintPreview::ShowMaxScale() {
    const int32_t most = controls::percentOf(PRV_MaxScale);
    lblMaxScale->setText(QStringLiteral("%   ( Max = %1% )").arg(most));
    // Corrects the box's text alone; the scale in the layout inputs is left as it is.
    if (shell::TextValue(txtScale->text()) > most) txtScale->setText(QString::number(most));
}

void frmDiagramPrintPreview::connectRange() {
    for (size_t n = 0; n < optRange.size(); ++n) {
        connect(optRange[n], &QRadioButton::clicked, this, [this, n] { chooseRange(n == 1); });
    }
    for (size_t n = 0; n < txtRange.size(); ++n) {
        QLineEdit* box = txtRange[n];
        HandleEvents(box, this, [this, n, box](QEvent* event) {
            // Keeps the text from before the edit, which leaveRangeBox passes to the layout
            // together with the new text.
            if (event->type() == QEvent::FocusIn) m_rangeTextOnFocus[n] = box->text();
            return false;
        });
        connect(box, &QLineEdit::editingFinished, this, [this, n] { leaveRangeBox(n); });
        // The modulus makes Enter go round the boxes: the last one leads back to the first.
        connect(box, &QLineEdit::returnPressed, this, [this, n] { txtRange[(n + 1) % txtRange.size()]->setFocus(); });
    }
}

void frmDiagramPrintPreview::chooseRange(bool specific) {
    EnableRangeBoxes(specific);
    m_pages.layout.inputs().specific = specific;
    m_pages.layout.SetPRVStartEndValues();
    RefreshAfterScaleChange();
}

void frmDiagramPrintPreview::leaveRangeBox(size_t box) {
    // A box can also lose the focus by being disabled; its text is then not in use and is neither
    // checked nor rewritten.
    if (!txtRange[box]->isEnabled()) return;
    const output::RangeBoxOutcome outcome = m_pages.layout.LeaveRangeBox(
        static_cast<output::RangeBox>(box), txtRange[box]->text(), m_rangeTextOnFocus[box]);
    txtRange[box]->setText(outcome.text);
    // Setting the text raises no focus event, so the remembered text is renewed by hand; a box
    // that keeps the focus would otherwise be checked next time against its uncorrected entry.
    m_rangeTextOnFocus[box] = outcome.text;
    if (!outcome.refocus) return;
    txtRange[box]->setFocus();
    txtRange[box]->selectAll();
}

void frmDiagramPrintPreview::showRangeBoxes() {
    for (size_t n = 0; n < txtRange.size(); ++n) {
        txtRange[n]->setText(m_pages.layout.rangeBoxText(static_cast<output::RangeBox>(n)));
        m_rangeTextOnFocus[n] = txtRange[n]->text();
    }
}

void frmDiagramPrintPreview::connectButtons() {
    connect(cmdButton[0], &QPushButton::clicked, this, [this] { PrintCommand(); });
    connect(cmdButton[1], &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdButton[2], &QPushButton::clicked, this, [this] { runPrinterSetup(); });
    connect(cmdButton[3], &QPushButton::clicked, this, [this] { runPageOptions(); });
    ConnectMenu(mnuTop[0], this, 2, [this](int32_t item) {
        if (item == 0) return runPrinterSetup();
        PrintCommand();
    });
    ConnectMenu(mnuTop[4], this, 1, [this](int32_t) {
        ShowPageInformation(this, m_pages.pageWidth(), m_pages.pageHeight(), m_pages.printer.widthInches,
                            m_pages.printer.heightInches);
    });
}

void frmDiagramPrintPreview::runPrinterSetup() {
    if (!output::RunPrinterSetupSequence(shell::DiagramPrinterSection, m_printer, this)) return;
    const shell::WaitPointer hourglass;
    // The order counts: showPageSize works out the page from the resolution read here, and
    // RecalculatePages cuts by that page size.
    GetDiagramPrinterCaps();
    showPageSize();
    m_pages.layout.RecalculatePages();
    showSelectedPageCount();
    redrawOverview();
    ShowPrinterInfo();
}

void frmDiagramPrintPreview::runPageOptions() {
    shell::PrintOptions& options = shell::Program().printOptions;
    output::PageLayoutInputs& in = m_pages.layout.inputs();
    frmDiagramPrintOptions dialog;
    dialog.Setup(in.pageUsage, m_pages.clipDrawing, in.legendOption, in.borderOption, m_pages.borderType);
    dialog.exec();
    if (dialog.PRV_OptionsCanceled != 0) return;
    // Copied before the assignments below, because in refers to the live inputs; comparing
    // afterwards shows whether the pages need cutting again.
    const std::array<int32_t, 5> before = {in.pageUsage, m_pages.clipDrawing, in.legendOption, in.borderOption,
                                           m_pages.borderType};
    const std::array<int32_t, 5> after = {dialog.PRV_OptionsPageUsage, dialog.PRV_OptionsClipDrawing,
                                          dialog.PRV_OptionsLegend, dialog.PRV_OptionsBorder,
                                          dialog.PRV_OptionsBorderType};
    // Each choice goes both to the preview's state and to the program's options, which
    // WritePrintOptions then stores.
    in.pageUsage = options.PageUsage = after[0];
    m_pages.clipDrawing = options.ClipDrawing = after[1];
    in.legendOption = options.Legend = after[2];
    in.borderOption = options.Border = after[3];
    m_pages.borderType = options.BorderType = after[4];
    shell::WritePrintOptions(shell::PrintOptionKeys::Choices);
    // The border width is one of the layout's inputs, so it is renewed before the refresh cuts the
    // pages.
    UpdateBorderWidth();
    if (before != after) RefreshAfterScaleChange();
}
