// The version-1 diagram reader: a generated 1.01 (and 1.0) file read into the
// engine with its symbols renumbered and its old records upgraded, every file
// it refuses leaving the diagram as it was, and opening one through the main
// window replacing everything a later format could hold.

#include "app/projects/version_one_reader.h"

#include "app/base/file_kind_headers.h"
#include "app/base/global_tables.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/projects/diagram_files.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/exported_tables.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/version_one_diagram_writer.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstring>
#include <fstream>
#include <string>

namespace version_one_reader_test {
namespace {

using shell::Program;
using namespace platform::user;
using testing_support::OldDiagramContents;

using testing_support::sampleVersionOneDiagram;

class VersionOneReaderTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A failed ASSERT in the base set-up only leaves that function, so it is asked for here
        // before the window is used.
        if (HasFatalFailure()) return;
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        m_window->BuildMenu();
        // Both engine paths point into the temporary folder, which is also where the tests write
        // their diagrams.
        SETDLLPATHS(m_folder.path().c_str(), m_folder.path().c_str());
        shell::FillFileKindHeaders(Program().tables.FileKindHeaders);
        // An empty session keeps the path and state of an earlier diagram out of the results.
        Program().session = {};
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before its path is returned. An existing file of the same name is replaced, which
    // the damaged copies rely on.
    QString write(const std::string& name, const std::string& bytes) const {
        const std::string path = m_folder.file(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return QString::fromStdString(path);
    }
    static std::string symbolName(int32_t symbol) {
        LadSymbol record{};
        GETLADSYMBOLSTRUCTURE(symbol, &record);
        std::string name(record.name, sizeof(record.name));
        // The name is a fixed field padded with blanks and has no terminator. For a field of
        // blanks alone the search gives npos, and adding 1 wraps to 0, which yields an empty
        // string.
        return name.substr(0, name.find_last_not_of(' ') + 1);
    }
    static std::string panelLabel(int32_t button) {
        PanelButtonStructure record{};
        GETPANELBUTTONSTRUCTURE(button, &record);
        // The padding is kept, so expected labels must be written out to 60 characters.
        return std::string(record.label, 60);
    }
    static std::string wireIdText(int32_t n) {
        // The engine fills a buffer that the caller sizes first. The length is held at 0 or more,
        // because a negative one turned into size_t would ask for a huge string.
        std::string text(static_cast<size_t>(std::max(GETWIREIDTEXTLENGTH(n), 0)), ' ');
        GETWIREIDTEXT(n, text.data());
        return text;
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(VersionOneReaderTest, AVersionOneFileIsReadWithItsSymbolsRenumberedAndItsRecordsUpgraded) {
    const QString path = write("old.lad", testing_support::writeVersionOneDiagram(sampleVersionOneDiagram(1.01f)));
    // Starts at a value other than 0, so the success below must have been written by the reader.
    int32_t status = -1;
    MessageBoxRecorder messages;
    EXPECT_EQ(projects::ReadVersion1Diagram(status, path), 1);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(messages.requests().empty());
    // The arguments pick the dimension: the grid has 3 rungs in the first and 4 columns in the
    // third, the bounds that the loops further down use.
    EXPECT_EQ(GETUBLADINDEX(1), 3);
    EXPECT_EQ(GETUBLADINDEX(3), 4);

    // Symbols 1 to 6 from the system library, then old symbols 6 to 8 as 7 to 9.
    ASSERT_EQ(GETUBLADSYMBOL(), 9);
    EXPECT_EQ(symbolName(7), "Old 6");
    EXPECT_EQ(symbolName(9), "Old 8");
    // These are numbers after the renumbering. Old symbols 6 to 8 move up by one, so symbol 8 in
    // rung 1, column 2 was 7 in the file and symbol 9 in rung 3, column 2 was 8.
    const struct {
        int rung, column, symbol;
    } expected[] = {{1, 1, 3}, {1, 2, 8}, {1, 3, 1}, {1, 4, 2}, {3, 1, 7}, {3, 2, 9}, {3, 3, 3}};
    for (const auto& e : expected) EXPECT_EQ(GETLADINDEXSYMBOLPTR(e.rung, 1, e.column), e.symbol) << e.column;
    EXPECT_EQ(GETLADINDEXROTATED(1, 1, 1), 1) << "old symbol 4 is symbol 3 turned";
    // This cell holds symbol 3 as well but is not turned, so the rotation comes from the old
    // symbol number and not from the new one.
    EXPECT_EQ(GETLADINDEXROTATED(3, 1, 3), 0);

    // The transformer's middle cell loses its wire ids; the other cell's index follows.
    EXPECT_EQ(GETUBWIREIDTEXT(), 1);
    EXPECT_EQ(wireIdText(1), "W3");
    // -1 marks a corner without a wire id. With the text table down to one entry, the index that
    // is left must be 1.
    EXPECT_EQ(GETLADINDEXLTWIREPTR(2, 0, 2), -1);
    EXPECT_EQ(GETLADINDEXRBWIREPTR(2, 0, 2), -1);
    EXPECT_EQ(GETLADINDEXLTWIREPTR(2, 1, 3), 1);
    // The mask keeps the low four bits, so the upper bits of the line code are not tested here.
    EXPECT_EQ(GETLADINDEXLTLINE(2, 1, 3) & 0xF, 1) << "a line code with bits 2 and 4 becomes 1";
    Xfmr transformer{};
    ACCESSXFMRSTRUCTURE(1, &transformer, 0);
    EXPECT_EQ(transformer.type, 4);
    EXPECT_EQ(transformer.labelled, 0);
    // Fourteen blanks, not zero bytes: label fields the old format lacks are filled as blank text.
    EXPECT_EQ(std::string(&transformer.terminalLabels[0][0], 14), std::string(14, ' '));

    // Relations, texts and wire styles.
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(3, 1, 1), 1);
    LadAssignment child{};
    GETLADASSIGNMENTSTRUCTURE(1, &child);
    EXPECT_EQ(std::tuple(child.rung, child.side, child.column), std::tuple(3, 1, 2));
    EXPECT_EQ(GETUBDESCRIPTIONTEXT(), 1);
    for (int32_t rung = 1; rung <= 3; ++rung) {
        for (int32_t column = 1; column <= 4; ++column) {
            LadIndexCell cell{};
            GETLADINDEX(rung, 1, column, &cell);
            // The old file has no wire styles, so each style byte of a cell on this side has to be
            // the first style, not 0.
            for (const uint8_t style : cell.wireStyles) EXPECT_EQ(style, 1);
        }
    }
    // A shorter label is padded, 5 characters and 55 blanks, where the next one is longer than the
    // field.
    EXPECT_EQ(panelLabel(0), "Start" + std::string(55, ' '));
    EXPECT_EQ(panelLabel(1), std::string(60, 'L')) << "cut to 60 characters";
}

TEST_F(VersionOneReaderTest, AVersionOnePointZeroFileHasNoPanelButtons) {
    const QString path = write("oldest.lad", testing_support::writeVersionOneDiagram(sampleVersionOneDiagram(1.0f)));
    int32_t status = -1;
    EXPECT_EQ(projects::ReadVersion1Diagram(status, path), 1);
    EXPECT_EQ(status, 0);
    // Buttons that the file does not carry must come out as blank labels, not as leftover or zero
    // bytes.
    EXPECT_EQ(panelLabel(0), std::string(60, ' '));
    // The same cell as in the 1.01 file, so the symbols are renumbered for both versions.
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 1, 2), 8);
}

// Each refused file: its status and message, and the diagram as it was.
TEST_F(VersionOneReaderTest, RefusedFilesGiveTheirStatusAndChangeNothing) {
    const std::string intact = testing_support::writeVersionOneDiagram(sampleVersionOneDiagram(1.01f));
    // The other two are copied from the first while it is still intact; the damage is done
    // afterwards, so each file has exactly one fault. Changing a field before this line would
    // spread it to all three.
    OldDiagramContents kind2 = sampleVersionOneDiagram(1.01f), otherCheck = kind2, noRungs = kind2;
    kind2.kind = 2;
    otherCheck.checkValue = 12345.5f;
    noRungs.rungs = 0;
    const QString missing = QString::fromStdString(m_folder.file("missing.lad"));
    // The files are written while the table is built. An empty message means that the expected
    // text is worked out from the status in the loop.
    const struct {
        const char* name;
        QString path;
        int32_t status;
        QString message;
    } rows[] = {
        {"kind 2", write("kind2.lad", testing_support::writeVersionOneDiagram(kind2)), 2, ""},
        {"check value", write("check.lad", testing_support::writeVersionOneDiagram(otherCheck)), 2, ""},
        {"no rungs", write("rungs.lad", testing_support::writeVersionOneDiagram(noRungs)), 3,
         "The diagram size indicated in this file is not valid. This may be due to the file being corrupted or that "
         "the file is not a ladder diagram file. Unable to continue loading."},
        {"missing", missing, 4, "The diagram '" + missing + "' could not be found."},
        {"cut short", write("cut.lad", intact.substr(0, intact.size() - 5)), 1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken again for each row, so a difference is reported under the file that caused it.
        const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
        MessageBoxRecorder messages;
        // Starts at 0, the success value, so a refusal that forgot to set the status would be
        // noticed.
        int32_t status = 0;
        EXPECT_EQ(projects::ReadVersion1Diagram(status, row.path), 0);
        EXPECT_EQ(status, row.status);
        ASSERT_EQ(messages.requests().size(), 1u);
        // Status 2 names the file as it was given, while the unknown error of status 1 shows its
        // path in upper case.
        const QString expected = !row.message.isEmpty() ? row.message
                                 : row.status == 2
                                     ? "The file '" + row.path + "' is not a ladder diagram and cannot be loaded."
                                     : "An unknown error has occured while accessing the file " + row.path.toUpper() + ".";
        EXPECT_EQ(messages.requests()[0].text, expected.toStdString());
        EXPECT_EQ(messages.requests()[0].style, static_cast<uint32_t>(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
    }
}

// What the old format cannot hold does not survive from the diagram before.
TEST_F(VersionOneReaderTest, OpeningAVersionOneFileReplacesEverythingALaterFormatHolds) {
    // The program's default wire styles, as start-up makes them.
    ASSERT_TRUE(shell::InitializeGlobals(testing_support::BuiltDataFolder()));
    // From here on the engine is filled with things a version-1 file has no room for: switch
    // groups, multi-cell symbols, a drawing object, a password, a permission, a label document and
    // extra wire styles. Each must be gone after the open.
    SIZELADSWITCHGROUPARRAY(2, 0);
    SIZELADSWITCHGROUPPTRSARRAY(1, 0);
    SIZEMULTICELLSYMBOLARRAY(1, 0);
    SIZEDRAWINGOBJECTARRAY(1, 2);
    ACCESSPASSWORD(1, 1, "secret");
    ACCESSPERMISSIONFLAG(1, 6, 1);
    LabelDocument sheet{};
    // The name is a fixed field padded with blanks, so it is cleared to blanks before the five
    // letters go in.
    std::memset(sheet.name, ' ', sizeof(sheet.name));
    std::memcpy(sheet.name, "Sheet", 5);
    ACCESSLABELDOCUMENT(1, &sheet);
    ACCESSDIAGRAMWIRESTYLEARRAY(1, 3);

    const QString path = write("old.lad", testing_support::writeVersionOneDiagram(sampleVersionOneDiagram(1.01f)));
    MessageBoxRecorder messages;
    // Goes through the program's open command and not the reader alone, since the reset of the
    // later tables is part of what is tested.
    projects::OpenDiagram(path);
    // No message is expected; if one appears, its text becomes the failure, which tells more than
    // a count.
    for (const auto& request : messages.requests()) ADD_FAILURE() << request.text;
    EXPECT_EQ(Program().session.CurrentDiagramPath, path);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 1, 2), 8) << "the old file was read";
    EXPECT_EQ(GETUBSWITCHGROUPPTRS(), 0);
    EXPECT_EQ(GETUBMULTICELLSYMBOLS(), 0);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 0);
    // A first argument of 0 reads where 1 wrote above, so the empty string given here is not
    // stored.
    EXPECT_EQ(std::string(ACCESSPASSWORD(0, 1, "")), "");
    EXPECT_EQ(ACCESSPERMISSIONFLAG(0, 6, 0), 0);
    LabelDocument after{};
    ACCESSLABELDOCUMENT(0, &after);
    EXPECT_EQ(std::string(after.name, 5), "     ");
    const auto& defaults = Program().tables.DefaultWireStyles;
    // The call gives the highest index and not a count, hence the size less one. The test stops on
    // a mismatch, because style 1 is read next.
    ASSERT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(0, 0), static_cast<int32_t>(defaults.size()) - 1);
    DiagramWireStyle first{};
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, 1, &first);
    EXPECT_EQ(first.color, defaults[1].color);
    EXPECT_EQ(std::string(first.name, sizeof(first.name)), std::string(defaults[1].name, sizeof(first.name)));
    // Without this the name comparison could pass on two names that both start with a zero byte.
    EXPECT_NE(defaults[1].name[0], '\0');
    shell::RedrawDiagram();
    QDir().mkpath("/tmp/shots");
    m_window->grab().save("/tmp/shots/version_one_opened.png");
}

} // namespace
} // namespace version_one_reader_test

namespace version_one_reader_test {
namespace {

// Damaged copies of an intact 1.01 file, read directly: each is refused with
// the unknown-error message (or the header's and size's own), nothing read
// outside the file, and the diagram byte for byte as it was after them all.
class DamagedVersionOneCorpus : public VersionOneReaderTest {
protected:
    // Any status but 0 will do, because different damage is caught by different checks. Exactly
    // one message must appear, so a refusal is neither silent nor told twice. The tables are not
    // compared here but once, after the last file.
    void expectRefused(const std::string& what, const std::string& bytes) {
        SCOPED_TRACE(what);
        const QString path = write("damaged.lad", bytes);
        MessageBoxRecorder messages;
        int32_t status = 0;
        EXPECT_EQ(projects::ReadVersion1Diagram(status, path), 0);
        EXPECT_NE(status, 0);
        EXPECT_EQ(messages.requests().size(), 1u);
    }
};

// Takes the bytes by value, so the intact file stays whole for the next patch. The value is copied
// bytewise because the offset may be odd, and offset plus size has to lie within the string.
template <class Value>
std::string patchedAt(std::string bytes, size_t offset, Value value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

TEST_F(DamagedVersionOneCorpus, EveryCutCountAndReferenceIsRefusedWithoutAChange) {
    const OldDiagramContents contents = sampleVersionOneDiagram(1.01f);
    const std::string intact = testing_support::writeVersionOneDiagram(contents);
    // Taken before the first damaged file, so that the single comparison at the end covers them
    // all.
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    // Every byte through the header, the counts and the first records, then every fourth.
    for (size_t length = 0; length < intact.size(); length += length < 400 ? 1 : 4) {
        // The full length is never passed, since the loop stops below it; an uncut file would be
        // read and not refused.
        expectRefused("cut at " + std::to_string(length), intact.substr(0, length));
    }
    // The counts start at byte 233 and take two bytes each, so field 0 lies at 233 and field 20 at
    // 273.
    constexpr size_t kCounts = 133 + 100;
    for (size_t field = 0; field < 21; ++field) {
        // One value below zero and the largest that 16 bits hold: the first catches a missing
        // lower check, the second a size that runs past the end of the file.
        for (const int16_t count : {int16_t{-1}, int16_t{32767}}) {
            expectRefused("count " + std::to_string(field) + " = " + std::to_string(count),
                          patchedAt(intact, kCounts + 2 * field, count));
        }
    }
    // The damage is done to the contents before writing, so the file stays well formed and only
    // the reference is wrong. The values lie outside the sample's tables or its grid of 3 rungs
    // and 4 columns, except the transformer, which stands in the last column and has no room to
    // its right.
    const struct {
        const char* what;
        void (*damage)(OldDiagramContents&);
    } references[] = {
        {"a symbol past the table", [](OldDiagramContents& d) { d.cell(1, 1, 1).symbol = 40; }},
        {"a description past the table", [](OldDiagramContents& d) { d.cell(1, 1, 1).description = 9; }},
        {"a wire id past the table", [](OldDiagramContents& d) { d.cell(1, 1, 1).wireIds[1] = 9; }},
        {"an assignment past the ranges", [](OldDiagramContents& d) { d.cell(1, 1, 1).assignment = -7; }},
        {"a range past the records", [](OldDiagramContents& d) { d.assignmentRanges[0].last = 5; }},
        {"a child outside the grid", [](OldDiagramContents& d) { d.assignments[0].rung = 99; }},
        {"a transformer at the edge", [](OldDiagramContents& d) { d.transformers[0].column = 4; }},
        {"a panel button outside the grid", [](OldDiagramContents& d) { d.panelButtons[3].rungs[2] = 50; }},
    };
    for (const auto& reference : references) {
        // A new copy each time, so the damage of one row does not add up with that of the next.
        OldDiagramContents damaged = contents;
        reference.damage(damaged);
        expectRefused(reference.what, testing_support::writeVersionOneDiagram(damaged));
    }
    // A change by any refused file would still be there.
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
}

} // namespace
} // namespace version_one_reader_test
