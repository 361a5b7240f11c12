// The main editing scenarios on a real X server with input from the server:
// after each step the pane's pixels as the server holds them must be what
// the program drew for the window, and that must be the pane's buffer.

#include "app/base/color_schemes.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_extract.h"
#include "app/base/symbol_library_index.h"
#include "app/editing/assignments.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/symbol_placing.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/simulation/power_switch_window.h"
#include "app/simulation/simulation_passes.h"
#include "platform/gdi/surfaces.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/pane_cells.h"
#include "tests/support/x_server_program.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <array>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using shell::Program;

constexpr int32_t kSymbolArea = 1;
// The scheme entry that fills the running circuit's status boxes.
constexpr int32_t kStatusBoxFillEntry = 28;

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Where two pictures of the same size differ, inside the compared pixels.
struct Difference {
    int pixels = 0;
    QRect bounds;
};

class ScreenScenarioTest : public testing_support::XServerProgramTest {
protected:
    void SetUp() override {
        XServerProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        m_before = screenOfPane();
    }

    PictureBox* pane() const { return window().picwindow[0]; }

    // The status bar's hover panels: rung, column and what lies under the pointer.
    QString hoverText() const {
        QStringList texts;
        for (const int panel : {6, 7, 8}) texts << qobject_cast<const QLabel*>(window().pnlstatus[panel])->text();
        return texts.join('|');
    }

    std::array<int32_t, 4> partAt(QPoint point) const { return testing_support::PartAtPanePoint(*pane(), point); }
    // The middle of a cell's symbol box in pane 0, checked to be over the box.
    QPoint symbolMiddle(const std::array<int32_t, 3>& cell) const {
        const QPoint middle = testing_support::SymbolBoxOfCell(cell).center();
        EXPECT_EQ(partAt(middle), (std::array<int32_t, 4>{cell[0], cell[1], cell[2], kSymbolArea}))
            << "the middle of the symbol box of cell " << cell[0] << "," << cell[1] << "," << cell[2];
        return middle;
    }
    // A point of pane 0 over no part of any cell, near the given one.
    QPoint emptyPointNear(QPoint near) const {
        for (int reach = 2; reach < 60; reach += 2) {
            for (const QPoint step : {QPoint(-1, -1), QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1)}) {
                const QPoint point = near + step * reach;
                if (pane()->rect().contains(point) && partAt(point)[3] == 0) return point;
            }
        }
        ADD_FAILURE() << "no empty point near " << near.x() << "," << near.y();
        return near;
    }

    // Pane 0 as the X server shows it.
    QImage screenOfPane() const {
        const QPoint origin = pane()->mapTo(&window(), QPoint(0, 0));
        QScreen* screen = window().screen();
        return rgb(screen->grabWindow(window().winId(), origin.x(), origin.y(), pane()->width(), pane()->height())
                       .toImage());
    }
    // What the program last drew for pane 0's window, and the pane's buffer.
    QImage surfaceOfPane() const { return rgb(pane()->Surface()); }
    QImage bufferOfPane() const {
        const platform::gdi::Bitmap* buffer = platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc);
        return buffer == nullptr ? QImage() : rgb(buffer->image);
    }

    // The parts of pane 0 that show the pane itself: those inside every
    // widget it lies in, where no control stacked above it or window lies over
    // it (a toolbar, a tool window, a tip, the symbol menu icon).
    QRegion shownPartOfPane() const {
        const QRect paneOnScreen(global(pane(), QPoint(0, 0)), pane()->size());
        QRegion shown(paneOnScreen);
        const auto cover = [&](const QWidget* widget) {
            if (widget->isVisible()) shown -= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        };
        for (const QWidget* child : pane()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) cover(child);
        for (const QWidget* widget = pane(); !widget->isWindow(); widget = widget->parentWidget()) {
            const QWidget* parent = widget->parentWidget();
            shown &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
            const QObjectList& siblings = parent->children();
            for (qsizetype n = siblings.indexOf(widget) + 1; n < siblings.size(); ++n) {
                const auto* sibling = qobject_cast<const QWidget*>(siblings[n]);
                if (sibling != nullptr && !sibling->isWindow()) cover(sibling);
            }
        }
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other != &window() && other->isVisible()) shown -= other->frameGeometry();
        }
        return shown.translated(-paneOnScreen.topLeft());
    }
    static Difference differenceOf(const QImage& a, const QImage& b, const QRegion& compared) {
        Difference found;
        if (a.size() != b.size()) return {a.width() * a.height(), a.rect()};
        for (const QRect& block : compared.intersected(a.rect())) {
            for (int y = block.top(); y <= block.bottom(); ++y) {
                const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int x = block.left(); x <= block.right(); ++x) {
                    if ((rowA[x] & 0xFFFFFF) == (rowB[x] & 0xFFFFFF)) continue;
                    ++found.pixels;
                    found.bounds |= QRect(x, y, 1, 1);
                }
            }
        }
        return found;
    }
    static std::string describe(const Difference& difference) {
        const QRect& r = difference.bounds;
        return std::to_string(difference.pixels) + " pixels in (" + std::to_string(r.left()) + "," +
               std::to_string(r.top()) + ")-(" + std::to_string(r.right()) + "," + std::to_string(r.bottom()) + ")";
    }
    // Keeps the pictures of a failed step beside the test's output, to look at.
    static void keep(const std::string& step, const QImage& screen, const QImage& expected) {
        const QString folder = QDir::current().absoluteFilePath("screen-scenario-failures");
        QDir().mkpath(folder);
        const QString name = QString::fromStdString(step).replace(' ', '-');
        screen.save(folder + "/" + name + "-screen.png");
        expected.save(folder + "/" + name + "-expected.png");
    }

    // The step's effect is on the screen: the server shows what the program
    // drew for the window, and (unless a band or an outline is being dragged,
    // which is drawn on the window alone) that is the pane's buffer. Returns
    // the screen's picture.
    QImage expectScreenShowsPane(const std::string& step, bool bufferToo = true) {
        const QRegion blocks = shownPartOfPane();
        const QImage screen = screenOfPane();
        const QImage drawn = surfaceOfPane();
        const Difference stale = differenceOf(screen, drawn, blocks);
        EXPECT_EQ(stale.pixels, 0) << step << ": the screen does not show what was drawn: " << describe(stale);
        if (stale.pixels != 0) keep(step, screen, drawn);
        if (bufferToo) {
            const QImage buffer = bufferOfPane();
            const Difference behind = differenceOf(drawn, buffer, blocks);
            EXPECT_EQ(behind.pixels, 0) << step << ": the window was not given the buffer: " << describe(behind);
            if (behind.pixels != 0) keep(step + "-buffer", drawn, buffer);
        }
        return screen;
    }
    // The pictures differ inside the area (pane pixels).
    static void expectChangedIn(const std::string& step, const QImage& before, const QImage& after, QRect area) {
        const Difference changed = differenceOf(before, after, QRegion(area));
        EXPECT_GT(changed.pixels, 0) << step << ": nothing changed on the screen around " << area.x() << ","
                                     << area.y();
    }

    // The running circuit draws a change of its state pass by pass, into the
    // pane's buffer while the pass runs. A busy machine can hold the passes'
    // timer back, so the test runs passes itself: the picture is steady once a
    // whole pass leaves it as it was (or the tests' deadline passed). The
    // buffer's repaint then reaches the server.
    void waitForSteadyPane() {
        QElapsedTimer clock;
        clock.start();
        settle();
        QImage before = bufferOfPane();
        for (;;) {
            simulation::SimulationPass();
            const QImage after = bufferOfPane();
            if (after == before || clock.elapsed() > testing_support::kWaitDeadlineMs) break;
            before = after;
        }
        settle();
    }

    // The power is in the state and the switch's operation is over: the
    // state is set before the operation redraws the diagram, and the switch
    // takes presses again only after that.
    static bool powerSettledIn(int32_t state) {
        const simulation::PowerSwitchWindow* window = simulation::PowerWindow();
        return GETGLBPOWERSWITCH() == state && window != nullptr && window->SwitchEnabled();
    }

    // Once the step's state is reached and its picture steady, the picture
    // the running circuit left is set beside a whole redraw of that state.
    // Counts the steps compared.
    std::function<void()> compareWithWholeRedraw(const char* step, std::function<bool()> reached, int& compared) {
        return whenReached(step, reached, [this, step, reached, &compared] {
            waitForSteadyPane();
            if (!reached()) {
                ADD_FAILURE() << step << ": the state was left before its picture was steady";
                return;
            }
            expectScreenShowsPane(step);
            const QImage running = bufferOfPane();
            shell::RedrawDiagram();
            const QImage whole = bufferOfPane();
            const Difference difference = differenceOf(running, whole, QRegion(whole.rect()));
            EXPECT_EQ(difference.pixels, 0) << step << ": the running picture is not a whole redraw: "
                                            << describe(difference);
            if (difference.pixels != 0) keep(std::string("whole redraw ") + step, running, whole);
            ++compared;
        });
    }

    QImage m_before;
};

// Counts the times a widget is shown: a showing that ends by itself may be
// over by the time a slow test looks.
class ShowCounter final : public QObject {
public:
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++m_shown;
        return false;
    }

private:
    int m_shown = 0;
};

// Cells of the new diagram that are empty and wholly in view, away from the
// edges where a drag scrolls the pane.
constexpr std::array<int32_t, 3> kCell{3, 1, 4};
constexpr std::array<int32_t, 3> kOtherCell{4, 1, 6};

QRect around(QPoint point, int side) { return QRect(point - QPoint(side / 2, side / 2), QSize(side, side)); }

TEST_F(ScreenScenarioTest, TheHoverTextFollowsThePointer) {
    for (const std::array<int32_t, 3>& cell : {kCell, kOtherCell, kCell}) {
        play({moveTo(pane(), symbolMiddle(cell))});
        EXPECT_EQ(hoverText(), QString("%1|%2|Empty Cell").arg(cell[0]).arg(cell[2]));
    }
}

// A symbol placed under the pointer is described at once, as it is when the
// pointer comes to it; its menu icon goes when the pointer leaves the pane.
TEST_F(ScreenScenarioTest, TheHoverTextAndTheMenuIconFollowAPlacementAndThePointerLeaving) {
    const QPoint cell = symbolMiddle(kCell);
    play({moveTo(pane(), cell)});
    ASSERT_EQ(hoverText(), QString("%1|%2|Empty Cell").arg(kCell[0]).arg(kCell[2]));
    play({button(true), button(false)});
    ASSERT_GT(GETLADINDEXSYMBOLPTR(kCell[0], kCell[1], kCell[2]), 0) << "a click places the current symbol";
    const QString placed = hoverText();
    const QString placedTip = pane()->toolTip();
    EXPECT_FALSE(placed.endsWith("Empty Cell")) << placed.toStdString();
    EXPECT_FALSE(placedTip.startsWith("Empty Cell")) << placedTip.toStdString();

    // What the pointer coming to the placed symbol shows.
    play({moveTo(pane(), symbolMiddle(kOtherCell))});
    QLabel* icon = window().picSymbolPopupIcons[0];
    const ShowCounter iconShowings(icon);
    play({moveTo(pane(), cell)});
    EXPECT_EQ(placed, hoverText());
    EXPECT_EQ(placedTip, pane()->toolTip());

    // The icon shows beside the symbol a moment after the pointer came to
    // it (for a while of its own), and leaves with the pointer.
    ASSERT_TRUE(waitFor([&] { return iconShowings.shown() > 0; })) << "the symbol-menu icon shows";
    play({moveTo(&window(), QPoint(window().width() / 2, 2))});
    EXPECT_FALSE(icon->isVisible()) << "the icon leaves with the pointer";
    expectScreenShowsPane("pointer left the pane");
}

TEST_F(ScreenScenarioTest, PlacingDeletingUndoAndRedoShowAtOnce) {
    const QPoint cell = symbolMiddle(kCell);
    click(pane(), cell);
    ASSERT_GT(GETLADINDEXSYMBOLPTR(kCell[0], kCell[1], kCell[2]), 0) << "a click places the current symbol";
    const QImage placed = expectScreenShowsPane("place");
    expectChangedIn("place", m_before, placed, around(cell, 20));

    // A band from the empty corner above the cell's left to past its right selects it.
    Steps select;
    addDrag(select, pane(), emptyPointNear(cell - QPoint(30, 30)), emptyPointNear(cell + QPoint(30, 30)));
    play(std::move(select));
    ASSERT_NE(Program().CurrentHighlightArea.set, 0) << "the band selected the cell";
    const QImage selected = expectScreenShowsPane("select");
    expectChangedIn("select", placed, selected, around(cell, 80));

    typeChord({"Delete"});
    ASSERT_EQ(GETLADINDEXSYMBOLPTR(kCell[0], kCell[1], kCell[2]), 0) << "the Delete key deletes the block";
    const QImage deleted = expectScreenShowsPane("delete");
    expectChangedIn("delete", selected, deleted, around(cell, 20));

    typeChord({"Control_L", "z"});
    ASSERT_GT(GETLADINDEXSYMBOLPTR(kCell[0], kCell[1], kCell[2]), 0) << "Ctrl+Z undoes the delete";
    const QImage undone = expectScreenShowsPane("undo");
    expectChangedIn("undo", deleted, undone, around(cell, 20));

    typeChord({"Control_L", "q"});
    ASSERT_EQ(GETLADINDEXSYMBOLPTR(kCell[0], kCell[1], kCell[2]), 0) << "Ctrl+Q redoes it";
    const QImage redone = expectScreenShowsPane("redo");
    expectChangedIn("redo", undone, redone, around(cell, 20));
}

TEST_F(ScreenScenarioTest, ABlockMovesOnTheScreenAndItsBandShowsWhileDragged) {
    const QPoint from = symbolMiddle(kCell);
    const QPoint to = symbolMiddle(kOtherCell);
    click(pane(), from);
    ASSERT_GT(GETLADINDEXSYMBOLPTR(kCell[0], kCell[1], kCell[2]), 0);

    // The selection band while the button is still down.
    const QPoint bandStart = emptyPointNear(from - QPoint(30, 30));
    const QPoint bandEnd = emptyPointNear(from + QPoint(30, 30));
    QImage banding;
    play({moveTo(pane(), bandStart), button(true), moveTo(pane(), (bandStart + bandEnd) / 2), moveTo(pane(), bandEnd),
          [&] { banding = expectScreenShowsPane("band in progress", false); }, button(false)});
    expectChangedIn("band in progress", expectScreenShowsPane("band released"), banding,
                    QRect(bandStart, bandEnd).adjusted(-2, -2, 2, 2));
    ASSERT_NE(Program().CurrentHighlightArea.set, 0);

    // The block dragged from its cell to the other, its outline showing on the way.
    QImage dragging;
    play({moveTo(pane(), from), button(true), moveTo(pane(), (from + to) / 2), moveTo(pane(), to),
          [&] { dragging = expectScreenShowsPane("block drag in progress", false); }, button(false)});
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(kCell[0], kCell[1], kCell[2]), 0) << "the block left its cell";
    ASSERT_GT(GETLADINDEXSYMBOLPTR(kOtherCell[0], kOtherCell[1], kOtherCell[2]), 0) << "and reached the other";
    const QImage moved = expectScreenShowsPane("block moved");
    expectChangedIn("block moved", m_before, moved, around(to, 20));
    expectChangedIn("block drag in progress", moved, dragging, around(to, 60));
}

TEST_F(ScreenScenarioTest, ScrollingAndZoomingShowAtOnce) {
    QScrollBar* bar = window().VScrollWindow[0];
    ASSERT_TRUE(bar->isVisible() && bar->maximum() > 0);
    // The thumb sits just below the bar's up arrow while the value is 0.
    const QPoint thumb(bar->width() / 2, bar->width() + 4);
    Steps drag;
    addDrag(drag, bar, thumb, thumb + QPoint(0, 40));
    play(std::move(drag));
    ASSERT_GT(bar->value(), 0) << "the thumb was dragged";
    const QImage scrolled = expectScreenShowsPane("scroll thumb drag");
    expectChangedIn("scroll thumb drag", m_before, scrolled, pane()->rect());

    QToolButton* zoomOut = window().cmdZoomOut[0];
    click(zoomOut, zoomOut->rect().center());
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.9f);
    const QImage zoomed = expectScreenShowsPane("zoom out");
    expectChangedIn("zoom out", scrolled, zoomed, pane()->rect());
}

TEST_F(ScreenScenarioTest, ANewRectangleShowsAtOnce) {
    RibbonButton* tool = window().ribDrawingTool[static_cast<size_t>(editing::ToolButtonFromKind(tr10::kObjectRectangle))];
    click(tool, tool->rect().center());
    const QPoint corner = symbolMiddle(kCell);
    const QPoint opposite = symbolMiddle(kOtherCell);
    Steps draw;
    addDrag(draw, pane(), corner, opposite);
    play(std::move(draw));
    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), 1) << "the drag made a rectangle";
    const QImage drawn = expectScreenShowsPane("new rectangle");
    expectChangedIn("new rectangle", m_before, drawn, QRect(corner, QSize(3, opposite.y() - corner.y())));
}

// The diagram's number of the current library's symbol of that name, read in.
int32_t librarySymbol(const QString& name) {
    const shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
    const QString path = shell::CombinePath(slot.folder, slot.name);
    int32_t entry = 0;
    {
        platform::kernel::ScopedFile file;
        EXPECT_EQ(file.open(path.toStdString(), platform::kernel::FileMode::Read), 0) << path.toStdString();
        int32_t error = 0;
        entry = shell::FindLibrarySymbolNumber(error, file.handle(), name);
    }
    int32_t number = 0;
    EXPECT_EQ(shell::ExtractLibrarySymbol(path, entry, number), 0) << name.toStdString();
    return number;
}

using CellAt = std::array<int32_t, 3>;

LadIndexCell cellRecord(const CellAt& at) {
    LadIndexCell cell{};
    GETLADINDEX(at[0], at[1], at[2], &cell);
    return cell;
}

// Places the current library's symbols of those names in their cells.
void placeLibrarySymbols(std::initializer_list<std::pair<CellAt, const char*>> placed) {
    for (const auto& [at, name] : placed) editing::PlaceSymbol(at[0], at[1], at[2], librarySymbol(name), 0);
}

// Makes the contacts in the cells the children of the coil's relay, moving
// at once (key 0) or after the coil's delay (key 1).
void assignContacts(const CellAt& coil, std::initializer_list<CellAt> contacts, int32_t key = 0) {
    std::vector<LadAssignment> children;
    for (const CellAt& at : contacts) {
        LadAssignment child{};
        child.rung = at[0];
        child.side = at[1];
        child.column = at[2];
        child.symbolClass = GETLADSYMBOLCLASS(GETLADINDEXSYMBOLPTR(at[0], at[1], at[2]));
        child.key = key;
        children.push_back(child);
    }
    editing::CreateAssignments(coil[0], coil[1], coil[2], children);
}

// The distinct colours of the middle of a symbol's body on the screen.
std::set<QRgb> bodyColours(const QImage& screen, QPoint middle) {
    std::set<QRgb> colours;
    for (int y = middle.y() - 4; y <= middle.y() + 4; ++y) {
        for (int x = middle.x() - 4; x <= middle.x() + 4; ++x) colours.insert(screen.pixel(x, y) & 0xFFFFFF);
    }
    return colours;
}

// The colours along a wire cell's wire in a picture of pane 0: its left/top
// line, the dot at that end, its middle, the dot at its other end and its
// right/bottom line.
std::array<QRgb, 5> alongWire(const QImage& picture, const CellAt& cell) {
    const QRect box = testing_support::SymbolBoxOfCell(cell);
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    const bool vertical = cell[1] == 0;
    const int across = (vertical ? box.left() : box.top()) + sizes.wireOffset;
    const int first = vertical ? box.top() : box.left();
    const int last = vertical ? box.bottom() : box.right();
    std::array<QRgb, 5> colours{};
    const std::array<int, 5> along = {first - 2, first + 3, (first + last) / 2, last - 3, last + 2};
    for (size_t n = 0; n < along.size(); ++n) {
        const QPoint point = vertical ? QPoint(across, along[n]) : QPoint(along[n], across);
        colours[n] = picture.pixel(point) & 0xFFFFFF;
    }
    return colours;
}

// A start/stop station feeding a relay coil, whose contact lights a lamp on
// a supply of its own:
// with the power on and the start button held, the coil shows its energised
// frame and the lamp its lit one, each with its lines and letters on its own
// fill, as at rest; the test spots colour only the terminals.
TEST_F(ScreenScenarioTest, AnEnergisedCoilAndALitLampShowTheirOwnFrames) {
    constexpr CellAt kStop{2, 1, 2}, kStart{2, 1, 3}, kCoil{2, 1, 4};
    constexpr CellAt kContact{3, 1, 2}, kLamp{3, 1, 4};
    ASSERT_EQ(testing_support::putPowerPoints({2, 1, 1}, {2, 1, 5}), 0);
    ASSERT_EQ(testing_support::putPowerPoints({3, 1, 1}, {3, 1, 5}), 0);
    testing_support::putWire(3, 1, 3);
    placeLibrarySymbols({
        {kStop, "Stop Push Button"},
        {kStart, "Start Push Button"},
        {kCoil, "Control Relay Coil"},
        {kContact, "Normally Open Contact"},
        {kLamp, "Indicator Light"},
    });
    assignContacts(kCoil, {kContact});
    SETRUNGUSAGEARRAY(0, 0);
    shell::RedrawDiagram();
    const QPoint coil = symbolMiddle(kCoil);
    const QPoint lamp = symbolMiddle(kLamp);
    const std::set<QRgb> coilAtRest = bodyColours(screenOfPane(), coil);

    QLabel* powerSwitch = window().PowerSwitchImage;
    const auto energised = [&] { return cellRecord(kCoil).frame == 2 && cellRecord(kLamp).frame == 1; };
    QImage running;
    // The coil pulls in and the lamp lights within a few passes of the run
    // loop; the records change before the repaint of each cell reaches the
    // server, so the screen is taken once the running picture is steady.
    play({moveTo(powerSwitch, powerSwitch->rect().center()), button(true), button(false),
          moveTo(pane(), symbolMiddle(kStart)), button(true),
          whenReached("the start button energised the coil and lit the lamp", energised,
                      [&] {
                          waitForSteadyPane();
                          if (energised()) running = screenOfPane();
                      }),
          button(false), moveTo(powerSwitch, powerSwitch->rect().center()), button(true), button(false)});
    ASSERT_FALSE(running.isNull()) << "the start button energised the coil and lit the lamp";
    ASSERT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOff) << "the power is off again";

    const std::set<QRgb> coilColours = bodyColours(running, coil);
    const std::set<QRgb> lampColours = bodyColours(running, lamp);
    EXPECT_GE(coilColours.size(), 2u) << "the coil's fill and its letters, not one disc";
    EXPECT_GE(lampColours.size(), 2u) << "the lamp's fill and its cross, not one disc";
    EXPECT_NE(coilColours, lampColours) << "a coil and a lamp look different";
    EXPECT_NE(coilColours, coilAtRest) << "the energised frame is not the frame at rest";
    if (coilColours.size() < 2 || lampColours.size() < 2) keep("energised frames", running, running);
}

// A start/stop station with plain wire cells between its symbols: a wire
// between Stop and Start, one between Start and the relay coil, and the two
// wires down to the coil's sealing contact across Start; on a supply of its
// own a wire feeds a contact of the coil and another leads from it to a
// lamp. At every step each wire shows the power it carries along its whole
// length, middle and ends alike: the middles are recoloured with the ends.
// The colours are read from what the program drew for the pane, which the
// server must show wherever no tip or other window lies over the pane.
TEST_F(ScreenScenarioTest, WireCellsShowTheirPowerWholeAtEveryStep) {
    constexpr CellAt kStop{2, 1, 2}, kStart{2, 1, 4}, kCoil{2, 1, 6}, kSeal{3, 1, 4};
    constexpr CellAt kContact{4, 1, 3}, kLamp{4, 1, 5};
    const std::array<CellAt, 6> wires = {{{2, 1, 3}, {3, 0, 4}, {2, 1, 5}, {3, 0, 5}, {4, 1, 2}, {4, 1, 4}}};
    ASSERT_EQ(testing_support::putPowerPoints({2, 1, 1}, {2, 1, 7}), 0);
    ASSERT_EQ(testing_support::putPowerPoints({4, 1, 1}, {4, 1, 6}), 0);
    for (const CellAt& at : wires) testing_support::putWire(at[0], at[1], at[2]);
    placeLibrarySymbols({
        {kStop, "Stop Push Button"},
        {kStart, "Start Push Button"},
        {kCoil, "Control Relay Coil"},
        {kSeal, "Normally Open Contact"},
        {kContact, "Normally Open Contact"},
        {kLamp, "Indicator Light"},
    });
    assignContacts(kCoil, {kSeal, kContact});
    SETRUNGUSAGEARRAY(0, 0);
    shell::RedrawDiagram();

    const auto pressed = [](const CellAt& at) { return cellRecord(at).frame != 0; };
    const auto energised = [&] { return cellRecord(kCoil).frame == 2 && cellRecord(kLamp).frame == 1; };
    const auto dropped = [&] { return cellRecord(kCoil).frame != 2 && cellRecord(kLamp).frame != 1; };
    struct Shot {
        const char* step;
        std::function<bool()> reached;
        std::array<int, 6> power;  // on each wire: 0 none, 1 the first supply's, 2 the second's
        QImage drawn;
    };
    std::array<Shot, 5> shots = {{
        {"power on", [] { return powerSettledIn(tr10::kPowerOn); }, {1, 1, 0, 0, 2, 0}, {}},
        {"start held", energised, {1, 1, 1, 1, 2, 2}, {}},
        {"start let go", [&] { return !pressed(kStart) && energised(); }, {1, 1, 1, 1, 2, 2}, {}},
        {"stop held", [&] { return pressed(kStop) && dropped(); }, {0, 0, 0, 0, 2, 0}, {}},
        {"stop let go", [&] { return !pressed(kStop); }, {1, 1, 0, 0, 2, 0}, {}},
    }};
    // The records change a pass before the wires they feed are drawn: the
    // screen is taken once the running circuit's picture is steady.
    const auto shoot = [this](Shot& shot) {
        return whenReached(shot.step, shot.reached, [this, &shot] {
            waitForSteadyPane();
            if (!shot.reached()) return;
            expectScreenShowsPane(shot.step);
            shot.drawn = surfaceOfPane();
        });
    };
    QLabel* powerSwitch = window().PowerSwitchImage;
    const QPoint switchMiddle = powerSwitch->rect().center();
    play({moveTo(powerSwitch, switchMiddle), button(true), button(false), shoot(shots[0]),
          moveTo(pane(), symbolMiddle(kStart)), button(true), shoot(shots[1]), button(false), shoot(shots[2]),
          moveTo(pane(), symbolMiddle(kStop)), button(true), shoot(shots[3]), button(false), shoot(shots[4]),
          moveTo(powerSwitch, switchMiddle), button(true), button(false)});
    ASSERT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOff) << "the power is off again";
    for (const Shot& shot : shots) {
        ASSERT_FALSE(shot.drawn.isNull()) << shot.step << ": not reached, or left before its picture was steady";
    }
    expectScreenShowsPane("power off");
    const QImage off = surfaceOfPane();

    // The colours of no power and of each supply's, as the wires show them at power on.
    const std::array<QRgb, 3> colourOf = {alongWire(shots[0].drawn, wires[2])[2],
                                          alongWire(shots[0].drawn, wires[0])[2],
                                          alongWire(shots[0].drawn, wires[4])[2]};
    EXPECT_NE(colourOf[1], colourOf[0]) << "the first supply's power shows";
    EXPECT_NE(colourOf[2], colourOf[0]) << "the second supply's power shows";
    const auto expectWhole = [&](const char* step, const QImage& drawn, const std::array<QRgb, 6>& expected) {
        bool whole = true;
        for (size_t n = 0; n < wires.size(); ++n) {
            const std::array<QRgb, 5> along = alongWire(drawn, wires[n]);
            for (size_t point = 0; point < along.size(); ++point) {
                EXPECT_EQ(along[point], expected[n]) << step << ": wire cell " << wires[n][0] << "," << wires[n][1]
                                                     << "," << wires[n][2] << ", point " << point << " of 5";
                whole &= along[point] == expected[n];
            }
        }
        if (!whole) keep(std::string("wire cells ") + step, drawn, drawn);
    };
    for (const Shot& shot : shots) {
        std::array<QRgb, 6> expected{};
        for (size_t n = 0; n < wires.size(); ++n) expected[n] = colourOf[static_cast<size_t>(shot.power[n])];
        expectWhole(shot.step, shot.drawn, expected);
    }
    std::array<QRgb, 6> wireColour{};
    wireColour.fill(alongWire(off, wires[0])[2]);
    expectWhole("power off", off, wireColour);
}

// A start/stop station sealing in a relay coil, with a push button that
// bridges the coil; a contact of the relay starts a timer coil of a second's
// delay, whose delayed contact lights a lamp. After each change the running
// circuit shows (the power switched on, Start held until the timer has run
// out, Start let go, Stop held and let go, Start pressed again and let go, the
// breaker tripped by the bridge, the power switched off), the pane is what a
// whole redraw of the same state draws, pixel for pixel.
TEST_F(ScreenScenarioTest, TheRunningPictureIsAWholeRedrawAtEveryStep) {
    constexpr CellAt kStop{2, 1, 2}, kStart{2, 1, 4}, kCoil{2, 1, 6}, kSeal{3, 1, 4}, kBridge{3, 1, 6};
    constexpr CellAt kTimerStart{4, 1, 2}, kTimer{4, 1, 6}, kTimed{5, 1, 2}, kLamp{5, 1, 6};
    for (const int32_t rung : {2, 4, 5}) ASSERT_EQ(testing_support::putPowerPoints({rung, 1, 1}, {rung, 1, 7}), 0);
    for (const int32_t column : {4, 5, 6, 7}) testing_support::putWire(3, 0, column);
    for (const int32_t column : {3, 5}) testing_support::putWire(2, 1, column);
    for (const int32_t rung : {4, 5}) {
        for (const int32_t column : {3, 4, 5}) testing_support::putWire(rung, 1, column);
    }
    placeLibrarySymbols({
        {kStop, "Stop Push Button"},
        {kStart, "Start Push Button"},
        {kCoil, "Control Relay Coil"},
        {kSeal, "Normally Open Contact"},
        {kBridge, "Start Push Button"},
        {kTimerStart, "Normally Open Contact"},
        {kTimer, "Timer Coil"},
        {kTimed, "Timed Closing Contact"},
        {kLamp, "Indicator Light"},
    });
    assignContacts(kCoil, {kSeal, kTimerStart});
    assignContacts(kTimer, {kTimed}, 1);
    LadIndexCell timer = cellRecord(kTimer);
    timer.property1 = 1.0f;  // seconds before its delayed contact closes
    SETLADINDEX(kTimer[0], kTimer[1], kTimer[2], &timer);
    SETRUNGUSAGEARRAY(0, 0);
    shell::RedrawDiagram();

    const auto pressed = [](const CellAt& at) { return cellRecord(at).frame != 0; };
    const auto lit = [&] {
        return cellRecord(kCoil).frame == 2 && cellRecord(kTimer).frame == 2 && pressed(kTimed) &&
               cellRecord(kLamp).frame == 1;
    };
    const auto dark = [&] {
        return cellRecord(kCoil).frame == 0 && cellRecord(kTimer).frame == 0 && !pressed(kTimed) &&
               cellRecord(kLamp).frame == 0;
    };
    const auto letGo = [&](const CellAt& button, const std::function<bool()>& state) {
        return [&pressed, button, state] { return !pressed(button) && state(); };
    };
    const auto power = [](int32_t state) { return [state] { return powerSettledIn(state); }; };
    int compared = 0;
    const auto compare = [&](const char* step, std::function<bool()> reached) {
        return compareWithWholeRedraw(step, std::move(reached), compared);
    };
    QLabel* powerSwitch = window().PowerSwitchImage;
    const QPoint switchMiddle = powerSwitch->rect().center();
    // The breaker's question whether to isolate the short: yes.
    m_messages.answerNext(platform::user::IDYES);
    play({moveTo(powerSwitch, switchMiddle), button(true), button(false), compare("power on", power(tr10::kPowerOn)),
          moveTo(pane(), symbolMiddle(kStart)), button(true), compare("start held, the timer run out", lit),
          button(false), compare("start let go", letGo(kStart, lit)),
          moveTo(pane(), symbolMiddle(kStop)), button(true),
          compare("stop held", [&] { return pressed(kStop) && dark(); }), button(false),
          compare("stop let go", letGo(kStop, dark)), moveTo(pane(), symbolMiddle(kStart)), button(true),
          button(false), compare("start pressed again", letGo(kStart, lit)), moveTo(pane(), symbolMiddle(kBridge)),
          button(true), compare("tripped", power(tr10::kPowerTripped)), button(false),
          moveTo(powerSwitch, switchMiddle), button(true), button(false),
          compare("power off", power(tr10::kPowerOff))});
    EXPECT_EQ(compared, 8) << "every step reached its state";
}

// A counter of two counts that Start pulses, its reset input fed from the
// rung's supply before Start, and a timing coil of three seconds fed from
// its rail. While the timer runs down, once it ran out, after Start's first
// pulse (the count box shows 1) and after its second (the counter tripped)
// the running pane is what a whole redraw of the same state draws: the
// boxes of the count and of the remaining time are drawn again, not wiped.
TEST_F(ScreenScenarioTest, ARunningCountAndRemainingTimeSurviveAWholeRedraw) {
    constexpr CellAt kStart{2, 1, 2}, kCounter{2, 1, 4}, kTimer{5, 1, 6};
    for (const int32_t rung : {2, 5}) ASSERT_EQ(testing_support::putPowerPoints({rung, 1, 1}, {rung, 1, 7}), 0);
    for (const int32_t column : {3, 5, 6}) testing_support::putWire(2, 1, column);
    for (const int32_t column : {2, 3, 4, 5}) testing_support::putWire(5, 1, column);
    // Down from Start's left end to rung 3, along it, and up to the
    // counter's left-bottom corner stub, short of rung 2's line.
    testing_support::putWire(3, 0, 2);
    for (const int32_t column : {2, 3}) testing_support::putWire(3, 1, column);
    testing_support::putWire(3, 0, 4);
    LadIndexCell reset = cellRecord({3, 0, 4});
    reset.leftTopLine = 9;
    SETLADINDEX(3, 0, 4, &reset);
    placeLibrarySymbols({{kStart, "Start Push Button"}, {kCounter, "Up Counter"}, {kTimer, "Timer Coil"}});
    LadIndexCell counter = cellRecord(kCounter);
    counter.property1 = 2.0f;  // the preset
    counter.lineShortBits = 0x01;
    SETLADINDEX(kCounter[0], kCounter[1], kCounter[2], &counter);
    LadIndexCell timer = cellRecord(kTimer);
    timer.property1 = 3.0f;
    SETLADINDEX(kTimer[0], kTimer[1], kTimer[2], &timer);
    SETRUNGUSAGEARRAY(0, 0);
    shell::RedrawDiagram();

    // Whether the pane's buffer shows the status box above the cell: its
    // fill at the box's left end, clear of the centred text.
    const auto boxShown = [this](const CellAt& cell) {
        const QRect box = testing_support::SymbolBoxOfCell(cell);
        const auto fill = static_cast<platform::gdi::ColorRef>(
            Program().ColorSchemes[shell::kScreenScheme].colors[kStatusBoxFillEntry]);
        return (bufferOfPane().pixel(box.left(), box.top() - 12) & 0xFFFFFF) ==
               (platform::gdi::toPixel(fill) & 0xFFFFFF);
    };
    const auto pressed = [](const CellAt& at) { return cellRecord(at).frame != 0; };
    const auto timerFrame = [&](int32_t frame) { return cellRecord(kTimer).frame == frame; };
    int compared = 0;
    QLabel* powerSwitch = window().PowerSwitchImage;
    const QPoint switchMiddle = powerSwitch->rect().center();
    const QPoint start = symbolMiddle(kStart);
    play({moveTo(powerSwitch, switchMiddle), button(true), button(false),
          compareWithWholeRedraw("the timer running down", [&] { return timerFrame(1) && boxShown(kTimer); },
                                 compared),
          compareWithWholeRedraw("the timer run out", [&] { return timerFrame(2); }, compared),
          moveTo(pane(), start), button(true), button(false),
          compareWithWholeRedraw("one count", [&] { return !pressed(kStart) && boxShown(kCounter); }, compared),
          button(true), button(false),
          compareWithWholeRedraw("the counter tripped", [&] { return !pressed(kStart) && pressed(kCounter); },
                                 compared),
          moveTo(powerSwitch, switchMiddle), button(true), button(false)});
    EXPECT_EQ(compared, 4) << "every step reached its state";
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOff) << "the power is off again";
}

} // namespace
