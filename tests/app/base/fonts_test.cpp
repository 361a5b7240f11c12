/*
 * Checks the program's font list, the choices made from it, and how Qt resolves font names.
 * BuildFontList fills Program().fonts.FontList, which the lookup, the default font and the list
 * filling then use, so tests either build it from the installed fonts or put a few entries of
 * their own in it. Index 0 is a placeholder, which lets a lookup return 0 for not found. Several
 * tests pass only where the Liberation fonts are installed.
 */
#include "app/base/fonts.h"

#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

using namespace shell;

class Fonts : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before fonts are used, so this comes first.
        testing_support::ensureWidgetApplication();
        // The list belongs to the whole program, so TearDown puts it back after each test.
        saved = Program().fonts.FontList;
    }
    void TearDown() override { Program().fonts.FontList = saved; }

    std::vector<FontListEntry> saved;
};

TEST_F(Fonts, TheListHoldsTheFacesTheSystemsFilesNameWhenTheirStandInsAreInstalled) {
    const int32_t count = BuildFontList();
    ASSERT_GT(count, 0);
    // The extra element is the placeholder, which the count leaves out.
    EXPECT_EQ(Program().fonts.FontList.size(), static_cast<size_t>(count) + 1);
    EXPECT_TRUE(Program().fonts.FontList[0].name.isEmpty()) << "entry 0 is not used";
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif"}) {
        const int32_t index = FindFontIndex(face);
        ASSERT_GT(index, 0) << face;
        EXPECT_EQ(Program().fonts.FontList[static_cast<size_t>(index)].trueType, 1) << face;
    }
    EXPECT_GT(FindFontIndex("Liberation Sans"), 0);
    EXPECT_EQ(FindFontIndex("  arial  "), FindFontIndex("Arial"));
    EXPECT_EQ(FindFontIndex("No Such Face"), 0);
    EXPECT_EQ(GetDefaultDiagramFont(), "Arial");
}

TEST_F(Fonts, TheListIsSortedWithEveryNameOnce) {
    BuildFontList();
    const std::vector<FontListEntry>& list = Program().fonts.FontList;
    // Starts at 2 to compare the first real pair, entries 1 and 2. Strictly less rules out repeats
    // as well as disorder, even for names that differ only in case.
    for (size_t i = 2; i < list.size(); ++i) {
        EXPECT_LT(list[i - 1].name.compare(list[i].name, Qt::CaseInsensitive), 0) << list[i].name.toStdString();
    }
}

TEST_F(Fonts, TheDefaultDiagramFontFallsBackInOrder) {
    struct Case {
        std::vector<const char*> names;
        const char* font;
    };
    // Courier New wins over Times New Roman wherever they stand. Without a known face the first
    // entry is taken, here Zapf before Gothic, and an empty list gives SYSTEM. A match ignores
    // case but returns the fixed spelling.
    const Case cases[] = {
        {{}, "SYSTEM"},
        {{"Courier New", "Times New Roman"}, "Courier New"},
        {{"TIMES NEW ROMAN", "Zapf"}, "Times New Roman"},
        {{"Zapf", "Gothic"}, "Zapf"},
    };
    for (const Case& c : cases) {
        Program().fonts.FontList.assign(1, {});
        for (const char* name : c.names) Program().fonts.FontList.push_back({name, 1});
        EXPECT_EQ(GetDefaultDiagramFont(), c.font);
    }
}

TEST_F(Fonts, FillingAListAddsEveryEntryInOrder) {
    Program().fonts.FontList = {{}, {"Arial", 1}, {"Courier New", 1}};
    QComboBox combo;
    QListWidget list;
    FillFontList(&combo);
    FillFontList(&list);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "Courier New");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "Arial");
}

TEST_F(Fonts, ScalableFontsAndEmptyNamesOfferFortyDownToSix) {
    for (const char* name : {"", "Arial", "Liberation Serif", "No Such Face"}) {
        const std::vector<int32_t> sizes = GetFontSizes(name);
        ASSERT_EQ(sizes.size(), 36u) << name;
        // Index 0 is not checked; 1 to 35 leave room for each whole size from 40 down to 6, as 41
        // - 1 = 40 and 41 - 35 = 6.
        EXPECT_EQ(sizes[1], 40) << name;
        EXPECT_EQ(sizes[35], 6) << name;
    }
}

TEST_F(Fonts, ReplaceFormFontChangesOnlyTheOldFamily) {
    QWidget window;
    window.setFont(QFont("MS Sans Serif", 8));
    // This label has no font of its own, so it must follow the window.
    auto* inherits = new QLabel("inherits", &window);
    auto* ownOld = new QLabel("own old", &window);
    // The lower case name shows that matching ignores case, and 10 points, unlike the window's 8,
    // shows that the size is kept.
    ownOld->setFont(QFont("ms sans serif", 10));
    auto* other = new QLabel("other", &window);
    other->setFont(QFont("Courier New", 9));

    ReplaceFormFont(&window, " MS Sans Serif ", "Arial");
    EXPECT_EQ(window.font().family(), "Arial");
    EXPECT_EQ(inherits->font().family(), "Arial");
    EXPECT_EQ(ownOld->font().family(), "Arial");
    EXPECT_EQ(ownOld->font().pointSize(), 10) << "only the family changes";
    EXPECT_EQ(other->font().family(), "Courier New");
}

TEST_F(Fonts, ReplaceFormFontDoesNothingForAnEmptyOrTheSameName) {
    QWidget window;
    window.setFont(QFont("MS Sans Serif", 8));
    for (const char* replacement : {"", "  ", "MS SANS SERIF"}) {
        ReplaceFormFont(&window, "MS Sans Serif", replacement);
        EXPECT_EQ(window.font().family(), "MS Sans Serif") << replacement;
    }
    ReplaceFormFont(&window, "", "Arial");
    EXPECT_EQ(window.font().family(), "MS Sans Serif");
    // A null window must be accepted without a crash.
    ReplaceFormFont(nullptr, "MS Sans Serif", "Arial");
}

TEST_F(Fonts, QtDrawsTheFacesWithTheirStandIns) {
    // QFont keeps the name it was asked for, while QFontInfo tells which family is really used.
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif")).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("Courier New")).family(), "Liberation Mono");
}

TEST_F(Fonts, ATextStyleTakesBoldItalicAndUnderlineFromItsOwnBits) {
    struct Case {
        int32_t bits;
        int32_t weight;
        bool italic;
        bool underline;
    };
    // Bits 16, 32 and 64 stand for bold, italic and underline and can be combined; 15 sets the
    // four lowest bits to show that they change nothing.
    const Case cases[] = {{0, 400, false, false}, {16, 700, false, false}, {32, 400, true, false},
                          {64, 400, false, true}, {16 | 32 | 64, 700, true, true}, {15, 400, false, false}};
    for (const Case& c : cases) {
        const platform::gdi::FontSpec font = shell::TextStyleFont(" Arial ", 10, c.bits);
        EXPECT_EQ(font.face, "Arial");
        // 10 * 96 / 72 is 13.33, hence 13. The minus sign asks for character height instead of
        // cell height, as in Windows fonts.
        EXPECT_EQ(font.height, -13) << "10 points at 96 dots per inch";
        EXPECT_EQ(font.weight, c.weight) << c.bits;
        EXPECT_EQ(font.italic, c.italic) << c.bits;
        EXPECT_EQ(font.underline, c.underline) << c.bits;
    }
}

TEST_F(Fonts, TheTextHeightGrowsWithTheSize) {
    const int32_t small = shell::FontTextHeight("Arial", 8, 0);
    const int32_t large = shell::FontTextHeight("Arial", 20, 0);
    // 8 points are 8 * 96 / 72 = 10.67 pixels, which rounds to 11.
    EXPECT_GE(small, 11) << "a line is at least the character height";
    // 20 points are 2.5 times 8, so asking for more than double leaves room for rounding.
    EXPECT_GT(large, 2 * small);
}

} // namespace
