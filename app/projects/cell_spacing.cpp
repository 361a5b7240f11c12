// The diagram's cell spacing set in the engine, with the main window's zoom
// values, scroll bars and spacing tips following while it lives.

#include "app/projects/cell_spacing.h"

#include "app/base/app_message_box.h"
#include "app/base/diagram_spacing.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/projects/diagram_file_window.h"
#include "app/projects/diagram_files.h"

#include <QString>
#include <algorithm>

namespace projects {

namespace {

constexpr int32_t kIconSymbolBox = 31;
constexpr int32_t kWireOffset = 15;
// The diagram's width and height at 100 % stay within 0.955 x 32767 pixels.
constexpr double kSizeLimit = 31292.485;
constexpr int32_t kReferenceEntry = 2;

int32_t clampedSpacing(int32_t value) { return std::clamp(value, kSmallestSpacing, kLargestSpacing); }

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
    LoadDiagramTextStyles();
    for (int32_t pane = 0; pane <= 1; ++pane) SETSCREENZOOMVALUE(pane, GETSCREENZOOMVALUE(pane));
    DiagramFileWindow* window = FileWindow();
    if (showZoom && window != nullptr) window->ShowZoomValues();
    // A zoomed pane never becomes the 100 % reference: the reference is
    // recomputed from its own sizes.
    for (int32_t pane = 0; pane <= kReferenceEntry; ++pane) SETDISPLAYSTRUCTURE(pane, 0);
    if (shell::DiagramPaneWindows* panes = shell::CurrentDiagramPaneWindows()) {
        for (const int32_t pane : {0, 1}) panes->updateScrollRanges(pane);
    }
    SETALLMULTICELLSYMBOLPICTUREITEMPTRS();
    SETDONONAUTORESIZINGGRIDREFERENCEFROMVALUES();
    RESETALLPROPORTIONALDRAWINGOBJECTSXYS();
}

} // namespace

SymbolSizeStructure ReferenceSizes() {
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, kReferenceEntry);
    return sizes;
}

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
        shell::AppMsgBox(refusal, platform::user::MB_ICONASTERISK, shell::kDefaultMessageTitle);
        return -1;
    }
    applySpacing(sizes, description, terminals, showZoom);
    if (shell::SpacingBarWindow* bar = shell::Program().windows.MainSpacingBar) bar->ShowSpacingTips(x, y);
    return 0;
}

} // namespace projects
