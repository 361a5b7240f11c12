// A whole 1600 x 900 pane over the benchmarks' 200-rung ladder, at full and
// half size, paints exactly the pixels it painted before its drawing was made
// fast: digests of the window taken once from the straightforward drawing.

#include "bench/bench_diagrams.h"
#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct PaneCase {
    const char* name;
    float zoom;
    size_t expectedDigest;
};

size_t digestOfImage(const QImage& image) {
    const std::string_view bytes(reinterpret_cast<const char*>(image.constBits()),
                                 static_cast<size_t>(image.sizeInBytes()));
    return std::hash<std::string_view>{}(bytes);
}

class LadderPane : public ::testing::TestWithParam<PaneCase> {};

// The pane the screen benchmarks paint: the ladder's contacts drawn as two
// bars with leads, scrolled into the middle of the diagram.
TEST_P(LadderPane, PaintsThePixelsOfTheStraightforwardDrawing) {
    testing_support::DiagramFixture fixture({bench_diagrams::kLadderRungs, bench_diagrams::kLadderColumns,
                                             GetParam().zoom});
    using testing_support::drawCommand;
    const std::vector<SymbolDraw> contact = {drawCommand(1, {0, 15, 12, 15}), drawCommand(1, {12, 5, 12, 25}),
                                             drawCommand(1, {18, 5, 18, 25}), drawCommand(1, {18, 15, 30, 15})};
    fixture.addSymbol({10, 24, {contact, contact}});
    bench_diagrams::placeLadderCells();
    SETRUNGUSAGEARRAY(0, 0);
    SETGLBDISPLAYDRAWINGLAYER(1);
    SETGLBDISPLAYOUTLINES();
    SETDLLPICTUREBOXARRAY(0, fixture.windowContext(), 0, 1600, 900);
    SETDLLHSCROLLGLOBALS(0, 0);
    SETDLLVSCROLLGLOBALS(4000, 0);
    const HighlightArea none{};
    DISPLAYSCREEN(0, 0, &none);
    EXPECT_EQ(digestOfImage(fixture.window()), GetParam().expectedDigest);
}

const PaneCase kPaneCases[] = {
    {"AtFullSize", 1.0f, 10178612530732011143u},
    {"AtHalfSize", 0.5f, 10947604367693859227u},
};

INSTANTIATE_TEST_SUITE_P(Zooms, LadderPane, ::testing::ValuesIn(kPaneCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
