// Exports: scrolling a pane by a few pixels.

#include "tr10/scrolling.h"

#include "engine/render/scrolling.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace scrolling_exports {

using tr10::render::ScrollDirection;

namespace {

// The common path of the four exports, which differ only in the direction they pass. Without a
// highlight area the pane does not scroll, because scrollPane takes it by reference.
void scroll(ScrollDirection direction, int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
            const HighlightArea* highlight) {
    if (highlight) tr10::render::scrollPane(pane, direction, n, horizontalScroll, verticalScroll, *highlight);
}

} // namespace

TR10_API void SCROLLSCREENLEFT(int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
                               const HighlightArea* highlight) {
    // The direction carries the sign, so n is passed unchanged for all four directions and is not
    // negated for left or up.
    scroll(ScrollDirection::Left, pane, n, horizontalScroll, verticalScroll, highlight);
}

TR10_API void SCROLLSCREENRIGHT(int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
                                const HighlightArea* highlight) {
    scroll(ScrollDirection::Right, pane, n, horizontalScroll, verticalScroll, highlight);
}

TR10_API void SCROLLSCREENUP(int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
                             const HighlightArea* highlight) {
    scroll(ScrollDirection::Up, pane, n, horizontalScroll, verticalScroll, highlight);
}

TR10_API void SCROLLSCREENDOWN(int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
                               const HighlightArea* highlight) {
    // The two scroll positions are passed even though the move is vertical. They keep the order
    // horizontal, vertical in every direction, so a caller can treat the four exports alike.
    scroll(ScrollDirection::Down, pane, n, horizontalScroll, verticalScroll, highlight);
}

} // namespace scrolling_exports
