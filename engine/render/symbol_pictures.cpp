// Symbol pictures: each draw command is placed for its cell and drawn with
// one of the drawing primitives.

#include "engine/render/symbol_pictures.h"

#include "engine/geometry/display_geometry.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/state/ladder_index.h"
#include "engine/state/relation_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace tr10::render {
namespace {

using namespace platform::gdi;

// A rounded corner of the round rectangles, in pixels.
constexpr int32_t kRoundCorner = 7;
// Below this point size texts use the small bitmap-like face.
constexpr int32_t kSmallFontPoints = 8;

// Quarter turns and mirrors that applyStep carries out one after another on unscaled picture
// units. Order matters, because a mirror after a turn differs from the same mirror before it.
enum class Step { TurnClockwise, TurnCounterClockwise, MirrorY, MirrorX };

constexpr int32_t kAxisX = 0;
constexpr int32_t kAxisY = 1;

// What the rotated byte does on each side; the first matching row applies.
// Pictures are stored for the horizontal cell, so a vertical cell turns them
// a quarter first.
std::vector<Step> transformSteps(int32_t side, int32_t rotation) {
    // Side 0 holds the vertical cells, the only ones whose stored picture needs the extra quarter
    // turn.
    const bool vertical = side == 0;
    // The rotate bit wins over both flip bits, which are then ignored. A vertical cell would need
    // its clockwise quarter plus a half turn; those three clockwise quarters are written as one
    // counter-clockwise turn.
    if (hasBit(rotation, kRotateBit)) {
        if (vertical) return {Step::TurnCounterClockwise};
        return {Step::TurnClockwise, Step::TurnClockwise};
    }
    std::vector<Step> steps;
    if (vertical) steps.push_back(Step::TurnClockwise);
    // The mirror is added after a vertical cell's quarter turn, so it acts on the picture as
    // already turned. When both flip bits are set only the first counts.
    if (hasBit(rotation, kFlipFirstBit)) {
        steps.push_back(Step::MirrorY);
    } else if (hasBit(rotation, kFlipSecondBit)) {
        steps.push_back(Step::MirrorX);
    }
    return steps;
}

// Points past these hold other data: coordinates[5] of a text is its point size, which turning or
// scaling would spoil.
int32_t changedPoints(const SymbolDrawShort& command) { return command.command == kDrawArc ? 4 : 2; }

// Changes the command in place. `maximum` is the last unit of the square, not its size, so 0 and
// `maximum` are opposite edges.
void applyStep(SymbolDrawShort& command, Step step, int32_t maximum) {
    const int32_t points = changedPoints(command);
    for (int32_t point = 0; point < points; ++point) {
        int16_t& x = command.coordinates[2 * point];
        int16_t& y = command.coordinates[2 * point + 1];
        switch (step) {
        case Step::TurnClockwise: ROTATEPOINT(tr10convert::kClockwise, &x, &y, 0, 0, maximum, maximum); break;
        case Step::TurnCounterClockwise:
            ROTATEPOINT(tr10convert::kCounterClockwise, &x, &y, 0, 0, maximum, maximum);
            break;
        case Step::MirrorY: FLIPPOINT(kAxisY, &y, maximum); break;
        case Step::MirrorX: FLIPPOINT(kAxisX, &x, maximum); break;
        }
    }
    // A mirrored arc runs the other way round: start and end change places.
    const bool mirror = step == Step::MirrorX || step == Step::MirrorY;
    // Coordinates 4 and 5 are the arc's start, 6 and 7 its end. Turns keep the running direction,
    // so they need no swap.
    if (mirror && command.command == kDrawArc) {
        std::swap(command.coordinates[4], command.coordinates[6]);
        std::swap(command.coordinates[5], command.coordinates[7]);
    }
}

int16_t placed(int32_t origin, float zoom, int16_t units) {
    // Only the units are scaled, never the origin, so zooming keeps the box corner in place:
    // origin 100, zoom 1.5 and unit 10 give 115.
    const int32_t value = geometry::roundHalfEven(origin + static_cast<long double>(zoom) * units);
    // Coordinates are stored in 16 bits; a cell scrolled far away is pinned to the limit instead
    // of wrapping round to a visible place.
    return static_cast<int16_t>(
        std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The index counts from 0, while the comments on commands count points from 1: index 2 is point 3.
Point pointOf(const SymbolDrawShort& command, int index) {
    return {command.coordinates[2 * index], command.coordinates[2 * index + 1]};
}

struct CommandColours {
    int32_t pen;
    int32_t fill;
};

// A filled rectangle with a negative stored fill is left out, so marks drawn over it keep their
// ordinary pen colour.
bool isFilledShape(const SymbolDrawShort& command) {
    return command.command == kDrawFilledEllipse || command.command == kDrawFilledRoundRectangle ||
           (command.command == kDrawFilledRectangle && command.fillColor >= 0);
}

// The placed box of a command's points 1 and 2, corners in order; a pixel's
// box is its one point.
PaneRect placedBox(const SymbolDrawShort& command) {
    // Turns and mirrors can leave point 1 right of or below point 2, so the corners are sorted
    // before any containment test.
    const Point a = pointOf(command, 0);
    const Point b = command.command == kDrawPixel ? a : pointOf(command, 1);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Shared edges count as inside, so a mark touching the rim of a fill is still treated as lying
// over it.
bool within(const PaneRect& inner, const PaneRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The filled shapes a picture has drawn so far, newest last: a later command
// whose box lies within one of theirs is drawn over that fill. A picture has
// a body or two; the oldest are forgotten past a handful.
class FillsBelow {
public:
    void add(const PaneRect& box, int32_t storedFill) {
        // With four fills held, a fifth moves slots 1 to 3 down to 0 to 2 and takes slot 3, which
        // keeps the array in drawing order for under().
        if (m_count == m_fills.size()) {
            std::shift_left(m_fills.begin(), m_fills.end(), 1);
            --m_count;
        }
        m_fills[m_count++] = {box, storedFill};
    }
    // The stored colour of the newest fill under the box, if any.
    std::optional<int32_t> under(const PaneRect& box) const {
        // Searches from the newest fill, since that one covers the older ones where they overlap.
        // The unsigned counter stays one above the index so that the loop can end at 0.
        for (size_t n = m_count; n > 0; --n) {
            if (within(box, m_fills[n - 1].box)) return m_fills[n - 1].storedFill;
        }
        return std::nullopt;
    }

private:
    struct Fill {
        PaneRect box;
        int32_t storedFill;
    };
    std::array<Fill, 4> m_fills{};
    size_t m_count = 0;
};

// A command's colours on the scheme row: a mark over a fill of the picture
// is kept apart from that fill.
CommandColours colours(const SymbolDrawShort& command, const PicturePlacement& placement,
                       std::optional<ColourOverride> override, const FillsBelow& fills) {
    // An override comes before everything else: the scheme row, the disabled look and the fills
    // below have no say.
    if (override) return {override->pen, override->fill};
    const int32_t row = placement.print ? kPageScheme : kScreenScheme;
    // A disabled symbol loses its own colours: one pen for every command, and bodies filled like
    // the background.
    if (!placement.enabled) return {schemeColour(row, kDisabledEntry), schemeColour(row, kBackgroundEntry)};
    // The fills hold only commands drawn before this one, in placed coordinates, so the box must
    // come from the placed command too.
    const std::optional<int32_t> fill = fills.under(placedBox(command));
    const int32_t pen = fill ? markOverFillColour(command.penColor, *fill, row) : objectColour(command.penColor, row);
    return {pen, objectColour(command.fillColor, row)};
}

bool hiddenIn(const SymbolDrawShort& command, int32_t displayMode) {
    // Modes outside 0 to 7 hide nothing; this is how kAllCommands (-1) draws every command, and it
    // keeps the bit number within the range tested.
    return displayMode >= 0 && displayMode < 8 && hasBit(command.flags, displayMode);
}

void drawPlacedCommand(Handle dc, const SymbolDrawShort& command, const CommandColours& colour, bool print,
                       float zoom) {
    // The pen stays one pixel wide at every zoom; only positions and text sizes are scaled.
    const PenRequest pen{PS_SOLID, 1, colour.pen};
    const Point a = pointOf(command, 0);
    const Point b = pointOf(command, 1);
    const auto box = [&](BoxShape shape, int32_t corner, FillRequest fill) {
        drawBox(dc, shape, a.x, a.y, b.x, b.y, corner, corner, pen, fill);
    };
    const FillRequest solidFill{FillRequest::Kind::Solid, colour.fill};
    switch (command.command) {
    // A pixel is a line from point 1 to itself; its second point is not used.
    case kDrawPixel: drawLineAbs(dc, a.x, a.y, a.x, a.y, pen); break;
    case kDrawLine: drawLineAbs(dc, a.x, a.y, b.x, b.y, pen); break;
    case kDrawRectangle: box(BoxShape::Rectangle, 0, {}); break;
    // Only the rectangle can take a hatched fill. Ellipses and round rectangles use the solid fill
    // whatever the colour.
    case kDrawFilledRectangle: box(BoxShape::Rectangle, 0, solidOrHatchedFill(colour.fill)); break;
    case kDrawEllipse: box(BoxShape::Ellipse, 0, {}); break;
    case kDrawFilledEllipse: box(BoxShape::Ellipse, 0, solidFill); break;
    case kDrawArc:
        drawArcAbs(dc, a.x, a.y, b.x, b.y, pointOf(command, 2), pointOf(command, 3), pen, !print);
        break;
    case kDrawRoundRectangle: box(BoxShape::RoundRect, kRoundCorner, {}); break;
    case kDrawFilledRoundRectangle: box(BoxShape::RoundRect, kRoundCorner, solidFill); break;
    case kDrawText: {
        // The letters stand over what the picture drew below them, as the
        // pane's buffer draws them, whatever the device context's own mode.
        const ScopedBackgroundMode transparent(dc, TRANSPARENT);
        // A text command reuses its fields: coordinates[5] is the point size and fillColor the
        // packed characters. The mapped colour.fill therefore has no meaning here and is not used.
        drawSymbolText(dc, PaneRect{a.x, a.y, b.x, b.y}, command.coordinates[5], colour.pen, command.fillColor, zoom);
        break;
    }
    default: break;
    }
}

} // namespace

SymbolDrawShort rotateDrawData(int32_t side, const SymbolDrawShort& source, int32_t left, int32_t top,
                               int32_t rotation, bool neverRotate, int32_t boxSize, float zoom) {
    // Works on a copy, so the stored picture stays in units and can be placed again for another
    // cell.
    SymbolDrawShort command = source;
    // Either condition drops all steps, including the quarter turn of a vertical cell. The scaling
    // below still takes place.
    if (!neverRotate && !hasBit(rotation, kUnrotatedBit)) {
        // For a 31-unit square the steps get 30, the last unit. They run before scaling because
        // they work within that unscaled square.
        for (Step step : transformSteps(side, rotation)) applyStep(command, step, boxSize - 1);
    }
    for (int32_t point = 0; point < changedPoints(command); ++point) {
        command.coordinates[2 * point] = placed(left, zoom, command.coordinates[2 * point]);
        command.coordinates[2 * point + 1] = placed(top, zoom, command.coordinates[2 * point + 1]);
    }
    return command;
}

void drawSymbolCommands(Handle deviceContext, std::span<const SymbolDrawShort> commands,
                        const PicturePlacement& placement, std::optional<ColourOverride> override) {
    FillsBelow fills;
    for (const SymbolDrawShort& command : commands) {
        // A hidden command is skipped before it can enter the fills, so it does not change the pen
        // of later marks.
        if (hiddenIn(command, placement.displayMode)) continue;
        const SymbolDrawShort placedCommand =
            rotateDrawData(placement.side, command, placement.left, placement.top, placement.rotation,
                           hasBit(command.flags, kDrawNeverRotated), kPictureUnits, placement.zoom);
        drawPlacedCommand(deviceContext, placedCommand, colours(placedCommand, placement, override, fills),
                          placement.print, placement.zoom);
        // Added after drawing, so that a shape is not found beneath itself. The box is the placed
        // one, but the colour is the stored one, which markOverFillColour receives beside the
        // stored pen colour.
        if (isFilledShape(command)) fills.add(placedBox(placedCommand), command.fillColor);
    }
}

void drawCellSymbol(Handle deviceContext, int32_t rung, int32_t side, int32_t column, const PaneRect& box,
                    int32_t displayMode, bool print, float zoom) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    // A symbol pointer below 1 means the cell has no symbol.
    if (!cell || cell->symbolPointer < 1) return;
    const LadSymbolShort* symbol = state::recordAt(state::symbols(), cell->symbolPointer);
    if (!symbol) return;
    // Frame k owns the pair at draw pointer + 2k; the pair after it belongs
    // to the same frame's second drawing.
    const LadDrawPtrs* range = state::recordAt(state::relations().drawPtrs, symbol->drawPointer + 2 * cell->frame);
    // The range includes both ends, so equal ends mean one command and a first above the last
    // means none.
    if (!range || range->first > range->last) return;
    const auto& draws = state::relations().draws;
    // The span below does no checking of its own, so both ends must lie within the draws table
    // first.
    if (range->first < 0 || range->last > state::upperBoundOf(draws)) return;
    PicturePlacement placement;
    placement.side = side;
    placement.left = box.left;
    placement.top = box.top;
    placement.rotation = cell->rotation;
    placement.enabled = cell->enabled != 0;
    placement.displayMode = displayMode;
    placement.print = print;
    placement.zoom = zoom;
    const auto first = static_cast<size_t>(range->first);
    // Both ends count: 10 to 14 makes 5 commands.
    const auto count = static_cast<size_t>(range->last - range->first + 1);
    drawSymbolCommands(deviceContext, std::span(draws).subspan(first, count), placement, std::nullopt);
}

void drawSymbolText(Handle deviceContext, const PaneRect& box, int32_t points, int32_t colour, int32_t packed,
                    float zoom) {
    FontSpec spec;
    // The face depends on the size before zooming, so a text does not change face as the pane is
    // zoomed.
    spec.face = points < kSmallFontPoints ? "Small Fonts" : "Arial";
    // Points become pixels at 96 per inch: 9 points give 12, and 18 at zoom 1.5. The negative sign
    // asks GDI for character height rather than cell height.
    spec.height = -geometry::roundHalfEven(static_cast<long double>(mulDiv(points, 96, 72)) * zoom);
    ScopedSelection font(deviceContext, createFont(spec));
    const ColorRef previousColour = setTextColor(deviceContext, static_cast<ColorRef>(colour));
    Rect rectangle = adjustRectSize(box.left, box.top, box.right, box.bottom);
    drawText(deviceContext, textOfPackedCharacters(packed), &rectangle, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    // CLR_INVALID means that setting the colour failed, so there is no earlier colour to put back.
    if (previousColour != CLR_INVALID) setTextColor(deviceContext, previousColour);
}

std::string textOfPackedCharacters(int32_t packed) {
    std::string text;
    const auto bits = static_cast<uint32_t>(packed);
    for (int byte = 0; byte < 4; ++byte) {
        // The lowest byte comes first: 0x4241 gives "AB". Four non-zero bytes fill the text
        // without any terminator.
        const auto character = static_cast<char>((bits >> (8 * byte)) & 0xFFu);
        if (character == '\0') break;
        text += character;
    }
    return text;
}

// Class id 1203 has major id 12 and minor id 3.
int32_t classMajorId(int32_t classId) { return classId / 100; }

int32_t classMinorId(int32_t classId) { return classId % 100; }

bool classTypeSupportsSoundEffects(int32_t classType) {
    constexpr std::array kWithSound{2, 3, 4, 7, 8, 9, 14, 17, 18, 19, 20, 21};
    return std::find(kWithSound.begin(), kWithSound.end(), classType) != kWithSound.end();
}

} // namespace tr10::render
