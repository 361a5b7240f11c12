// Inserting module data files: the build's own files and damaged copies of
// them, each status with its message, icon and result; the titles of the
// module files read by kind.

#include "app/projects/multi_cell_data_files.h"

#include "app/base/data_file_title.h"
#include "app/base/program_state.h"
#include "app/editing/block_selection.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace platform::user;

// One module file of each kind: kind is the number InsertMultiCellDataFile takes, 1 to 4, and the
// same file is kind + 12 when its title is read.
struct ModuleFile {
    const char* folder;
    const char* name;
    int32_t kind;
};
const ModuleFile kModules[] = {
    {"PLC IO Modules", "4 Point DC Input Module.PIO", 1},
    {"Terminal Strips", "6 Position Terminal Strip.TIO", 2},
    {"Variable Speed Drive Modules", "3 Phase Variable Speed Drive.VIO", 3},
    {"Soft Starter Modules", "3 Phase Soft Starter.SIO", 4},
};

std::string modulePath(const ModuleFile& module) {
    return std::string(TRELLISANDE_DATA_FOLDER) + "/" + module.folder + "/" + module.name;
}

class MultiCellDataFilesTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        sizeDiagram(20, 15);
        // The argument is the action: 0 clears the flag and 2, used in the checks below, reads it.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }
    void TearDown() override {
        // The highlight area is program state that outlives the fixture, so a selection must not
        // reach the next test.
        shell::Program().CurrentHighlightArea = {};
        MainWindowTest::TearDown();
    }

    // Gives the engine an empty grid of this size. The size record goes first and the arrays after
    // it; setting the multi-cell array to 0 drops the modules of the case before, so none takes up
    // room or counts in the next.
    static void sizeDiagram(int32_t rungs, int32_t columns) {
        const DiagramSize size{static_cast<int16_t>(rungs), static_cast<int16_t>(columns)};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZELADINDEXARRAY(rungs, columns);
        SIZEMULTICELLSYMBOLARRAY(0, 0);
        SIZERUNGUSAGEARRAY();
        for (const int32_t pane : {0, 1, 2}) SETDISPLAYSTRUCTURE(pane, 1);
    }
    // A copy of the module file with the change applied to its bytes.
    std::string damagedCopy(const ModuleFile& module, const std::string& name, void (*change)(std::string&)) {
        // Read and written in binary mode, since a text mode could change line ends and shift the
        // offsets that the damage aims at.
        std::ifstream in(modulePath(module), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        change(bytes);
        const std::string path = m_folder.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(MultiCellDataFilesTest, EachStatusGivesItsMessageAndResult) {
    const ModuleFile& plc = kModules[0];
    // Byte 78 is the high byte of the version float that starts at 75; 0x40 there makes the
    // version at least 2, whatever the lower bytes hold.
    const auto newer = [](std::string& bytes) { bytes[78] = 0x40; };          // version 2.0
    const auto truncated = [](std::string& bytes) { bytes.resize(bytes.size() - 9); };
    const auto misplacedTag = [](std::string& bytes) { bytes[133] = 99; };
    struct Case {
        const char* name;
        std::string path;
        int32_t kind;
        // The diagram's rungs for this case: 2 are too few for the module, 20 leave it room.
        int32_t rungs;
        std::string message;
        uint32_t style;
        // 1 does not mean inserted: a module that finds no room also gives 1, and a file that is
        // refused gives 0. Whether something was placed is told by the symbol number, which is 0
        // when nothing was.
        int32_t result;
    };
    const std::string plcPath = modulePath(plc);
    const std::string notPlc = "This is not a valid PLC I/O file.";
    const Case cases[] = {
        {"no room", plcPath, 1, 2,
         "The diagram does not have enough available space to add this item. Use the 'Change Diagram Size' feature "
         "found in the 'Options' menu to increase the size of you diagram.",
         MB_OK | MB_ICONASTERISK, 1},
        {"another kind's file", plcPath, 2, 20, "This is not a valid terminal strip file.", MB_OK | MB_ICONEXCLAMATION, 0},
        {"a newer version", damagedCopy(plc, "newer.PIO", newer), 1, 20,
         "This file version is not supported by the version of The Trellisande you are running. The program must be "
         "upgraded before it will load this file.",
         MB_OK | MB_ICONASTERISK, 0},
        {"a damaged file is refused as not of its kind", damagedCopy(plc, "truncated.PIO", truncated), 1, 20, notPlc,
         MB_OK | MB_ICONEXCLAMATION, 0},
        {"a misplaced tag likewise", damagedCopy(plc, "tag.PIO", misplacedTag), 1, 20, notPlc, MB_OK | MB_ICONEXCLAMATION, 0},
        {"a missing file likewise", m_folder.file("none.PIO"), 1, 20, notPlc, MB_OK | MB_ICONEXCLAMATION, 0},
    };
    for (const Case& c : cases) {
        sizeDiagram(c.rungs, 15);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        // The recorder belongs to the fixture and keeps the messages of earlier cases, so only the
        // growth is counted.
        const size_t before = m_messages.requests().size();
        const std::filesystem::path path(c.path);
        // Started at -1 so that the 0 checked below is shown to be set by the call.
        int32_t symbol = -1, rung = -1, column = -1;
        EXPECT_EQ(projects::InsertMultiCellDataFile(QString::fromStdString(path.parent_path().string()),
                                                    QString::fromStdString(path.filename().string()), c.kind, 0, 0,
                                                    symbol, rung, column),
                  c.result)
            << c.name;
        ASSERT_EQ(m_messages.requests().size() - before, 1u) << c.name;
        EXPECT_EQ(m_messages.requests().back().text, c.message) << c.name;
        EXPECT_EQ(m_messages.requests().back().style, c.style) << c.name;
        EXPECT_EQ(m_messages.requests().back().caption, "The Trellisande") << c.name;
        EXPECT_EQ(symbol, 0) << c.name;
        EXPECT_EQ(GETUBMULTICELLSYMBOLS(), 0) << c.name;
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << c.name;
    }
}

TEST_F(MultiCellDataFilesTest, EachModuleIsInsertedMarkedModifiedAndItsResultsSelectExactlyItsBlock) {
    for (const ModuleFile& module : kModules) {
        // A fresh grid for each module, so the block found can only be its own.
        sizeDiagram(20, 15);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        int32_t symbol = 0, rung = 0, column = 0;
        ASSERT_EQ(projects::InsertMultiCellDataFile(QString(TRELLISANDE_DATA_FOLDER "/") + module.folder, module.name,
                                                    module.kind, 0, 0, symbol, rung, column),
                  1)
            << module.name;
        EXPECT_TRUE(m_messages.requests().empty()) << module.name;
        EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << module.name;
        ASSERT_GT(symbol, 0) << module.name;
        editing::SelectMultiCellSymbol(symbol);
        // Goes over all 20 * 2 * 15 = 600 cells, so both a block cell left out and an outside cell
        // selected are caught. A cell belongs to the module when its pointer is -4 and its
        // position gives the module's symbol number.
        for (int32_t r = 1; r <= 20; ++r) {
            for (int32_t side = 0; side <= 1; ++side) {
                for (int32_t c = 1; c <= 15; ++c) {
                    const bool own = GETLADINDEXSYMBOLPTR(r, side, c) == -4 &&
                                     GETMULTICELLSYMBOLIDFROMPOSITION(r, side, c) == symbol;
                    EXPECT_EQ(GETLADINDEXHIGHLIGHT(r, side, c) != 0, own) << module.name << " " << r << side << c;
                }
            }
        }
        // Takes the highlight off again before the next module is placed.
        RESETALLHIGHLIGHTEDCELLS(&shell::Program().CurrentHighlightArea);
    }
}

TEST_F(MultiCellDataFilesTest, AModuleFilesTitleIsItsNameForItsOwnKindOnly) {
    for (const ModuleFile& module : kModules) {
        const QString path = QString::fromStdString(modulePath(module));
        // Title kinds 13 to 16 are the module kinds 1 to 4 plus 12: the terminal strip, kind 2,
        // answers to 14 alone.
        for (int32_t kind = 13; kind <= 16; ++kind) {
            // The marker shows that a refused read leaves the caller's title alone.
            QString title = "untouched";
            const bool own = kind == module.kind + 12;
            EXPECT_EQ(shell::ReadDataFileTitle(path, kind, title), own) << module.name << " as " << kind;
            // The title equals the file name without its extension, for example "3 Phase Soft
            // Starter".
            EXPECT_EQ(title.toStdString(), own ? std::filesystem::path(module.name).stem().string() : "untouched")
                << module.name << " as " << kind;
        }
    }
    QString title;
    EXPECT_FALSE(shell::ReadDataFileTitle(QString::fromStdString(modulePath(kModules[1])), 13, title))
        << "a terminal strip asked for as a PLC module";
    // A refused kind is told by the return value only, without a message.
    EXPECT_TRUE(m_messages.requests().empty());
}

} // namespace
