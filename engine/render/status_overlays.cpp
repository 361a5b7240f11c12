// Overlay boxes of delays, counts, faults and locks: each pane that shows
// the cell gets its box drawn into the back buffer, and only that box is
// copied to the window.

#include "engine/render/status_overlays.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/render/cell_texts.h"
#include "engine/render/pane_buffer.h"
#include "engine/render/power_view.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/state/ladder_index.h"
#include "engine/state/pane_tables.h"
#include "engine/state/render_state.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tr10::render {
namespace {

namespace gdi = platform::gdi;
using state::recordAt;

// The font's height before zooming, equal to the height of the box in statusBoxOf, so text and box
// grow together.
constexpr int32_t kStatusFontUnits = 11;
// These four are entries of the screen colour scheme, not colours; boxTextOf looks the colour up
// when a label is drawn.
constexpr int32_t kOpenEntry = 15;
constexpr int32_t kLockedEntry = 17;
constexpr int32_t kLoadedEntry = 22;
constexpr int32_t kShortedEntry = 25;

// Each call makes a new font for the given zoom, so drawSymbolStatus calls it once per pass rather
// than once per cell.
Handle createStatusFont(float zoom) {
    gdi::FontSpec spec;
    spec.face = "Small Fonts";
    spec.height = geometry::zoomed(zoom, kStatusFontUnits);
    spec.weight = gdi::FW_NORMAL;
    return gdi::createFont(spec);
}

// The text is centred across the box but starts at its top edge, since no vertical centring is
// asked for. DT_NOPREFIX makes an ampersand print as itself instead of underlining the next
// letter.
void drawCentredText(Handle deviceContext, std::string_view text, const PaneRect& box) {
    gdi::Rect area{box.left, box.top, box.right, box.bottom};
    gdi::drawText(deviceContext, text, &area, gdi::DT_CENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
}

// A pane that shows overlays: its geometry, scrolls and size.
struct OverlayPane {
    int32_t pane;
    geometry::PaneGeometry geometry;
    int32_t horizontalScroll;
    int32_t verticalScroll;
    PaneRect area;
};

// Reads the stored scrolls afresh at each call; a scroll without a record counts as 0.
OverlayPane overlayPane(int32_t pane) {
    const state::PaneTables& panes = state::panes();
    const int16_t* horizontal = recordAt(panes.horizontalScrolls, pane);
    const int16_t* vertical = recordAt(panes.verticalScrolls, pane);
    return {pane, geometry::paneGeometry(pane), horizontal ? *horizontal : 0, vertical ? *vertical : 0,
            paneArea(pane)};
}

PaneRect cellBoxIn(const OverlayPane& at, int32_t rung, int32_t side, int32_t column) {
    return geometry::symbolBox(at.geometry.display, at.geometry.sizes, rung, side, column, at.horizontalScroll,
                               at.verticalScroll);
}

// Whether a box drawn with a one-pixel pen, right and bottom edges included,
// meets what the device context may draw on: a box wholly outside its clip
// changes nothing, and its pen and brush need not be made.
bool mayDrawOn(Handle deviceContext, const PaneRect& box) {
    gdi::Rect clip;
    // When the clip cannot be read the answer is yes: a needless drawing costs little, while a
    // skipped one would leave an old box in the buffer.
    if (gdi::getClipBox(deviceContext, &clip) == gdi::RGN_ERROR) return true;
    const gdi::Rect drawn = adjustRectSize(box.left, box.top, box.right, box.bottom);
    return geometry::rectanglesMeet({drawn.left, drawn.top, drawn.right, drawn.bottom},
                                    {clip.left, clip.top, clip.right, clip.bottom});
}

// Draws the text in the cell's overlay box of every pane showing the cell's
// symbol and copies the box, grown by 1, to the window.
bool drawInShowingPanes(int32_t rung, int32_t side, int32_t column, std::string_view text, int32_t standardColour) {
    // True as soon as one pane has drawn the box. showAndKeepRemainingDelay relies on this to tell
    // whether the value was really shown.
    bool drew = false;
    for (const int32_t pane : shownPanes()) {
        const OverlayPane at = overlayPane(pane);
        const PaneRect cellBox = cellBoxIn(at, rung, side, column);
        const Handle deviceContext = backBufferContext(pane);
        // The test uses the symbol's box, not the overlay box, so a pane in which just the overlay
        // box would reach into view is passed over.
        if (deviceContext == 0 || !geometry::rectanglesMeet(cellBox, at.area)) continue;
        ScopedSelection font(deviceContext, createStatusFont(at.geometry.zoom));
        ScopedTextColour colour(deviceContext,
                                schemeColour(kScreenScheme, kFirstStandardColourEntry + standardColour));
        // The box is filled, so it has to come before the text, which would otherwise be painted
        // over.
        const PaneRect box = drawRunningStatusBox(deviceContext, side, cellBox, at.geometry.zoom);
        drawCentredText(deviceContext, text, box);
        copyBackBufferAreaToWindow(pane, {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1});
        drew = true;
    }
    return drew;
}

std::vector<state::RunningOverlay>& runningOverlays() { return state::rendering().runningOverlays; }

// Rung, side and column together are the key. The iterator points into the shared list, so it must
// be used before an entry is added or removed.
std::vector<state::RunningOverlay>::iterator overlayOf(int32_t rung, int32_t side, int32_t column) {
    std::vector<state::RunningOverlay>& shown = runningOverlays();
    return std::find_if(shown.begin(), shown.end(), [&](const state::RunningOverlay& overlay) {
        return overlay.rung == rung && overlay.side == side && overlay.column == column;
    });
}

// Keeps the text the cell's box shows now, for a whole redraw to draw again.
void rememberOverlay(int32_t rung, int32_t side, int32_t column, std::string_view text, int32_t standardColour) {
    // An existing entry is changed in place, which keeps the list at one entry per cell, as
    // overlayOf returns the first match.
    const auto found = overlayOf(rung, side, column);
    if (found != runningOverlays().end()) {
        found->text = text;
        found->standardColour = standardColour;
        return;
    }
    runningOverlays().push_back({rung, side, column, std::string(text), standardColour});
}

void forgetOverlay(int32_t rung, int32_t side, int32_t column) {
    const auto found = overlayOf(rung, side, column);
    if (found != runningOverlays().end()) runningOverlays().erase(found);
}

// What a whole redraw shows in a cell's box: its fault or lock label, else
// the count or remaining time last shown there; the text and its colour.
struct CellBoxText {
    std::string_view text;
    // The finished colour, already looked up in the scheme, not an entry number.
    int32_t colour = 0;
};

// A fault or lock label wins over a running text, which stays in the list and shows again once the
// label is gone. The view of a running text points into its list entry, so the result must be used
// before the list changes.
std::optional<CellBoxText> boxTextOf(const LadIndexCellShort& cell, const LadSymbolShort& symbol, int32_t rung,
                                 int32_t side, int32_t column) {
    const std::optional<StatusLabel> label =
        symbolStatusLabel(symbol.classType, symbol.symbolClass, cell.faultCode, cell.optionBits);
    if (label) return CellBoxText{label->text, schemeColour(kScreenScheme, label->entry)};
    const auto shown = overlayOf(rung, side, column);
    if (shown == runningOverlays().end()) return std::nullopt;
    return CellBoxText{shown->text, schemeColour(kScreenScheme, kFirstStandardColourEntry + shown->standardColour)};
}

} // namespace

// A vertical side gets its box to the right of the symbol, another side above it. For a symbol box
// of 100, 50, 140, 90 at zoom 1 that is 142, 60, 176, 71 or 98, 36, 142, 47. Drawing and erasing
// both take the box from here, so they cover the same place.
PaneRect statusBoxOf(int32_t side, const PaneRect& cellBox, float zoom) {
    const auto z = [zoom](int32_t units) { return geometry::zoomed(zoom, units); };
    if (geometry::isVerticalSide(side)) {
        return {cellBox.right + z(2), cellBox.top + z(10), cellBox.right + z(36), cellBox.top + z(21)};
    }
    return {cellBox.left - z(2), cellBox.top - z(14), cellBox.right + z(2), cellBox.top - z(3)};
}

// Returns the box it drew, so that the caller can centre the text in it without working it out
// again.
PaneRect drawRunningStatusBox(Handle deviceContext, int32_t side, const PaneRect& cellBox, float zoom) {
    const PaneRect box = statusBoxOf(side, cellBox, zoom);
    drawBox(deviceContext, BoxShape::Rectangle, box.left, box.top, box.right, box.bottom, 0, 0,
            {gdi::PS_SOLID, 1, 0}, {FillRequest::Kind::Solid, schemeColour(kScreenScheme, kPageOutlineEntry)});
    return box;
}

void eraseRunningStatusBox(int32_t rung, int32_t side, int32_t column) {
    // The text is forgotten before any pane is touched, so a later whole redraw does not bring it
    // back, even when no pane shows the cell now. A fault or lock label is worked out from the
    // cell's record and is not affected.
    forgetOverlay(rung, side, column);
    for (const int32_t pane : shownPanes()) {
        const OverlayPane at = overlayPane(pane);
        const Handle deviceContext = backBufferContext(pane);
        if (deviceContext == 0) continue;
        const PaneRect box = statusBoxOf(side, cellBoxIn(at, rung, side, column), at.geometry.zoom);
        if (mayDrawOn(deviceContext, box)) {
            // Pen and brush both take the background colour, so the black outline goes together
            // with the filling.
            const int32_t background = schemeColour(kScreenScheme, kBackgroundEntry);
            drawBox(deviceContext, BoxShape::Rectangle, box.left, box.top, box.right, box.bottom, 0, 0,
                    {gdi::PS_SOLID, 1, background}, {FillRequest::Kind::Solid, background});
        }
        copyBackBufferAreaToWindow(pane, {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1});
        // A pass over this one cell, its first and last rung and column being equal: filling the
        // box may have wiped out parts of the description and terminal id texts near the symbol.
        const CellTextPass pass{pane,
                                at.area,
                                isEditLook(powerView().powerSwitchState()),
                                {rung, rung, column, column},
                                at.horizontalScroll,
                                at.verticalScroll,
                                false,
                                at.geometry.zoom};
        drawDescriptionTexts(deviceContext, pass);
        drawTerminalIdTexts(deviceContext, pass);
    }
}

std::string remainingTimeText(float seconds, bool belowOneSecond) {
    // Infinity and NaN have no whole number to round to, so they give an empty text.
    if (!std::isfinite(seconds)) return {};
    if (!belowOneSecond) return std::to_string(std::llround(static_cast<double>(seconds)));
    // Rounding to whole hundredths first lets a carry reach the whole part: 0.999 becomes 100
    // hundredths and so "1.0", not ".100".
    const long long hundredths = std::llround(static_cast<double>(seconds) * 100.0);
    const long long whole = hundredths / 100;
    const long long fraction = std::llabs(hundredths % 100);
    // The sign is written on its own because the whole part may be 0 and is then left out: -0.05
    // gives "-.05".
    std::string text = hundredths < 0 ? "-" : "";
    if (whole != 0) text += std::to_string(std::llabs(whole));
    char decimals[4];
    std::snprintf(decimals, sizeof decimals, "%02lld", fraction);
    text += '.';
    text += decimals[0];
    // A second decimal of 0 is dropped, the first one stays: 0.5 gives ".5", 0.25 gives ".25" and
    // 0 gives ".0".
    if (decimals[1] != '0') text += decimals[1];
    return text;
}

bool showRemainingDelay(int32_t rung, int32_t side, int32_t column, float remaining, float previous,
                        int32_t standardColour) {
    // The new value picks the format for both texts, so they can be compared. From 12.4 to 12.3
    // both read "12" and nothing is drawn; from 11.6 to 11.4 the text goes from "12" to "11" and
    // is.
    const bool belowOneSecond = remaining < 1.0f;
    const std::string text = remainingTimeText(remaining, belowOneSecond);
    if (text == remainingTimeText(previous, belowOneSecond)) return false;
    // Remembered even if no pane shows the cell, so the text is there when a redraw reaches it.
    // False therefore means either an unchanged text or no pane that drew it.
    rememberOverlay(rung, side, column, text, standardColour);
    return drawInShowingPanes(rung, side, column, text, standardColour);
}

void showAndKeepRemainingDelay(int32_t rung, int32_t side, int32_t column, float remaining, float& lastShown,
                               int32_t standardColour) {
    // The value is kept just when it was drawn. Small changes thus add up against the last drawn
    // value until the text differs, and a value that no pane could show is tried again on the next
    // call.
    if (showRemainingDelay(rung, side, column, remaining, lastShown, standardColour)) lastShown = remaining;
}

bool showCounterValue(int32_t rung, int32_t side, int32_t column, int32_t count, int32_t standardColour) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    // A faulty cell keeps its fault label: the count is neither drawn nor remembered. Unlike a
    // delay, an unchanged count is drawn again.
    if (!cell || cell->faultCode != 0) return false;
    const std::string text = std::to_string(count);
    rememberOverlay(rung, side, column, text, standardColour);
    return drawInShowingPanes(rung, side, column, text, standardColour);
}

std::optional<StatusLabel> symbolStatusLabel(int32_t classType, int32_t symbolClass, int32_t faultCode,
                                             int32_t lockBits) {
    // A fault settles the answer here, so lock bits count just for a cell without one. A contact
    // reads "Locked" for any fault code, while a load names its defect and shows nothing for a
    // code not listed.
    if (faultCode != 0) {
        if (ISANYTYPEOFCONTACTCLASSTYPE(classType, symbolClass) != 0) return StatusLabel{"Locked", kLockedEntry};
        if (ISALOADCLASS(classType) != 0) {
            switch (faultCode) {
            case kDefectOpen: return StatusLabel{"Open", kOpenEntry};
            case kDefectShorted: return StatusLabel{"Shorted", kShortedEntry};
            case kDefectOverloaded: return StatusLabel{"Loaded", kLoadedEntry};
            case kDefectLockedRotor: return StatusLabel{"Locked", kLockedEntry};
            default: return std::nullopt;
            }
        }
        if (classType == kInactiveClassType) return StatusLabel{"Open", kOpenEntry};
        return std::nullopt;
    }
    if (symbolClass != kLockableRelayClass) return std::nullopt;
    // The lower bit wins when both are set: lock bits of 3 give "Lock 1".
    if (lockBits & 0x1) return StatusLabel{"Lock 1", kLockedEntry};
    if (lockBits & 0x2) return StatusLabel{"Lock 2", kLockedEntry};
    return std::nullopt;
}

void drawSymbolStatus(Handle deviceContext, int32_t pane, const PaneRect& clip, CellRange range,
                      int32_t horizontalScroll, int32_t verticalScroll) {
    if (!geometry::isDiagramPane(pane)) return;
    const geometry::PaneGeometry geometry = geometry::paneGeometry(pane);
    ScopedSelection font(deviceContext, createStatusFont(geometry.zoom));
    for (int32_t rung = range.firstRung; rung <= range.lastRung; ++rung) {
        for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
                // A symbol pointer of 0 or less means that the cell has no symbol record to look
                // up, so it is passed over.
                const LadSymbolShort* symbol =
                    cell && cell->symbolPointer > 0 ? recordAt(state::symbols(), cell->symbolPointer) : nullptr;
                if (!symbol) continue;
                const std::optional<CellBoxText> shown = boxTextOf(*cell, *symbol, rung, side, column);
                if (!shown) continue;
                const PaneRect cellBox = geometry::symbolBox(geometry.display, geometry.sizes, rung, side, column,
                                                             horizontalScroll, verticalScroll);
                // A side-0 label box reaches past the margin a scroll redraws: it counts on its own.
                const PaneRect labelBox = statusBoxOf(side, cellBox, geometry.zoom);
                if (!geometry::rectanglesMeet(cellBox, clip) && !geometry::rectanglesMeet(labelBox, clip)) continue;
                ScopedTextColour colour(deviceContext, shown->colour);
                // The box is drawn while the arguments are evaluated, so it is in place before the
                // text goes on top.
                drawCentredText(deviceContext, shown->text,
                                drawRunningStatusBox(deviceContext, side, cellBox, geometry.zoom));
            }
        }
    }
}

// Paints nothing: boxes already on screen stay until they are painted over, and later redraws show
// just fault and lock labels.
void forgetRunningOverlays() { runningOverlays().clear(); }

void updateAllSymbolStatus() {
    for (const int32_t pane : shownPanes()) {
        const OverlayPane at = overlayPane(pane);
        // The cells come from the range last recorded for the pane, so that record has to match
        // the stored scrolls, or boxes of cells in view are missed.
        const DisplayStartStop* shown = recordAt(state::panes().visibleRanges, pane);
        const Handle deviceContext = backBufferContext(pane);
        if (!shown || deviceContext == 0) continue;
        const CellRange range{shown->firstRung, shown->lastRung, shown->firstColumn, shown->lastColumn};
        drawSymbolStatus(deviceContext, pane, at.area, range, at.horizontalScroll, at.verticalScroll);
        // The area's right and bottom lie just outside the pane, so the copy ends one pixel
        // earlier: at 639 for a pane 640 wide.
        copyBackBufferAreaToWindow(pane, {0, 0, at.area.right - 1, at.area.bottom - 1});
    }
}

// The code packs two values, and its bit 2 tells which selector gets the low four bits. For 0x25
// that bit is 1, so selector 1 gives 5 and selector 0 gives 2. The upper part is not cut to four
// bits: 0x125 gives 18 for selector 0.
int32_t connectingLineStatus(int32_t code, int32_t selector) {
    const int32_t bit2 = (code >> 2) & 1;
    return bit2 == selector ? (code & 0xF) : (code >> 4);
}

} // namespace tr10::render
