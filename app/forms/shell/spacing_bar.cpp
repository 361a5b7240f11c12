// The spacing toolbar, the diagram size in the top row, and the spacing and
// size operations behind them.

#include "app/forms/shell/spacing_bar.h"

#include "app/base/app_message_box.h"
#include "app/base/diagram_spacing.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/documents/documents_pending.h"
#include "app/editing/edit_step.h"
#include "app/editing/editing_pending.h"
#include "app/editing/object_selection.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/diagram_files.h"
#include "tr10.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <limits>

namespace {

using shell::Program;

constexpr int32_t kSmallestSpacing = 15;
constexpr int32_t kLargestSpacing = 115;
constexpr int32_t kIconSymbolBox = 31;
constexpr int32_t kWireOffset = 15;
// The diagram's width and height at 100 % stay within 0.955 x 32767 pixels.
constexpr double kSizeLimit = 31292.485;
constexpr int32_t kReferenceEntry = 2;
constexpr int32_t kFirstRepeat = 500;  // ms
constexpr int32_t kRepeat = 50;        // ms
constexpr int32_t kSpacingHelp = 8;
constexpr QLatin1StringView kFirstStep("0");
constexpr QLatin1StringView kProgramChange("1");

int32_t clampedSpacing(int32_t value) { return std::clamp(value, kSmallestSpacing, kLargestSpacing); }

SymbolSizeStructure referenceSizes() {
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, kReferenceEntry);
    return sizes;
}

// The description box spans two columns' lines beside the symbol, the
// terminal-id boxes sit in the lines left and right of it.
void layOutDescription(FontOptions& style, int32_t x, int32_t y) {
    style.xOffsets[0] = 32;
    style.xOffsets[1] = 17 - x;
    style.yOffsets[0] = 16 - y;
    style.yOffsets[1] = -y;
    style.widths[0] = 2 * x - 3;
    style.widths[1] = 2 * x - 3;
    style.heights[0] = y;
    style.heights[1] = y - 1;
}

void layOutTerminalIds(FontOptions& style, int32_t x) {
    const int32_t xOffsets[4] = {-2, -2, 4 - x, 32};
    const int32_t yOffsets[4] = {-15, 32, 17, 17};
    const int32_t widths[4] = {16, 16, x - 5, x - 5};
    std::copy(std::begin(xOffsets), std::end(xOffsets), style.xOffsets);
    std::copy(std::begin(yOffsets), std::end(yOffsets), style.yOffsets);
    std::copy(std::begin(widths), std::end(widths), style.widths);
    std::fill(std::begin(style.heights), std::end(style.heights), 15);
}

// Null without the main window: the engine is still changed, nothing is shown.
SpacingBar* spacingBar() {
    frmMain* window = Program().windows.MainWindow;
    return window != nullptr ? &window->spacingBar() : nullptr;
}

// Why a spacing is refused, or empty when it fits.
QString sizeLimitMessage(int32_t x, int32_t y) {
    if (GETTOTALSIZEXFROMCONNECTINGLINESIZE(x) > kSizeLimit) {
        return "The horizontal spacing cannot be increased because the diagram is at the maximum size possible. You "
               "will need to reduce the number of columns in the diagram before you can increase the horizontal "
               "spacing.";
    }
    if (GETTOTALSIZEYFROMCONNECTINGLINESIZE(y) > kSizeLimit) {
        return "The vertical spacing cannot be increased because the diagram is at the maximum size possible. You "
               "will need to reduce the number of rungs in the diagram before you can increase the vertical "
               "spacing.";
    }
    return {};
}

// The new 100 % values in the engine, and every pane and drawing object scaled from them.
void applySpacing(const SymbolSizeStructure& sizes, const FontOptions& description, const FontOptions& terminals,
                  bool showZoom) {
    RESETDONONAUTORESIZINGVALUES100PERCENT();
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, kReferenceEntry);
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&description);
    SETDLLTERMINALIDZOOM100STRUCTURE(&terminals);
    for (int32_t pane = 0; pane <= 1; ++pane) {
        SETDLLDESCRIPTIONSTRUCTURE(pane, &description);
        SETDLLTERMINALIDSTRUCTURE(pane, &terminals);
    }
    projects::LoadDiagramTextStyles();
    for (int32_t pane = 0; pane <= 1; ++pane) SETSCREENZOOMVALUE(pane, GETSCREENZOOMVALUE(pane));
    frmMain* window = Program().windows.MainWindow;
    if (showZoom && window != nullptr) {
        for (int32_t pane = 0; pane <= 1; ++pane) window->ShowZoomValue(pane, 1);
    }
    // A zoomed pane never becomes the 100 % reference: the reference is
    // recomputed from its own sizes.
    for (int32_t pane = 0; pane <= kReferenceEntry; ++pane) SETDISPLAYSTRUCTURE(pane, 0);
    if (window != nullptr) window->UpdateAllScrollBars();
    SETALLMULTICELLSYMBOLPICTUREITEMPTRS();
    SETDONONAUTORESIZINGGRIDREFERENCEFROMVALUES();
    RESETALLPROPORTIONALDRAWINGOBJECTSXYS();
}

} // namespace

SpacingBar::SpacingBar(frmMain& window) : m_window(window) {
    for (int32_t index = 1; index <= 4; ++index) {
        QToolButton* button = window.ribDiagramSpacing[static_cast<size_t>(index)];
        connect(button, &QToolButton::pressed, this, [this, index] { ribDiagramSpacing_MouseDown(index); });
        connect(button, &QToolButton::released, this, [this, index] { ribDiagramSpacing_MouseUp(index); });
    }
    connect(window.timerSizeGrid, &QTimer::timeout, this, [this] { timerSizeGrid_Timer(); });
    connect(window.comboDiagramSpacingTextLayout, &QComboBox::currentIndexChanged, this,
            [this](int index) { comboDiagramSpacingTextLayout_Click(index); });
}

void SpacingBar::ribDiagramSpacing_MouseDown(int32_t index) {
    editing::CommitTextEdits();
    editing::UnhighlightAll();
    m_timerTag = QString(kFirstStep) + QString::number(index);
    m_window.timerSizeGrid->setInterval(kFirstRepeat);
    timerSizeGrid_Timer();
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(kSpacingHelp, 0, index, 0, 0));
}

void SpacingBar::ribDiagramSpacing_MouseUp(int32_t index) {
    m_window.ribDiagramSpacing[static_cast<size_t>(index)]->setDown(false);
    m_window.timerSizeGrid->stop();
}

// One step of the held button; a refused step stops the repeat, so its message comes once.
void SpacingBar::timerSizeGrid_Timer() {
    editing::EditStep step;
    const SymbolSizeStructure sizes = referenceSizes();
    const bool firstStep = m_timerTag.startsWith(kFirstStep);
    if (firstStep) m_timerTag = m_timerTag.mid(1);
    const int32_t index = m_timerTag.toInt();
    int32_t x = sizes.horizontalLineLength;
    int32_t y = sizes.verticalLineLength;
    if (index == 1 || index == 2) x += index == 1 ? 1 : -1;
    if (index == 3 || index == 4) y += index == 3 ? 1 : -1;
    if (shell::SetDiagramSpacing(clampedSpacing(x), clampedSpacing(y), false) != 0) {
        m_window.timerSizeGrid->stop();
        return;
    }
    step.Changed();
    ShowDiagramSpacingX();
    ShowDiagramSpacingY();
    if (!firstStep) m_window.timerSizeGrid->setInterval(kRepeat);
    m_window.timerSizeGrid->start();
    shell::RedrawDiagram();
}

void SpacingBar::comboDiagramSpacingTextLayout_Click(int32_t index) {
    if (index < 0 || m_window.comboDiagramSpacingTextLayout->Tag == kProgramChange) return;
    ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, index);
    editing::EditStep::UndoAndAutosaveUntouched().Changed();
    shell::RedrawDiagram();
}

void SpacingBar::ShowDiagramSpacingX() {
    m_window.lblDiagramSpacingX->setText(QStringLiteral("%1%").arg(referenceSizes().horizontalLineLength - 15));
}

void SpacingBar::ShowDiagramSpacingY() {
    m_window.lblDiagramSpacingY->setText(QStringLiteral("%1%").arg(referenceSizes().verticalLineLength - 15));
}

// A layout the list does not offer shows as the first, "Normal".
void SpacingBar::ShowSpacingTextLayout() {
    ListComboBox* list = m_window.comboDiagramSpacingTextLayout;
    list->Tag = QString(kProgramChange);
    const int32_t layout = ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0);
    list->setCurrentIndex(layout < 0 || layout >= list->count() ? 0 : layout);
    list->Tag.clear();
}

void SpacingBar::ShowDiagramSize() {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    static_cast<QLabel*>(m_window.pnlToolBar[5])->setText(QStringLiteral("%1 x %2").arg(size.rungs).arg(size.columns));
}

void SpacingBar::ShowSpacingTips(int32_t horizontal, int32_t vertical) {
    const std::array<std::pair<const char*, int32_t>, 4> tips = {{
        {"Increase The Column Spacing (Currently it is ", horizontal},
        {"Decrease The Column Spacing (Currently it is ", horizontal},
        {"Increase The Rung Spacing (Currently it is ", vertical},
        {"Decrease The Rung Spacing (Currently it is ", vertical},
    }};
    for (size_t n = 0; n < tips.size(); ++n) {
        m_window.ribDiagramSpacing[n + 1]->setToolTip(
            QStringLiteral("%1%2%)").arg(tips[n].first).arg(tips[n].second - kSmallestSpacing));
    }
}

namespace shell {

// Nothing reaches the engine before both limits are checked.
int32_t SetDiagramSpacing(int32_t horizontal, int32_t vertical, bool showZoom) {
    const int32_t x = clampedSpacing(horizontal);
    const int32_t y = clampedSpacing(vertical);
    FontOptions description{};
    FontOptions terminals{};
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&description);
    GETDLLTERMINALIDZOOM100STRUCTURE(&terminals);
    const SymbolSizeStructure sizes{kIconSymbolBox, x, y, kWireOffset};
    layOutDescription(description, x, y);
    layOutTerminalIds(terminals, x);
    const QString refusal = sizeLimitMessage(x, y);
    if (!refusal.isEmpty()) {
        AppMsgBox(refusal, platform::user::MB_ICONASTERISK, kDefaultMessageTitle);
        return -1;
    }
    applySpacing(sizes, description, terminals, showZoom);
    if (SpacingBar* bar = spacingBar()) bar->ShowSpacingTips(x, y);
    return 0;
}

void ShowDiagramSpacingX() {
    if (SpacingBar* bar = spacingBar()) bar->ShowDiagramSpacingX();
}
void ShowDiagramSpacingY() {
    if (SpacingBar* bar = spacingBar()) bar->ShowDiagramSpacingY();
}
void ShowSpacingTextLayout() {
    if (SpacingBar* bar = spacingBar()) bar->ShowSpacingTextLayout();
}
void ShowDiagramSize() {
    if (SpacingBar* bar = spacingBar()) bar->ShowDiagramSize();
}

int32_t SetDiagramSize(int32_t rungs, int32_t columns) {
    constexpr int32_t kLargest = std::numeric_limits<int16_t>::max();
    if (rungs < 1 || columns < 1 || rungs > kLargest || columns > kLargest) return -1;
    const DiagramSize size{static_cast<int16_t>(rungs), static_cast<int16_t>(columns)};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZERUNGUSAGEARRAY();
    SIZELADXOVERARRAY(rungs, columns);
    ShowDiagramSize();
    SIZELADINDEXARRAY(rungs, columns);
    return 0;
}

} // namespace shell
