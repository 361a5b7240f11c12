// Texts of the cell layer. Each routine makes its own font (except the group
// labels, whose font the caller makes once), sets the text colour it needs
// and leaves the device context as it found it.

#include "engine/render/cell_labels.h"

#include "engine/geometry/display_geometry.h"
#include "engine/model/power_sources.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/pane_tables.h"
#include "engine/state/power_point_cells.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/text/blanks.h"

#include <string_view>

namespace tr10::render {

using state::recordAt;

namespace {

using namespace platform::gdi;

constexpr int32_t kGroupLabelPoints = 7;
constexpr int32_t kPowerPointIdHeight = 10;
constexpr int32_t kReferenceListPoints = 8;
constexpr size_t kReferenceItemLength = 6;  // a marker and a five-character reference
constexpr char kUnderlinedMarker = '_';
constexpr int32_t kRightJustified = 1;

// The sign of the height matters to GDI: a negative one asks for a character height, a positive
// one for a cell height, which includes the internal leading. Callers here use both.
Handle createFontOf(const char* face, int32_t height) {
    FontSpec spec;
    spec.face = face;
    spec.height = height;
    return createFont(spec);
}

// A pane without a zoom record gives 0, which the callers scale their font sizes by.
float zoomOf(int32_t pane) {
    const float* zoom = recordAt(state::panes().zooms, pane);
    return zoom ? *zoom : 0.0f;
}

int32_t textRow(bool print) { return print ? kPageScheme : kScreenScheme; }

// Lays out the reference items line by line from the rectangle's top-left
// corner, each one pixel right of the one before.
class ReferenceListLayout {
public:
    // Layout starts at the list's top-left corner. The rectangle is copied, while the device
    // context stays the caller's, who must keep the font and text colour selected for as long as
    // items are placed.
    ReferenceListLayout(Handle dc, const PaneRect& list, int32_t penColour)
        : m_dc(dc), m_list(list), m_penColour(penColour), m_lineTop(list.top), m_nextLeft(list.left) {}

    // False once the list has ended with "...".
    bool place(std::string_view item) {
        const bool underlined = !item.empty() && item.front() == kUnderlinedMarker;
        // The first character is a marker and is cut off whatever it is, so the item must not be
        // empty: substr(1) throws on an empty view.
        const std::string reference(platform::text::trimBlanks(item.substr(1)));
        bool withComma = !m_atLineStart;
        // The comma belongs to the item that follows it and is measured with it, so that the
        // overflow test sees the full width to be drawn.
        Rect box = measure(withComma ? "," + reference : reference);
        if (box.right > m_list.right) {
            const int32_t lineHeight = box.bottom - box.top;
            if (m_list.bottom - box.bottom < lineHeight + 2) {
                Rect rest{m_nextLeft, m_lineTop, m_list.right, box.bottom};
                drawText(m_dc, "...", &rest, DT_SINGLELINE | DT_VCENTER);
                return false;
            }
            m_lineTop = box.bottom + 2;
            m_nextLeft = m_list.left;
            m_atLineStart = true;
            withComma = false;
            // Measured afresh, since both the position and the text have changed: the first item
            // on a line has no comma.
            box = measure(reference);
        }
        Rect drawn = box;
        drawText(m_dc, withComma ? "," + reference : reference, &drawn, DT_SINGLELINE | DT_VCENTER);
        if (underlined) underline(box, withComma);
        // The next item starts one pixel right of this one's edge moved out by 2.
        m_nextLeft = box.right + 2 + 1;
        m_atLineStart = false;
        return true;
    }

private:
    Rect measure(const std::string& text) const {
        // DT_CALCRECT draws nothing and only extends the rectangle. Starting from an empty one at
        // the next free position gives a box already in drawing coordinates.
        Rect box{m_nextLeft, m_lineTop, m_nextLeft, m_lineTop};
        drawText(m_dc, text, &box, DT_CALCRECT | DT_SINGLELINE);
        return box;
    }

    void underline(const Rect& box, bool withComma) const {
        ScopedSelection pen(m_dc, createPen(PS_SOLID, 1, static_cast<ColorRef>(m_penColour)));
        // The line starts 4 pixels in when there is a comma, to underline the reference and not
        // the comma. It runs along the box's last row, as a rectangle's bottom edge lies just
        // outside it.
        moveToEx(m_dc, box.left + (withComma ? 4 : 0), box.bottom - 1, nullptr);
        lineTo(m_dc, box.right, box.bottom - 1);
    }

    Handle m_dc;
    PaneRect m_list;
    int32_t m_penColour;
    int32_t m_lineTop;
    int32_t m_nextLeft;
    bool m_atLineStart = true;
};

} // namespace

PowerPointPlace powerPointAt(int32_t rung, int32_t side, int32_t column) {
    const int32_t entry = state::powerPointEntryInCell(rung, side, column);
    if (entry == 0) return {};
    // Entries count from 1, so 1 is taken off before dividing and added back to both results. If a
    // set held 3 entries, entry 5 would be terminal 2 of set 2.
    return {entry, (entry - 1) / model::kEntriesPerSet + 1, (entry - 1) % model::kEntriesPerSet + 1};
}

Handle createGroupLabelFont(float zoom) {
    // 7 points at 96 dots per inch are 9 pixels, rounded before the zoom is applied, so zoom 2
    // gives 18. The caller selects the font before drawing group labels with it.
    const auto height = static_cast<long double>(zoom) * mulDiv(kGroupLabelPoints, 96, 72);
    return createFontOf("Small Fonts", -geometry::roundHalfEven(height));
}

void drawGroupLabel(Handle deviceContext, const PaneRect& box, const std::string& text, LabelCorner corner,
                    const LabelColours& colours, float zoom) {
    Size measured;
    // The extent depends on the font now selected in the device context; if measuring fails, no
    // label is drawn.
    if (!getTextExtentPoint32(deviceContext, text, &measured)) return;
    // The label's size grows with the zoom on top of its zoomed font.
    const int32_t cx = geometry::roundHalfEven(static_cast<long double>(measured.width) * zoom);
    const int32_t cy = geometry::roundHalfEven(static_cast<long double>(measured.height) * zoom);
    // For a box at left 100, top 50 and a scaled text of 20 by 10, the label spans 101 to 121 and
    // 49 to 58. The background is drawn one pixel wider on each side, so it starts level with the
    // box's edge.
    Rect label{box.left + 1, box.top - 1, box.left + cx + 1, box.top + cy - 2};
    if (corner == LabelCorner::TopRight) label = {box.right - cx - 1, box.top - 1, box.right - 1, box.top + cy - 2};
    drawBox(deviceContext, BoxShape::Rectangle, label.left - 1, label.top, label.right + 1, label.bottom, 0, 0,
            {PS_SOLID, 1, colours.background}, {FillRequest::Kind::Solid, colours.background});
    ScopedTextColour colour(deviceContext, colours.text);
    // DT_NOPREFIX prints an "&" in the text as it stands instead of underlining the next
    // character.
    drawText(deviceContext, text, &label, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void drawPowerPointId(Handle deviceContext, const PaneRect& box, int32_t rung, int32_t side, int32_t column,
                      float zoom) {
    const PowerPointPlace place = powerPointAt(rung, side, column);
    // Entry 0 means the cell holds no power point; leaving here keeps it from being used as a
    // table index below.
    if (place.entry == 0) return;
    const PowerPoint& point = state::powerSources().powerPoints[static_cast<size_t>(place.entry)];
    // Terminal 1 becomes "A", 2 "B" and so on. The cast is needed to append a letter, as the sum
    // is an int.
    const std::string label =
        "Power  Point  " + std::to_string(point.displayId) + static_cast<char>('A' + place.terminal - 1);
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    // A cell that cannot be found counts as enabled and takes the wire colour.
    const bool disabled = cell && cell->enabled == 0;
    const int32_t height = geometry::roundHalfEven(static_cast<long double>(zoom) * kPowerPointIdHeight);
    ScopedSelection font(deviceContext, createFontOf("Small Fonts", height));
    ScopedTextColour colour(deviceContext, schemeColour(kScreenScheme, disabled ? kDisabledEntry : kWireEntry));
    Rect area{box.left, box.top, box.right, box.bottom};
    drawText(deviceContext, label, &area, DT_CENTER | DT_WORDBREAK);
}

void drawRungNumber(Handle deviceContext, int32_t pane, const PaneRect& box, int32_t number, bool print) {
    if (!geometry::isPaneOrReference(pane)) return;
    const auto& settings = state::settings();
    const int32_t points = geometry::zoomed(zoomOf(pane), settings.rungNumberFontSize);
    // The size is zoomed in points first and then turned into pixels: 9 points become 12.
    ScopedSelection font(deviceContext, createFontOf("Arial", -mulDiv(points, 96, 72)));
    ScopedTextColour colour(deviceContext, schemeColour(textRow(print), kRungNumberEntry));
    std::string text = std::to_string(number);
    // The blank takes the place of a minus sign, so 5 and -5 have the same number of characters; 0
    // gets none.
    if (number > 0) text.insert(text.begin(), ' ');
    const uint32_t alignment = settings.rungNumberJustification == kRightJustified ? DT_RIGHT : DT_LEFT;
    // The text area reaches 8 pixels left and 2 pixels right of the box, so the number may stand
    // partly outside it.
    Rect area{box.left - 8, box.top, box.right + 2, box.bottom};
    drawText(deviceContext, text, &area, DT_SINGLELINE | DT_VCENTER | alignment);
}

void drawCellReferenceList(Handle deviceContext, int32_t pane, const PaneRect& list, const std::string& text,
                           bool print) {
    if (!geometry::isPaneOrReference(pane)) return;
    const int32_t colourValue = schemeColour(textRow(print), kRungNumberEntry);
    const int32_t points = geometry::zoomed(zoomOf(pane), kReferenceListPoints);
    ScopedSelection font(deviceContext, createFontOf("Arial", -mulDiv(points, 96, 72)));
    ScopedTextColour colour(deviceContext, colourValue);
    ReferenceListLayout layout(deviceContext, list, colourValue);
    // The item count is rounded, not cut: 16 characters give 3 items, the last with 4 characters,
    // while 13 give 2 and the odd character is not shown.
    const auto items =
        static_cast<size_t>(geometry::roundHalfEven(static_cast<long double>(text.size()) / kReferenceItemLength));
    for (size_t item = 0; item < items; ++item) {
        const size_t start = item * kReferenceItemLength;
        if (start >= text.size()) break;
        // Once "..." is drawn the rest must be skipped, as the layout's position has not moved and
        // further items would be drawn over it.
        if (!layout.place(std::string_view(text).substr(start, kReferenceItemLength))) break;
    }
}

} // namespace tr10::render
