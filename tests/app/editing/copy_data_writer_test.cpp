// The copy-data file as Copy writes it from a block of the diagram: read back
// by the test-side reader and checked against the diagram it came from.

#include "app/editing/copy_data_writer.h"

#include "app/base/file_kind_headers.h"
#include "app/base/symbol_library_extract.h"
#include "app/editing/assignments.h"
#include "app/editing/copy_commands.h"
#include "tests/app/editing/copy_data_reading.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using shell::Program;
using namespace copy_data_reading;
using namespace platform::user;
using CopyCell = std::array<int32_t, 3>;

// The upper left corner of the blocks in the two large tests. Expected positions are worked out
// from it: subtracting it gives 0-based places, adding 1 to that gives 1-based ones.
constexpr int32_t kFirstRung = 2;
constexpr int32_t kFirstColumn = 2;

// Binary mode keeps line ends as stored, which the byte comparisons need. A file that cannot be
// opened gives an empty string, and readCopyData then throws at the header.
std::string fileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Prepares a small diagram, a symbol library and a folder for the copy file. The tests fill the
// diagram, highlight a block with highlightBlock(), copy it and look at the result through
// copied() and fileCell(). Program() is shared state, so what is set on it here is reset in
// TearDown.
class CopyDataWriterTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so no test starts without the
        // data file.
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        SIZELADINDEXARRAY(9, 8);
        // The same 9 and 8 go to the cell array and to the size structure; the two must agree. The
        // tests place cells as far as rung 8 and column 6.
        const DiagramSize size{9, 8};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZERUNGUSAGEARRAY();
        while (GETUBLADSYMBOL() < 6) symbolOf(1, 1, "System " + std::to_string(GETUBLADSYMBOL() + 1));
        // The copy file is looked for in this folder by copyDataPath(), so the copy must be
        // directed here before the first test step.
        Program().ApplicationFolders.TempFolder = QString::fromStdString(m_folder.path());
        shell::FillFileKindHeaders(Program().tables.FileKindHeaders);
        // Starts from nothing copied, so a kind found later comes from the test's own copy.
        Program().session.CopyDataKind = 0;
    }
    // Undoes the shared settings before the base class takes its own part down, the reverse of
    // SetUp.
    void TearDown() override {
        Program().ApplicationFolders.TempFolder.clear();
        Program().session.CopyDataKind = 0;
        DesignInputTest::TearDown();
    }

    static int32_t symbolOf(int32_t classType, int32_t symbolClass, const std::string& name) {
        return testing_support::addLibrarySymbol("Default Library", name, classType, symbolClass);
    }
    // Fetches entry n of the library file into the diagram's symbols and returns its number.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    static int32_t librarySymbol(int32_t n) {
        const shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
        int32_t number = 0;
        EXPECT_EQ(shell::ExtractLibrarySymbol(slot.folder + "/" + slot.name, n, number), 0);
        return number;
    }
    static void put(const CopyCell& cell, int32_t symbol) {
        testing_support::putSymbol(cell[0], cell[1], cell[2], symbol);
    }
    // Selects cells by way of the screen: the four corner cells, as rung, side and column, give a
    // pixel rectangle, which is then used as a rubber band. A failing ASSERT leaves this helper
    // but not the test that called it.
    static void highlightBlock(int32_t firstRung, int32_t firstColumn, int32_t lastRung, int32_t lastColumn) {
        const int32_t cells[12] = {firstRung, 1, firstColumn, lastRung, 1, lastColumn,
                                   firstRung, 1, lastColumn, lastRung, 1, firstColumn};
        PanePoint topLeft{}, bottomRight{};
        GETCELLSBOUNDINGRECT(cells, &topLeft, &bottomRight);
        HighlightArea& area = Program().CurrentHighlightArea;
        // Cleared first so that nothing of an earlier selection in the same test remains.
        area = HighlightArea{};
        ASSERT_GT(SETCELLSINRUBBERBAND(0, &area, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), 0);
        // Completes the area after the selection.
        GETHIGHLIGHTEDAREASIZE(0, &area);
    }
    // Reads the whole cell, lets the caller alter it and writes it back, so fields the change does
    // not touch keep their values.
    template <class Change>
    static void changeCell(const CopyCell& at, Change change) {
        LadIndexCell cell{};
        GETLADINDEX(at[0], at[1], at[2], &cell);
        change(cell);
        SETLADINDEX(at[0], at[1], at[2], &cell);
    }
    std::string copyDataPath() const { return m_folder.file(editing::kCopyDataFileName); }
    CopyDataFile copied() const { return readCopyData(fileContents(copyDataPath())); }

    // The file's cell at a diagram cell of the block.
    static const std::string& fileCell(const CopyDataFile& file, const CopyCell& cell) {
        // The + 1 steps over row 0 and column 0 of the file. In a block starting at rung 2, column
        // 2, the diagram cell at rung 5, column 4 is found at rung 4, column 3. The result refers
        // into file, which has to stay alive.
        return file.cell(cell[2] - file.area[2] + 1, cell[1], cell[0] - file.area[1] + 1);
    }

    testing_support::TemporaryFolder m_folder;
};

// Builds relations that lie inside the block, rungs 2 to 5 and columns 2 to 5, next to others with
// a partner on rung 8. The former must reach the file under new numbers, the latter must be
// dropped.
TEST_F(CopyDataWriterTest, ABlockIsStoredWithItsSymbolsTextsAndRelationsRenumbered) {
    // Rung 2: one library symbol in four cells. Rung 3: a coil with two
    // contacts and a contact of a coil outside. Rung 4: a lone common point,
    // a switch whose partner is outside and a cell with texts.
    const int32_t lamp = librarySymbol(1);
    const int32_t coil = symbolOf(7, 7, "Coil");
    const int32_t contact = symbolOf(10, 24, "Contact");
    const int32_t commonPoint = symbolOf(12, 6, "Common Point");
    const int32_t selector = symbolOf(2, 3, "Selector");
    // Four uses of one symbol, to show that the file stores it once and the cells share its
    // number.
    for (int32_t column = 2; column <= 5; ++column) put({2, 1, column}, lamp);
    const CopyCell coilCell{3, 1, 2}, first{3, 1, 3}, second{3, 1, 4}, stray{3, 1, 5}, outsideCoil{8, 1, 2};
    for (const CopyCell& cell : {coilCell, outsideCoil}) put(cell, coil);
    for (const CopyCell& cell : {first, second, stray}) put(cell, contact);
    // Describes a child by its rung, side and column; 24 is the symbol class the contact was added
    // with above.
    auto child = [](const CopyCell& cell) { return LadAssignment{cell[0], cell[1], cell[2], 24, 0, {}, 0, 0}; };
    editing::CreateAssignments(coilCell[0], coilCell[1], coilCell[2], {child(first), child(second)});
    // This coil is on rung 8, outside the block, so the stray contact loses its parent in the
    // copy.
    editing::CreateAssignments(outsideCoil[0], outsideCoil[1], outsideCoil[2], {child(stray)});
    const CopyCell lonePoint{4, 1, 2}, farPoint{8, 1, 3}, groupedSwitch{4, 1, 3}, farSwitch{8, 1, 4}, texts{4, 1, 4};
    const CopyCell pointA{5, 1, 2}, pointB{5, 1, 4}, switchA{5, 1, 3}, switchB{5, 1, 5};
    for (const CopyCell& cell : {pointA, pointB}) {
        put(cell, commonPoint);
        // Diagram group 2 lies wholly within the block and must come out as group 1, so a number
        // merely copied would be noticed.
        SETLADINDEXASSIGNMENTPTR(cell[0], cell[1], cell[2], 2);
    }
    for (const CopyCell& cell : {switchA, switchB}) {
        put(cell, selector);
        // Switches are grouped through the second assignment. Group 6 becomes group 1 in the file.
        SETLADINDEXASSIGNMENT2PTR(cell[0], cell[1], cell[2], 6);
    }
    put(lonePoint, commonPoint);
    put(farPoint, commonPoint);
    // Group 1 has one member on rung 4 and one on rung 8. Only one is copied, which is too few for
    // a group.
    for (const CopyCell& cell : {lonePoint, farPoint}) SETLADINDEXASSIGNMENTPTR(cell[0], cell[1], cell[2], 1);
    put(groupedSwitch, selector);
    put(farSwitch, selector);
    for (const CopyCell& cell : {groupedSwitch, farSwitch}) SETLADINDEXASSIGNMENT2PTR(cell[0], cell[1], cell[2], 5);
    testing_support::putWire(texts[0], texts[1], texts[2]);
    testing_support::putTexts(2, 1, 3, "Lamp 2");
    testing_support::putTexts(texts[0], texts[1], texts[2], "Pump", "T1", "T2");
    // The file will hold just texts 0 to 4, so a 7 that survives shows that wire ids are not
    // renumbered along with the texts.
    changeCell(texts, [](LadIndexCell& cell) { cell.leftTopWireIdText = 7; });
    highlightBlock(kFirstRung, kFirstColumn, 5, 5);

    // Everything below reads the file, so the test stops here if the copy did not take place.
    ASSERT_EQ(editing::CopyHighlightedItems(), editing::kCopiedCells);
    const CopyDataFile file = copied();
    EXPECT_EQ(file.kind, shell::kDiagramCopyDataFile);
    EXPECT_FLOAT_EQ(file.version, 1.5f);
    EXPECT_EQ(file.name, std::string(50, ' '));
    EXPECT_TRUE(file.reservedZero);
    EXPECT_TRUE(file.endsThere) << "every table where the layout puts it";
    EXPECT_EQ(Program().session.CopyDataKind, 2);
    EXPECT_EQ(file.area[1], kFirstRung);
    EXPECT_EQ(file.area[2], kFirstColumn);
    EXPECT_EQ(file.cells.size(), static_cast<size_t>((file.columns + 1) * 2 * (file.rungs + 1)));
    for (int32_t side = 0; side <= 1; ++side) {
        // One loop covers row 0 and column 0. The two guards keep the shorter direction within its
        // bound, since a column too large would reach into another side's cells.
        for (int32_t n = 0; n <= std::max(file.columns, file.rungs); ++n) {
            if (n <= file.columns) {
                EXPECT_EQ(file.cell(n, side, 0), std::string(57, '\0')) << "row 0";
            }
            if (n <= file.rungs) {
                EXPECT_EQ(file.cell(0, side, n), std::string(57, '\0')) << "column 0";
            }
        }
    }

    // The lamp once, with 2 x frames draw ranges copied behind each other.
    ASSERT_EQ(file.symbols.size(), 6u) << "lamp, coil, contact, common point, selector";
    LadSymbol source{};
    GETLADSYMBOLSTRUCTURE(lamp, &source);
    // Library name and name are fixed fields of 50 and 25 characters, so they are compared with
    // explicit lengths, padding included.
    EXPECT_EQ(file.symbols[1].substr(0, 75), std::string(source.libraryName, 50) + std::string(source.name, 25));
    for (int32_t column = 2; column <= 5; ++column) {
        EXPECT_EQ(cellSymbol(fileCell(file, {2, 1, column})), 1) << column;
    }
    // The symbol has two draw ranges for each frame of its class; they are stored one after
    // another.
    const int32_t ranges = 2 * GETCLASSMAXFRAMES(source.symbolClass);
    EXPECT_EQ(int16At(file.symbols[1], 77), 1) << "the lamp's first draw range";
    int32_t copiedDraws = 0;
    for (int32_t k = 0; k < ranges; ++k) {
        // Slot 0 of the range table is not a range, so the lamp's ranges start at index 1.
        const std::string& range = file.drawRanges.at(static_cast<size_t>(1 + k));
        const int32_t sourceFirst = GETLADDRAWPTRSSTART(source.drawPointer + k);
        const int32_t sourceLast = GETLADDRAWPTRSEND(source.drawPointer + k);
        // An empty source range contributes no draws and must not move the running count.
        if (sourceFirst <= 0) continue;
        EXPECT_EQ(int16At(range, 0), copiedDraws + 1) << k;
        EXPECT_EQ(int16At(range, 2) - int16At(range, 0), sourceLast - sourceFirst) << k;
        // The ranges are packed without gaps: if the first held three draws, they would be 1 to 3
        // and the next range would start at 4.
        copiedDraws += sourceLast - sourceFirst + 1;
    }
    EXPECT_GT(copiedDraws, 0);
    EXPECT_EQ(int16At(file.symbols[2], 77), 1 + ranges) << "the coil's ranges follow the lamp's";

    // Texts in walk order, wire ids kept.
    const CopyCell textCell = texts;
    // Rung 2 comes before rung 4, and within a cell the description comes before the left and
    // right terminal. Lamp 2 is therefore text 1 and Pump text 2, followed by the terminals as 3
    // and 4.
    EXPECT_EQ(file.cellTexts, (std::vector<std::string>{"", "Lamp 2", "Pump", "T1", "T2"}));
    EXPECT_EQ(cellDescription(fileCell(file, {2, 1, 3})), 1);
    EXPECT_EQ(cellDescription(fileCell(file, textCell)), 2);
    EXPECT_EQ(cellLeftTerminal(fileCell(file, textCell)), 3);
    EXPECT_EQ(cellRightTerminal(fileCell(file, textCell)), 4);
    EXPECT_EQ(cellLeftWireId(fileCell(file, textCell)), 7);

    // The coil with its two contacts as one range, the stray contact without parent.
    ASSERT_EQ(file.assignmentRanges.size(), 2u);
    // The parent carries the number of its range, a child -1, and a cell without a relation 0.
    EXPECT_EQ(cellAssignment(fileCell(file, coilCell)), 1);
    EXPECT_EQ(cellAssignment(fileCell(file, first)), -1);
    EXPECT_EQ(cellAssignment(fileCell(file, second)), -1);
    EXPECT_EQ(cellAssignment(fileCell(file, stray)), 0);
    // A range names its first and last record in the assignment table, here 1 and 2 for the two
    // contacts.
    EXPECT_EQ(int16At(file.assignmentRanges[1], 0), 1);
    EXPECT_EQ(int16At(file.assignmentRanges[1], 2), 2);
    // The first contact is at rung 3, column 3, so both of its stored positions are 3 - 2 + 1 = 2;
    // the second, in column 4, has column 3.
    EXPECT_EQ(int16At(file.assignments[1], 0), first[0] - kFirstRung + 1) << "child rung, 1-based";
    EXPECT_EQ(byteAt(file.assignments[1], 2), 1) << "child side";
    EXPECT_EQ(int16At(file.assignments[1], 3), first[2] - kFirstColumn + 1) << "child column, 1-based";
    EXPECT_EQ(int16At(file.assignments[2], 3), second[2] - kFirstColumn + 1);

    // Groups with one member in the block are stored without group, with two as a range.
    EXPECT_EQ(cellAssignment(fileCell(file, lonePoint)), 0);
    EXPECT_EQ(cellSecondAssignment(fileCell(file, groupedSwitch)), 0);
    // Byte 33 of the cell must be zero as well as the group number when the group is dropped.
    EXPECT_EQ(byteAt(fileCell(file, groupedSwitch), 33), 0);
    ASSERT_EQ(file.commonPointRanges.size(), 2u);
    EXPECT_EQ(cellAssignment(fileCell(file, pointA)), 1);
    EXPECT_EQ(cellAssignment(fileCell(file, pointB)), 1);
    // Last minus first is 1, which means two members.
    EXPECT_EQ(int16At(file.commonPointRanges[1], 2) - int16At(file.commonPointRanges[1], 0), 1);
    EXPECT_EQ(int16At(file.commonPoints[2], 3), pointB[2] - kFirstColumn + 1) << "member column, 1-based";
    ASSERT_EQ(file.switchRanges.size(), 2u);
    EXPECT_EQ(cellSecondAssignment(fileCell(file, switchA)), 1);
    EXPECT_EQ(cellSecondAssignment(fileCell(file, switchB)), 1);
    EXPECT_EQ(int32At(file.switchMembers[2], 0), GETLADSYMBOLCLASS(selector)) << "member class";
    // The switch on rung 5 is stored with rung 5 - 2 + 1 = 4.
    EXPECT_EQ(int32At(file.switchMembers[2], 4), switchB[0] - kFirstRung + 1) << "member rung, 1-based";
}

// Covers the items that are not plain library symbols. Power points and transformers leave zero
// records in the cell grid and go to tables of their own with 0-based positions, while multi-cell
// symbols keep their cell and are stored 1-based.
TEST_F(CopyDataWriterTest, PowerPointsTransformersCrossoversAndMultiCellSymbolsKeepTheirForms) {
    ASSERT_EQ(testing_support::putPowerPoints({3, 1, 2}, {3, 1, 3}), 0);
    // Style 2 is set on the first cell of the set so that it can be recognised in the style table.
    changeCell({3, 1, 2}, [](LadIndexCell& cell) { cell.wireStyles[4] = 2; });
    int32_t rung = 0, column = 0;
    ASSERT_EQ(SETXFMR(4, 0, 0, 4, 1, 2, 0, 0, &rung, &column), 0);
    SETLADXOVER(4, 3, 2);
    // A multi-cell symbol drawn by objects 2 and 3 of its set, the second a text box.
    const int32_t multiCell = testing_support::addMultiCellSymbol(6, 3, 1, 0);
    testing_support::putSymbol(6, 1, 3, -4);
    // Three objects exist but the symbol uses just 2 and 3. Object 1 must be left out, so the
    // others have to become 1 and 2 in the file.
    SIZEDRAWINGOBJECTARRAY(1, 3);
    SIZEMULTICELLSYMBOLOBJECTINFOARRAY(3, 0);
    SIZEDRAWINGTEXTARRAY(1, 2, 0);
    SETDRAWINGTEXT(1, 2, "IN");
    for (int32_t n = 1; n <= 3; ++n) {
        DrawingObject object{};
        object.kind = n == 3 ? tr10::kObjectTextBox : 3;
        // Each object gets a distinct first value, 10, 20 or 30, by which it can be told apart in
        // the file.
        object.values[0] = 10 * n;
        // The text box points at text 2. As the first text taken over, it becomes text 1 in the
        // file.
        object.values[tr10::kValueText] = n == 3 ? 2 : 0;
        SETDRAWINGOBJECTSTRUCTURE(1, n, &object);
    }
    MultiCellSymbol block{};
    GETMULTICELLSYMBOLSTRUCTURE(multiCell, &block);
    block.objectRanges[0] = {2, 3};
    SETMULTICELLSYMBOLSTRUCTURE(multiCell, &block);
    highlightBlock(kFirstRung, kFirstColumn, 7, 6);
    // A set that is only partly highlighted makes the copy refuse, so the block is checked to
    // contain it whole.
    ASSERT_EQ(ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(), 0);
    ASSERT_EQ(editing::CopyHighlightedItems(), editing::kCopiedCells);
    const CopyDataFile file = copied();
    ASSERT_TRUE(file.endsThere);

    // The set as three 0-based records with the line codes and wire styles of their cells.
    ASSERT_EQ(file.powerPoints.size(), 4u);
    for (size_t n = 1; n <= 3; ++n) EXPECT_EQ(int16At(file.powerPoints[n], 1), 1) << "set number";
    // No + 1 here: rung 3 in a block from rung 2 is stored as 1, and column 2 as 0.
    EXPECT_EQ(int16At(file.powerPoints[1], 10), 3 - kFirstRung);
    EXPECT_EQ(int16At(file.powerPoints[1], 13), 2 - kFirstColumn);
    EXPECT_EQ(int16At(file.powerPoints[2], 13), 3 - kFirstColumn);
    EXPECT_EQ(file.powerPointLines[1], (std::vector<int16_t>{static_cast<int16_t>(GETLADINDEXLTLINE(3, 1, 2)),
                                                             static_cast<int16_t>(GETLADINDEXRBLINE(3, 1, 2))}));
    EXPECT_EQ(file.powerPointStyles[1][0], 2);
    EXPECT_EQ(file.powerPointLines[3], (std::vector<int16_t>{0, 0})) << "a two-point set's third point has no cell";
    EXPECT_EQ(cellSymbol(fileCell(file, {3, 1, 2})), 0) << "power-point cells are zero records";

    // The transformer by its first cell and run byte.
    ASSERT_EQ(file.transformers.size(), 2u);
    Xfmr transformer{};
    ACCESSXFMRSTRUCTURE(1, &transformer, 0);
    // The diagram names the transformer's middle cell, the file its first one. On side 1 the first
    // cell is one rung up, otherwise one column to the left. A middle cell at rung 5, column 3,
    // side 1 would be stored as rung 5 - 1 - 2 = 2 and column 3 - 0 - 2 = 1.
    const int32_t rungStep = transformer.side == 1 ? 1 : 0;
    EXPECT_EQ(int16At(file.transformers[1], 0), transformer.rung - rungStep - kFirstRung);
    EXPECT_EQ(byteAt(file.transformers[1], 2), 1 - transformer.side);
    EXPECT_EQ(int16At(file.transformers[1], 3), transformer.column - (1 - rungStep) - kFirstColumn);
    EXPECT_EQ(byteAt(file.transformers[1], 5), 4);
    EXPECT_EQ(file.transformerColours[1][0], GETPOWERPOINTCOLORINDEX(transformer.firstSecondary));
    EXPECT_EQ(cellSymbol(fileCell(file, {transformer.rung, transformer.side, transformer.column})), 0);

    // Crossovers at their grid points.
    EXPECT_EQ(file.crossover(3 - kFirstColumn + 1, 4 - kFirstRung + 1), 2);

    // The multi-cell symbol 1-based, its cell unchanged.
    ASSERT_EQ(file.multiCellSymbols.size(), 1u);
    // Column 3 is stored as 2 and rung 6 as 5, both counted from 1.
    EXPECT_EQ(int32At(file.multiCellSymbols[0], 48), 3 - kFirstColumn + 1);
    EXPECT_EQ(int32At(file.multiCellSymbols[0], 52), 6 - kFirstRung + 1);
    EXPECT_EQ(cellSymbol(fileCell(file, {6, 1, 3})), -4);
    EXPECT_EQ(std::vector<int32_t>({int32At(file.multiCellSymbols[0], 64), int32At(file.multiCellSymbols[0], 68)}),
              std::vector<int32_t>({1, 2}))
        << "its objects renumbered to where the file holds them";
    ASSERT_EQ(file.multiCellObjects.size(), 3u);
    // The 20 shows that file object 1 is the former object 2.
    EXPECT_EQ(int16At(file.multiCellObjects[1], 8), 20);
    EXPECT_EQ(int16At(file.multiCellObjects[2], 22), 1) << "the text box names its text in the file";
    EXPECT_EQ(file.multiCellInfos.size(), 3u);
    EXPECT_EQ(file.multiCellTexts, (std::vector<std::string>{"", "IN"}));
}

// Without cells the anchors have no block to refer to, so the file holds them from a smallest rung
// and column of 0. The second half adds a cell and shows that the anchors are then stored
// unchanged.
TEST_F(CopyDataWriterTest, DrawingObjectsAloneAreStoredAt100PercentWithRelativeAnchors) {
    SIZEDRAWINGTEXTARRAY(0, 3, 0);
    SETDRAWINGTEXT(0, 2, "Note");
    SETDRAWINGTEXT(0, 3, "Other");
    const int32_t box = testing_support::addDrawingObject(3, 100, 120, 160, 170);
    const int32_t text = testing_support::addDrawingObject(tr10::kObjectTextBox, 200, 90, 260, 110);
    // Gets no status below and must not appear in the file.
    testing_support::addDrawingObject(3, 300, 300, 320, 320);
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(0, text, &record);
    record.values[tr10::kValueText] = 2;
    SETDRAWINGOBJECTSTRUCTURE(0, text, &record);
    // The two statuses differ, 2 and 1, yet both objects have to be copied.
    SETDRAWINGOBJECTSTATUS(0, box, 2);
    SETDRAWINGOBJECTSTATUS(0, text, 1);
    SETSCREENZOOMVALUE(0, 0.5f);
    // Recomputes the pane values after the zoom change, so the box now starts at 50 instead of 100
    // and a copy of the pane values would be noticed.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(0);

    ASSERT_EQ(editing::CopyHighlightedItems(), editing::kCopiedObjects);
    const CopyDataFile file = copied();
    ASSERT_TRUE(file.endsThere);
    EXPECT_EQ(file.cellsFlag, 0);
    EXPECT_EQ(file.objectCount, 2);
    ASSERT_EQ(file.objects.size(), 3u);
    EXPECT_EQ(std::vector<int16_t>({int16At(file.objects[1], 8), int16At(file.objects[1], 10),
                                    int16At(file.objects[1], 12), int16At(file.objects[1], 14)}),
              std::vector<int16_t>({100, 120, 160, 170}))
        << "100 % coordinates at zoom 0.5";
    EXPECT_EQ(int16At(file.objects[2], 22), 2) << "the text box keeps its text index";
    // Here the texts are not renumbered. Text 2 keeps its place, and text 3, which no copied
    // object uses, is stored empty.
    EXPECT_EQ(file.objectTexts, (std::vector<std::string>{"", "", "Note", ""}));
    int32_t smallestColumn = 1 << 30, smallestRung = 1 << 30;
    // Starts at 1 because an unused slot 0 could supply a zero and hide a wrong minimum.
    for (size_t n = 1; n < file.references.size(); ++n) {
        for (size_t point = 0; point < 2; ++point) {
            // The rungs of an object's two points are at offsets 0 and 4, the columns at 16 and
            // 20.
            smallestRung = std::min(smallestRung, int32At(file.references[n], 4 * point));
            smallestColumn = std::min(smallestColumn, int32At(file.references[n], 16 + 4 * point));
        }
    }
    EXPECT_EQ(smallestRung, 0);
    EXPECT_EQ(smallestColumn, 0);
    // The list runs from 0 to the bound, so even an empty font table leaves one entry.
    EXPECT_EQ(file.fontNames.size(), static_cast<size_t>(std::max(GETUBFONTTABLE(), 0)) + 1);
    // Copying needs the 100 % geometry for a while; afterwards the box must be at 100 * 0.5 = 50
    // again.
    GETDRAWINGOBJECTSTRUCTURE(0, box, &record);
    EXPECT_EQ(record.values[0], 50) << "the objects are back in the pane's geometry";

    // With cells the block's record carries the objects' 100 % bounding box as pane 0's outline.
    testing_support::putWire(3, 1, 3);
    highlightBlock(3, 3, 3, 3);
    ASSERT_EQ(editing::CopyHighlightedItems(), editing::kCopiedBoth);
    const CopyDataFile both = copied();
    ASSERT_TRUE(both.endsThere);
    // The box covers 100, 120 to 160, 170 and the text 200, 90 to 260, 110; together they span
    // 100, 90 to 260, 170.
    EXPECT_EQ(std::vector<int32_t>(both.area.begin() + 20, both.area.begin() + 24),
              std::vector<int32_t>({100, 90, 260, 170}));
    GridReference anchors{};
    GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(box, &anchors);
    // A comparison of the whole structure, which also requires its size to equal the stored
    // 80-byte record.
    EXPECT_EQ(both.references[1], std::string(reinterpret_cast<const char*>(&anchors), sizeof(anchors)))
        << "anchors stay as they are next to cells";
}

// Runs the three kinds of copy one after another on the same diagram, so a selection left from the
// previous case would show as a wrong kind.
TEST_F(CopyDataWriterTest, ThePasteItemNamesWhatTheLastCopyLeft) {
    const std::pair<const char*, int32_t> cases[] = {
        {"objects and cells", editing::kCopiedBoth},
        {"drawing objects", editing::kCopiedObjects},
        {"cells", editing::kCopiedCells},
    };
    testing_support::putWire(3, 1, 3);
    testing_support::addDrawingObject(3, 100, 120, 160, 170);
    for (const auto& [name, kind] : cases) {
        // The kinds combine as bits: kCopiedBoth contains the bits for objects and for cells, so
        // its case sets up both.
        SETDRAWINGOBJECTSTATUS(0, 1, (kind & editing::kCopiedObjects) != 0 ? 1 : 0);
        if ((kind & editing::kCopiedCells) != 0) {
            highlightBlock(3, 3, 3, 3);
        } else {
            // Drops the block highlighted for the first case; otherwise cells would be copied
            // again.
            Program().CurrentHighlightArea = {};
        }
        EXPECT_EQ(editing::CopyHighlightedItems(), kind) << name;
        EXPECT_EQ(m_window->ribToolBar[11]->isEnabled(), true) << name;
    }
    EXPECT_EQ(editing::PasteItemCaption(editing::kCopiedBoth), "&Paste");
    EXPECT_EQ(editing::PasteItemCaption(editing::kCopiedObjects), "&Paste Drawing Objects");
    EXPECT_EQ(editing::PasteItemCaption(editing::kCopiedCells), "&Paste Diagram Cells");
    EXPECT_EQ(editing::PasteItemCaption(0), "") << "after a failed copy no paste item";
}

// First makes the replacement fail and answers Cancel, then removes the obstacle while the
// question is open and answers Retry.
TEST_F(CopyDataWriterTest, AFileThatCannotBeReplacedAsksToRetryAndCancelLeavesNothingToPaste) {
    testing_support::putWire(3, 1, 3);
    highlightBlock(3, 3, 3, 3);
    ASSERT_EQ(editing::CopyHighlightedItems(), editing::kCopiedCells);
    const std::string previous = fileContents(copyDataPath());

    // A folder where the file should be, so that it holds even for root.
    std::filesystem::remove(copyDataPath());
    std::filesystem::create_directory(copyDataPath());
    // Queued before the copy, because the question is answered during the call.
    m_messages.answerNext(IDCANCEL);
    EXPECT_EQ(editing::CopyHighlightedItems(), 0);
    ASSERT_EQ(m_messages.requests().size(), 1u) << "Cancel ends without a further message";
    EXPECT_EQ(m_messages.requests()[0].text,
              "A file needed for the copy process is currently in use by another user or is locked.");
    EXPECT_EQ(m_messages.requests()[0].style, static_cast<uint32_t>(MB_RETRYCANCEL | MB_ICONEXCLAMATION));
    // Paste is withdrawn, although the copy before had succeeded.
    EXPECT_EQ(Program().session.CopyDataKind, 0);
    EXPECT_FALSE(m_window->ribToolBar[11]->isEnabled()) << "nothing to paste";
    EXPECT_EQ(m_folder.entries(), std::set<std::string>{editing::kCopyDataFileName}) << "no temporary left behind";

    int asked = 0;
    // The presenter stands in for the user: it frees the path and then asks for a retry, so the
    // second attempt can succeed. It refers to local variables and may run only while this test
    // does.
    platform::user::setMessageBoxPresenter([&](const MessageBoxRequest&) {
        ++asked;
        std::filesystem::remove(copyDataPath());
        return MessageBoxAnswer{IDRETRY, std::nullopt};
    });
    EXPECT_EQ(editing::CopyHighlightedItems(), editing::kCopiedCells);
    EXPECT_EQ(asked, 1);
    // The same block gives the same bytes as the first copy.
    EXPECT_EQ(fileContents(copyDataPath()), previous);
    EXPECT_EQ(Program().session.CopyDataKind, 2);
}

// The new set reaches from column 4 to 6 while the block ends at column 4, so it is cut through.
// The refusal must come before the file is touched.
TEST_F(CopyDataWriterTest, APartlyHighlightedPowerPointSetIsRefusedAndThePreviousCopyStays) {
    testing_support::putWire(3, 1, 3);
    highlightBlock(3, 3, 3, 3);
    ASSERT_EQ(editing::CopyHighlightedItems(), editing::kCopiedCells);
    const std::string previous = fileContents(copyDataPath());

    ASSERT_EQ(testing_support::putPowerPoints({3, 1, 4}, {3, 1, 6}), 0);
    highlightBlock(3, 3, 3, 4);
    // Checks that the block really cuts the set, so that the refusal below has the intended cause.
    ASSERT_NE(ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(), 0);
    EXPECT_EQ(editing::CopyHighlightedItems(), 0);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, editing::kPartialPowerPointSetMessage);
    EXPECT_EQ(m_messages.requests()[0].style, static_cast<uint32_t>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(fileContents(copyDataPath()), previous);
    // The old file is still there, so whether something can be pasted follows from this value and
    // not from the file's existence.
    EXPECT_EQ(Program().session.CopyDataKind, 0) << "Paste stays disabled";
}

// Reads the shipped files with the test reader, then runs the generator into an empty folder and
// compares the results, so a template that no longer matches its source is noticed.
TEST(ShippedDiagramTemplates, AreTemplateFilesOfTheirBlocksRemadeByteForByte) {
    const std::string motorStarter = fileContents(DIAGRAM_TEMPLATE_FOLDER "/Motor Starter.TPL");
    const CopyDataFile file = readCopyData(motorStarter);
    EXPECT_TRUE(file.endsThere);
    EXPECT_EQ(file.kind, shell::kTemplateFile);
    EXPECT_FLOAT_EQ(file.version, 1.5f);
    // These are last indices, so the grid has five columns and three rungs with row and column 0.
    EXPECT_EQ(std::make_pair(file.columns, file.rungs), std::make_pair(4, 2));
    EXPECT_EQ(file.symbols.size(), 6u) << "stop, start, closed contact, coil, open contact";
    ASSERT_EQ(file.assignmentRanges.size(), 2u) << "the coil with its seal-in contact";
    // The coil at column 4, rung 1 carries range 1, and its contact at column 2, rung 2 the child
    // mark -1.
    EXPECT_EQ(cellAssignment(file.cell(4, 1, 1)), 1);
    EXPECT_EQ(cellAssignment(file.cell(2, 1, 2)), -1);
    // Slot 0 is counted, so this template uses two symbols.
    EXPECT_EQ(readCopyData(fileContents(DIAGRAM_TEMPLATE_FOLDER "/Stop Start Station.TPL")).symbols.size(), 3u);

    testing_support::TemporaryFolder again;
    // The paths are quoted because they may contain spaces.
    const std::string command = std::string("\"") + MAKE_DIAGRAM_TEMPLATES + "\" \"" + DIAGRAM_TEMPLATE_SOURCE +
                                "\" \"" + TRELLISANDE_DATA_FOLDER + "/TLXXYDLL.DAT\" \"" + DEFAULT_LIBRARY_FILE +
                                "\" \"" + again.path() + "\"";
    // Without this stop a failed run would show up below only as files read back empty.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(fileContents(again.file("Motor Starter.TPL")), motorStarter);
    EXPECT_EQ(fileContents(again.file("Stop Start Station.TPL")),
              fileContents(DIAGRAM_TEMPLATE_FOLDER "/Stop Start Station.TPL"));
}

}  // namespace
