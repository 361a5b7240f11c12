/*
 * Checks the table helpers, the repeated text replacement and the small value conversions against
 * fixed inputs. The tables are searched and changed by index, and appending or removing answers
 * with the new upper bound, which is the index of the last entry. Searches differ in whether they
 * look at entry 0 and in what they return when nothing matches.
 */
#include "app/base/arrays.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;

TEST(StringTables, SearchTheirEntriesByTheirOwnRules) {
    const QStringList table = {"Zero", "ABC", "def", "ABC"};
    EXPECT_EQ(StringInArray(table, "ABC"), 1);
    // Since entry 0 is skipped, 0 can stand for "not found" without being mistaken for a position.
    EXPECT_EQ(StringInArray(table, "abc"), 0) << "exact";
    EXPECT_EQ(StringInArray(table, "Zero"), 0) << "entry 0 is not searched";
    // The last argument chooses the comparison and is no start index: 0 ignores letter case, 1
    // wants it exact. This search does look at entry 0, so its "not found" is -1.
    EXPECT_EQ(FindStringIndex(table, "abc", 0), 1);
    EXPECT_EQ(FindStringIndex(table, "abc", 1), -1);
    EXPECT_EQ(FindStringIndex(table, "Zero", 1), 0);
    EXPECT_EQ(FindStringIndex({}, "x", 0), -1);
}

TEST(StringTables, AppendingReturnsTheNewUpperBound) {
    QStringList table = {""};
    EXPECT_EQ(AppendString(table, "frmSetup"), 1);
    EXPECT_EQ(AppendString(table, "frmLoad"), 2);
    EXPECT_EQ(table.at(2), "frmLoad");
}

TEST(LongTables, AppendFindAndRemove) {
    std::vector<int32_t> table = {0};
    EXPECT_EQ(AppendLongToArray(table, 7), 1);
    EXPECT_EQ(AppendLongToArray(table, 9), 2);
    EXPECT_EQ(AppendLongToArray(table, 7), 3);
    EXPECT_EQ(FindLongIndex(table, 7), 1);
    EXPECT_EQ(FindLongIndex(table, 0), 0) << "entry 0 is not searched";
    // Taking index 1 out of {0, 7, 9, 7} moves the rest down to {0, 9, 7}, whose upper bound is 2.
    EXPECT_EQ(RemoveFromLongArray(table, 1), 2);
    EXPECT_EQ(table, (std::vector<int32_t>{0, 9, 7}));
    EXPECT_EQ(RemoveFromLongArray(table, 5), 2) << "an index outside removes nothing";
    EXPECT_EQ(RemoveFromLongArray(table, -1), 2);
    std::vector<int32_t> single = {4};
    // An emptied table has the upper bound -1.
    EXPECT_EQ(RemoveFromLongArray(single, 0), -1);
}

TEST(ReplaceAll, RepeatsWhileAPassShortensTheText) {
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        const char* result;
    };
    // Eight slashes become four, two and then one over three passes. "abab" turns into "baba",
    // which still holds "ab", but the length did not shrink, so no second pass runs.
    const Case cases[] = {
        {"a//b///c", "//", "/", "a/b/c"},
        {"a////////b", "//", "/", "a/b"},
        {"a b", "", "x", "a b"},
        {"ab", "a", "aa", "aab"},
        {"abab", "ab", "ba", "baba"},
        {"abc", "x", "", "abc"},
        {"x--y", "-", "", "xy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceAll(c.text, c.find, c.replacement), c.result) << c.text << " " << c.find;
    }
}

TEST(SmallValues, SwapNegateAndConvert) {
    QString a = "left";
    QString b = "right";
    SwapVariants(a, b);
    EXPECT_EQ(a, "right");
    EXPECT_EQ(b, "left");
    EXPECT_EQ(BoolNot(0), 1);
    EXPECT_EQ(BoolNot(1), 0);
    // Any non-zero value counts as true, -1 included.
    EXPECT_EQ(BoolNot(-1), 0);
    EXPECT_FLOAT_EQ(InchesToMillimeters(2.0f), 50.8f);
    EXPECT_FLOAT_EQ(MillimetersToInches(25.4f), 1.0f);
}

TEST(SplitSeconds, GivesHoursMinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        SplitTime parts;
    };
    // 59.999 rounds to 60.00 and carries into the minute. Hours do not wrap at 24: 90061.5 is 25
    // hours, 1 minute and 1.5 seconds. A negative time counts as zero.
    const Case cases[] = {
        {3661.25f, {1, 1, 1, 25}},
        {59.999f, {0, 1, 0, 0}},
        {0.0f, {0, 0, 0, 0}},
        {-5.0f, {0, 0, 0, 0}},
        {90061.5f, {25, 1, 1, 50}},
    };
    for (const Case& c : cases) {
        const SplitTime parts = SplitSeconds(c.seconds);
        EXPECT_EQ(parts.hours, c.parts.hours) << c.seconds;
        EXPECT_EQ(parts.minutes, c.parts.minutes) << c.seconds;
        EXPECT_EQ(parts.seconds, c.parts.seconds) << c.seconds;
        EXPECT_EQ(parts.hundredths, c.parts.hundredths) << c.seconds;
    }
}

} // namespace
