// Cell texts: each pass makes the font of its text style once, walks the
// cells of the range, outlines the boxes that meet the clip rectangle while
// editing and draws the texts when the zoom is large enough to read them.

#include "engine/render/cell_texts.h"

#include "engine/geometry/cell_visibility.h"
#include "engine/geometry/diagram_grid.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/text_tables.h"
#include "engine/render/object_drawing.h"
#include "engine/render/power_view.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/state/ladder_index.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "tr10/constants.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tr10::render {

using state::recordAt;

namespace {

using namespace platform::gdi;

// Texts smaller than this zoom cannot be read: only their boxes are outlined.
constexpr float kSmallestTextZoom = 0.4f;
// A side-1 description is centred, a side-0 one left-aligned; both sit on
// the bottom of their box.
constexpr int32_t kHorizontalCellAlignment = kAlignCentre | kAlignBottom;
constexpr int32_t kVerticalCellAlignment = kAlignBottom;

using platform::gdi::saturated;

std::string withoutLineBreaks(std::string_view text) {
    std::string flat;
    flat.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        } else {
            flat += text[i];
        }
    }
    return flat;
}

int64_t firstLineTop(const PaneRect& box, int32_t lineHeight, int32_t lines, int32_t alignment) {
    const int64_t block = int64_t{lineHeight} * lines;
    const int64_t highest = int64_t{box.top} + 1;
    int64_t top = highest;
    if (alignment & kAlignMiddle) {
        top = box.top + (int64_t{box.bottom} - box.top - block) / 2 + 1;
    } else if (alignment & kAlignBottom) {
        top = box.bottom - block - 1;
    }
    return std::max(top, highest);
}

int32_t lineLeft(Handle deviceContext, std::string_view line, const PaneRect& box, int32_t alignment) {
    const int32_t leftmost = saturated(int64_t{box.left} + 1);
    if (!(alignment & kAlignRight)) return leftmost;
    Size size;
    if (!getTextExtentPoint32(deviceContext, line, &size)) return leftmost;
    return std::max(saturated(int64_t{box.right} - size.width - 1), leftmost);
}

int32_t schemeRow(bool print) { return print ? kPageScheme : kScreenScheme; }

// The font of a cell-text style: the face of its font-table entry, its size
// (already zoomed for the pane) in points at 96 dpi.
Handle createStyleFont(const FontOptions& style) {
    const std::string& face = model::textEntry(model::textTable(model::TextTable::Font), style.font);
    return createTextFont(face, pointsToPixels(style.size), textStyleOfBits(style.style));
}

// The range held to the grid, so that a range beyond it costs nothing.
CellRange withinGrid(CellRange range) {
    const geometry::GridSize grid = geometry::diagramGridSize();
    range.firstRung = std::max(range.firstRung, 1);
    range.firstColumn = std::max(range.firstColumn, 1);
    range.lastRung = std::min(range.lastRung, grid.rungs);
    range.lastColumn = std::min(range.lastColumn, grid.columns);
    return range;
}

// What a pass reads of its pane and draws with.
struct PassLook {
    const DisplayStructure& display;
    const SymbolSizeStructure& sizes;
    const FontOptions& style;
    int32_t row;
    bool outlines;
    bool texts;
};

// Nothing for a pane other than 0 and 1, which alone have text styles.
std::optional<PassLook> passLook(const CellTextPass& pass, const std::vector<FontOptions>& styles) {
    const state::PaneTables& panes = state::panes();
    const DisplayStructure* display = recordAt(panes.displays, pass.pane);
    const SymbolSizeStructure* sizes = recordAt(panes.symbolSizes, pass.pane);
    const FontOptions* style = recordAt(styles, pass.pane);
    if (!geometry::isDiagramPane(pass.pane) || !display || !sizes || !style) return std::nullopt;
    return PassLook{*display,
                    *sizes,
                    *style,
                    schemeRow(pass.print),
                    pass.outlines && isEditLook(powerView().powerSwitchState()),
                    pass.zoom > kSmallestTextZoom};
}

int32_t textColour(const PassLook& look) {
    return schemeColour(look.row, saturated(int64_t{kFirstStandardColourEntry} + look.style.color));
}

void outlineBox(Handle deviceContext, const PassLook& look, const PaneRect& box, int32_t entry, bool solid) {
    drawTextBoxOutline(deviceContext, box, schemeColour(look.row, entry), solid,
                       schemeColour(look.row, kBackgroundEntry));
}

// The font and text colour of a pass, and the font lent to the format-text
// window when there is one, set when the pass first draws: a pass over cells
// whose boxes all lie outside the clip, as a status box erased out of view
// asks for, makes no font.
class PassFont {
public:
    PassFont(Handle deviceContext, const PassLook& look, FormatTextWindow* window)
        : m_deviceContext(deviceContext), m_look(look), m_window(window) {}

    void select() {
        if (m_selected) return;
        const Handle font = createStyleFont(m_look.style);
        m_selected.emplace(m_deviceContext, font);
        m_lent.emplace(m_window, font);
        m_colour.emplace(m_deviceContext, textColour(m_look));
    }

private:
    Handle m_deviceContext;
    const PassLook& m_look;
    FormatTextWindow* m_window;
    // Put back in the reverse order of their setting.
    std::optional<ScopedSelection> m_selected;
    std::optional<LentWindowFont> m_lent;
    std::optional<ScopedTextColour> m_colour;
};

bool hasDescriptionBox(const LadIndexCellShort& cell, bool wireNumbers) {
    if (cell.descriptionText == kNoTextBox) return false;
    const int32_t kind = cell.symbolPointer;
    if (wireNumbers) return kind == kCellWire;
    return kind != kCellWire && kind != kCellMultiCellSymbol && kind != kCellEmpty;
}

// The description of one cell in its box, the box outlined first. The
// window is sized to the box, right and bottom edges left out.
void drawCellDescription(Handle deviceContext, const PassLook& look, FormatTextWindow* window,
                         const LadIndexCellShort& cell, int32_t side, const PaneRect& box, int32_t outlineEntry) {
    if (look.outlines) outlineBox(deviceContext, look, box, outlineEntry, (cell.flags & kWireLabelLockedBit) != 0);
    if (cell.descriptionText <= 0 || !look.texts || !window) return;
    const std::string& text = model::textEntry(model::textTable(model::TextTable::Description), cell.descriptionText);
    window->move(1, 1, box.right - box.left, box.bottom - box.top);
    window->setText(text);
    drawDescriptionText(deviceContext, window, text, look.style.lineHeight, box,
                        side == 1 ? kHorizontalCellAlignment : kVerticalCellAlignment);
}

// Descriptions (of symbol cells) or wire numbers (of wire cells): both are
// texts of the description table in the cell's description box.
void drawDescriptionBoxes(Handle deviceContext, const CellTextPass& pass, bool wireNumbers) {
    const state::PaneTables& panes = state::panes();
    const std::optional<PassLook> found = passLook(pass, wireNumbers ? panes.wireIdStyles : panes.descriptionStyles);
    if (!found) return;
    const PassLook& look = *found;
    const int32_t outlineEntry = wireNumbers ? kWireNumberOutlineEntry : kDescriptionOutlineEntry;
    FormatTextWindow* window = formatTextWindow();
    PassFont font(deviceContext, look, window);

    const CellRange range = withinGrid(pass.range);
    PaneRect box{};  // in text layouts other than 0 and 1 the box before places the next
    for (int32_t side = 0; side <= 1; ++side) {
        for (int32_t rung = range.firstRung; rung <= range.lastRung; ++rung) {
            for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
                const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
                if (!cell || !hasDescriptionBox(*cell, wireNumbers)) continue;
                const geometry::PlacedCell placed{look.display, look.sizes, rung, side, column,
                                                  pass.horizontalScroll, pass.verticalScroll};
                box = geometry::placedDescriptionBox(placed, box);
                if (geometry::rectanglesMeet(box, pass.clip)) {
                    font.select();
                    drawCellDescription(deviceContext, look, window, *cell, side, box, outlineEntry);
                }
            }
        }
    }
}

// Both terminal ids of a cell that has their boxes (pointers of 0 or more).
void drawCellTerminalIds(Handle deviceContext, const PassLook& look, PassFont& font,
                         const geometry::PlacedCell& placed, const LadIndexCellShort& cell, const PaneRect& clip) {
    for (const geometry::CellEnd end : {geometry::kLeftTopEnd, geometry::kRightBottomEnd}) {
        const int32_t text = end == geometry::kLeftTopEnd ? cell.leftTopTerminalIdText : cell.rightBottomTerminalIdText;
        if (text < 0) continue;
        const PaneRect box = geometry::placedIdentifierBox(look.style, placed, end);
        if (!geometry::rectanglesMeet(box, clip)) continue;
        font.select();
        if (look.outlines) outlineBox(deviceContext, look, box, kTerminalIdOutlineEntry, false);
        if (text > 0 && look.texts) drawTerminalIdText(deviceContext, text, box, end, placed.side);
    }
}

} // namespace

FormatTextWindow* formatTextWindow() {
    const int32_t* id = recordAt(state::panes().formatTextWindows, 0);
    return id ? platform::handles().find<FormatTextWindow>(*id) : nullptr;
}

LentWindowFont::LentWindowFont(FormatTextWindow* window, Handle font) : m_window(window) {
    if (m_window) m_window->setFont(font);
}

LentWindowFont::~LentWindowFont() {
    if (m_window) m_window->setFont(getStockObject(StockObject::SystemFont));
}

void drawDescriptionText(Handle deviceContext, const FormatTextWindow* window, std::string_view text,
                         int32_t lineHeight, const PaneRect& box, int32_t alignment) {
    if (!window) return;
    const std::string flat = withoutLineBreaks(text);
    if (platform::text::trimBlanks(flat).empty()) return;
    const int32_t lines = window->lineCount();
    const uint32_t format = DT_NOPREFIX | ((alignment & kAlignCentre) ? DT_CENTER : 0);
    int64_t top = firstLineTop(box, lineHeight, lines, alignment);
    size_t start = 0;
    for (int32_t line = 0; line < lines; ++line) {
        const auto length = static_cast<size_t>(std::max(window->lineLength(line), 0));
        const std::string_view piece = std::string_view(flat).substr(std::min(start, flat.size()), length);
        start += length;
        Rect area{lineLeft(deviceContext, piece, box, alignment), saturated(top), saturated(int64_t{box.right} + 5),
                  saturated(std::min<int64_t>(box.bottom, top + lineHeight + 1))};
        drawText(deviceContext, piece, &area, format);
        top += lineHeight;
        if (top > box.bottom) break;
    }
}

void drawBoxText(Handle deviceContext, const PaneRect& box, const BoxText& boxText) {
    FormatTextWindow* window = formatTextWindow();
    if (boxText.text.empty() || !window) return;
    const auto inner = [](int32_t from, int32_t to) {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{to} - from - 1, INT32_MIN, INT32_MAX));
    };
    window->move(box.left + 1, box.top + 1, inner(box.left, box.right), inner(box.top, box.bottom));
    const Handle font = createTextFont(boxText.face, boxText.characterHeight, textStyleOfBits(boxText.styleBits));
    ScopedSelection selected(deviceContext, font);
    LentWindowFont lent(window, font);
    window->setText(std::string(boxText.text));
    ScopedTextColour colour(deviceContext, boxText.colour);
    drawDescriptionText(deviceContext, window, boxText.text, boxText.lineHeight, box,
                        boxText.styleBits & kAlignmentBits);
}

void drawDescriptionTexts(Handle deviceContext, const CellTextPass& pass) {
    drawDescriptionBoxes(deviceContext, pass, false);
}

void drawWireNumberTexts(Handle deviceContext, const CellTextPass& pass) {
    drawDescriptionBoxes(deviceContext, pass, true);
}

void drawTerminalIdTexts(Handle deviceContext, const CellTextPass& pass) {
    const std::optional<PassLook> found = passLook(pass, state::panes().terminalIdStyles);
    if (!found) return;
    const PassLook& look = *found;
    PassFont font(deviceContext, look, nullptr);

    const CellRange range = withinGrid(pass.range);
    for (int32_t rung = range.firstRung; rung <= range.lastRung; ++rung) {
        for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
                if (!cell || cell->symbolPointer == kCellMultiCellSymbol || cell->symbolPointer == kCellEmpty) continue;
                const geometry::PlacedCell placed{look.display, look.sizes, rung, side, column,
                                                  pass.horizontalScroll, pass.verticalScroll};
                drawCellTerminalIds(deviceContext, look, font, placed, *cell, pass.clip);
            }
        }
    }
}

void drawTerminalIdText(Handle deviceContext, int32_t index, const PaneRect& box, geometry::CellEnd end,
                        int32_t side) {
    const std::string& text = model::textEntry(model::textTable(model::TextTable::TerminalId), index);
    const bool right = end == geometry::kLeftTopEnd || geometry::isVerticalSide(side);
    Rect area{saturated(int64_t{box.left} + 1), saturated(int64_t{box.top} + 1), box.right, box.bottom};
    drawText(deviceContext, text, &area, DT_SINGLELINE | DT_NOPREFIX | (right ? DT_RIGHT : 0));
}

} // namespace tr10::render
