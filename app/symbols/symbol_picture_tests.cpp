// The picture tests on a scratch 33 x 32 bitmap: the symbol is drawn into
// its box at (1, 1) on light grey and a flood from a connection point's test
// pixel runs along the drawn pixels joined to it, corners included.

#include "app/symbols/symbol_picture_tests.h"

#include "app/base/record_packers.h"
#include "app/base/standard_colors.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"

#include <algorithm>

namespace symbols {
namespace symbol_picture_tests {

namespace gdi = platform::gdi;

constexpr int32_t kWidth = 33;
constexpr int32_t kHeight = 32;
constexpr int32_t kRunHidden = 1;  // the display mode whose hide bit leaves out run-hidden objects
constexpr gdi::ColorRef kBlack = 0;

gdi::ColorRef standardColor(int32_t n) { return static_cast<gdi::ColorRef>(shell::QBColor(n)); }
gdi::ColorRef background() { return standardColor(7); }
gdi::ColorRef white() { return standardColor(15); }

// The connection points' test pixels beside the box, points 1 to 6.
struct TestPixel {
    int32_t x;
    int32_t y;
};
constexpr std::array<TestPixel, 6> kTestPixels = {{{0, 31}, {0, 1}, {32, 31}, {32, 1}, {0, 16}, {32, 16}}};
constexpr TestPixel kLeftMiddle = kTestPixels[4];
constexpr TestPixel kRightMiddle = kTestPixels[5];

// The scratch picture: a memory device context holding the bitmap, cleared
// to light grey, with a white brush selected for the floods.
class ScratchPicture {
public:
    ScratchPicture()
        : m_dc(gdi::createCompatibleDC(0)),
          m_bitmap(gdi::createCompatibleBitmap(m_dc, kWidth, kHeight)),
          m_oldBitmap(gdi::selectObject(m_dc, m_bitmap)),
          m_brush(gdi::createSolidBrush(white())),
          m_oldBrush(gdi::selectObject(m_dc, m_brush)) {
        const platform::Handle clear = gdi::createSolidBrush(background());
        gdi::fillRect(m_dc, {0, 0, kWidth, kHeight}, clear);
        gdi::deleteObject(clear);
    }
    ~ScratchPicture() {
        gdi::selectObject(m_dc, m_oldBrush);
        gdi::selectObject(m_dc, m_oldBitmap);
        gdi::deleteObject(m_brush);
        gdi::deleteObject(m_bitmap);
        gdi::deleteDC(m_dc);
    }
    ScratchPicture(const ScratchPicture&) = delete;
    ScratchPicture& operator=(const ScratchPicture&) = delete;

    void draw(const SymbolDrawList& commands, bool printScheme) const {
        std::vector<SymbolDraw> longForm;
        longForm.reserve(commands.size());
        for (const SymbolDrawShort& command : commands) longForm.push_back(shell::UnpackDrawRecord(command));
        const auto last = static_cast<int32_t>(longForm.size()) - 1;
        if (last < 1) return;
        DRAWSYMBOLFROMDATALONG(static_cast<int32_t>(m_dc), 1, longForm.data(), last, 1, last, 1, 1, 0, 1, kRunHidden,
                               printScheme ? 1 : 0, 1.0f);
    }
    void mark(TestPixel pixel) const { gdi::setPixel(m_dc, pixel.x, pixel.y, kBlack); }
    void flood(TestPixel pixel) const {
        gdi::floodFill(m_dc, pixel.x, pixel.y, background(), gdi::FloodReach::EightWay);
    }
    bool isWhite(TestPixel pixel) const { return gdi::getPixel(m_dc, pixel.x, pixel.y) == white(); }

private:
    platform::Handle m_dc;
    platform::Handle m_bitmap;
    platform::Handle m_oldBitmap;
    platform::Handle m_brush;
    platform::Handle m_oldBrush;
};

// The class's used points: bit 1 of each point's line code value.
std::array<bool, 6> usedPoints(int32_t symbolClass) {
    SymbolLineCode code{};
    GETSYMBOLLINECODESTRUCTURE(&code, GETCLASSLINESTYLE(symbolClass));
    std::array<bool, 6> used{};
    for (size_t k = 0; k < used.size(); ++k) used[k] = (code.points[k] & 2) != 0;
    return used;
}

// Marks visited every point before the next unvisited used one; its index,
// or none left.
int32_t nextStart(std::array<bool, 6>& visited, const std::array<bool, 6>& used) {
    for (size_t k = 0; k < visited.size(); ++k) {
        if (visited[k]) continue;
        visited[k] = true;
        if (used[k]) return static_cast<int32_t>(k);
    }
    return -1;
}

} // namespace symbol_picture_tests

int32_t SymbolConnectsMiddlePoints(const SymbolDrawList& commands) {
    using namespace symbol_picture_tests;
    const ScratchPicture picture;
    picture.draw(commands, false);
    picture.mark(kLeftMiddle);
    picture.mark(kRightMiddle);
    picture.flood(kLeftMiddle);
    return picture.isWhite(kRightMiddle) ? 1 : 0;
}

void FindConnectedTerminalGroups(const SymbolDrawList& commands, int32_t symbolClass,
                                 std::array<int32_t, 3>& groups) {
    namespace tests = symbol_picture_tests;
    groups.fill(0);
    const tests::ScratchPicture picture;
    picture.draw(commands, true);
    const std::array<bool, 6> used = tests::usedPoints(symbolClass);
    for (size_t k = 0; k < used.size(); ++k) {
        if (used[k]) picture.mark(tests::kTestPixels[k]);
    }
    std::array<bool, 6> visited{};
    size_t group = 0;
    for (int32_t start = tests::nextStart(visited, used); start >= 0 && group < groups.size();
         start = tests::nextStart(visited, used)) {
        picture.flood(tests::kTestPixels[static_cast<size_t>(start)]);
        for (size_t k = 0; k < visited.size(); ++k) {
            if (visited[k] || !picture.isWhite(tests::kTestPixels[k])) continue;
            visited[k] = true;
            groups[group] |= (1 << (k + 1)) | (1 << (start + 1));
        }
        if (groups[group] != 0) ++group;
    }
}

} // namespace symbols
