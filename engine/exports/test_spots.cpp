// Exports: placing, colouring and repainting the symbols' test spots.

#include "tr10/test_spots.h"

#include "engine/render/test_spots.h"

#include <array>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace test_spots_exports {

using namespace tr10::render;

TR10_API void SETREPAINTARRAYCOLORINDEXS(SymbolTestSpot* spots, const int32_t* words) {
    if (!spots || !words) return;
    std::array<uint32_t, 6> flow{};
    for (size_t k = 0; k < flow.size(); ++k) flow[k] = static_cast<uint32_t>(words[k]);
    setSpotColourIndexes(spots, flow);
}

TR10_API void GETSYMBOLTESTSPOTS(int32_t pane, int32_t side, const PaneRect* box, const LadIndexCell* cell,
                                 SymbolTestSpot* spots, float zoom) {
    if (box && cell && spots) placeTestSpots(pane, side, *box, *cell, spots, zoom);
}

TR10_API void DISPLAYUPDATESYMBOLTESTSPOTS(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                           const DisplayStructure* display, const SymbolSizeStructure* sizes,
                                           int32_t horizontalScroll, int32_t verticalScroll, int32_t clipToBox) {
    if (clip && display && sizes) {
        updateSymbolTestSpots(deviceContext, pane, *clip, *display, *sizes, horizontalScroll, verticalScroll,
                              clipToBox != 0);
    }
}

} // namespace test_spots_exports
