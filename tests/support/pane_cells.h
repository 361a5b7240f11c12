// Where the cells of a diagram pane lie, as the engine finds them: the cell
// part under a point of the pane, and a cell's symbol box.
#pragma once

#include "app/base/picture_box.h"
#include "platform/user/input_state.h"
#include "tr10.h"

#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>

namespace testing_support {

// Rung, side, column and hot-area part under a point of pane 0, with the cursor put there.
inline std::array<int32_t, 4> PartAtPanePoint(const PictureBox& pane, QPoint point) {
    const QPoint screen = pane.mapToGlobal(point);
    platform::user::setCursorPosition({screen.x(), screen.y()});
    std::array<int32_t, 4> part{};
    PaneRect box{};
    GETHOTAREA(static_cast<int32_t>(pane.hWnd()), 0, 0, &part[0], &part[1], &part[2], &part[3], &box, 0, 0);
    return part;
}

// The symbol box of a cell (rung, side, column) in pane 0 without scroll.
inline QRect SymbolBoxOfCell(const std::array<int32_t, 3>& cell) {
    int32_t cells[12];
    for (int32_t i = 0; i < 12; ++i) cells[i] = cell[static_cast<size_t>(i % 3)];
    PanePoint topLeft{}, bottomRight{};
    GETCELLSBOUNDINGRECT(cells, &topLeft, &bottomRight);
    return QRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x, bottomRight.y));
}

} // namespace testing_support
