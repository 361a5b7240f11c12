// The "Print Options" keys read with their defaults and limits, and written
// back in their groups and spellings.

#include "app/base/print_options.h"

#include "app/base/program_state.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace print_options_test {

using namespace shell;
using testing_support::readBytes;
using testing_support::TemporaryFolder;
using testing_support::writeBytes;

class PrintOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program().reset();
        // The options are read from and written to the file named here, so each test works on an
        // ini file in its own temporary folder.
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(mainIni);
    }
    void TearDown() override { Program().reset(); }

    // Must be declared before mainIni, whose initialiser asks the folder for a path.
    TemporaryFolder folder;
    std::string mainIni = folder.file("Trellisande.ini");
    const ScreenTwips screen{19200, 14400};
};

TEST_F(PrintOptionsTest, SetupKeysAreHeldToTheirLimits) {
    // Values outside a limit move to the nearest one: Scale 0.01 rises to 0.05, Zoom 2 drops to 1,
    // Legend -3 becomes 0 and Border Type 9 becomes 7. The blank after some equals signs must not
    // disturb the number.
    writeBytes(mainIni, "[Print Options]\nScale=0.01\nZoom=2\nPage Usage=5\nClip Drawing= 1\nLegend=-3\n"
                        "Border Type= 9\n");
    ReadPrintOptions(PrintOptionKeys::Setup, screen);
    const PrintOptions& options = Program().printOptions;
    EXPECT_FLOAT_EQ(options.Scale, 0.05f);
    EXPECT_FLOAT_EQ(options.Zoom, 1.0f);
    EXPECT_EQ(options.PageUsage, 1);
    EXPECT_EQ(options.ClipDrawing, 1);
    EXPECT_EQ(options.Legend, 0);
    EXPECT_EQ(options.Border, 0) << "absent: the default";
    EXPECT_EQ(options.BorderType, 7);
}

TEST_F(PrintOptionsTest, PlacementDefaultsComeFromTheScreenAndAMinimisedStateReadsAsNormal) {
    // Width and height are absent and default to three quarters of the screen: 14400 of 19200 and
    // 10800 of 14400. Left is held 600 twips short of the right edge, at 18600, and top becomes
    // 1800.
    writeBytes(mainIni, "[Print Options]\nForm State=1\nForm Left=99999\n");
    ReadPrintOptions(PrintOptionKeys::Placement, screen);
    const PrintOptions& options = Program().printOptions;
    EXPECT_EQ(options.FormState, 0);
    EXPECT_EQ(options.FormWidth, 14400);
    EXPECT_EQ(options.FormHeight, 10800);
    EXPECT_EQ(options.FormLeft, 19200 - 600);
    EXPECT_EQ(options.FormTop, (14400 - 10800) / 2) << "centred with the height read before it";

    // Too small a width rises to 718 pixels' worth of twips, and too great a height drops to that
    // of the screen.
    writeBytes(mainIni, "[Print Options]\nForm Width=100\nForm Height=999999\n");
    ReadPrintOptions(PrintOptionKeys::Placement, screen);
    EXPECT_EQ(options.FormWidth, 718 * TwipsPerPixel);
    EXPECT_EQ(options.FormHeight, 14400);
}

TEST_F(PrintOptionsTest, GroupsWriteOnlyTheirKeysInTheirSpelling) {
    PrintOptions& options = Program().printOptions;
    options.Scale = 0.5f;
    options.Zoom = 0.35f;
    options.PageUsage = 1;
    options.Border = 2;
    options.BorderType = 0;
    options.FormWidth = 14400;
    // Scale, Zoom and FormWidth were changed too, but belong to other groups and must not appear
    // yet.
    WritePrintOptions(PrintOptionKeys::Choices);
    EXPECT_EQ(readBytes(mainIni), "[Print Options]\r\nPage Usage= 1\r\nClip Drawing= 0\r\nLegend= 0\r\nBorder= 2\r\n"
                                  "Border Type= 0\r\n");
    WritePrintOptions(PrintOptionKeys::View);
    WritePrintOptions(PrintOptionKeys::Placement);
    const std::string written = readBytes(mainIni);
    // View keys carry the blank or sign of SignedNumberText, while the placement key below is
    // written without a blank.
    EXPECT_NE(written.find("Scale= .5\r\nZoom= .35\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Form Width=14400\r\n"), std::string::npos) << written;

    // The reference still names the program's own options, so clearing them proves that the values
    // below come from the file. Setup reads back what both Choices and View wrote.
    options = PrintOptions{};
    ReadPrintOptions(PrintOptionKeys::Setup, screen);
    EXPECT_FLOAT_EQ(options.Scale, 0.5f);
    EXPECT_FLOAT_EQ(options.Zoom, 0.35f);
    EXPECT_EQ(options.Border, 2);
    EXPECT_EQ(options.BorderType, 0);
}

TEST_F(PrintOptionsTest, TheWhiteColourWarningSwitchIsInTheMessagesSection) {
    writeBytes(mainIni, "[Print Options]\nTransformer White Color=1\n[Messages]\nTransformer White Color= 1\n");
    ReadPrintOptions(PrintOptionKeys::WhiteColourWarning, screen);
    EXPECT_EQ(Program().printOptions.TransformerWhiteColor, 1);
    // With the Messages section gone, the same key under Print Options must not stand in for it,
    // and the value falls back to 0.
    writeBytes(mainIni, "[Print Options]\nTransformer White Color=1\n");
    ReadPrintOptions(PrintOptionKeys::WhiteColourWarning, screen);
    EXPECT_EQ(Program().printOptions.TransformerWhiteColor, 0);
}

TEST(SignedNumberText, PutsABlankBeforeValuesNotNegativeAndDropsTheLeadingZero) {
    const struct {
        double number;
        const char* text;
    } cases[] = {{0.5, " .5"}, {0, " 0"}, {1, " 1"}, {2.25, " 2.25"}, {-0.5, "-.5"}, {-3, "-3"}};
    for (const auto& row : cases) EXPECT_EQ(SignedNumberText(row.number), row.text) << row.number;
    // Widened to double, 0.05f is about 0.0500000007, so its digits have to be chosen at single
    // precision.
    EXPECT_EQ(SignedNumberText(0.05f), " .05") << "single precision keeps its short form";
}

} // namespace print_options_test
