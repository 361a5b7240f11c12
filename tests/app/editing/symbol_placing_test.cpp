// Placing symbols through the real pane: the cell record built from the
// class, the library symbol read once and then reused, dashed mode and wire
// styles, and a rung clicked together that the engine's flood follows.

#include "app/editing/symbol_placing.h"

#include "app/base/paths.h"
#include "app/base/symbol_library_index.h"
#include "app/editing/wires.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <string>
#include <vector>

namespace {

using shell::Program;
using testing_support::InputStep;

// Places symbols by scripted clicks in the pane or by direct calls, then reads the cell record
// back from the engine and checks its lines, text boxes, wire styles and dashes. The fixture
// selects a wire style in the window, which the placing code copies into the lines that take one.
// A click test finds a point of a cell with findPart, plays the input and lets the poll handle it.
// The last test goes one step further: it builds the flow map from a clicked rung and follows the
// supply through it.
constexpr int32_t kWireStyle = 3;

class SymbolPlacingTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        m_window->comboWireStyles->addItem("Control", kWireStyle);
        // addItem appends, so the last index is the entry just added. Its data, kWireStyle, is the
        // value the tests look for in a cell's wireStyles.
        m_window->comboWireStyles->setCurrentIndex(m_window->comboWireStyles->count() - 1);
        // Cleared after the set-up, so a set flag comes from what the test itself does.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    }

    // The entry number of the named symbol in the current library.
    static int32_t libraryEntry(const QString& name) {
        const shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
        platform::kernel::ScopedFile file;
        const std::string path = shell::CombinePath(slot.folder, slot.name).toStdString();
        EXPECT_EQ(file.open(path, platform::kernel::FileMode::Read), 0);
        int32_t error = 0;
        return shell::FindLibrarySymbolNumber(error, file.handle(), name);
    }

    // A left click on the part of the cell through the scripted input and the poll.
    void clickOn(int32_t hot, const std::array<int32_t, 3>& cell) {
        // Looks up a point where the pane reports this part of this cell: 1 is the part clicked to
        // place a symbol, 7 the one clicked to place a wire.
        const CellPart part = findPart(hot, cell);
        play({{1, {}, pane(), part.point, 2}});
        tickThroughScript();
        // Ends the scripted input, so that the next clickOn plays only its own steps.
        m_input.reset();
    }

    static LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        return cell;
    }
    static bool bothModifiedFlags() {
        return ACCESSDIAGRAMMODIFIEDFLAG(2) != 0 && GETAUTOSAVEDIAGRAMMODIFIEDFLAG() != 0;
    }
    QImage grabPane(const char* name) {
        // Redrawn first, so the picture shows the diagram as it is now and not as it was last
        // painted.
        shell::RedrawDiagram();
        const QImage image = pane()->grab().toImage();
        // The file is only for looking at. The result of save is not checked, so a missing folder
        // fails no test; comparisons use the returned image.
        image.save(QString("/tmp/shots/%1.png").arg(name));
        return image;
    }
};

TEST_F(SymbolPlacingTest, AClickOnAnEmptyCellPlacesTheLibrarysCurrentSymbolOnceAndReusesIt) {
    m_library->LibrarySelection = {libraryEntry("Normally Open Contact")};
    // No cell is given, so any cell with this part will do. The later clicks go one rung up and
    // then one column left of that, so the cell found needs a rung and a column before it.
    const CellPart first = findPart(1);
    const QImage before = grabPane("empty");
    const int32_t symbolsBefore = GETUBLADSYMBOL();

    clickOn(1, {first.rung, first.side, first.column});

    const LadIndexCell placed = cellAt(first.rung, first.side, first.column);
    EXPECT_EQ(placed.symbolPointer, symbolsBefore + 1) << "read from the library as the new last symbol";
    EXPECT_EQ(GETLADSYMBOLCLASS(placed.symbolPointer), 24);
    EXPECT_EQ(placed.enabled, 1);
    EXPECT_EQ(placed.lineCode, 1) << "the class's line style";
    EXPECT_EQ(std::vector<int32_t>({placed.leftTopLine, placed.rightBottomLine, placed.lineShortBits}),
              std::vector<int32_t>({1, 1, 0}));
    EXPECT_EQ(std::vector<int32_t>({placed.leftTopWireIdText, placed.rightBottomWireIdText,
                                    placed.leftTopTerminalIdText, placed.rightBottomTerminalIdText,
                                    placed.descriptionText}),
              std::vector<int32_t>(5, 0)) << "every text box of the class is used";
    // Six entries, one for each line of a cell. A contact uses the last two, index 4 and 5, and
    // the others stay 0.
    EXPECT_EQ(std::vector<int>(placed.wireStyles, placed.wireStyles + 6),
              std::vector<int>({0, 0, 0, 0, kWireStyle, kWireStyle})) << "the lines that take a wire style";
    EXPECT_EQ(placed.lineStyleBits, 0) << "solid mode";
    EXPECT_TRUE(bothModifiedFlags());
    EXPECT_NE(grabPane("placed-contact"), before) << "the pane shows the contact";

    // The same symbol again: no second record.
    const std::array<int32_t, 3> second = {first.rung - 1, first.side, first.column};
    clickOn(1, second);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(second[0], second[1], second[2]), placed.symbolPointer);
    EXPECT_EQ(GETUBLADSYMBOL(), symbolsBefore + 1);

    // Nothing selected in the library: the click only redraws.
    m_library->LibrarySelection = {0};
    // The two placements above set the flags; they are cleared so that the last click is judged
    // alone.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    const int used = usedCells();
    clickOn(1, {first.rung - 1, first.side, first.column - 1});
    EXPECT_EQ(usedCells(), used);
    EXPECT_FALSE(ACCESSDIAGRAMMODIFIEDFLAG(2) != 0 || GETAUTOSAVEDIAGRAMMODIFIEDFLAG() != 0);
}

TEST_F(SymbolPlacingTest, ALibraryThatCannotBeReadPlacesNothingAndLeavesNoBlankSymbol) {
    // The folder does not exist, so opening the library fails in the middle of the click, after
    // the cell has been chosen.
    Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].folder = "/nonexistent/library/folder";
    const CellPart cell = findPart(1);
    const int32_t symbols = GETUBLADSYMBOL();
    clickOn(1, {cell.rung, cell.side, cell.column});
    EXPECT_EQ(usedCells(), 0);
    // Guards against a symbol record that is added before the read and then left behind when the
    // read fails.
    EXPECT_EQ(GETUBLADSYMBOL(), symbols);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_NE(m_messages.requests()[0].text.find("is either not a valid library file"), std::string::npos);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

// Placed by number, as the rung-number fills and template paste place them.
TEST_F(SymbolPlacingTest, TheClassDecidesLinesTextBoxesAndWireStylesInEitherMode) {
    // The symbol class comes before the class type here, while addLibrarySymbol takes them the
    // other way round. In texts, 0 is a text box in use and -1 one the class does not have.
    struct Case {
        const char* name;
        int32_t symbolClass;
        int32_t classType;
        bool dashed;
        int32_t wireStyleLines;
        int32_t dashedBits;
        std::array<int, 6> wireStyles;
        std::array<int32_t, 5> texts;
    };
    // Bit n of the dashed bits belongs to entry n of the wire styles. The contact's 0x30 is bits 4
    // and 5, and its styles stand at 4 and 5; the motor's 0x13 is bits 0, 1 and 4, with styles at
    // 0, 1 and 4. The common point has two such lines but is placed in solid mode, so its bits are
    // 0.
    const Case cases[] = {
        {"a contact, dashed", 24, 10, true, 2, 0x30, {0, 0, 0, 0, kWireStyle, kWireStyle}, {0, 0, 0, 0, 0}},
        {"a three-phase motor: its leads take styles too", 36, 18, true, 3, 0x13,
         {kWireStyle, kWireStyle, 0, 0, kWireStyle, 0}, {0, 0, 0, 0, 0}},
        {"a rung number has no lines: no style, no dashes", 25, 12, true, 0, 0, {0, 0, 0, 0, 0, 0},
         {-1, -1, -1, -1, -1}},
        {"a common point shows only its description", 6, 5, false, 2, 0, {0, 0, 0, 0, kWireStyle, kWireStyle},
         {-1, -1, -1, -1, 0}},
    };
    for (const Case& c : cases) {
        // PlaceSymbol takes the line mode from the session, so it has to be set before the call.
        Program().session.NewWireLineStyle = c.dashed ? 1 : 0;
        const int32_t symbol = testing_support::addLibrarySymbol("Default Library", c.name, c.classType, c.symbolClass);
        // All rows use the same cell; erasing it keeps values of the row before from passing as
        // this row's result.
        ERASECELLSTRUCTURE(2, 1, 2);
        editing::PlaceSymbol(2, 1, 2, symbol, 0);
        const LadIndexCell cell = cellAt(2, 1, 2);
        // This count equals the number of entries that are not 0 in the row's wireStyles.
        EXPECT_EQ(editing::CountWireStyleLines(c.symbolClass), c.wireStyleLines) << c.name;
        EXPECT_EQ(cell.lineStyleBits, c.dashedBits) << c.name;
        EXPECT_EQ(std::vector<int>(cell.wireStyles, cell.wireStyles + 6),
                  std::vector<int>(c.wireStyles.begin(), c.wireStyles.end())) << c.name;
        const std::array<int32_t, 5> texts = {cell.leftTopWireIdText, cell.rightBottomWireIdText,
                                              cell.leftTopTerminalIdText, cell.rightBottomTerminalIdText,
                                              cell.descriptionText};
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

TEST_F(SymbolPlacingTest, TheLineCodeIsTurnedByOrientationAndSide) {
    struct Case {
        const char* name;
        // Bit 0 is rotated, 4 is flip 2 and 8 is flip 3. The 13 in one row is all three together,
        // where the rotation decides and the flips are ignored.
        int32_t rotation;
        int32_t side;
        // The six points of a line code. Bit 0 says that the entry writes at all, and the bits
        // above it are the value: 3 writes 1, 2 writes nothing. Entries 1 to 4 go to the stubs, 5
        // and 6 to the two lines.
        std::array<int32_t, 6> entries;
        // Stub bits, left or top line, right or bottom line. The stubs are four pairs of bits:
        // upright, entry 1 with value 3 gives 0x01, entry 2 gives 0x04, entry 3 0x10 and entry 4
        // 0x40. Rotation reverses the pairs, so entry 1 lands at 0x40. In a line the value fills
        // the lower half: 0x1F without bit 0 is 0x0F, and with the saved 0x20 it makes 0x2F.
        std::array<int32_t, 3> stubsLeftRight;
    };
    // The cell starts with codes 0x20 and 0x40 saved in the lines' upper halves
    // and every stub bit set: stubs are rebuilt, lines no entry writes keep their value.
    const Case cases[] = {
        {"entry 1 upright", 0, 1, {3, 0, 0, 0, 0, 0}, {0x01, 0x20, 0x40}},
        {"entry 1 rotated", 1, 1, {3, 0, 0, 0, 0, 0}, {0x40, 0x20, 0x40}},
        {"entry 1 flip 2, rung cell", 4, 1, {3, 0, 0, 0, 0, 0}, {0x04, 0x20, 0x40}},
        {"entry 1 flip 2, column cell", 4, 0, {3, 0, 0, 0, 0, 0}, {0x10, 0x20, 0x40}},
        {"entry 1 flip 3, rung cell", 8, 1, {3, 0, 0, 0, 0, 0}, {0x10, 0x20, 0x40}},
        {"entry 1 flip 3, column cell", 8, 0, {3, 0, 0, 0, 0, 0}, {0x04, 0x20, 0x40}},
        {"entry 2 upright", 0, 1, {0, 3, 0, 0, 0, 0}, {0x04, 0x20, 0x40}},
        {"entry 2 rotated wins over flips", 13, 0, {0, 3, 0, 0, 0, 0}, {0x10, 0x20, 0x40}},
        {"entry 2 flip 2, column cell", 4, 0, {0, 3, 0, 0, 0, 0}, {0x40, 0x20, 0x40}},
        {"entry 3 upright", 0, 1, {0, 0, 3, 0, 0, 0}, {0x10, 0x20, 0x40}},
        {"entry 3 flip 2, rung cell", 4, 1, {0, 0, 3, 0, 0, 0}, {0x40, 0x20, 0x40}},
        {"entry 3 flip 3, column cell", 8, 0, {0, 0, 3, 0, 0, 0}, {0x40, 0x20, 0x40}},
        {"entry 4 upright", 0, 1, {0, 0, 0, 3, 0, 0}, {0x40, 0x20, 0x40}},
        {"entry 4 rotated", 1, 1, {0, 0, 0, 3, 0, 0}, {0x01, 0x20, 0x40}},
        {"entry 4 flip 3, rung cell", 8, 1, {0, 0, 0, 3, 0, 0}, {0x04, 0x20, 0x40}},
        {"entry 5 upright: left line", 0, 1, {0, 0, 0, 0, 3, 0}, {0, 0x21, 0x40}},
        {"entry 5 rotated: right line", 1, 1, {0, 0, 0, 0, 3, 0}, {0, 0x20, 0x41}},
        {"entry 5 flip 2, column cell: bottom line", 4, 0, {0, 0, 0, 0, 3, 0}, {0, 0x20, 0x41}},
        {"entry 5 flip 2, rung cell: left line", 4, 1, {0, 0, 0, 0, 3, 0}, {0, 0x21, 0x40}},
        {"entry 5 flip 3, rung cell: right line", 8, 1, {0, 0, 0, 0, 3, 0}, {0, 0x20, 0x41}},
        {"entry 6 upright: right line", 0, 1, {0, 0, 0, 0, 0, 3}, {0, 0x20, 0x41}},
        {"entry 6 rotated: left line", 1, 1, {0, 0, 0, 0, 0, 3}, {0, 0x21, 0x40}},
        {"entry 5 with all four flags", 0, 1, {0, 0, 0, 0, 0x1F, 0}, {0, 0x2F, 0x40}},
        {"an entry without bit 0 writes nothing", 0, 1, {2, 0, 0, 0, 2, 2}, {0, 0x20, 0x40}},
    };
    for (const Case& c : cases) {
        LadIndexCellShort cell{};
        cell.rotation = static_cast<uint8_t>(c.rotation);
        cell.leftTopLine = 0x20;
        cell.rightBottomLine = 0x40;
        cell.lineShortBits = 0xFF;
        SymbolLineCode code{};
        std::copy(c.entries.begin(), c.entries.end(), code.points);
        editing::ApplySymbolLineCode(cell, code, c.side);
        // The same order as in stubsLeftRight, so that the three values are compared at once.
        const std::array<int32_t, 3> found = {cell.lineShortBits, cell.leftTopLine, cell.rightBottomLine};
        EXPECT_EQ(found, c.stubsLeftRight) << c.name;
    }
}

TEST_F(SymbolPlacingTest, AWireCellClickedInDashedModeTakesDashesAndTheCurrentStyle) {
    // Goes through the ribbon button, and the check after it makes sure the mode is on before the
    // cell is clicked.
    QTest::mouseClick(m_window->ribLineStyle[1], Qt::LeftButton);
    ASSERT_EQ(Program().session.NewWireLineStyle, 1);
    const CellPart line = findPart(7);
    clickOn(7, {line.rung, line.side, line.column});
    const LadIndexCell wire = cellAt(line.rung, line.side, line.column);
    // -1 marks a wire cell, which has no symbol record. Its terminal texts are -1 as well, because
    // a plain wire has no terminals to name.
    EXPECT_EQ(wire.symbolPointer, -1);
    EXPECT_EQ(wire.lineStyleBits, 0x30) << "both lines dashed";
    grabPane("dashed-wire");
    EXPECT_EQ(std::vector<int>(wire.wireStyles, wire.wireStyles + 6),
              std::vector<int>({0, 0, 0, 0, kWireStyle, kWireStyle}));
    EXPECT_EQ(std::vector<int32_t>({wire.leftTopLine, wire.rightBottomLine, wire.leftTopTerminalIdText,
                                    wire.rightBottomTerminalIdText}),
              std::vector<int32_t>({1, 1, -1, -1}));
    EXPECT_TRUE(bothModifiedFlags());
}

// Power points in columns 1 and 5 of rung 2; between them a normally closed
// contact, a wire cell and a relay coil, each placed with a click.
TEST_F(SymbolPlacingTest, ARungClickedTogetherCarriesTheSupplyToTheCoil) {
    const DiagramSize size{6, 6};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZERUNGUSAGEARRAY();
    ASSERT_EQ(testing_support::putPowerPoints({2, 1, 1}, {2, 1, 5}), 0);
    // Small enough that the searched corner of the pane shows the whole rung.
    SETSCREENZOOMVALUE(0, 0.6f);
    shell::RedrawDiagram();
    findPart(1);  // one whole scan, so the clicks below search only near their cells
    m_library->LibrarySelection = {libraryEntry("Normally Closed Contact")};
    clickOn(1, {2, 1, 2});
    clickOn(7, {2, 1, 3});
    // The selection is changed between the clicks, as a click on part 1 places whatever the
    // library has selected at that moment.
    m_library->LibrarySelection = {libraryEntry("Control Relay Coil")};
    clickOn(1, {2, 1, 4});
    // Confirms that the three clicks hit their cells, so a failure further down points to the map
    // or the flood and not to a missed click.
    ASSERT_EQ(GETLADSYMBOLCLASS(GETLADINDEXSYMBOLPTR(2, 1, 2)), 23);
    ASSERT_EQ(GETLADINDEXSYMBOLPTR(2, 1, 3), -1);
    ASSERT_EQ(GETLADSYMBOLCLASS(GETLADINDEXSYMBOLPTR(2, 1, 4)), 7);
    grabPane("clicked-rung");

    // The compile steps of power-on that build the map, then the flood from the first terminal.
    SETRUNGUSAGEARRAY(0, 0);
    SETLADINDEXRESETVALUES();
    SETALLINITIALMAPVALUES(0);
    SETALLTESTPOINTPTRS();
    BUILDALLCIRCUITRUNARRAYS();
    SETALLPOWERPOINTMAPPOSITIONS();
    RESETFLOWMAPARRAY();
    RESETFLOWMAPTESTARRAY();
    RESETFLOWMAPTESTMODIFIEDARRAY();
    SETMAPDLL(0);
    SYNCHRONIZEFLOWMAPTESTS();
    // Read after the map positions of the power points have been set, because the flood starts at
    // this record's mapRow and mapColumn.
    PowerPoint supply{};
    GETPOWERPOINTSTRUCTURE(1, &supply);
    FLOWPOWERINMAP(supply.entryNumber, supply.mapRow, supply.mapColumn);
    // Turns a part of a cell on rung 2 into a map position and tests one bit of the value there.
    // Each terminal has its own bit: with entryNumber 1 a value of 2 counts as reached, a value of
    // 1 does not.
    const auto reached = [&supply](int32_t part, int32_t column) {
        int32_t row = 0, mapColumn = 0;
        LADDERTOMAPPOS(part, 2, 1, column, &row, &mapColumn);
        return ((GETFLOWMAPTESTVALUE(row, mapColumn) >> supply.entryNumber) & 1) != 0;
    };
    EXPECT_TRUE(reached(7, 4)) << "the flood from the supply reaches the coil";
    // Parts 7 and 8 are the two sides of the coil's cell. Supply on part 8 would mean that the
    // flood treats the coil as a plain conductor.
    EXPECT_FALSE(reached(8, 4)) << "but does not pass through it";
}

} // namespace
