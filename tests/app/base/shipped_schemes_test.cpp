// The colour-scheme file the build makes from data/color_schemes.json.

#include "app/base/color_schemes.h"
#include "app/base/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;

class ShippedSchemes : public ::testing::Test {
protected:
    void SetUp() override {
        Program().ApplicationFolders.SchemeFile = QStringLiteral(SHIPPED_SCHEME_FILE);
        Program().ColorSchemes = {};
    }
};

TEST_F(ShippedSchemes, ListsEverySchemeInItsOrder) {
    QStringList names;
    ASSERT_EQ(ReadSchemeNames(names), 3);
    EXPECT_EQ(names, QStringList({"Trellisande Traditional", "Trellisande Dark", "Trellisande High Contrast"}));
    EXPECT_EQ(SchemeRecordCount(SHIPPED_SCHEME_FILE), 3);
}

TEST_F(ShippedSchemes, TheFirstIsTheBuiltInSchemeWithItsSpareEntriesFilled) {
    DefaultColorScheme();
    const SchemeInfo builtIn = Program().ColorSchemes[kScreenScheme];
    ASSERT_EQ(FindColorScheme(DefaultColorSchemeName), 1);
    SchemeInfo shipped{};
    ASSERT_EQ(ReadColorScheme(1, shipped), 0);
    for (int32_t entry = 0; entry < 64; ++entry) {
        const bool filledIn = entry == 34 || entry == 39 || (entry >= 53 && entry <= 62);
        if (filledIn) {
            EXPECT_NE(shipped.colors[entry], builtIn.colors[entry]) << entry;
        } else {
            EXPECT_EQ(shipped.colors[entry], builtIn.colors[entry]) << entry;
        }
    }
}

TEST_F(ShippedSchemes, EverySchemeHasItsOwnBackgroundAndVisibleWires) {
    for (int32_t record = 1; record <= 3; ++record) {
        SchemeInfo scheme{};
        ASSERT_EQ(ReadColorScheme(record, scheme), 0);
        EXPECT_EQ(SchemeReal(scheme, kSchemeVersionEntry), kSchemeVersion);
        EXPECT_NE(scheme.colors[kSchemeWireEntry], scheme.colors[kSchemeBackgroundEntry]) << record;
        EXPECT_NE(scheme.colors[kSchemePaletteEntry], scheme.colors[kSchemeBackgroundEntry]) << record;
    }
}

} // namespace
