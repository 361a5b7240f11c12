/*
 * Checks the scheme file, a plain run of 256-byte records addressed by numbers starting at 1. Each
 * record is a name of 48 bytes followed by four-byte entries, among them a version and, at the
 * very end, a check value. Searching and loading ignore the check value, while listing names
 * requires it. Results keep a missing file, reported as -1, apart from a record that is not found,
 * reported as 0.
 */
#include "app/base/scheme_file.h"

#include "tests/app/base/scheme_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace shell;
using testing_support::readBytes;
using testing_support::schemeBytes;
using testing_support::schemeRecord;
using testing_support::TemporaryFolder;
using testing_support::writeBytes;

class SchemeFile : public ::testing::Test {
protected:
    void write(const std::string& bytes) const { writeBytes(path, bytes); }

    TemporaryFolder folder;
    std::string path = folder.file("Trellisande Schemes.dat");
};

TEST_F(SchemeFile, RecordLayout) {
    SchemeInfo scheme{};
    SetSchemeName(scheme, "Trellisande Traditional");
    SetSchemeReal(scheme, kSchemeVersionEntry, kSchemeVersion);
    SetSchemeReal(scheme, kSchemeCheckEntry, kSchemeCheckValue);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&scheme);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 48),
              "Trellisande Traditional                         ");
    // The version shares its place with colour entry 12, at byte 48, and is stored as a
    // little-endian float: 1.0 is 0x3F800000. The check value fills the last four bytes.
    EXPECT_EQ(std::memcmp(bytes + 48, "\x00\x00\x80\x3F", 4), 0);
    EXPECT_EQ(std::memcmp(bytes + 252, "\x2C\xE6\x40\x46", 4), 0);
    EXPECT_EQ(SchemeName(scheme).trimmed(), "Trellisande Traditional");

    // The name is cut at 48 characters; the version right behind it must remain intact, as the
    // last line confirms.
    SetSchemeName(scheme, QString(60, 'n'));
    EXPECT_EQ(SchemeName(scheme), QString(48, 'n'));
    EXPECT_EQ(scheme.colors[12], 0x3F800000);
}

TEST_F(SchemeFile, FindsRecordsByTrimmedNameWithoutRegardToCase) {
    write(schemeBytes({schemeRecord("Other"), schemeRecord("Trellisande Traditional", false),
                       schemeRecord("Trellisande Traditional"), schemeRecord("Caf\u00e9 Noir")}));
    // Records 2 and 3 both match, and the first one wins.
    EXPECT_EQ(FindSchemeRecord(path, "  trellisande TRADITIONAL "), 2);  // whatever its check value
    EXPECT_EQ(FindSchemeRecord(path, "CAF\u00c9 NOIR"), 4);
    // The beginning of a name is not a match.
    EXPECT_EQ(FindSchemeRecord(path, "Trellisande"), 0);
    EXPECT_EQ(FindSchemeRecord(folder.file("missing.dat"), "Other"), -1);
}

TEST_F(SchemeFile, ListsOnlyNamedRecordsWithTheCheckValue) {
    write(schemeBytes({schemeRecord("  First  "), schemeRecord("   "), schemeRecord("Unchecked", false),
                       schemeRecord("Second")}));
    // The old entry must vanish: the list is replaced, not extended.
    QStringList names{"stale"};
    EXPECT_EQ(ReadSchemeRecordNames(path, names), 2);
    EXPECT_EQ(names, QStringList({"First", "Second"}));
    EXPECT_EQ(ReadSchemeRecord(path, 3)->colors[20], 0x123456);  // loadable all the same
}

TEST_F(SchemeFile, CountsRecordsToTheNearestWholeAndReadsOnlyWholeOnes) {
    const SchemeInfo first = schemeRecord("First");
    const std::string two = schemeBytes({first, schemeRecord("Cut")});
    struct Case {
        size_t length;
        int64_t count;
    };
    // Halves round to the even number: 128 bytes, half a record, count as 0, 384 as 2 and 640, two
    // and a half, also as 2.
    for (const Case& c : {Case{0, 0}, Case{127, 0}, Case{128, 0}, Case{129, 1}, Case{384, 2}, Case{640, 2}}) {
        write(std::string(c.length, 'x'));
        EXPECT_EQ(SchemeRecordCount(path), c.count) << c.length;
    }
    // One and a half records: the count says 2, but the second is incomplete, so it is neither
    // listed, found nor read.
    write(two.substr(0, 384));
    QStringList names;
    EXPECT_EQ(ReadSchemeRecordNames(path, names), 1);
    EXPECT_EQ(FindSchemeRecord(path, "Cut"), 0);
    EXPECT_FALSE(ReadSchemeRecord(path, 2).has_value());
    const std::optional<SchemeInfo> read = ReadSchemeRecord(path, 1);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::memcmp(&*read, &first, sizeof first), 0);
    for (const int64_t outside : {int64_t{0}, int64_t{-1}, int64_t{3}}) {
        EXPECT_FALSE(ReadSchemeRecord(path, outside).has_value()) << outside;
    }
}

TEST_F(SchemeFile, AMissingFileIsNeitherReadNorCreated) {
    QStringList names;
    EXPECT_EQ(ReadSchemeRecordNames(path, names), -1);
    EXPECT_EQ(SchemeRecordCount(path), -1);
    EXPECT_FALSE(ReadSchemeRecord(path, 1).has_value());
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(SchemeFile, WritesRecordsThatReadBack) {
    const std::vector<SchemeInfo> schemes = {schemeRecord("One", true, 1), schemeRecord("Two", true, 2)};
    ASSERT_EQ(WriteSchemeFile(path, schemes), 0);
    EXPECT_EQ(readBytes(path), schemeBytes(schemes));
    // Nothing but the scheme file may remain in the folder after a write.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"Trellisande Schemes.dat"});
    // The folder does not exist, and the failure is reported as a nonzero result.
    EXPECT_NE(WriteSchemeFile(folder.file("missing/Trellisande Schemes.dat"), schemes), 0);
}

} // namespace
