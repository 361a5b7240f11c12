// The diagram fixture: everything goes through the engine's exports except
// the back buffer and window, which the program makes with the platform's
// device contexts before registering them.

#include "tests/support/diagram_fixture.h"

#include "engine/state/render_state.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/surfaces.h"
#include "platform/user/format_text_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cstring>

namespace testing_support {
namespace {

namespace gdi = platform::gdi;

constexpr SymbolSizeStructure kReferenceSizes{31, 30, 25, 15};
// The constructor adds the supply terminal before any other symbol so that it gets this number;
// addPowerPoint and placeSupplyRails place it by number.
constexpr int32_t kPowerPointSymbol = 1;
constexpr int32_t kLastReservedSymbol = 6;  // symbols 2 to 6 are the transformers' pictures
// Room for entries 1 to 3, which addPowerPoint counts as one set; a higher entry needs a larger
// array.
constexpr int32_t kPowerPointEntries = 3;

constexpr int32_t kWhite = 0xFFFFFF;

// Red sits in the low byte, as in a ColourRef: rgb(255, 128, 0) is 0x0080FF. QRgb has red and blue
// the other way round, hence the toPixel and fromPixel calls below.
constexpr int32_t rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

// Fonts need a GUI application; one is made once for the whole program.
void ensureGuiApplication() {
    // An application made by the test program itself is kept, since Qt allows one instance at a
    // time.
    if (QCoreApplication::instance()) return;
    // Static because Qt keeps a reference to argc and the argv pointer for as long as the
    // application lives.
    static int argc = 1;
    static char name[] = "diagram_fixture";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives until the program ends
}

// The entries the engine draws with, in a plain black-on-white look.
struct NamedEntry {
    int32_t entry;
    int32_t colour;
};
// Entry 29 is the background that setScreenScheme remembers. Entry 28 is one step off white, so
// that something drawn with it can still be told from that background.
constexpr NamedEntry kScreenEntries[] = {
    {12, rgb(255, 128, 0)},   {21, rgb(128, 128, 128)}, {28, rgb(254, 254, 254)}, {29, rgb(255, 255, 255)},
    {30, rgb(255, 230, 200)}, {31, rgb(200, 255, 200)}, {32, rgb(230, 230, 255)}, {33, rgb(255, 255, 200)},
    {35, rgb(128, 0, 64)},    {36, rgb(0, 96, 0)},      {37, rgb(0, 0, 160)},     {38, rgb(128, 64, 0)},
    {40, rgb(200, 160, 160)}, {41, rgb(160, 200, 160)}, {42, rgb(160, 160, 200)}, {43, rgb(215, 215, 215)},
    {44, rgb(170, 170, 230)}, {45, rgb(16, 16, 16)},    {46, rgb(255, 255, 170)}, {47, rgb(170, 255, 255)},
    {48, rgb(150, 150, 150)}, {49, rgb(0, 200, 0)},     {50, rgb(0, 100, 0)},     {51, rgb(200, 0, 200)},
    {52, rgb(100, 0, 100)},   {53, rgb(100, 100, 100)},
};

// Entries without a use of their own get colours no named entry has.
int32_t fillerColour(int32_t entry) { return rgb(entry, 0, 1); }

// Cuts a long text and fills a short one with blanks, so the result has exactly the field's length
// and can be copied over the whole field without a terminator.
std::string padded(const std::string& text, size_t length) {
    std::string field = text.substr(0, length);
    field.resize(length, ' ');
    return field;
}

// The pixels of the area (clipped to the image) whose colour passes the test,
// read a scan line at a time: render tests scan whole panes many times.
template <class Keep>
PixelSet pixelsWhere(const QImage& buffer, const PaneRect& area, Keep keep) {
    // A fixed 32-bit format lets each scan line be read as an array of QRgb, whatever format the
    // buffer has.
    const QImage image = buffer.convertToFormat(QImage::Format_RGB32);
    PixelSet found;
    // The area's right and bottom edges are inclusive, so they are clamped to width - 1 and height
    // - 1. An area wholly outside the image leaves the loops without a turn and gives an empty
    // set.
    const int right = std::min(area.right, image.width() - 1);
    for (int y = std::max(area.top, 0); y <= std::min(area.bottom, image.height() - 1); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = std::max(area.left, 0); x <= right; ++x) {
            if (keep(gdi::fromPixel(line[x]))) found.insert({x, y});
        }
    }
    return found;
}

} // namespace

// Red is in the low byte here too, so 0x0000FF at index 12 is red and 0xFF0000 at index 9 is blue.
// The constructor hands the same table to the engine as its QB colours.
const int32_t kStandardColours[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Built in three layers, where a later one overrides an earlier: fillers in all 64 entries, the
// sixteen standard colours in 13 to 28, then the named entries. Entry 28 first becomes white as
// standard colour 15 and ends as rgb(254, 254, 254).
SchemeInfo fixtureScheme(int32_t row) {
    SchemeInfo scheme{};
    for (int32_t entry = 0; entry < 64; ++entry) scheme.colors[entry] = fillerColour(entry);
    for (int32_t n = 0; n < 16; ++n) scheme.colors[13 + n] = kStandardColours[n];
    for (const NamedEntry& named : kScreenEntries) scheme.colors[named.entry] = named.colour;
    // The page row is the screen row with one bit of green turned over.
    if (row == 1) {
        // White 0xFFFFFF becomes 0xFFFEFF: hardly visible, but an exact comparison shows which of
        // the two rows a pixel was drawn from.
        for (int32_t& colour : scheme.colors) colour ^= 0x000100;
    }
    return scheme;
}

// Computed from the fixture's own scheme, so a scheme that a test sets through setScreenScheme
// does not show here. The entry must be 0 to 63.
int32_t schemeEntry(int32_t row, int32_t entry) { return fixtureScheme(row).colors[entry]; }

ColourRef screenEntry(int32_t entry) { return static_cast<ColourRef>(schemeEntry(0, entry)); }

// Walks the size of the first image, so both should have the same size; pixels of the second
// beyond that size are not compared.
PixelSet changedPixels(const QImage& before, const QImage& after) {
    PixelSet changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) changed.insert({x, y});
        }
    }
    return changed;
}

// The record has room for eight coordinates: further ones are dropped, and those not given stay
// zero.
SymbolDraw drawCommand(int32_t command, std::vector<int32_t> points, int32_t pen, int32_t fill, int32_t flags) {
    SymbolDraw draw{};
    draw.command = command;
    draw.flags = flags;
    std::copy_n(points.begin(), std::min<size_t>(points.size(), 8), draw.coordinates);
    draw.penColor = pen;
    draw.fillColor = fill;
    return draw;
}

SymbolDraw textCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& text, int32_t points,
                       int32_t colour) {
    // The first four characters are packed with the first in the lowest byte: "CR" gives 0x5243.
    // Going through uint8_t keeps a character above 127 from spreading its sign over the higher
    // bytes.
    uint32_t packed = 0;
    for (size_t i = 0; i < std::min<size_t>(text.size(), 4); ++i) {
        packed |= static_cast<uint32_t>(static_cast<uint8_t>(text[i])) << (8 * i);
    }
    // A text command has no fill, so the packed characters travel in the fill colour's place and
    // the text size in the sixth coordinate.
    return drawCommand(10, {x1, y1, x2, y2, 0, points}, colour, static_cast<int32_t>(packed));
}

// Everything not set here is zero, so the cell starts at frame 0 without faults, texts or
// assignments. Callers pass -1 for a wire and change single fields of the copy before placing it.
LadIndexCell cellOf(int32_t symbolPointer, bool lines) {
    LadIndexCell cell{};
    cell.symbolPointer = symbolPointer;
    cell.leftTopLine = lines ? 1 : 0;
    cell.rightBottomLine = lines ? 1 : 0;
    cell.enabled = 1;
    return cell;
}

// The engine keeps a plain pointer to this object, so it has to stay at its address for as long as
// it is registered.
FixturePower::FixturePower() { tr10::state::rendering().powerView = this; }

// Clears the view whichever object is registered, so keep one FixturePower alive at a time.
FixturePower::~FixturePower() { tr10::state::rendering().powerView = nullptr; }

// A cell without an entry in the map answers with default words, so a test lists just the cells
// that carry flow.
tr10::render::CellFlowWords FixturePower::cellFlowWords(int32_t rung, int32_t side, int32_t column) const {
    const auto found = flows.find({rung, side, column});
    return found == flows.end() ? tr10::render::CellFlowWords{} : found->second;
}

// The step is part of the key: a word stored for kSameUnit is not found when the engine asks with
// kUnitLeft. That is why powerFeatureLadder stores its grid points once for each step. A missing
// key gives 0.
uint32_t FixturePower::unitFlowWord(tr10::render::FlowPart part, int32_t rung, int32_t side, int32_t column,
                                   tr10::render::UnitStep step) const {
    const auto found = m_unitFlows.find({part, rung, side, column, step.rows, step.columns});
    return found == m_unitFlows.end() ? 0 : found->second;
}

void FixturePower::setUnitFlow(tr10::render::FlowPart part, int32_t rung, int32_t side, int32_t column,
                               tr10::render::UnitStep step, uint32_t word) {
    m_unitFlows[{part, rung, side, column, step.rows, step.columns}] = word;
}

// The order matters: the application comes first for the fonts, then the engine's entry point, the
// colours, the diagram and symbol sizes and the zoom. The back buffer comes last, because its size
// is read from the display values and its fill from the scheme's background.
DiagramFixture::DiagramFixture(const FixtureOptions& options) : m_options(options) {
    ensureGuiApplication();
    LIBMAIN(0, 1, 0);
    const SchemeInfo page = fixtureScheme(1);
    SETDLLSCHEMEINFO(1, &page);
    // Goes through the member function rather than the export, so that m_background is known
    // before createBackBuffer fills with it.
    setScreenScheme(fixtureScheme(0));
    for (int32_t n = 0; n < 16; ++n) SETDLLQBCOLORS(n, kStandardColours[n]);

    // The size structure and the cell array take the same options, so the engine's idea of the
    // diagram agrees with the cells that exist.
    const DiagramSize size{options.rungs, options.columns};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADINDEXARRAY(options.rungs, options.columns);
    SIZERUNGUSAGEARRAY();
    SETDLLSYMBOLSIZESTRUCTURE(&kReferenceSizes, 2);
    const FontOptions noTexts{};
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&noTexts);
    SETDLLWIREIDZOOM100STRUCTURE(&noTexts);
    SETDLLTERMINALIDZOOM100STRUCTURE(&noTexts);
    SETDISPLAYSTRUCTURE(2, 0);
    SETSCREENZOOMVALUE(0, options.zoom);
    SETGLBDISPLAYGRIDLAYER(1);

    // The tables start empty and addSymbol grows them from its own counters, so symbols, drawings
    // and their pointers should be added through it and not by separate export calls.
    SIZELADSYMBOLARRAY(0, 0);
    SIZELADDRAWARRAY(0, 0);
    SIZELADDRAWPTRSARRAY(0, 0);
    // A supply terminal: a dot on the wire.
    addSymbol({1, 1, {{drawCommand(2, {0, 15, 30, 15}), drawCommand(6, {12, 12, 18, 18})}}});
    // Moves the counter past the reserved numbers, so the first symbol a test adds is number 7.
    m_symbols = kLastReservedSymbol;
    SIZELADSYMBOLARRAY(m_symbols, 1);
    SIZEPOWERPOINTARRAY(kPowerPointEntries);

    createBackBuffer(0);
}

DiagramFixture::~DiagramFixture() {
    // The snap grid pictures were handed to the engine by createSnapGridBitmaps, so their removal
    // is asked of the engine and not done with the panes' own surfaces.
    DELETESNAPGRIDBITMAP(0);
    for (PaneSurface& surface : m_panes) releaseBackBuffer(surface);
    if (m_formatTextWindow != 0) platform::user::unregisterWindow(m_formatTextWindow);
}

// Zero stands for no window yet. Later calls return the first handle, and the destructor
// unregisters the window if one was made.
int32_t DiagramFixture::addFormatTextWindow() {
    if (m_formatTextWindow == 0) {
        m_formatTextWindow = platform::user::registerWindow(std::make_unique<platform::user::FormatTextWindow>());
        SETDLLFORMATTEXTHWNDS(m_formatTextWindow, 0);
    }
    return m_formatTextWindow;
}

void DiagramFixture::createBackBuffer(int32_t pane) {
    // The size is pane 0's for either pane, so a second pane gets a buffer as large as the first.
    m_width = GETDISPLAYTOTALSIZEX(0);
    m_height = GETDISPLAYTOTALSIZEY(0);
    PaneSurface& surface = m_panes[static_cast<size_t>(pane)];
    surface.bufferDc = gdi::createCompatibleDC(0);
    surface.bitmap = gdi::createCompatibleBitmap(surface.bufferDc, m_width, m_height);
    // The bitmap that was selected before is kept, because releaseBackBuffer must put it back
    // before deleting ours.
    surface.previousBitmap = gdi::selectObject(surface.bufferDc, surface.bitmap);
    gdi::setBkMode(surface.bufferDc, gdi::TRANSPARENT);
    const BitmapObject buffer{surface.bitmap, surface.bufferDc, surface.previousBitmap};
    SETDLLBITMAPARRAY(pane, &buffer);
    surface.window = std::make_shared<QImage>(m_width, m_height, QImage::Format_RGB32);
    // The window starts at zero while the buffer gets the background colour below, so a copy from
    // buffer to window changes its pixels.
    surface.window->fill(0);
    surface.windowDc = gdi::createSurfaceDC(surface.window);
    SETDLLPICTUREBOXARRAY(pane, surface.windowDc, 0, m_width, m_height);
    gdi::selectedBitmap(surface.bufferDc)->image.fill(gdi::toPixel(m_background));
}

void DiagramFixture::releaseBackBuffer(PaneSurface& surface) {
    // A pane that was not created has no context; the destructor runs over all panes and relies on
    // this return.
    if (surface.bufferDc == 0) return;
    // GDI does not delete a bitmap that is still selected into a context, so the old one goes back
    // first.
    gdi::selectObject(surface.bufferDc, surface.previousBitmap);
    gdi::deleteDC(surface.bufferDc);
    gdi::deleteObject(surface.bitmap);
    gdi::deleteDC(surface.windowDc);
}

// Call before secondBuffer(), which needs pane 1's context. Both panes use the zoom from the
// options.
void DiagramFixture::addSecondPane() {
    SETDLLSPLITSCREENTYPE(1);
    SETSCREENZOOMVALUE(1, m_options.zoom);
    createBackBuffer(1);
}

QImage& DiagramFixture::secondBuffer() { return gdi::selectedBitmap(m_panes[1].bufferDc)->image; }

// Each frame takes a pair of draw pointers, and each pointer names a first and a last drawing
// command. In a new fixture the supply terminal has pointers 1 and 2 and commands 1 and 2, so a
// following symbol of two frames gets pointers 3 to 6, its frames starting at 3 and 5.
int32_t DiagramFixture::addSymbol(const SymbolDefinition& symbol) {
    const int32_t number = ++m_symbols;
    SIZELADSYMBOLARRAY(number, 1);
    const int32_t drawPointer = m_drawPtrs + 1;
    m_drawPtrs += 2 * static_cast<int32_t>(symbol.frames.size());
    SIZELADDRAWPTRSARRAY(m_drawPtrs, 1);
    for (size_t frame = 0; frame < symbol.frames.size(); ++frame) {
        const auto& commands = symbol.frames[frame];
        const int32_t pair = drawPointer + 2 * static_cast<int32_t>(frame);
        // The commands of a frame are stored one after another, which lets a start and an end
        // describe them: three commands after the terminal's two are 3 to 5.
        const int32_t first = m_draws + 1;
        m_draws += static_cast<int32_t>(commands.size());
        SIZELADDRAWARRAY(m_draws, 1);
        for (size_t i = 0; i < commands.size(); ++i) SETLADDRAWSTRUCTURE(first + static_cast<int32_t>(i), &commands[i]);
        // A frame without commands gets the range 0 to -1, the same empty range as the second
        // drawing, instead of pointing at the commands of the next symbol.
        const bool empty = commands.empty();
        SETLADDRAWPTRSSTART(pair, empty ? 0 : first);
        SETLADDRAWPTRSEND(pair, empty ? -1 : m_draws);
        SETLADDRAWPTRSSTART(pair + 1, 0);  // the frame's second drawing stays empty
        SETLADDRAWPTRSEND(pair + 1, -1);
    }
    LadSymbol record{};
    std::memcpy(record.libraryName, padded("Fixture", sizeof record.libraryName).data(), sizeof record.libraryName);
    const std::string name = padded("Symbol " + std::to_string(number), sizeof record.name);
    std::memcpy(record.name, name.data(), sizeof record.name);
    // The text fields have fixed lengths and are filled with blanks, not zeros, like the two names
    // above.
    std::memset(record.propertyText1, ' ', sizeof record.propertyText1);
    std::memset(record.propertyText2, ' ', sizeof record.propertyText2);
    record.classType = symbol.classType;
    record.symbolClass = symbol.symbolClass;
    record.drawPointer = drawPointer;
    SETLADSYMBOLSTRUCTURE(number, &record);
    return number;
}

// The record replaces the old one completely; to change a single field, read the cell, edit the
// copy and place it again.
void DiagramFixture::placeCell(int32_t rung, int32_t side, int32_t column, const LadIndexCell& cell) {
    SETLADINDEX(rung, side, column, &cell);
    SETRUNGUSAGEARRAY(rung, side);  // as the program does after every change of cells
}

void DiagramFixture::addPowerPoint(int32_t entry, int32_t rung, int32_t side, int32_t column,
                                   int32_t colourIndex) {
    PowerPoint point{};
    point.kind = 1;
    // Entries are counted in threes: entry 2 is position 2 of set 1, and entry 4 would be position
    // 1 of set 2.
    point.setNumber = (entry - 1) / 3 + 1;
    point.position = (entry - 1) % 3 + 1;
    // A set is given two points here, so its third entry stays free.
    point.pointsInSet = 2;
    point.entryNumber = entry;
    point.displayId = point.setNumber;
    point.placed = 1;
    point.colorIndex = colourIndex;
    point.rung = rung;
    point.side = side;
    point.column = column;
    SETPOWERPOINTSTRUCTURE(entry, &point);
    // This puts a supply cell with both lines at the point and overwrites what was there, so
    // changes to that cell belong after this call.
    placeCell(rung, side, column, cellOf(kPowerPointSymbol));
}

// Makes two pictures of pane 0's size: the dots in their colour on black, and a mask with black
// dots on white. The table pairs each with the export that stores it, so one loop makes both.
void DiagramFixture::createSnapGridBitmaps(int32_t dotColour) {
    SETSNAPGRIDBITMAPSIZESTRUCTURE(0, m_width, m_height);
    const struct {
        void (*store)(int32_t, const BitmapObject*);
        int32_t dots;
        int32_t background;
    } bitmaps[] = {{SETSNAPGRIDBITMAPSTRUCTURE, dotColour, 0}, {SETSNAPGRIDBITMAPMASKSTRUCTURE, 0, kWhite}};
    for (const auto& bitmap : bitmaps) {
        const int32_t dc = gdi::createCompatibleDC(bufferContext());
        const int32_t picture = gdi::createCompatibleBitmap(dc, m_width, m_height);
        // The record hands context, picture and the formerly selected bitmap to the engine; the
        // fixture keeps no handle of its own.
        const BitmapObject record{picture, dc, gdi::selectObject(dc, picture)};
        bitmap.store(0, &record);
        DRAWSNAPGRIDONBITMAP(dc, 0, bitmap.dots, bitmap.background);
    }
}

// Display structure and symbol sizes are fetched on each call, so the box follows what the engine
// holds at that moment.
PaneRect DiagramFixture::symbolBox(int32_t rung, int32_t side, int32_t column) const {
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    const SymbolSizeStructure symbolSizes = sizes();
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &symbolSizes, rung, side, column, &box, 0, 0);
    return box;
}

SymbolSizeStructure DiagramFixture::sizes() const {
    SymbolSizeStructure symbolSizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&symbolSizes, 0);
    return symbolSizes;
}

void DiagramFixture::setScreenScheme(const SchemeInfo& scheme) {
    SETDLLSCHEMEINFO(0, &scheme);
    // clearBuffer and drawnIn compare against this colour, but the buffer is not refilled here.
    // Clear or redraw after a change of scheme, or the old background counts as drawn.
    m_background = static_cast<ColourRef>(scheme.colors[29]);
}

void DiagramFixture::clearBuffer() { buffer().fill(gdi::toPixel(m_background)); }

void DiagramFixture::drawCells() {
    // Without this, pixels of an earlier drawing would remain where the cells now draw nothing,
    // and drawnIn would report them.
    clearBuffer();
    // The range the pane shows, as a whole-pane redraw computes it.
    const PaneRect clip = paneRect();
    DisplayStartStop range{};
    GETDISPLAYSTARTEND(0, 0, 0, 0, &clip, &range, m_options.zoom);
    DISPLAYDRAWSYMBOLS(bufferContext(), 0, &clip, range.firstRung, range.lastRung, range.firstColumn,
                       range.lastColumn, 0, 0, m_options.zoom);
}

// Refers to the live bitmap that the engine draws on; take a copy to have a "before" image for
// changedPixels.
QImage& DiagramFixture::buffer() { return gdi::selectedBitmap(bufferContext())->image; }

ColourRef DiagramFixture::pixel(int x, int y) { return gdi::fromPixel(buffer().pixel(x, y)); }

PixelSet DiagramFixture::pixelsOf(ColourRef colour) {
    return pixelsWhere(buffer(), paneRect(), [colour](ColourRef pixel) { return pixel == colour; });
}

// Anything drawn in exactly the background colour is not found, as it cannot be told from
// untouched ground.
PixelSet DiagramFixture::drawnIn(const PaneRect& area) {
    return pixelsWhere(buffer(), area, [this](ColourRef pixel) { return pixel != m_background; });
}

bool DiagramFixture::savePng(const std::string& path) { return buffer().save(QString::fromStdString(path), "PNG"); }

// Puts point 1 on the left rail and point 2 on the right one. The top cells are placed again after
// addPowerPoint, which gives them both lines, so that no stub sticks out above rung 1.
void placeSupplyRails(DiagramFixture& fixture) {
    const int32_t rungs = fixture.options().rungs;
    const int32_t rightRail = fixture.options().columns;
    fixture.addPowerPoint(1, 1, 0, 1, 4);
    fixture.addPowerPoint(2, 1, 0, rightRail, 1);
    for (int32_t column : {1, rightRail}) {
        LadIndexCell top = cellOf(1);
        top.leftTopLine = 0;
        fixture.placeCell(1, 0, column, top);
        for (int32_t rung = 2; rung <= rungs; ++rung) fixture.placeCell(rung, 0, column, cellOf(-1));
    }
}

// Fills columns 1 to 4 of rungs 1 to 4, so the fixture needs at least 4 rungs, and 5 columns for
// the rungs to end at the right rail.
void buildSampleLadder(DiagramFixture& fixture) {
    const std::vector<SymbolDraw> contactBars = {
        drawCommand(2, {0, 15, 10, 15}), drawCommand(2, {10, 5, 10, 25}),
        drawCommand(2, {20, 5, 20, 25}), drawCommand(2, {20, 15, 30, 15})};
    // Frame 1 of the normally open contact adds a box between the bars, from 12 to 18 across, so
    // the closed state looks different. The normally closed contact has a slash in frame 0 and
    // loses it in frame 1.
    std::vector<SymbolDraw> closedBars = contactBars;
    closedBars.push_back(drawCommand(4, {12, 8, 18, 22}));
    std::vector<SymbolDraw> normallyClosed = contactBars;
    normallyClosed.push_back(drawCommand(2, {6, 25, 24, 5}));
    const std::vector<SymbolDraw> coil = {drawCommand(2, {0, 15, 6, 15}), drawCommand(5, {6, 5, 24, 25}),
                                          drawCommand(2, {24, 15, 30, 15}), textCommand(8, 9, 22, 21, "CR", 6, kBlue)};
    const std::vector<SymbolDraw> lamp = {drawCommand(2, {0, 15, 6, 15}), drawCommand(5, {6, 5, 24, 25}),
                                          drawCommand(2, {9, 8, 21, 22}), drawCommand(2, {9, 22, 21, 8}),
                                          drawCommand(2, {24, 15, 30, 15})};
    const int32_t normallyOpenContact = fixture.addSymbol({10, 24, {contactBars, closedBars}});
    const int32_t normallyClosedContact = fixture.addSymbol({10, 23, {normallyClosed, contactBars}});
    // The relay's three frames are the same picture, as are the lamp's two, so a change of frame
    // there shows no difference in shape.
    const int32_t relay = fixture.addSymbol({7, 7, {coil, coil, coil}});
    const int32_t light = fixture.addSymbol({4, 5, {lamp, lamp}});

    placeSupplyRails(fixture);

    // Start and stop buttons in series with the relay coil, which a contact
    // of the relay seals in on the rung below.
    LadIndexCell coilCell = cellOf(relay);
    // The coil points at assignment 1 as the parent, while the contacts carry -1; no assignment
    // records are made here.
    coilCell.assignmentPointer = 1;
    LadIndexCell sealing = cellOf(normallyOpenContact);
    sealing.assignmentPointer = -1;
    fixture.placeCell(1, 1, 1, cellOf(normallyOpenContact));
    fixture.placeCell(1, 1, 2, cellOf(normallyClosedContact));
    fixture.placeCell(1, 1, 3, cellOf(-1));
    fixture.placeCell(1, 1, 4, coilCell);
    fixture.placeCell(2, 1, 1, sealing);
    fixture.placeCell(2, 0, 2, cellOf(-1));

    // The relay's second contact lights a lamp.
    fixture.placeCell(3, 1, 1, sealing);
    fixture.placeCell(3, 1, 2, cellOf(-1));
    fixture.placeCell(3, 1, 3, cellOf(-1));
    fixture.placeCell(3, 1, 4, cellOf(light));

    // A rung taken out of the circuit: its contact is disabled.
    LadIndexCell disabled = cellOf(normallyClosedContact);
    // The cell keeps its symbol and lines; just the enabled field differs from the other contacts.
    disabled.enabled = 0;
    fixture.placeCell(4, 1, 1, disabled);
    fixture.placeCell(4, 1, 2, cellOf(-1));
    fixture.placeCell(4, 1, 3, cellOf(-1));
    fixture.placeCell(4, 1, 4, cellOf(light));
}

// Meant to run after buildSampleLadder, whose rails and lamp it builds on. It uses rungs 5 to 8
// and columns 1 to 4, so the fixture needs at least 8 rungs and 5 columns.
void buildFeatureLadder(DiagramFixture& fixture) {
    const std::vector<SymbolDraw> contactBars = {drawCommand(2, {0, 15, 10, 15}), drawCommand(2, {10, 5, 10, 25}),
                                                 drawCommand(2, {20, 5, 20, 25}), drawCommand(2, {20, 15, 30, 15})};
    const std::vector<SymbolDraw> lamp = {drawCommand(2, {0, 15, 6, 15}), drawCommand(5, {6, 5, 24, 25}),
                                          drawCommand(2, {24, 15, 30, 15})};
    const std::vector<SymbolDraw> winding = {drawCommand(5, {2, 0, 12, 10}), drawCommand(5, {2, 10, 12, 20}),
                                             drawCommand(5, {2, 20, 12, 30}), drawCommand(2, {15, 0, 15, 30}),
                                             drawCommand(5, {18, 0, 28, 10}), drawCommand(5, {18, 10, 28, 20}),
                                             drawCommand(5, {18, 20, 28, 30})};
    const int32_t contact = fixture.addSymbol({10, 24, {contactBars, contactBars}});
    const int32_t light = fixture.addSymbol({4, 5, {lamp, lamp}});
    const int32_t relay = fixture.addSymbol({8, 14, {lamp, lamp, lamp}});
    const int32_t transformer = fixture.addSymbol({1, 1, {winding}});

    // Rung 5 meets the left rail with a T and crosses two column lines.
    LadIndexCell locked = cellOf(contact);
    locked.faultCode = 4;
    fixture.placeCell(5, 1, 1, locked);
    for (int32_t column : {2, 3, 4}) fixture.placeCell(5, 1, column, cellOf(-1));
    // Each column line gets one piece from rung 4 to 5 and one from 5 to 6, so rung 5 is crossed
    // and not merely touched.
    for (int32_t column : {3, 4}) {
        fixture.placeCell(5, 0, column, cellOf(-1));
        fixture.placeCell(6, 0, column, cellOf(-1));
    }
    // The crossing array is sized to the whole diagram before a single crossing is set in it.
    SIZELADXOVERARRAY(fixture.options().rungs, fixture.options().columns);
    SETXOVERCONNECTION(1);
    SETXOVERNOCONNECTION(0);
    SETXOVERSELECTIONS();
    SETLADXOVER(5, 3, 1);  // the second crossing hops

    // A T in the grid on rung 7, and a locked relay on rung 8.
    fixture.placeCell(7, 1, 2, cellOf(-1));
    fixture.placeCell(7, 1, 3, cellOf(-1));
    fixture.placeCell(8, 0, 3, cellOf(-1));
    LadIndexCell lockedRelay = cellOf(relay);
    lockedRelay.optionBits = 1;
    fixture.placeCell(8, 1, 1, lockedRelay);

    // The sample's first lamp shorts.
    LadIndexCell shorted = cellOf(light);
    // Placing this cell replaces the lamp of the sample on rung 3, including its symbol, with the
    // one made here.
    shorted.faultCode = 7;
    fixture.placeCell(3, 1, 4, shorted);

    // A transformer over rungs 6 to 8 of column 4.
    for (int32_t rung : {6, 8}) fixture.placeCell(rung, 1, 4, cellOf(-1));
    // The middle cell carries the picture and the wires above and below fill the other two rungs;
    // the record names this middle cell, rung 7, as its place.
    fixture.placeCell(7, 1, 4, cellOf(transformer));
    SIZEXFMRARRAY(1);
    Xfmr record{};
    record.rung = 7;
    record.side = 1;
    record.column = 4;
    record.type = 5;
    record.labelled = 1;
    record.enabled = 1;
    const char* labels[7] = {"H1", "H2", "H3", "H4", "X1", "X2", "X3"};
    // Two characters are copied without a terminator; the rest of each label stays zero from the
    // initialisation.
    for (size_t n = 0; n < 7; ++n) std::memcpy(record.terminalLabels[n], labels[n], 2);
    ACCESSXFMRSTRUCTURE(1, &record, 1);
}

void setRectangleObject(const std::array<int32_t, 4>& corners, int32_t lineColour, int32_t fillColour) {
    DrawingObject object{};
    object.kind = 4;
    std::copy(corners.begin(), corners.end(), object.values);
    object.values[9] = 1;  // line width
    object.color1 = lineColour;
    object.color2 = fillColour;
    // The array is sized for a single object and object 1 is written, so a second call replaces
    // the first rectangle.
    SIZEDRAWINGOBJECTARRAY(0, 1);
    SETDRAWINGOBJECTSTRUCTURE(0, 1, &object);
    // Works by object number on the stored record, so the object must be set before its grid
    // references are computed.
    SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(0, 1);
}

void powerFeatureLadder(FixturePower& power) {
    using tr10::render::CellFlowWords;
    power.state = 1;
    // The bit numbers equal the entries of the supply points, 1 for the left rail and 2 for the
    // right, giving the words 2 and 4.
    constexpr uint32_t kLeft = 1u << 1;
    constexpr uint32_t kRight = 1u << 2;
    for (int32_t rung = 1; rung <= 8; ++rung) {
        power.flows[{rung, 0, 1}] = CellFlowWords{0, 0, 0, 0, kLeft, kLeft};
        power.flows[{rung, 0, 5}] = CellFlowWords{0, 0, 0, 0, kRight, kRight};
    }
    for (int32_t column = 1; column <= 4; ++column) {
        power.flows[{5, 1, column}] = CellFlowWords{0, 0, 0, 0, kLeft, kLeft};
    }
    for (const auto step : {tr10::render::kSameUnit, tr10::render::kUnitLeft, tr10::render::kUnitRight}) {
        // Three steps times three columns make nine entries, since a lookup must match the step as
        // well as the grid point.
        for (int32_t column : {0, 2, 3}) power.setUnitFlow(tr10::render::kGridPointUnit, 5, 0, column, step, kLeft);
    }
    // On rungs 6 and 8 the left end carries the left supply and the right end the right one, so
    // the two ends of the same cell differ in flow.
    power.setUnitFlow(tr10::render::kLeftTopEndUnit, 6, 1, 4, tr10::render::kSameUnit, kLeft);
    power.setUnitFlow(tr10::render::kLeftTopEndUnit, 8, 1, 4, tr10::render::kSameUnit, kLeft);
    power.setUnitFlow(tr10::render::kRightBottomEndUnit, 6, 1, 4, tr10::render::kSameUnit, kRight);
    power.setUnitFlow(tr10::render::kRightBottomEndUnit, 8, 1, 4, tr10::render::kSameUnit, kRight);
}

} // namespace testing_support
