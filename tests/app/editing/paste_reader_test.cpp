// Paste through the real main window: a copied block lands at the first free
// place with fresh numbers for everything it refers to, and every file the
// paste refuses (wrong kind, newer, damaged, no room, locked layer) leaves
// the diagram as it was.

#include "app/editing/paste_reader.h"

#include "app/base/command_bar.h"
#include "app/base/file_kind_headers.h"
#include "app/base/fonts.h"
#include "app/base/pending_calls.h"
#include "app/editing/assignments.h"
#include "app/editing/block_selection.h"
#include "app/editing/copy_commands.h"
#include "app/editing/copy_data_reader.h"
#include "app/editing/copy_data_writer.h"
#include "app/editing/object_selection.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/command_dispatch.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"
#include "tests/app/editing/copy_data_reading.h"
#include "tests/app/editing/copy_data_versions.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QToolButton>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paste_reader_test {
namespace {

using shell::Program;
using namespace platform::user;

// Drives copy and paste end to end. The fixture prepares a diagram of 9 rungs by 8 columns, a test
// fills and highlights some cells, and the Copy command writes them to a file in a temporary
// folder. The tests then paste that file, through the menu command or by calling PasteFromFile
// directly, often after changing the file, the symbols, the layers or the free room. Copying has
// to come first, because it writes the file and sets the session's CopyDataKind. Results are
// judged by cell dumps, table comparisons and recorded message boxes.
constexpr int32_t kCopyCommand = 130;
constexpr int32_t kPasteCommand = 131;

// Binary mode keeps every byte as written, which matters because tests patch the result at fixed
// offsets and cut it to exact lengths.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The unnamed stream closes at the end of the statement, so the file is complete before a paste
// opens it. Truncating keeps the tail of a longer earlier file from surviving behind a shorter
// one.
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The string gets its full length first because get writes straight into its storage. A number of
// 0 or below means no text, so get is not called, and a negative length counts as 0.
std::string engineText(int32_t length, void (*get)(int32_t, char*), int32_t n) {
    std::string text(static_cast<size_t>(std::max(length, 0)), ' ');
    if (n > 0) get(n, text.data());
    return text;
}

// The block's cells as names and texts, so that two places of the same
// block compare equal whatever numbers their tables gave them.
std::string blockDump(int32_t firstRung, int32_t firstColumn, int32_t rungs, int32_t columns,
                      bool switchGroups = true) {
    // Cells are written rung by rung, then side 0 before side 1, then by column. Positions are
    // left out of the output, so the same block at two places gives the same string.
    std::ostringstream out;
    for (int32_t rung = firstRung; rung < firstRung + rungs; ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = firstColumn; column < firstColumn + columns; ++column) {
                LadIndexCell cell{};
                GETLADINDEX(rung, side, column, &cell);
                // The symbol number itself is printed, so a paste that added a second copy of a
                // symbol would show as a difference. Zero or negative values, such as the -1 of a
                // wire, have no name to look up.
                out << cell.symbolPointer << ':';
                if (cell.symbolPointer > 0) {
                    LadSymbol symbol{};
                    GETLADSYMBOLSTRUCTURE(cell.symbolPointer, &symbol);
                    // The name is a fixed-width field, so its length is given explicitly instead
                    // of searching for a terminator.
                    out << std::string(symbol.name, sizeof(symbol.name));
                }
                // Only the low four bits of each line value are compared; a difference in the
                // higher bits does not show. Texts are printed by content, because a pasted cell
                // may refer to them under another number.
                out << ' ' << (cell.leftTopLine & 0xF) << (cell.rightBottomLine & 0xF) << ' '
                    << engineText(GETDESCRIPTIONTEXTLENGTH(cell.descriptionText), GETDESCRIPTIONTEXT, cell.descriptionText)
                    << '|' << engineText(GETTERMINALIDTEXTLENGTH(cell.leftTopTerminalIdText), GETTERMINALIDTEXT, cell.leftTopTerminalIdText)
                    << ' ' << (cell.assignmentPointer > 0) - (cell.assignmentPointer < 0) << ' '
                    << (switchGroups && cell.secondAssignmentPointer != 0) << ' ' << cell.rotation << '\n';
            }
        }
    }
    return out.str();
}

// Adds to the design-input fixture a loaded data file, connected menu commands, a private temp
// folder and an empty diagram of known size, plus helpers that build and copy the block most tests
// paste.
class PasteReaderTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        m_window->BuildMenu();
        ConnectMainCommands(*m_window);
        shell::FillFileKindHeaders(Program().tables.FileKindHeaders);
        // Copy writes its file to the program's temp folder, so pointing that at m_folder is what
        // lets copyDataPath() find it.
        Program().ApplicationFolders.TempFolder = QString::fromStdString(m_folder.path());
        Program().session.CopyDataKind = 0;
        SIZELADINDEXARRAY(9, 8);
        // The same 9 by 8 as the index array above; the two must agree, since the expected paste
        // places depend on where the diagram ends.
        const DiagramSize size{9, 8};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZERUNGUSAGEARRAY();
        // The table is emptied and then filled up to six symbols, so the four that buildBlock()
        // adds get the numbers 7 to 10. Tests count on this: the coil is addressed as 7 and the
        // total as 10.
        SIZELADSYMBOLARRAY(0, 0);
        while (GETUBLADSYMBOL() < 6) symbolOf(1, 1, "System " + std::to_string(GETUBLADSYMBOL() + 1));
    }
    void TearDown() override {
        // The kind is kept in Program() and not in the fixture, so it is cleared at both ends to
        // keep one test's copy from reaching the next.
        Program().session.CopyDataKind = 0;
        DesignInputTest::TearDown();
    }

    static int32_t symbolOf(int32_t classType, int32_t symbolClass, const std::string& name) {
        return testing_support::addLibrarySymbol("Default Library", name, classType, symbolClass);
    }
    // Both corners lie on side 1. A failed ASSERT here returns only from this helper, so the
    // calling test goes on.
    static void highlightBlock(int32_t firstRung, int32_t firstColumn, int32_t lastRung, int32_t lastColumn) {
        ASSERT_TRUE(editing::SelectCellBlock(firstRung, 1, firstColumn, lastRung, 1, lastColumn));
    }
    // Triggers the menu's own action, so the call passes through the connections made by
    // ConnectMainCommands as a user's click would. The id must exist in the menu, as the result of
    // find() is used unchecked.
    void command(int32_t id) { m_window->commandbarMainMenu->find(id)->trigger(); }
    std::string copyDataPath() const { return m_folder.file(editing::kCopyDataFileName); }

    // Rung 2: a coil, its contact with texts, a selector; rung 3: two common
    // points around the selector's partner.
    void buildBlock() {
        const int32_t coil = symbolOf(7, 7, "Coil");
        const int32_t contact = symbolOf(10, 24, "Contact");
        const int32_t point = symbolOf(12, 6, "Common Point");
        const int32_t selector = symbolOf(2, 3, "Selector");
        testing_support::putSymbol(2, 1, 2, coil);
        testing_support::putSymbol(2, 1, 3, contact);
        testing_support::putSymbol(2, 1, 4, selector);
        testing_support::putSymbol(3, 1, 3, selector);
        testing_support::putSymbol(3, 1, 2, point);
        testing_support::putSymbol(3, 1, 4, point);
        // Gives the coil at rung 2, column 2 one assigned contact, the cell at rung 2, column 3.
        // The 24 repeats the class the contact symbol was created with.
        editing::CreateAssignments(2, 1, 2, {LadAssignment{2, 1, 3, 24, 0, {}, 0, 0}});
        // Both common points refer to group 1, whose two members and their range are filled in
        // just below. Cells, members and range have to agree.
        for (const int32_t column : {2, 4}) SETLADINDEXASSIGNMENTPTR(3, 1, column, 1);
        const CommonPoint members[] = {{3, 1, 2}, {3, 1, 4}};
        SIZECOMMONPOINTARRAY(2, 0);
        for (int32_t n = 0; n < 2; ++n) SETCOMMONPOINTSTRUCTURE(n + 1, &members[n]);
        SIZECOMMONPOINTPTRARRAY(1, 0);
        // Group 1 covers members 1 to 2; both bounds are inclusive and numbering starts at 1,
        // hence the n + 1 in the loops.
        SETCOMMONPOINTPTRSTART(1, 1);
        SETCOMMONPOINTPTREND(1, 2);
        // The last three numbers are rung, side and column: the selector at rung 2, column 4 and
        // its partner at rung 3, column 3. The loop at the end links the same two cells back to
        // group 1.
        const LadSwitchGroup group[] = {{3, 2, 1, 4}, {3, 3, 1, 3}};
        SIZELADSWITCHGROUPARRAY(2, 0);
        for (int32_t n = 0; n < 2; ++n) SETLADSWITCHGROUPSTRUCTURE(n + 1, &group[n]);
        SIZELADSWITCHGROUPPTRSARRAY(1, 0);
        SETLADSWITCHGROUPPTRSTART(1, 1);
        SETLADSWITCHGROUPPTREND(1, 2);
        for (const auto& at : {std::pair{2, 4}, std::pair{3, 3}}) SETLADINDEXASSIGNMENT2PTR(at.first, 1, at.second, 1);
        testing_support::putTexts(2, 1, 3, "Pump", "T1");
    }
    // Leaves rungs 2 to 3, columns 2 to 4 copied and returns the file's bytes, so that a test can
    // patch or rewrite them. Kind 2 is what the session holds after a copy with cells.
    std::string copyBlock() {
        buildBlock();
        highlightBlock(2, 2, 3, 4);
        command(kCopyCommand);
        EXPECT_EQ(Program().session.CopyDataKind, 2);
        return readAll(copyDataPath());
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(PasteReaderTest, APasteLandsAtTheFirstFreePlaceWithFreshNumbersAndUndoRestores) {
    copyBlock();
    const std::string source = blockDump(2, 2, 2, 3);
    // Taken before the paste: one dump of the block to compare the copy with, and one of the whole
    // diagram, so that undo is checked in every cell and not just the pasted ones.
    const std::string diagramBefore = blockDump(1, 1, 9, 8);
    const int32_t assignmentRanges = GETUBLADASSIGNMENTPTRS();
    command(kPasteCommand);
    // From the pane's first cell: rung 1 from column 1 meets the block; column 5 is free.
    const HighlightArea& area = Program().CurrentHighlightArea;
    EXPECT_EQ(area.set, 1);
    EXPECT_EQ(area.firstRung, 1);
    // The block is three columns wide, so a start at column 2, 3 or 4 would still touch used cells
    // of rung 2. Columns 5 to 7 are the first clear run, and they fit within eight.
    EXPECT_EQ(area.firstColumn, 5);
    EXPECT_EQ(blockDump(1, 5, 2, 3), source);
    EXPECT_EQ(GETLADINDEXHIGHLIGHT(1, 1, 5), 1) << "the pasted block is highlighted";
    EXPECT_EQ(GETUBLADASSIGNMENTPTRS(), assignmentRanges + 1) << "a range of its own";
    EXPECT_EQ(GETUBLADSYMBOL(), 10) << "the symbols already there are not added again";
    // The block moved up one rung and right three columns, so the selector from (2, 4) is now at
    // (1, 7) and its partner from (3, 3) at (2, 6). They must share a group with each other but
    // not with the source.
    EXPECT_NE(GETLADINDEXASSIGNMENT2PTR(1, 1, 7), GETLADINDEXASSIGNMENT2PTR(2, 1, 4)) << "a new switch group";
    EXPECT_EQ(GETLADINDEXASSIGNMENT2PTR(1, 1, 7), GETLADINDEXASSIGNMENT2PTR(2, 1, 6));
    // By the same shift the common points from (3, 2) and (3, 4) are now at (2, 5) and (2, 7).
    EXPECT_NE(GETLADINDEXASSIGNMENTPTR(2, 1, 5), GETLADINDEXASSIGNMENTPTR(3, 1, 2)) << "a new common-point group";
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(2, 1, 5), GETLADINDEXASSIGNMENTPTR(2, 1, 7));
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 3) << "Undo Paste";
    EXPECT_TRUE(m_messages.requests().empty());
    shell::RedrawDiagram();
    QDir().mkpath("/tmp/shots");
    m_window->grab().save("/tmp/shots/pasted_block.png");

    command(127);
    EXPECT_EQ(blockDump(1, 1, 9, 8), diagramBefore) << "Undo Paste restores the diagram";

    // Two pastes: each its own place and numbers.
    command(kPasteCommand);
    // A copy by value, because area is a reference to the program's current highlight and changes
    // with the next paste.
    const HighlightArea first = area;
    command(kPasteCommand);
    EXPECT_TRUE(area.firstRung != first.firstRung || area.firstColumn != first.firstColumn);
    EXPECT_EQ(blockDump(area.firstRung, area.firstColumn, 2, 3), source);
    // Two more and not three, so the range made by the undone paste must be gone.
    EXPECT_EQ(GETUBLADASSIGNMENTPTRS(), assignmentRanges + 2);
    // The block's own group plus one for each of the two pastes.
    EXPECT_EQ(GETUBCOMMONPOINTPTR(), 3);
}

TEST_F(PasteReaderTest, ASymbolAlreadyThereInOtherLetterCaseIsNotAddedAgain) {
    copyBlock();
    LadSymbol coil{};
    GETLADSYMBOLSTRUCTURE(7, &coil);
    // Overwrites only the letters, without a terminator, so the rest of each fixed-width field
    // stays as it was. The file was written before this change and still holds the mixed-case
    // names, which makes the two sides differ in case alone.
    std::memcpy(coil.name, "COIL", 4);
    std::memcpy(coil.libraryName, "DEFAULT LIBRARY", 15);
    SETLADSYMBOLSTRUCTURE(7, &coil);
    const int32_t symbols = GETUBLADSYMBOL();
    command(kPasteCommand);
    EXPECT_EQ(GETUBLADSYMBOL(), symbols);
    // The coil from (2, 2) lands at (1, 5) and must refer to the renamed symbol 7.
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 1, 5), 7);
}

TEST_F(PasteReaderTest, LayersDecideWhetherAndHowTheBlockIsPasted) {
    copyBlock();
    const struct {
        const char* name;
        bool hidden, locked;
        const char* message;
        bool pasted;
    } rows[] = {
        {"grid hidden", true, false, "One or more layers have been reactivated so that all of the information being "
                                     "pasted is visible.", true},
        {"grid locked", false, true, "The information that you are pasting contains grid layer items, but the grid "
                                     "layer is locked. You will need to unlock the grid layer before you can paste "
                                     "the information.", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A click toggles the button, so it is made only while the layer is visible; otherwise it
        // would show the layer instead of hiding it.
        if (row.hidden && m_window->ribGridLayerVisible->isChecked()) m_window->ribGridLayerVisible->click();
        SETGLBDISPLAYGRIDLAYERLOCK(row.locked ? 1 : 0);
        editing::UnhighlightAll();  // as the Paste command does first
        const std::string before = blockDump(1, 1, 9, 8);
        // Recorded anew for each row, so the count of one message covers this paste alone.
        MessageBoxRecorder messages;
        command(kPasteCommand);
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, row.message);
        EXPECT_EQ(blockDump(1, 1, 9, 8) != before, row.pasted);
        // Both rows end with a visible layer: the first because the paste turned it back on, the
        // second because it was never hidden.
        EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1);
        EXPECT_TRUE(m_window->ribGridLayerVisible->isChecked());
        SETGLBDISPLAYGRIDLAYERLOCK(0);
        // Takes the pasted block out again so that the next row starts from the same diagram. A
        // refused paste has left nothing to undo.
        if (row.pasted) command(127);
    }
}

TEST_F(PasteReaderTest, WithoutRoomTheCellsMessageLeavesTheDiagramAsItWas) {
    copyBlock();
    const int32_t filler = symbolOf(10, 24, "Filler");
    for (int32_t rung = 1; rung <= 9; ++rung) {
        for (int32_t column = 1; column <= 8; ++column) {
            // Fills the free cells in a checkerboard where rung plus column is even. Any place of
            // two rungs by three columns holds three such cells, for example (1, 1), (1, 3) and
            // (2, 2), so the block fits nowhere although many cells remain empty. Cells already in
            // use are skipped.
            if (GETLADINDEXSYMBOLPTR(rung, 1, column) == 0 && (rung + column) % 2 == 0) {
                testing_support::putSymbol(rung, 1, column, filler);
            }
        }
    }
    editing::UnhighlightAll();  // as the Paste command does first
    // Compares the exported tables and not just a cell dump, so entries added to a table but used
    // by no cell would be noticed too.
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    MessageBoxRecorder messages;
    command(kPasteCommand);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text,
              "The diagram does not have an area available that is large enough to support the number of diagram "
              "cells you are trying to paste.");
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
}

// Files the paste refuses: each with its message, the clipboard emptied and
// the diagram unchanged.
TEST_F(PasteReaderTest, RefusedFilesChangeNothing) {
    const std::string intact = copyBlock();
    // Each call changes a fresh copy, so every row differs from the intact file in one place. The
    // type of value decides how many bytes are replaced: two for int16_t, four for float or
    // int32_t. memcpy is used because offsets such as 73 need not be aligned.
    auto patched = [&intact](size_t offset, auto value) {
        std::string bytes = intact;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
        int32_t kindAfter;
    } rows[] = {
        {"a template as copy data", patched(73, int16_t{7}), "The data file used for pasting is not valid.", 0},
        {"version 1.6", patched(75, 1.6f),
         "The template file you are trying to load was created with a newer version of The Trellisande. You will "
         "need to get a newer updated version of the program before you can load this file.", 0},
        {"another check value", patched(129, 12345.5f),
         "An unknown error has occured during the pasting process. Unable to continue the pasting process.", 0},
        {"nothing in it", patched(133 + 100, int32_t{0}), "There is nothing to paste", 0},
        {"cut short", intact.substr(0, intact.size() - 3),
         "An unknown error has occured during the pasting process. Unable to continue the pasting process.", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeAll(copyDataPath(), row.bytes);
        // Each refusal sets the kind to 0, so it goes back to 2 here; without this, later rows
        // could not show that their own refusal cleared it.
        Program().session.CopyDataKind = 2;
        m_window->commandbarMainMenu->enable(kPasteCommand, true);
        const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
        MessageBoxRecorder messages;
        // Calls the paste directly, without the command's own steps around it. A result of 0 or
        // less means refused; successful pastes return 1 for objects alone and 2 for cells.
        EXPECT_LE(editing::PasteFromFile(QString::fromStdString(copyDataPath()), 5, 0, 0, 1, 0), 0);
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, row.message);
        EXPECT_EQ(Program().session.CopyDataKind, row.kindAfter);
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
    }
    // Checked once after the loop. Every row enables the command again, so this shows that the
    // last refusal, of the file cut short, turned it off.
    EXPECT_FALSE(m_window->commandbarMainMenu->find(kPasteCommand)->isEnabled());
}

// Each older version of the same block pastes as the current one does, less
// the switch groups that files before 1.4 cannot hold.
TEST_F(PasteReaderTest, OlderVersionsOfABlockPasteAsTheCurrentOne) {
    const std::string intact = copyBlock();
    const copy_data_reading::CopyDataFile file = copy_data_reading::readCopyData(intact);
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, 2);
    // Pastes the file as Copy wrote it, which lands at rung 1, column 5 and serves as the model
    // for every older version below.
    command(kPasteCommand);
    for (const float version : {1.0f, 1.01f, 1.1f, 1.2f, 1.3f, 1.4f}) {
        SCOPED_TRACE(version);
        writeAll(copyDataPath(), copy_data_versions::writeVersion(file, version, display.cellWidth, display.cellHeight));
        MessageBoxRecorder messages;
        // The 6 and 1 ask for rung 6, column 1, where the dump below looks for the block; other
        // tests pass 0 and 0 and get the first free place.
        EXPECT_EQ(editing::PasteFromFile(QString::fromStdString(copyDataPath()), 5, 6, 1, 1, 1), 2);
        EXPECT_TRUE(messages.requests().empty());
        const bool switchGroups = version >= 1.4f;
        // For versions below 1.4 the dump prints 0 for the switch group on both sides, so the
        // model's own groups do not count as a difference.
        EXPECT_EQ(blockDump(6, 1, 2, 3, switchGroups), blockDump(1, 5, 2, 3, switchGroups));
        if (!switchGroups) {
            // The selector from (2, 4) is now at (6, 3), and without stored groups it must refer
            // to none.
            EXPECT_EQ(GETLADINDEXASSIGNMENT2PTR(6, 1, 3), 0);
        }
        // Empties both sides of the pasted cells so that the next version finds the same place
        // free. Entries in other tables are not touched here, which does not disturb the dump, as
        // it compares texts and the presence of groups, not their numbers.
        for (int32_t column = 1; column <= 3; ++column) {
            for (const int32_t rung : {6, 7}) {
                for (const int32_t side : {0, 1}) {
                    LadIndexCell blank{};
                    SETLADINDEX(rung, side, column, &blank);
                }
            }
        }
    }
}


TEST_F(PasteReaderTest, AnEleventhPowerSourceIsRefusedAndTheRestPasted) {
    ASSERT_EQ(testing_support::putPowerPoints({2, 1, 2}, {2, 1, 3}), 0);
    testing_support::putWire(2, 1, 4);
    highlightBlock(2, 2, 2, 4);
    command(kCopyCommand);
    ASSERT_EQ(Program().session.CopyDataKind, 2);
    // Nine more sets at rungs 7 to 9, starting at columns 1, 3 and 5; set 4, for example, takes
    // (8, 3) and (8, 4). With the copied set that makes ten, so pasting would make the eleventh.
    // They are added after the copy, so the file holds just one set.
    for (int32_t set = 0; set < 9; ++set) {
        const int32_t rung = 7 + set / 3;
        const int32_t column = 1 + 2 * (set % 3);
        ASSERT_EQ(testing_support::putPowerPoints({rung, 1, column}, {rung, 1, column + 1}), 0) << set;
    }
    const int32_t points = GETUBPOWERPOINT();
    MessageBoxRecorder messages;
    command(kPasteCommand);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text,
              "One or more sets of power points could not be added during the pasting procedure. The maximum number "
              "of power points and transformers combined cannot exceed ten. Adding additional power points would put "
              "the total over ten.");
    EXPECT_EQ(GETUBPOWERPOINT(), points);
    // The row of three cells lands at rung 1, column 1, which puts the wire from column 4 in
    // column 3.
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 1, 3), -1) << "the wire is pasted";

    // With room for the set it is made anew in the pasted cells.
    command(127);
    // Dividing the number of entries by 3 gives the number of the last set. Deleting it leaves
    // nine, so the pasted set becomes the tenth and is accepted.
    DELETEPOWERPOINTSET(GETUBPOWERPOINT() / 3, 1);
    command(kPasteCommand);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 1, 1), 1);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 1, 2), 1);
}

// Old wire ids: a wire cell's becomes its description; another cell's becomes
// an "Arial" 6 text box beside it, as wide as its text plus 8.
TEST_F(PasteReaderTest, OldWireIdsBecomeDescriptionsAndTextBoxes) {
    SIZEWIREIDTEXTARRAY(2);
    SETWIREIDTEXT(1, "X1");
    SETWIREIDTEXT(2, "X2");
    const int32_t coil = symbolOf(7, 7, "Coil");
    testing_support::putWire(2, 1, 2);
    // The wire cell uses id 1 on its left/top end and the coil cell id 2 on its right/bottom end,
    // so one copy covers both conversions.
    SETLADINDEXLTWIREPTR(2, 1, 2, 1);
    testing_support::putSymbol(2, 1, 3, coil);
    SETLADINDEXRBWIREPTR(2, 1, 3, 2);
    highlightBlock(2, 2, 2, 3);
    command(kCopyCommand);
    const int32_t objects = GETUBDRAWINGOBJECTS(0);
    command(kPasteCommand);
    const HighlightArea& area = Program().CurrentHighlightArea;
    ASSERT_EQ(area.set, 1);
    const int32_t wire = GETLADINDEXDESCRIPTIONPTR(area.firstRung, 1, area.firstColumn);
    EXPECT_EQ(engineText(GETDESCRIPTIONTEXTLENGTH(wire), GETDESCRIPTIONTEXT, wire), "X1");
    // The old references must be cleared on the pasted cells, or the ids would be there twice.
    EXPECT_EQ(GETLADINDEXLTWIREPTR(area.firstRung, 1, area.firstColumn), 0);
    EXPECT_EQ(GETLADINDEXRBWIREPTR(area.firstRung, 1, area.firstColumn + 1), 0);
    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), objects + 1);
    DrawingObject box{};
    // Works out the box's coordinates from its grid reference for index 2, the same index the
    // symbol sizes below are read with. It has to run before the object is read.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);
    GETDRAWINGOBJECTSTRUCTURE(0, objects + 1, &box);
    EXPECT_EQ(box.kind, tr10::kObjectTextBox);
    EXPECT_EQ(box.values[tr10::kValueFontSize], 6);
    std::string font(static_cast<size_t>(GETFONTNAMELENGTH(box.values[tr10::kValueFont])), ' ');
    GETFONTNAME(box.values[tr10::kValueFont], font.data());
    EXPECT_EQ(font, "Arial");
    const int32_t text = box.values[tr10::kValueText];
    std::string boxText(static_cast<size_t>(GETDRAWINGTEXTLENGTH(0, text)), ' ');
    GETDRAWINGTEXT(0, text, boxText.data());
    EXPECT_EQ(boxText, "X2");
    namespace gdi = platform::gdi;
    const platform::Handle context = gdi::createCompatibleDC(0);
    const platform::Handle font6 = gdi::createFont(shell::TextStyleFont("Arial", 6, 0));
    // The previous font is kept and selected again before font6 is deleted, because GDI objects
    // must not be deleted while a device context still uses them.
    const platform::Handle previous = gdi::selectObject(context, font6);
    gdi::Size extent{}, line{};
    gdi::getTextExtentPoint32(context, "X2", &extent);
    gdi::getTextExtentPoint32(context, "^_", &line);
    gdi::selectObject(context, previous);
    gdi::deleteObject(font6);
    gdi::deleteDC(context);
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 2);
    // The box is as wide as the text plus 8, but never wider than the symbol's horizontal line.
    const int32_t width = std::min(extent.width + 8, sizes.horizontalLineLength);
    EXPECT_EQ(box.values[2] - box.values[0], width + 2) << "a right/bottom id on side 1";
    EXPECT_EQ(box.values[3] - box.values[1], line.height - 1);
    EXPECT_EQ(box.values[tr10::kValueLineStyle], line.height);
}

// Multi-cell symbols travel from version 1.3 on; a 1.2 file has none to paste.
TEST_F(PasteReaderTest, AVersionOnePointThreeFilePastesItsMultiCellSymbolsAndOnePointTwoNone) {
    testing_support::addMultiCellSymbol(2, 2, 2, 0);
    for (const int32_t column : {2, 3}) testing_support::putSymbol(2, 1, column, tr10::kCellMultiCellSymbol);
    highlightBlock(2, 2, 2, 3);
    command(kCopyCommand);
    const copy_data_reading::CopyDataFile file = copy_data_reading::readCopyData(readAll(copyDataPath()));
    // Makes sure the copy itself holds the symbol, so that its absence after the 1.2 paste can
    // only come from the version.
    ASSERT_EQ(file.multiCellSymbols.size(), 1u);
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, 2);
    for (const auto& [version, added] : {std::pair{1.2f, 0}, std::pair{1.3f, 1}}) {
        SCOPED_TRACE(version);
        const int32_t before = GETUBMULTICELLSYMBOLS();
        writeAll(copyDataPath(), copy_data_versions::writeVersion(file, version, display.cellWidth, display.cellHeight));
        // Both versions return 2, so a 1.2 file still counts as a paste of cells although its
        // symbol is missing.
        ASSERT_EQ(editing::PasteFromFile(QString::fromStdString(copyDataPath()), 5, 0, 0, 1, 1), 2);
        ASSERT_EQ(GETUBMULTICELLSYMBOLS(), before + added);
        if (added == 0) continue;
        MultiCellSymbol pasted{};
        GETMULTICELLSYMBOLSTRUCTURE(GETUBMULTICELLSYMBOLS(), &pasted);
        // The symbol began at the first copied cell, so the pasted one must begin at the first
        // highlighted cell.
        EXPECT_EQ(pasted.firstRung, Program().CurrentHighlightArea.firstRung);
        EXPECT_EQ(pasted.firstColumn, Program().CurrentHighlightArea.firstColumn);
    }
}

// A transformer is made anew from its stored first cell and run, in the
// current form and in version 1.0's record of its middle cell alike.
TEST_F(PasteReaderTest, ATransformerIsMadeAnewInEveryVersion) {
    int32_t rung = 0, column = 0;
    ASSERT_EQ(SETXFMR(4, 0, 0, 2, 1, 2, 0, 1, &rung, &column), 0);
    Xfmr source{};
    ACCESSXFMRSTRUCTURE(1, &source, 0);
    // Cuts the string into seven labels of two characters, so k = 3 takes offset 6, "X2". The
    // fields have no terminator. A last argument of 0 reads the record and 1 writes it back.
    for (size_t k = 0; k < 7; ++k) std::memcpy(source.terminalLabels[k], std::string("H1H2X1X2X3L1L2").substr(2 * k, 2).data(), 2);
    ACCESSXFMRSTRUCTURE(1, &source, 1);
    highlightBlock(1, 1, 4, 5);
    command(kCopyCommand);
    ASSERT_EQ(Program().session.CopyDataKind, 2);
    const copy_data_reading::CopyDataFile file = copy_data_reading::readCopyData(readAll(copyDataPath()));
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, 2);
    for (const float version : {1.5f, 1.0f}) {
        SCOPED_TRACE(version);
        writeAll(copyDataPath(), copy_data_versions::writeVersion(file, version, display.cellWidth, display.cellHeight));
        const int32_t transformers = GETUBXFMR();
        editing::UnhighlightAll();
        MessageBoxRecorder messages;
        ASSERT_EQ(editing::PasteFromFile(QString::fromStdString(copyDataPath()), 5, 5, 1, 1, 1), 2);
        EXPECT_TRUE(messages.requests().empty());
        ASSERT_EQ(GETUBXFMR(), transformers + 1);
        Xfmr made{};
        ACCESSXFMRSTRUCTURE(GETUBXFMR(), &made, 0);
        EXPECT_EQ(made.type, 4);
        // Compared relative to the block: the source was highlighted from rung 1, column 1, hence
        // the minus 1, and the copy counts from its own highlight. The check thus holds wherever
        // the paste lands.
        EXPECT_EQ(made.rung - Program().CurrentHighlightArea.firstRung, source.rung - 1);
        EXPECT_EQ(made.column - Program().CurrentHighlightArea.firstColumn, source.column - 1);
        EXPECT_EQ(made.side, source.side);
        std::string labels;
        for (const auto& label : made.terminalLabels) labels += std::string(label, 2);
        // Version 1.0 brings no labels, so its seven fields of two characters come out as 14
        // blanks.
        EXPECT_EQ(labels, version >= 1.01f ? "H1H2X1X2X3L1L2" : std::string(14, ' '));
    }
}

// Drawing objects copied without cells go to the pane's first shown cell
// plus one, pulled back where they would pass the diagram's last rung or column.
TEST_F(PasteReaderTest, ObjectsAloneGoToTheFirstShownCellPlusOnePulledBackAtTheEdge) {
    const int32_t n = INCREASEDRAWINGOBJECTARRAYPROCEDURE(0, tr10::kObjectRectangle);
    ASSERT_GT(n, 0);
    DrawingObject box{};
    GETDRAWINGOBJECTSTRUCTURE(0, n, &box);
    box.kind = tr10::kObjectRectangle;
    box.optionBits = 1 << 1;  // anchored to its grid reference
    box.status = 1;
    SETDRAWINGOBJECTSTRUCTURE(0, n, &box);
    GridReference anchor{};
    anchor.rungs[0] = 2;
    anchor.columns[0] = 3;
    anchor.rungs[1] = 3;
    anchor.columns[1] = 4;
    anchor.sides[0] = anchor.sides[1] = 1;
    SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &anchor);
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(0, n);
    ASSERT_EQ(editing::CopyHighlightedItems(), 1);
    // From (1, 1) the object goes to (2, 2). From (8, 7) plus one it would start at (9, 8) and end
    // at (10, 9), outside the 9 by 8 diagram, so it is expected at (7, 6), ending at (8, 7).
    const struct {
        int16_t shownRung, shownColumn;
        int32_t rung, column;
    } rows[] = {{1, 1, 2, 2}, {8, 7, 7, 6}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shownRung);
        DisplayStartStop shown{};
        GETDISPLAYSTARTSTOPSTRUCTURE(0, &shown);
        shown.firstRung = row.shownRung;
        shown.firstColumn = row.shownColumn;
        SETDISPLAYSTARTSTOPSTRUCTURE(0, &shown);
        shell::ClearPendingCalls();
        EXPECT_EQ(editing::PasteFromFile(QString::fromStdString(copyDataPath()), 5, 0, 0, 1, 0), 1);
        // The newest object has the highest number. Its far corner must stay one rung and one
        // column from the first, as in the copied anchor.
        const int32_t pasted = GETUBDRAWINGOBJECTS(0);
        GridReference placed{};
        GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(pasted, &placed);
        EXPECT_EQ(placed.rungs[0], row.rung);
        EXPECT_EQ(placed.columns[0], row.column);
        EXPECT_EQ(placed.rungs[1], row.rung + 1);
        EXPECT_EQ(placed.columns[1], row.column + 1);
        EXPECT_TRUE(optionsWindowShown()) << "the pasted objects stay selected in the options window";
    }
}

// Damaged copies of a copied block in every version: cut anywhere, each is
// refused with one message and the diagram left as it was; with any Int16 of
// it set to -1 or 32767, the reader answers without reading outside the file
// and what it accepts keeps its references inside its tables.
class DamagedCopyDataCorpus : public PasteReaderTest {};

TEST_F(DamagedCopyDataCorpus, EveryCutAndEveryDamagedCountIsRefusedOrKeptInside) {
    const copy_data_reading::CopyDataFile file = copy_data_reading::readCopyData(copyBlock());
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, 2);
    // Done before the tables are exported, so that the highlight left by copyBlock() is not part
    // of the state compared later.
    editing::UnhighlightAll();
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    for (const float version : {1.0f, 1.01f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}) {
        const std::string intact = copy_data_versions::writeVersion(file, version, display.cellWidth, display.cellHeight);
        // Every byte through the fixed part and the first records, then a sample of the rest.
        for (size_t length = 0; length < intact.size(); length += length < 300 ? 1 : 9) {
            SCOPED_TRACE(std::to_string(version) + " cut at " + std::to_string(length));
            // Lengths run from 0, an empty file, one by one to 300 and then in steps of 9, always
            // short of the whole file.
            writeAll(copyDataPath(), intact.substr(0, length));
            MessageBoxRecorder messages;
            EXPECT_LE(editing::PasteFromFile(QString::fromStdString(copyDataPath()), 5, 0, 0, 0, 1), 0);
            EXPECT_EQ(messages.requests().size(), 1u);
        }
        // A change by any refused paste would still be there.
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "") << version;
        // Starts at 233, the 133 + 100 that the "nothing in it" row patches, and moves one byte at
        // a time, so the value also falls across the border of two fields. The loop condition
        // keeps both bytes inside the file.
        for (size_t offset = 233; offset + 2 <= intact.size(); ++offset) {
            for (const int16_t value : {int16_t{-1}, int16_t{32767}}) {
                std::string damaged = intact;
                std::memcpy(damaged.data() + offset, &value, sizeof value);
                // Reads from memory without pasting, so the diagram is not involved and the many
                // rounds stay cheap.
                const editing::copy_data::CopyDataRead read = editing::copy_data::ReadCopyData(damaged, 5);
                // A refused file, or one without cells, has no block whose slots could be checked.
                if (read.fault != editing::copy_data::ReadFault::None || !read.contents.hasCells) continue;
                const editing::copy_data::CellBlock& b = read.contents.cells;
                editing::copy_data::ForEachBlockCell(b.shape, [&](int32_t rung, int32_t side, int32_t column) {
                    // Every cell the block's shape names must have its slot inside the stored
                    // cells. A failed ASSERT leaves only this call of the lambda, so the remaining
                    // cells are still checked.
                    ASSERT_LT(b.slot(column, side, rung), b.cellCount());
                });
            }
        }
    }
}

} // namespace
} // namespace paste_reader_test
