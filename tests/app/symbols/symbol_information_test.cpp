/*
 * Checks the lookup of a symbol's picture by id in the Symbol Information.dat database, and the
 * choice of that id from a symbol's class. Good files come from the program's own byte writer; the
 * damage test then overwrites single fields at fixed offsets and expects one particular error text
 * for each. A lookup ends in a picture, an error text, or neither when the id is not listed.
 */
#include "app/symbols/symbol_information.h"
#include "app/symbols/symbol_information_file.h"

#include "tests/app/base/library_workplace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

namespace symbol_information_file_test {

using symbols::ReadSymbolInformationPicture;
using symbols::SymbolInformationLookup;
using symbols::SymbolInformationPicture;

// Three pictures of distinct bytes, two of them with the id 4.
std::vector<SymbolInformationPicture> threePictures() {
    // The fields are id, width, height and the picture's bytes. Width and height differ in each,
    // so swapped or mixed up entries show.
    return {{4, 10, 20, "four"}, {9, 30, 40, "picture nine"}, {4, 50, 60, "second four"}};
}

// The offsets used below: version at 30, count at 34, entries from 38. Within an entry of 20 bytes
// the width is at 4, the height at 8, the length at 12 and the position at 16.
constexpr size_t kEntriesAt = 38;
constexpr size_t kEntryBytes = 20;

// Copies bytes because the offsets, such as 30 and 34, are not aligned for a 4-byte value. The
// four bytes must already exist in the string, since nothing is appended.
void putWord(std::string& bytes, size_t at, int32_t value) { std::memcpy(bytes.data() + at, &value, sizeof value); }
void putFloat(std::string& bytes, size_t at, float value) { std::memcpy(bytes.data() + at, &value, sizeof value); }

class SymbolInformationRead : public ::testing::Test {
protected:
    QString path() const { return m_place.path("Symbol Information.dat"); }
    void write(const std::string& bytes) const {
        std::ofstream(m_place.file("Symbol Information.dat"), std::ios::binary) << bytes;
    }
    SymbolInformationLookup read(int32_t id) const { return ReadSymbolInformationPicture(path(), id); }

    library_tests::LibraryWorkplace m_place;
};

TEST_F(SymbolInformationRead, TheFirstEntryWithTheIdGivesItsPicture) {
    write(symbols::SymbolInformationBytes(threePictures()));
    // The id 4 is listed twice; the 10 x 20 picture is the first of them, the 50 x 60 one must not
    // be returned.
    const SymbolInformationLookup four = read(4);
    EXPECT_EQ(four.error, "");
    ASSERT_TRUE(four.picture);
    EXPECT_EQ(four.picture->bytes, "four");
    EXPECT_EQ(four.picture->width, 10);
    EXPECT_EQ(four.picture->height, 20);
    const SymbolInformationLookup nine = read(9);
    ASSERT_TRUE(nine.picture);
    EXPECT_EQ(nine.picture->bytes, "picture nine");
    EXPECT_EQ(nine.picture->width, 30);
}

TEST_F(SymbolInformationRead, AnIdWithoutAnEntryGivesNoPictureAndNoError) {
    write(symbols::SymbolInformationBytes(threePictures()));
    const SymbolInformationLookup none = read(5);
    EXPECT_EQ(none.error, "");
    EXPECT_FALSE(none.picture);
}

TEST_F(SymbolInformationRead, AMissingFileIsNotFound) {
    EXPECT_EQ(read(4).error, "File not found.");
}

// Each damage to a good file and the text it gives; none may read past the
// end or allocate what the file does not hold.
TEST_F(SymbolInformationRead, EachDamageGivesItsErrorText) {
    const std::string good = symbols::SymbolInformationBytes(threePictures());
    const size_t first = kEntriesAt;  // the entry of id 4
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* error;
    };
    // The damaged entry is the one that read(4) looks up. Cutting at 38 + 20 + 7 = 65 bytes leaves
    // that entry whole and the next one partial, and the lookup still fails. The values near
    // 0x7FFFFFFF would overflow a 32-bit sum or product, so a check made in 32 bits could let them
    // through.
    const Case cases[] = {
        {"empty file", [](std::string& b) { b.clear(); }, "File not found."},
        {"other signature", [](std::string& b) { b[0] = 't'; }, "Not a valid symbol information database file."},
        {"shorter than the signature", [](std::string& b) { b.resize(12); },
         "Not a valid symbol information database file."},
        {"version 0.99", [](std::string& b) { putFloat(b, 30, 0.99f); }, "Incorrect version."},
        {"version 2.0", [](std::string& b) { putFloat(b, 30, 2.0f); }, "Incorrect version."},
        {"length 0", [&](std::string& b) { putWord(b, first + 12, 0); }, "Invalid image size."},
        {"negative length", [&](std::string& b) { putWord(b, first + 12, -5); }, "Invalid image size."},
        {"width 0", [&](std::string& b) { putWord(b, first + 4, 0); }, "Invalid image size."},
        {"height beyond a screen", [&](std::string& b) { putWord(b, first + 8, 1 << 30); }, "Invalid image size."},
        {"count beyond the file", [](std::string& b) { putWord(b, 34, 0x7FFFFFFF); }, "Input past end"},
        {"entries cut off", [](std::string& b) { b.resize(kEntriesAt + kEntryBytes + 7); }, "Input past end"},
        {"length beyond the file", [&](std::string& b) { putWord(b, first + 12, 0x7FFFFFF0); }, "Input past end"},
        {"position beyond the file", [&](std::string& b) { putWord(b, first + 16, 0x7FFFFFF0); }, "Input past end"},
        {"position 0", [&](std::string& b) { putWord(b, first + 16, 0); }, "Input past end"},
        {"negative position", [&](std::string& b) { putWord(b, first + 16, -40); }, "Input past end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the good bytes again, so that damages do not add up from case to case.
        std::string bytes = good;
        c.damage(bytes);
        write(bytes);
        const SymbolInformationLookup lookup = read(4);
        EXPECT_EQ(lookup.error.toStdString(), c.error);
        EXPECT_FALSE(lookup.picture);
    }
}

// The entries are still in the file, id 4 among them, but the count decides: nothing is listed,
// which is no error.
TEST_F(SymbolInformationRead, ANegativeOrZeroCountHoldsNoPicture) {
    for (const int32_t count : {0, -3}) {
        std::string bytes = symbols::SymbolInformationBytes(threePictures());
        putWord(bytes, 34, count);
        write(bytes);
        const SymbolInformationLookup lookup = read(4);
        EXPECT_EQ(lookup.error, "") << count;
        EXPECT_FALSE(lookup.picture) << count;
    }
}

TEST(SymbolInformationImageIds, ClassesGiveTheirPictures) {
    struct Row {
        const char* name;
        int32_t symbolClass;
        int32_t pictureId;
    };
    // Classes 62 and 14 have pictures of their own, 22 and 1, where 35 and 36 share 8 and 12 gives
    // 10; testing a group before such a class would give the wrong picture. An id of 0 means that
    // there is no picture.
    const Row rows[] = {
        {"six-lead motor before the motors", 62, 22},
        {"two-terminal motor", 35, 8},
        {"three-phase motor", 36, 8},
        {"standard two-wire relay", 7, 2},
        {"horn", 4, 5},
        {"three-wire alternating relay before its group", 14, 1},
        {"two-wire alternating relay by its group", 12, 10},
        {"selector head", 40, 11},
        {"push-button head", 31, 9},
        {"switch with style options", 28, 12},
        {"dry-contact one-shot", 22, 13},
        {"phase monitor with reset link", 65, 21},
        {"power point has no picture", 1, 0},
        {"normally open contact has no picture", 24, 0},
        {"no class", 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(symbols::SymbolInformationImageIds(row.symbolClass), row.pictureId) << row.name;
    }
}

} // namespace symbol_information_file_test
