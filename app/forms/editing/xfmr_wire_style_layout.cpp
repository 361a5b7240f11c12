// The four layouts of the transformer wire-style window.

#include "app/forms/editing/xfmr_wire_style_layout.h"

namespace {

// Geometry for the wire-style window comes from one of four cases, chosen by cell side and
// rotation. Each case function first centres the pair of pictures in the frame, then derives the
// lists and wire boxes from the pictures' corners, so the pictures must be placed first. The lines
// inside a wire box are computed separately, in the box's own pixels rather than in twips. The
// constant below, with its negative x1, fills the second place of boxes that have a single line.
constexpr WireBoxSegment kNoSegment{-1, 0, 0, 0};

// Lists 0, 2, 4 on one side of the pictures and 1, 3, 5 on the other, at a
// top, middle and bottom height; boxes likewise.
struct SideBySide {
    int32_t firstListLeft, secondListLeft, topList, middleList, bottomList;
};

void placeListsSideBySide(XfmrLayout& layout, const SideBySide& at) {
    layout.lists = {QPoint(at.firstListLeft, at.topList),    QPoint(at.secondListLeft, at.topList),
                    QPoint(at.firstListLeft, at.middleList), QPoint(at.secondListLeft, at.middleList),
                    QPoint(at.firstListLeft, at.bottomList), QPoint(at.secondListLeft, at.bottomList)};
}

// The column layouts' lists: 0 and 1 at the left, 2 and 3 in the middle, 4 and 5 at the right.
void placeListsInRows(XfmrLayout& layout, const XfmrLayoutInput& in, int32_t topRow, int32_t bottomRow) {
    // With a frame 9900 wide and lists 1500 wide, the middle column starts at 4200 and the right
    // one at 7950, which leaves the same 450 margin as on the left.
    const int32_t middle = (in.frame.width() - in.listWidth) / 2;
    const int32_t right = in.frame.width() - in.listWidth - 450;
    layout.lists = {QPoint(450, topRow),    QPoint(450, bottomRow),   QPoint(middle, topRow),
                    QPoint(middle, bottomRow), QPoint(right, topRow), QPoint(right, bottomRow)};
}

void moveCentreTapToListTwo(XfmrLayout& layout, const XfmrLayoutInput& in) {
    if (!in.centreTapOnly) return;
    // This copies finished positions, so it must run after both arrays are filled. Entry 2 is not
    // cleared: entries 2 and 3 then share one place. In the turned cases the secondary lies on the
    // side of list 2, which is why its centre tap has to move there.
    layout.lists[3] = layout.lists[2];
    layout.wireBoxes[3] = layout.wireBoxes[2];
}

XfmrLayout rungRotated(const XfmrLayoutInput& in) {
    XfmrLayout layout;
    const QSize p = in.primary, q = in.secondary;
    // The secondary stands at the left here. In a frame of 9000 x 6900 with pictures 1065 x 4290
    // and 1125 x 4170, it lands at (3405, 1305) and the primary at (4485, 1365).
    layout.secondary = {(in.frame.width() - q.width() - p.width()) / 2, (in.frame.height() - q.height()) / 2};
    const QPoint s = layout.secondary;
    // One pixel separates the pictures. The four pixels down centre the primary, 278 pixels long,
    // against the secondary's 286: half of the difference of 8.
    layout.primary = {s.x() + q.width() + in.twipsPerPixel, s.y() + 4 * in.twipsPerPixel};
    // The lists stand outside the pictures. The right offset is counted without the one-pixel gap,
    // so at 15 twips per pixel the 135 leaves 120 clear of the primary.
    placeListsSideBySide(layout, {s.x() - in.listWidth - 45, s.x() + q.width() + p.width() + 135, s.y() - 150,
                                  s.y() + q.height() / 2 - 180, s.y() + q.height() - 195});
    const int32_t left = s.x(), right = layout.primary.x() + p.width() - 645;
    const int32_t middleTop = (s.y() + q.height()) / 2 + 90, bottomTop = s.y() + q.height() - 1185;
    // Even boxes start at the secondary's left edge, and the outer odd ones end at the primary's
    // right edge. The bottom pair ends level with the secondary's lower edge: 1305 + 4290 - 1185 =
    // 4410, plus the height of 1185, is 5595.
    layout.wireBoxes = {QRect(left, s.y(), 555, 1200),          QRect(right, s.y(), 645, 1200),
                        QRect(left, middleTop, 485, 300),       QRect(right + 75, middleTop, 555, 300),
                        QRect(left, bottomTop, 555, 1185),      QRect(right, bottomTop, 645, 1185)};
    moveCentreTapToListTwo(layout, in);
    return layout;
}

XfmrLayout rungUpright(const XfmrLayoutInput& in) {
    XfmrLayout layout;
    const QSize p = in.primary, q = in.secondary;
    layout.primary = {(in.frame.width() - p.width() - q.width()) / 2, (in.frame.height() - p.height()) / 2};
    const QPoint a = layout.primary;
    // The sides are exchanged against the turned case, with the primary at the left. The longer
    // secondary is therefore raised by four pixels instead of the primary being lowered.
    layout.secondary = {a.x() + p.width() + in.twipsPerPixel, a.y() - 4 * in.twipsPerPixel};
    placeListsSideBySide(layout, {a.x() - in.listWidth - 45, a.x() + p.width() + q.width() + 135, a.y() - 150,
                                  a.y() + p.height() / 2 - 180, a.y() + p.height() - 195});
    const int32_t left = a.x(), right = layout.secondary.x() + q.width() - 555;
    const int32_t top = a.y() - 135, middleTop = (a.y() + p.height()) / 2 + 105, bottomTop = a.y() + p.height() - 1140;
    layout.wireBoxes = {QRect(left, top, 630, 1260),       QRect(right, top, 630, 1260),
                        QRect(left, middleTop, 570, 300),  QRect(right + 75, middleTop, 540, 300),
                        QRect(left, bottomTop, 630, 1260), QRect(right, bottomTop, 630, 1260)};
    // The centre tap needs no move: list 3 is already on the secondary's side, the right.
    return layout;
}

XfmrLayout columnRotated(const XfmrLayoutInput& in) {
    XfmrLayout layout;
    const QSize p = in.primary, q = in.secondary;
    layout.secondary = {(in.frame.width() - q.width()) / 2, (in.frame.height() - (q.height() + p.height())) / 2};
    const QPoint s = layout.secondary;
    // The secondary is on top, and the shorter primary is moved in by four pixels so that both
    // share a vertical middle line.
    layout.primary = {s.x() + 4 * in.twipsPerPixel, s.y() + q.height() + in.twipsPerPixel};
    // The upper row of lists begins 390 above the top picture, the lower row 135 below the bottom
    // one.
    placeListsInRows(layout, in, s.y() - 390, layout.primary.y() + p.height() + 135);
    // All three lower boxes end at the primary's lower edge: the outer ones are 630 high, and the
    // middle one starts 75 lower and is 555 high.
    const int32_t bottomTop = layout.primary.y() + p.height() - 630;
    const int32_t middleLeft = s.x() + q.width() / 2 - 165, rightLeft = s.x() + q.width() - 1200;
    layout.wireBoxes = {QRect(s.x(), s.y(), 1185, 555),           QRect(s.x(), bottomTop, 1185, 630),
                        QRect(middleLeft, s.y(), 300, 480),       QRect(middleLeft, bottomTop + 75, 300, 555),
                        QRect(rightLeft, s.y(), 1200, 555),       QRect(rightLeft, bottomTop, 1260, 630)};
    moveCentreTapToListTwo(layout, in);
    return layout;
}

XfmrLayout columnUpright(const XfmrLayoutInput& in) {
    XfmrLayout layout;
    const QSize p = in.primary, q = in.secondary;
    layout.primary = {(in.frame.width() - p.width()) / 2, (in.frame.height() - (p.height() + q.height())) / 2};
    const QPoint a = layout.primary;
    // With the primary on top, the wider secondary starts four pixels further left to stay centred
    // under it.
    layout.secondary = {a.x() - 4 * in.twipsPerPixel, a.y() + p.height() + in.twipsPerPixel};
    placeListsInRows(layout, in, a.y() - 390, layout.secondary.y() + q.height() + 135);
    const int32_t bottomTop = layout.secondary.y() + q.height() - 555;
    // The outer boxes reach past the primary, by 120 at the left and by 1260 - 1125 = 135 at the
    // right.
    const int32_t left = a.x() - 120, middleLeft = a.x() + p.width() / 2 - 150, rightLeft = a.x() + p.width() - 1125;
    layout.wireBoxes = {QRect(left, a.y(), 1260, 630),            QRect(left, bottomTop, 1260, 630),
                        QRect(middleLeft, a.y(), 300, 570),       QRect(middleLeft, bottomTop + 75, 300, 570),
                        QRect(rightLeft, a.y(), 1260, 630),       QRect(rightLeft, bottomTop, 1260, 630)};
    return layout;
}

} // namespace

XfmrLayoutCase LayoutCaseOf(int32_t side, bool rotated) {
    // Only side 1 means rung cells; every other value is laid out as column cells.
    if (side == 1) return rotated ? XfmrLayoutCase::RungRotated : XfmrLayoutCase::RungUpright;
    return rotated ? XfmrLayoutCase::ColumnRotated : XfmrLayoutCase::ColumnUpright;
}

QSize XfmrWindowTwips(XfmrLayoutCase layoutCase) {
    const bool rungCells = layoutCase == XfmrLayoutCase::RungRotated || layoutCase == XfmrLayoutCase::RungUpright;
    return rungCells ? QSize(9000, 6900) : QSize(10005, 6180);
}

int32_t XfmrExtraTurn(XfmrLayoutCase layoutCase) {
    const bool rotated = layoutCase == XfmrLayoutCase::RungRotated || layoutCase == XfmrLayoutCase::ColumnRotated;
    return rotated ? 180 : 0;
}

XfmrLayout LayOutXfmrWireStyles(XfmrLayoutCase layoutCase, const XfmrLayoutInput& input) {
    switch (layoutCase) {
    case XfmrLayoutCase::RungRotated: return rungRotated(input);
    case XfmrLayoutCase::RungUpright: return rungUpright(input);
    case XfmrLayoutCase::ColumnRotated: return columnRotated(input);
    // The last case leaves the switch for the return below it, so every path returns a layout.
    case XfmrLayoutCase::ColumnUpright: break;
    }
    return columnUpright(input);
}

WireBoxSegmentPair XfmrWireBoxSegments(XfmrLayoutCase layoutCase, int32_t k, int32_t w, int32_t h) {
    using Table = std::array<WireBoxSegmentPair, 6>;
    switch (layoutCase) {
    case XfmrLayoutCase::RungRotated: {
        // The corner boxes hold two lines that meet in a corner, the middle boxes one straight
        // line. For box 0 at 37 x 80 pixels, the lines run from (0, 0) to (35, 0) and from there
        // down to (35, 80).
        const Table table = {{{{{0, 0, w - 2, 0}, {w - 2, 0, w - 2, h}}},
                              {{{1, 0, w - 1, 0}, {1, 0, 1, h}}},
                              {{{0, 10, w, 10}, kNoSegment}},
                              {{{0, 10, w, 10}, kNoSegment}},
                              {{{0, h - 3, w - 2, h - 3}, {w - 2, 0, w - 2, h - 3}}},
                              {{{1, h - 3, w - 1, h - 3}, {1, 0, 1, h - 3}}}}};
        // The index is not checked here: k must be 0 to 5.
        return table[static_cast<size_t>(k)];
    }
    case XfmrLayoutCase::RungUpright: {
        const Table table = {{{{{0, 10, w, 10}, {w - 1, 10, w - 1, h}}},
                              {{{1, 10, w, 10}, {1, 10, 1, h}}},
                              {{{0, 10, w, 10}, kNoSegment}},
                              {{{0, 10, w, 10}, kNoSegment}},
                              {{{0, h - 11, w, h - 11}, {w - 1, 0, w - 1, h - 11}}},
                              {{{1, h - 11, w - 1, h - 11}, {1, 0, 1, h - 11}}}}};
        return table[static_cast<size_t>(k)];
    }
    case XfmrLayoutCase::ColumnRotated: {
        const Table table = {{{{{0, 0, 0, h - 2}, {0, h - 2, w - 1, h - 2}}},
                              {{{0, 0, w - 1, 0}, {0, 0, 0, h - 1}}},
                              {{{w / 2, 0, w / 2, h - 1}, kNoSegment}},
                              {{{w / 2, 0, w / 2, h - 1}, kNoSegment}},
                              {{{w - 1, 0, w - 1, h - 2}, {0, h - 2, w - 1, h - 2}}},
                              {{{w - 1, 0, 0, 0}, {w - 1, 0, w - 1, h - 1}}}}};
        return table[static_cast<size_t>(k)];
    }
    case XfmrLayoutCase::ColumnUpright: break;
    }
    const Table table = {{{{{0, 0, 0, h}, {0, h - 1, w, h - 1}}},
                          {{{0, 0, w - 1, 0}, {0, 0, 0, h - 1}}},
                          {{{w / 2, 0, w / 2, h - 1}, kNoSegment}},
                          {{{w / 2, 0, w / 2, h - 1}, kNoSegment}},
                          {{{w - 1, 0, w - 1, h - 1}, {0, h - 1, w - 1, h - 1}}},
                          {{{w - 1, 0, 0, 0}, {w - 1, 0, w - 1, h - 1}}}}};
    return table[static_cast<size_t>(k)];
}
