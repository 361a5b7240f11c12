// The legend through its exports: size values, objects, picture counts and
// removing a legend object's text.

#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test starts with LIBMAIN(0, 1, 0), and a result other than 1 is a fatal failure in SetUp,
// so the body does not run. The helpers load objects into the library and read object values and
// texts back, which lets a test compare whole lists before and after one export call.
class Legend : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Legend objects, each given as (kind, text index or bitmap slot).
    static void setObjects(const std::vector<std::pair<int32_t, int32_t>>& objects) {
        // ASSERT_EQ returns from this helper only, so the calling test still goes on after a
        // refused size. The array must be sized before its objects are set.
        ASSERT_EQ(SIZELEGENDOBJECTARRAY(static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            DrawingObject object{};
            object.kind = objects[i].first;
            object.values[tr10::kValueText] = objects[i].second;
            // Objects are numbered from 1, so vector entry 0 becomes object 1.
            SETLEGENDOBJECTSTRUCTURE(static_cast<int32_t>(i + 1), &object);
        }
    }
    static std::vector<int32_t> textIndexes() {
        std::vector<int32_t> indexes;
        for (int32_t n = 1; n <= GETUBLEGENDOBJECTS(); ++n) {
            DrawingObject object{};
            GETLEGENDOBJECTSTRUCTURE(n, &object);
            indexes.push_back(object.values[tr10::kValueText]);
        }
        return indexes;
    }
    static std::vector<std::string> texts() {
        std::vector<std::string> result;
        for (int32_t n = 1; n <= GETUBLEGENDTEXT(); ++n) {
            // The length is asked first because GETLEGENDTEXT writes straight into the string's
            // own storage. It counts no terminator: the text "a" must come back as a string of
            // length 1.
            std::string buffer(static_cast<size_t>(GETLEGENDTEXTLENGTH(n)), ' ');
            GETLEGENDTEXT(n, buffer.data());
            result.push_back(buffer);
        }
        return result;
    }
};

TEST_F(Legend, SizeValuesOfTypesOneToFour) {
    struct Access {
        int32_t operation;
        int32_t type;
        int32_t value;
        int32_t result;
    };
    // The rows run in order and depend on each other: 42 stored as type 3 is read by the next row.
    // Operation 2 stores as 1 does, since -9 reads back. Types 2 and 4 still read 0, so the
    // refused writes to types 0 and 5 reached neither.
    const Access accesses[] = {
        {1, 3, 42, 0}, {0, 3, 0, 42}, {1, 5, 7, 0}, {0, 5, 0, 0}, {1, 0, 7, 0},
        {2, 1, -9, 0}, {0, 1, 0, -9}, {0, 2, 0, 0}, {0, 4, 0, 0},
    };
    for (const Access& a : accesses) {
        EXPECT_EQ(ACCESSLEGENDSIZE(a.operation, a.type, a.value), a.result)
            << a.operation << ", " << a.type << ", " << a.value;
    }
}

TEST_F(Legend, ObjectsCrossInTheLongFormAndResizingKeepsThem) {
    DrawingObject object{};
    object.kind = tr10::kObjectLegendText;
    object.values[9] = -3;
    object.color2 = 0x123456;
    ASSERT_EQ(SIZELEGENDOBJECTARRAY(2), 1);
    SETLEGENDOBJECTSTRUCTURE(2, &object);
    ASSERT_EQ(RESIZELEGENDOBJECTARRAY(5), 1);
    DrawingObject back{};
    GETLEGENDOBJECTSTRUCTURE(2, &back);
    // The byte compare also covers the fields that stayed zero, after the array grew from 2 to 5
    // in between.
    EXPECT_EQ(std::memcmp(&back, &object, sizeof object), 0);
    EXPECT_EQ(GETUBLEGENDOBJECTS(), 5);
    EXPECT_EQ(SIZELEGENDOBJECTARRAY(32768), 0);
    EXPECT_EQ(GETUBLEGENDOBJECTS(), 5);
}

TEST_F(Legend, PictureCountsIgnoreSlotsOutsideOneToNine) {
    setObjects({{tr10::kObjectBitmap, 0},
                {tr10::kObjectBitmap, 1},
                {tr10::kObjectBitmap, 9},
                {tr10::kObjectBitmap, 10},
                {tr10::kObjectBitmap, 1},
                {tr10::kObjectTextBox, 5}});
    // Slots 1, 9 and 1 count; 0 and 10 do not.
    EXPECT_EQ(GETTOTALLEGENDBITMAPOBJECTSWITHPICTURES(), 3);
    EXPECT_EQ(GETTOTALLEGENDBITMAPOBJECTPTR(1), 2);
    EXPECT_EQ(GETTOTALLEGENDBITMAPOBJECTPTR(5), 0) << "a text box shows no picture";
    EXPECT_EQ(GETTOTALOFLEGENDOBJECTTYPE(tr10::kObjectBitmap), 5);
}

TEST_F(Legend, RemovingATextRenumbersTheOtherTextBoxes) {
    ASSERT_EQ(SIZELEGENDTEXTARRAY(3), 1);
    for (int32_t n = 1; n <= 3; ++n) SETLEGENDTEXT(n, std::string(1, static_cast<char>('a' + n - 1)).c_str());
    setObjects({{tr10::kObjectTextBox, 2},
                {tr10::kObjectTextBox, 3},
                {tr10::kObjectTextBox, 1},
                {tr10::kObjectBitmap, 3}});

    // The argument is an object number, not a text number. Object 1 shows text 2, so "b" goes and
    // object 1 drops to 0. Object 2 moves from text 3 to 2, object 3 keeps text 1, and the bitmap
    // keeps 3 because that is a slot.
    DELETELEGENDTEXTINARRAY(1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(textIndexes(), (std::vector<int32_t>{0, 2, 1, 3}));

    // An object without a text, and an object that does not exist, change nothing.
    DELETELEGENDTEXTINARRAY(1);
    DELETELEGENDTEXTINARRAY(99);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(textIndexes(), (std::vector<int32_t>{0, 2, 1, 3}));
}

} // namespace
