// A small ladder diagram built only through the engine's exports, as the
// program builds one: diagram size, geometry and zoom, colour schemes and the
// 16 standard colours, symbols with their draw commands and ranges, cells
// and power points, and a registered back buffer (with a window to copy it
// to) whose pixels tests read and can save as PNG.
#pragma once

#include "tr10.h"

#include "engine/render/power_view.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using ColourRef = uint32_t;  // 0x00BBGGRR
using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

// The 16 standard colours as the program gives them to the engine.
extern const int32_t kStandardColours[16];
// A standard colour by name, as symbol pictures store their colours.
enum StandardColour : int32_t {
    kBlack = 0x000000,
    kBlue = 0x800000,
    kRed = 0x000080,
    kGreen = 0x008000,
};

// Every entry of a fixture scheme row differs from every other entry of the
// row, and each entry of row 1 from the same entry of row 0, so a pixel tells
// which entry and which row it was drawn with. Row 0 looks like a plain
// diagram: white background, black wires and symbols.
SchemeInfo fixtureScheme(int32_t row);
int32_t schemeEntry(int32_t row, int32_t entry);
// An entry of the screen row as the buffer holds it.
ColourRef screenEntry(int32_t entry);

// The pixels that differ between two pictures of the same size.
PixelSet changedPixels(const QImage& before, const QImage& after);

// Draw commands in their long form.
SymbolDraw drawCommand(int32_t command, std::vector<int32_t> points, int32_t pen = kBlack, int32_t fill = kBlack,
                       int32_t flags = 0);
SymbolDraw textCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& text, int32_t points,
                       int32_t colour = kBlack);

// A symbol: one picture (list of commands) per frame.
struct SymbolDefinition {
    int32_t classType = 1;
    int32_t symbolClass = 46;
    std::vector<std::vector<SymbolDraw>> frames;
};

// A cell holding a symbol pointer, with both connecting lines present (or
// not), enabled and unrotated; tests change fields as they need.
LadIndexCell cellOf(int32_t symbolPointer, bool lines = true);

// The simulation as the drawing sees it while a test lives: the test sets
// the power-switch state and the flow words of the cells it needs. Made
// after the diagram fixture, whose engine reset would drop it.
class FixturePower : public tr10::render::PowerView {
public:
    FixturePower();
    ~FixturePower() override;
    FixturePower(const FixturePower&) = delete;
    FixturePower& operator=(const FixturePower&) = delete;

    int32_t powerSwitchState() const override { return state; }
    tr10::render::CellFlowWords cellFlowWords(int32_t rung, int32_t side, int32_t column) const override;
    uint32_t unitFlowWord(tr10::render::FlowPart part, int32_t rung, int32_t side, int32_t column,
                          tr10::render::UnitStep step) const override;
    void recomputeFlowMap() const override { ++flowMapRecomputes; }

    // The flow word of the unit a step away from a cell's named unit.
    void setUnitFlow(tr10::render::FlowPart part, int32_t rung, int32_t side, int32_t column,
                     tr10::render::UnitStep step, uint32_t word);

    int32_t state = 0;
    std::map<std::array<int32_t, 3>, tr10::render::CellFlowWords> flows;
    // How often the drawing asked for the flow map to be flooded anew.
    mutable int32_t flowMapRecomputes = 0;

private:
    std::map<std::array<int32_t, 6>, uint32_t> m_unitFlows;
};

// A cell of the ladder: rung, side (0 vertical, 1 horizontal), column.
struct CellAt {
    int32_t rung = 0;
    int32_t side = 1;
    int32_t column = 0;
};

struct FixtureOptions {
    int16_t rungs = 4;
    int16_t columns = 5;
    float zoom = 1.0f;
};

class DiagramFixture {
public:
    // Resets the engine and builds an empty grid of the options' size in
    // pane 0 with a back buffer the size of the whole diagram. Symbols 1 to 6
    // exist from the start (1 the power-point picture, 2 to 6 left blank for
    // transformers), so the first symbol added is number 7.
    explicit DiagramFixture(const FixtureOptions& options = {});
    ~DiagramFixture();
    DiagramFixture(const DiagramFixture&) = delete;
    DiagramFixture& operator=(const DiagramFixture&) = delete;

    int32_t addSymbol(const SymbolDefinition& symbol);
    void placeCell(int32_t rung, int32_t side, int32_t column, const LadIndexCell& cell);
    // Power point `entry` of a two-point supply placed in the cell.
    void addPowerPoint(int32_t entry, int32_t rung, int32_t side, int32_t column, int32_t colourIndex);

    // Shows the second pane at the options' zoom, with a back buffer and a
    // window of its own the size of the whole diagram.
    void addSecondPane();
    QImage& secondBuffer();
    const QImage& secondWindow() const { return *m_panes[1].window; }

    // Registers a format-text window and gives it to the engine as the
    // program does at start-up; it goes with the fixture.
    int32_t addFormatTextWindow();

    // Makes the pane's two snap-grid bitmaps the size of the pane and paints
    // them as the program does: dots in the colour on black, and the mask of
    // black dots on white.
    void createSnapGridBitmaps(int32_t dotColour);

    const FixtureOptions& options() const { return m_options; }
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    int32_t bufferContext() const { return m_panes[0].bufferDc; }
    int32_t windowContext() const { return m_panes[0].windowDc; }
    PaneRect paneRect() const { return {0, 0, m_width, m_height}; }
    PaneRect symbolBox(int32_t rung, int32_t side, int32_t column) const;
    SymbolSizeStructure sizes() const;

    // Draws the screen with another scheme row 0 from now on.
    void setScreenScheme(const SchemeInfo& scheme);

    // Fills the buffer with the background colour.
    void clearBuffer();
    // Clears the buffer and draws the cell layer of the range the pane shows.
    void drawCells();

    QImage& buffer();
    const QImage& window() const { return *m_panes[0].window; }
    ColourRef pixel(int x, int y);
    PixelSet pixelsOf(ColourRef colour);
    // Pixels within the rectangle (right and bottom inside) that are not the background.
    PixelSet drawnIn(const PaneRect& area);
    bool savePng(const std::string& path);

private:
    // A pane's registered back buffer and the window it is copied to.
    struct PaneSurface {
        int32_t bufferDc = 0;
        int32_t bitmap = 0;
        int32_t previousBitmap = 0;
        std::shared_ptr<QImage> window;
        int32_t windowDc = 0;
    };

    void createBackBuffer(int32_t pane);
    void releaseBackBuffer(PaneSurface& surface);

    FixtureOptions m_options;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::array<PaneSurface, 2> m_panes;
    int32_t m_symbols = 0;
    int32_t m_draws = 0;
    int32_t m_drawPtrs = 0;
    int32_t m_formatTextWindow = 0;
    ColourRef m_background = 0;
};

// Makes a filled rectangle of one pixel's line (kind 4) the drawing layer's
// only object, anchored where its corners lie in pane 0; a fill colour below 0
// hatches it in -colour.
void setRectangleObject(const std::array<int32_t, 4>& corners, int32_t lineColour, int32_t fillColour);

// A two-point supply feeding rails down the first and the last column line
// from power points at their tops: point 1 (colour index 4) on the left,
// point 2 (colour index 1) on the right.
void placeSupplyRails(DiagramFixture& fixture);

// The sample ladder on a fixture of the default size: a supply on two rails,
// a start/stop circuit with a sealing contact and a relay coil, a lamp rung
// and a rung with a disabled contact.
void buildSampleLadder(DiagramFixture& fixture);

// Below the sample ladder, on a fixture of 8 rungs and 5 columns: two
// crossings (a joined one and a hop), T junctions at the left rail and in
// the grid, a transformer whose middle cell is (7, 1, 4), a locked contact,
// a shorted lamp and a three-wire relay locked by its lock 1. Crossings are
// drawn with the dot-and-hops mark list.
void buildFeatureLadder(DiagramFixture& fixture);

// Power on and flowing from the sample's two supply points: point 1 along
// the left rail and the rungs below it, point 2 along the right rail.
void powerFeatureLadder(FixturePower& power);

} // namespace testing_support
