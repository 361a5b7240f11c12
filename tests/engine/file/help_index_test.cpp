// The help index through its exports: which lines of an index file become
// entries and which are skipped, how ids and names are read, what a missing
// file gives, the help id of every kind, and the index the build generates,
// which names a topic for every id the engine's kinds give.

#include "engine/state/help_index.h"
#include "tr10.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace help_index_test {

namespace {

using Entry = std::pair<int32_t, std::string>;

// Index text is written to a temporary file and loaded through the export, then checked in two
// ways: as the whole table in engine state, and as the name looked up for one id. Each load
// replaces that table, so a test can load many files in turn. The id tests go the other way, from
// a kind and its index or cell to a number, and need transformer or power point records stored
// first where the kind is found by cell. The last test joins both halves by looking up computed
// ids in the generated index.
const std::string kGeneratedIndex = std::string(TRELLISANDE_DATA_FOLDER) + "/Active Help/Active Help Index.dat";

class HelpIndex : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on an engine that did not start.
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Returns the loader's error text, empty on success. The file name is the same each time, so a
    // later call overwrites the earlier file.
    std::string load(const std::string& bytes) {
        const std::string path = m_folder.file("Active Help Index.dat");
        testing_support::writeBytes(path, bytes);
        return LOADACTIVEHELPINDEXFILE(path.c_str());
    }

    // The table as it is held: ids with their names trimmed.
    static std::vector<Entry> entries() {
        std::vector<Entry> found;
        const auto& table = tr10::state::helpIndex();
        // Entries count from 1; element 0 is not an index line, so a table holding only that
        // element reads as empty.
        for (size_t n = 1; n < table.size(); ++n) {
            // The name is a fixed-width field filled up with blanks, so its length comes from
            // sizeof and not from a terminating NUL.
            std::string name(table[n].fileName, sizeof table[n].fileName);
            // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0,
            // which erases the whole name.
            name.erase(name.find_last_not_of(' ') + 1);
            found.emplace_back(table[n].helpId, name);
        }
        return found;
    }

    static std::string topic(int32_t id) { return GETACTIVEHELPFILENAMEFROMID(id); }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(HelpIndex, GoodLinesBecomeEntriesAndDamagedOnesAreSkipped) {
    const std::string seventy(70, 'N');
    // An empty read list means the line must be skipped. Ids are rounded before the range check,
    // so "2.5" gives 2 and "0.4" gives 0, which is refused. The NUL cases pass an explicit length,
    // since a string built from the bare literal would stop at the NUL.
    const struct {
        const char* name;
        std::string line;
        std::vector<Entry> read;
    } cases[] = {
        {"blanks around both fields, a third field", " 12 , Motor Starter ,x,y", {{12, "Motor Starter"}}},
        {"the name runs to the end", "5,Lamp", {{5, "Lamp"}}},
        {"a fraction rounds half to even", "2.5,Two", {{2, "Two"}}},
        {"and up", "3.5,Four", {{4, "Four"}}},
        {"the largest id", "2147483647,Last", {{2147483647, "Last"}}},
        {"a name of 70 characters keeps 60", "7," + seventy, {{7, seventy.substr(0, 60)}}},
        {"a tab before the id", "\t8,Tabbed", {{8, "Tabbed"}}},
        {"id 0", "0,Zero", {}},
        {"a fraction that rounds to 0", "0.4,Tiny", {}},
        {"a negative id", "-3,Negative", {}},
        {"an id beyond 32 bits", "2147483648,Huge", {}},
        {"no number", "Motor,Starter", {}},
        {"no comma", "12 Motor Starter", {}},
        {"a blank name", "12,   ,x", {}},
        {"an empty name", "12,", {}},
        {"a NUL byte", std::string("12,Mo\0tor", 9), {}},
        {"a NUL byte in a later field", std::string("12,Motor,\0", 10), {}},
        {"a slash", "12,Motor/Starter", {}},
        {"a backslash", "12,Motor\\Starter", {}},
        {"two dots", "12,..", {}},
        {"two dots inside", "12,Motor..Starter", {}},
        {"a control character", "12,Motor\x01", {}},
        {"a line longer than any index line", "12," + std::string(2000, 'L'), {}},
    };
    for (const auto& c : cases) {
        // A skipped line is not an error: the load still returns an empty text, and only the table
        // shows that the line was left out.
        EXPECT_EQ(load(c.line + "\r\n"), "") << c.name;
        EXPECT_EQ(entries(), c.read) << c.name;
    }
}

TEST_F(HelpIndex, LinesEndInCrLfOrLfAndADamagedLineNeverStopsTheReading) {
    // Mixes both line ends, a line without a comma, a repeated id and an overlong line. The
    // 3000-character line must be dropped up to its LF, or its tail would be read as a line of its
    // own and the entry for 2000 could be lost.
    const std::string file = "1,Getting Started\r\n"
                             "bad line\n"
                             "1000,Empty Cell\n"
                             "1000,Second Name\r\n"
                             "12," + std::string(3000, 'x') + "\n" +
                             "2000,Empty Cell (Power On)";
    EXPECT_EQ(load(file), "");
    // Both entries for 1000 stay in the table in file order; it is the lookup that settles on the
    // first.
    EXPECT_EQ(entries(), (std::vector<Entry>{{1, "Getting Started"}, {1000, "Empty Cell"}, {1000, "Second Name"},
                                             {2000, "Empty Cell (Power On)"}}));
    EXPECT_EQ(topic(1000), "Empty Cell") << "a repeated id keeps its first name";
    EXPECT_EQ(topic(2000), "Empty Cell (Power On)") << "the last line needs no line end";
    EXPECT_EQ(topic(3000), "");

    EXPECT_EQ(load(""), "");
    EXPECT_TRUE(entries().empty()) << "a new load empties the table";
}

TEST_F(HelpIndex, AMissingFileGivesItsErrorAndAnEmptyTable) {
    // Fills the table first, so that the empty table after the failed load shows it was cleared
    // and not merely never filled.
    EXPECT_EQ(load("1,Getting Started\r\n"), "");
    EXPECT_EQ(std::string(LOADACTIVEHELPINDEXFILE(m_folder.file("missing.dat").c_str())), "File not found");
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(topic(1), "");
    EXPECT_EQ(std::string(LOADACTIVEHELPINDEXFILE(nullptr)), "Bad file name");

    // A data file is found by its name in any case.
    EXPECT_EQ(std::string(LOADACTIVEHELPINDEXFILE(m_folder.file("ACTIVE HELP INDEX.DAT").c_str())), "");
    // The lookup gave nothing after the failed load, so a name here proves that the file was read
    // and not just found.
    EXPECT_EQ(topic(1), "Getting Started");
}

TEST_F(HelpIndex, EachKindAddsItsBaseToTheIndex) {
    // Most rows are a base plus the index: kind 1 with index 24 gives 1000 + 24 = 1024, or 2024
    // with alternate 1. Kind 22 moves from 3840 to 3850 with its alternate, and kind 27 gives 1
    // whatever the index. Unknown kinds give 0, and so does kind 31 with the largest index, where
    // adding the base would overflow 32 bits.
    const struct {
        int32_t kind, alternate, index, id;
    } cases[] = {
        {1, 0, 24, 1024},   {1, 1, 24, 2024},   {1, 3, 0, 2000},    {4, 1, 7, 3307},    {5, 0, 10, 4010},
        {6, 0, 1, 3701},    {7, 0, 1, 3731},    {8, 0, 1, 3751},    {9, 0, 10, 4040},   {10, 0, 2, 4062},
        {11, 0, 1, 3761},   {12, 0, 1, 3771},   {13, 2, 2, 3782},   {14, 0, 0, 3790},   {15, 0, 0, 3800},
        {16, 0, 0, 3810},   {17, 0, 1, 4101},   {18, 0, 1, 4191},   {19, 0, 1, 4301},   {20, 0, 0, 3820},
        {21, 0, 2, 3832},   {22, 0, 0, 3840},   {22, 1, 0, 3850},   {23, 0, 1, 5901},   {24, 0, 2, 3252},
        {25, 0, 1, 4501},   {26, 0, 1, 5001},   {27, 0, 99, 1},     {27, 1, -5, 1},     {28, 0, 1, 5501},
        {29, 0, 0, 5600},   {30, 0, 1, 5701},   {31, 0, 1, 5801},   {32, 0, 1, 0},      {0, 0, 1, 0},
        {-1, 0, 1, 0},      {31, 0, std::numeric_limits<int32_t>::max(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GETACTIVEHELPID(c.kind, c.alternate, c.index, 0, 0), c.id) << "kind " << c.kind;
    }
}

TEST_F(HelpIndex, TransformersAndPowerPointsAreNamedByTheirCell) {
    // Type and variant choose the id together, and not in counting order: type 4 gives 3201, 3203
    // and 3202 for variants 0, 1 and 2. Type 6 gives 3200 for each variant tried, and a pair with
    // no topic gives 0.
    const struct {
        int32_t type, variant, id;
    } transformers[] = {
        {6, 0, 3200}, {6, 1, 3200}, {6, 2, 3200}, {4, 0, 3201}, {4, 1, 3203}, {4, 2, 3202},
        {5, 0, 3204}, {5, 1, 3206}, {5, 2, 3205}, {4, 3, 0},    {3, 0, 0},
    };
    SIZEXFMRARRAY(1);
    for (const auto& t : transformers) {
        Xfmr record{};
        record.rung = 3;
        record.side = 1;
        record.column = 2;
        record.type = t.type;
        record.labelled = t.variant;
        // Each case overwrites entry 1, so the lookup by rung, side and column can find only the
        // current record.
        ACCESSXFMRSTRUCTURE(1, &record, 1);
        EXPECT_EQ(GETACTIVEHELPID(2, 0, 3, 1, 2), t.id) << t.type << "/" << t.variant;
        // The alternate adds 10 to a real id, but 0 must stay 0, or an unknown transformer would
        // appear to have topic 10.
        EXPECT_EQ(GETACTIVEHELPID(2, 1, 3, 1, 2), t.id == 0 ? 0 : t.id + 10) << t.type << "/" << t.variant;
    }
    EXPECT_EQ(GETACTIVEHELPID(2, 0, 2, 1, 2), 0) << "no transformer's middle cell";

    SIZEPOWERPOINTARRAY(6);
    for (const auto& [kind, id] : {std::pair{1, 3101}, std::pair{2, 3102}, std::pair{3, 3103}, std::pair{4, 0}}) {
        PowerPoint point{};
        point.kind = kind;
        point.rung = 1;
        point.side = 0;
        point.column = 1;
        // Stored in entry 4 of 6, so the lookup has to search the array by cell and cannot rely on
        // the first entry.
        SETPOWERPOINTSTRUCTURE(4, &point);
        EXPECT_EQ(GETACTIVEHELPID(3, 0, 1, 0, 1), id) << kind;
        EXPECT_EQ(GETACTIVEHELPID(3, 2, 1, 0, 1), id == 0 ? 0 : id + 10) << kind;
    }
    EXPECT_EQ(GETACTIVEHELPID(3, 0, 1, 0, 2), 0) << "no power point there";
}

TEST_F(HelpIndex, TheGeneratedIndexNamesEveryIdTheEngineGives) {
    EXPECT_EQ(std::string(LOADACTIVEHELPINDEXFILE(kGeneratedIndex.c_str())), "");
    const std::string bytes = testing_support::readBytes(kGeneratedIndex);
    std::vector<Entry> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find("\r\n", start);
        // Must stop the test: with end at npos, end + 2 wraps to 1 and the loop would never
        // finish.
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        const std::string line = bytes.substr(start, end - start);
        // stoi stops at the comma, so the whole line can be passed for its id.
        lines.emplace_back(std::stoi(line), line.substr(line.find(',') + 1));
        start = end + 2;
    }
    EXPECT_EQ(entries(), lines) << "no line is skipped";
    // A repeated id keeps its first name, so this also fails if the index gives one id two
    // different names.
    for (const auto& [id, name] : lines) EXPECT_EQ(topic(id), name) << id;

    std::vector<int32_t> given{GETACTIVEHELPID(27, 0, 0, 0, 0)};
    // Symbol classes 0 to 65 with both alternates cover ids 1000 to 1065 and 2000 to 2065.
    for (int32_t symbolClass = 0; symbolClass <= 65; ++symbolClass) {
        for (int32_t alternate : {0, 1}) given.push_back(GETACTIVEHELPID(1, alternate, symbolClass, 0, 0));
    }
    SIZEXFMRARRAY(1);
    SIZEPOWERPOINTARRAY(3);
    for (int32_t alternate : {0, 1}) {
        for (int32_t type : {4, 5, 6}) {
            for (int32_t variant : {0, 1, 2}) {
                // Placed in the cell that the lookup below asks for; only type and variant change
                // between rounds.
                Xfmr transformer{2, 1, 2, type, variant, 0, 1, 1, {}};
                ACCESSXFMRSTRUCTURE(1, &transformer, 1);
                given.push_back(GETACTIVEHELPID(2, alternate, 2, 1, 2));
            }
        }
        for (int32_t kind : {1, 2, 3}) {
            PowerPoint point{};
            point.kind = kind;
            point.rung = 1;
            point.column = 1;
            SETPOWERPOINTSTRUCTURE(1, &point);
            given.push_back(GETACTIVEHELPID(3, alternate, 1, 0, 1));
        }
    }
    // An id of 0 fails here too, since a line with id 0 never becomes an entry, so a record that
    // was not found cannot pass unnoticed.
    for (const int32_t id : given) EXPECT_NE(topic(id), "") << "help id " << id;
    // 1056 is kind 1 with index 56. Its name has a hyphen because a line whose name holds a slash
    // is skipped.
    EXPECT_EQ(topic(1056), "Up-Down Counter") << "a name is a file name";
}

} // namespace

} // namespace help_index_test
