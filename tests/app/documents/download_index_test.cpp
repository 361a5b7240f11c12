// The download index reader: the fields of good indexes, and damaged or
// oversized ones refused whole with an error.

#include "app/documents/downloads/download_index.h"

#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace download_index_test {
namespace {

// Each test gets a fresh fixture, so an index written by one is not seen by another. read() leaves
// the parsed entries in the entries member and returns the reader's result, whose number is 0 on
// success.
class DownloadIndex : public ::testing::Test {
protected:
    // Writes the bytes as the index and reads it.
    documents::DownloadResult read(const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // A leftover entry goes in first, so a reader that appended to the list, or left it alone
        // on an error or an empty index, would fail the tests' counts.
        entries.assign(1, documents::DownloadIndexEntry{"stale", 1, "", "", ""});
        return documents::ReadDownloadIndex(path, entries);
    }

    // Declared before path, whose initializer asks this folder for a file name.
    testing_support::TemporaryFolder folder;
    QString path = QString::fromStdString(folder.file("Index.dat"));
    std::vector<documents::DownloadIndexEntry> entries;
};

TEST_F(DownloadIndex, ReadsQuotedTextsBareNumbersAndEitherLineEnd) {
    // An entry has six fields: folder, file name, size, stamp, a number not checked here, and
    // version. The comma in the first file name lies inside quotes and does not split it. The
    // second entry has blanks around its commas and ends in a bare line feed, and the empty last
    // line adds no entry.
    const QByteArray index = "\"Symbol Libraries\\Version 10.0\\Motors\",\"Motor, 3 phase.slb\",1234,"
                             "\"2026-03-01 14:05:00\",7,\"10.4.5.0\"\r\n"
                             "\"Upgrade\\Version 10.0\", \"Upgrade_10_4_5.exe\" , 99 ,\"2026-03-02 08:00:00\",0,\"\"\n"
                             "\n";
    ASSERT_EQ(read(index).number, 0);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].RemoteFolder, "Symbol Libraries\\Version 10.0\\Motors");
    EXPECT_EQ(entries[0].FileName, "Motor, 3 phase.slb");
    // The unary plus hands the macro a copy of the size instead of a reference to the field.
    EXPECT_EQ(+entries[0].FileSize, 1234);
    EXPECT_EQ(entries[0].DateStamp, "2026-03-01 14:05:00");
    EXPECT_EQ(entries[0].Version, "10.4.5.0");
    EXPECT_EQ(entries[1].FileName, "Upgrade_10_4_5.exe");
    EXPECT_EQ(+entries[1].FileSize, 99);
    EXPECT_EQ(entries[1].Version, "");
    EXPECT_TRUE(documents::ReadDownloadStamp(entries[1].DateStamp).isValid());
}

TEST_F(DownloadIndex, AnEntryMaySpanLinesAndAnEmptyIndexHasNoEntries) {
    ASSERT_EQ(read("\"A\\Version 10.0\"\n\"a.txt\"\n5\n\"2026-01-01 00:00:00\"\n0\n\"\"\n").number, 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].FileName, "a.txt");
    EXPECT_EQ(read("").number, 0);
    EXPECT_TRUE(entries.empty());
}

TEST_F(DownloadIndex, DamagedIndexesGiveAnErrorAndNoEntries) {
    // Stands before several of the damaged lines to show that a sound first entry is not kept when
    // a later one is bad.
    const QByteArray good = "\"A\\Version 10.0\",\"a.txt\",5,\"2026-01-01 00:00:00\",0,\"1.0\"\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int32_t number;
    };
    // 4294967296 is 2 to the 32nd, one past the largest unsigned 32-bit number. The NUL row gives
    // its length, 42 bytes, because a QByteArray made from the bare literal would end at the NUL.
    // The last row passes the cap by exactly the length of the good entry.
    const std::vector<Case> cases = {
        {"open quote", good + "\"A\\Version 10.0,\"b.txt\",5,\"2026-01-01 00:00:00\",0,\"\n", documents::kDownloadBadIndex},
        {"five fields", good + "\"A\\Version 10.0\",\"b.txt\",5,\"2026-01-01 00:00:00\",0\n", documents::kDownloadBadIndex},
        {"size abc", "\"A\",\"a.txt\",abc,\"2026-01-01 00:00:00\",0,\"\"\n", documents::kDownloadBadIndex},
        {"size -1", "\"A\",\"a.txt\",-1,\"2026-01-01 00:00:00\",0,\"\"\n", documents::kDownloadBadIndex},
        {"size over 32 bits", "\"A\",\"a.txt\",4294967296,\"2026-01-01 00:00:00\",0,\"\"\n", documents::kDownloadBadIndex},
        {"stamp", "\"A\",\"a.txt\",5,\"1 March 2026\",0,\"\"\n", documents::kDownloadBadIndex},
        {"text after a quote", "\"A\"x,\"a.txt\",5,\"2026-01-01 00:00:00\",0,\"\"\n", documents::kDownloadBadIndex},
        {"NUL", good + QByteArray("\"B\",\"b\0.txt\",5,\"2026-01-01 00:00:00\",0,\"\"\n", 42), documents::kDownloadBadIndex},
        {"over the cap", good + QByteArray(documents::kDownloadIndexMaxBytes, ' '), documents::kDownloadTooLarge},
    };
    for (const auto& testCase : cases) {
        const auto result = read(testCase.bytes);
        EXPECT_EQ(result.number, testCase.number) << testCase.name;
        EXPECT_FALSE(result.text.isEmpty()) << testCase.name;
        EXPECT_TRUE(entries.empty()) << testCase.name;
    }
}

TEST_F(DownloadIndex, AMissingFileIsAnError) {
    // read() would create a file, so this test sets the leftover entry by hand.
    entries.assign(1, {});
    const auto result = documents::ReadDownloadIndex(path + "-missing", entries);
    EXPECT_NE(result.number, 0);
    EXPECT_TRUE(entries.empty());
}

} // namespace
} // namespace download_index_test
