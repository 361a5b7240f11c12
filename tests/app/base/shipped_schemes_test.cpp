// The colour-scheme file the build makes from data/color_schemes.json, and
// what the engine draws in each of its schemes: the wires, and the marks and
// letters over the fills of the running symbols.

#include "app/base/color_schemes.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "platform/gdi/surfaces.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/marks_contrast.h"
#include "tests/support/pane_cells.h"
#include "tests/support/shipped_library_symbols.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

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

// How far apart two colours look: the distance of their CIELAB values.
double colourDifference(QRgb a, QRgb b) {
    const auto lab = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double r = linear(qRed(colour)), g = linear(qGreen(colour)), b = linear(qBlue(colour));
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array{116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The diagram drawn in the scheme of that name, as start-up or the
// environment options draw it.
void drawIn(const QString& scheme) {
    LoadScreenScheme(scheme);
    SETDLLSCHEMEINFO(kScreenScheme, &Program().ColorSchemes[kScreenScheme]);
    RedrawDiagram();
}

// Back to the built-in scheme for the tests after.
void restoreBuiltInScheme() {
    DefaultColorScheme();
    SETDLLSCHEMEINFO(kScreenScheme, &Program().ColorSchemes[kScreenScheme]);
}

const QImage& paneBuffer() { return platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc)->image; }

// A new diagram with a wire cell in each of the program's wire styles, drawn
// in the main window's pane with wire colours shown.
class ShippedSchemeWires : public testing_support::MainWindowTest {
protected:
    static constexpr int32_t kStylesPerRung = 7;

    void SetUp() override {
        MainWindowTest::SetUp();
        Program().ApplicationFolders.SchemeFile = QStringLiteral(SHIPPED_SCHEME_FILE);
        // Start-up sizes the engine's table of wire styles before it fills it.
        ACCESSDIAGRAMWIRESTYLEARRAY(1, styles());
        ASSERT_TRUE(InitializeGlobals(testing_support::BuiltDataFolder()));
        ACCESSGLBWIRECOLORSENABLED(1, -1);
        for (int32_t style = 1; style <= styles(); ++style) {
            LadIndexCell wire{};
            wire.symbolPointer = -1;
            wire.leftTopLine = 1;
            wire.rightBottomLine = 1;
            wire.enabled = 1;
            wire.wireStyles[4] = wire.wireStyles[5] = static_cast<uint8_t>(style);
            SETLADINDEX(cellOf(style)[0], 1, cellOf(style)[2], &wire);
        }
        SETRUNGUSAGEARRAY(0, 0);
        Program().flags.ScreenReady = true;
    }
    void TearDown() override {
        ACCESSGLBWIRECOLORSENABLED(1, 0);
        restoreBuiltInScheme();
        Program().flags.ScreenReady = false;
        MainWindowTest::TearDown();
    }

    static int32_t styles() { return static_cast<int32_t>(Program().tables.DefaultWireStyles.size()) - 1; }
    static std::array<int32_t, 3> cellOf(int32_t style) {
        return {1 + (style - 1) / kStylesPerRung, 1, 1 + (style - 1) % kStylesPerRung};
    }

    // The colours other than the background on the vertical through the middle of the cell's box.
    static std::set<QRgb> wireColours(int32_t style, QRgb background) {
        const QImage& pane = paneBuffer();
        const QRect box = testing_support::SymbolBoxOfCell(cellOf(style));
        std::set<QRgb> colours;
        for (int32_t y = box.top(); y <= box.bottom(); ++y) {
            const QRgb colour = pane.pixel(box.center().x(), y) | 0xFF000000u;
            if (colour != background) colours.insert(colour);
        }
        return colours;
    }

    // The difference between the style's wire and the background.
    static double standOut(int32_t style) {
        const QRgb background = platform::gdi::toPixel(
            static_cast<platform::gdi::ColorRef>(Program().ColorSchemes[kScreenScheme].colors[kSchemeBackgroundEntry]));
        const std::set<QRgb> colours = wireColours(style, background);
        EXPECT_EQ(colours.size(), 1u) << "style " << style << ": one wire of one colour";
        return colours.empty() ? 0.0 : colourDifference(*colours.begin(), background);
    }
};

TEST_F(ShippedSchemeWires, EveryWireStyleStandsOutInEveryScheme) {
    // The wire styles are chosen for the traditional scheme's light grey;
    // no scheme may show a wire fainter than the faintest one there.
    drawIn(DefaultColorSchemeName);
    double faintest = 1000.0;
    for (int32_t style = 1; style <= styles(); ++style) faintest = std::min(faintest, standOut(style));
    ASSERT_GT(faintest, 0.0);
    QStringList names;
    ASSERT_EQ(ReadSchemeNames(names), 3);
    for (const QString& name : names) {
        drawIn(name);
        for (int32_t style = 1; style <= styles(); ++style) {
            EXPECT_GE(standOut(style), faintest) << name.toStdString() << ", style " << style;
        }
    }
}

// The Default Library's symbols in the frames the running circuit fills, and
// a coil failed shorted, whose label box the running circuit fills, each in
// a horizontal cell of its own, drawn as the running circuit shows them.
class ShippedSchemeFills : public testing_support::MainWindowTest {
protected:
    struct FilledFrame {
        const char* what;
        const char* symbol;
        int32_t frame;  // the cell's frame byte, from 0
    };
    static constexpr std::array<FilledFrame, 8> kFrames = {{
        {"an energised coil's CR", "Control Relay Coil", 2},
        {"a timing coil's TR", "Timer Coil", 1},
        {"an energised timing coil's TR", "Timer Coil", 2},
        {"a lit lamp's cross", "Indicator Light", 1},
        {"a lit green lamp's cross", "Green Pilot Light", 1},
        {"a tripped counter's CTU", "Up Counter", 1},
        {"a running motor's M", "Single-Phase Motor", 1},
        {"an interval relay's IR once run out", "Interval Relay Coil", 3},
    }};
    static constexpr std::array<int32_t, 3> kShortedCoil{2, 1, 1};

    // Frame n's cell: every other column of the rungs below the shorted
    // coil, every other rung, so that no cell's label box meets another cell.
    static std::array<int32_t, 3> cellOf(size_t n) {
        return {4 + 2 * static_cast<int32_t>(n / 4), 1, 1 + 2 * static_cast<int32_t>(n % 4)};
    }

    void SetUp() override {
        MainWindowTest::SetUp();
        Program().ApplicationFolders.SchemeFile = QStringLiteral(SHIPPED_SCHEME_FILE);
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        // The pictures' colours are standard colours, drawn through the scheme's palette.
        for (int32_t n = 0; n < 16; ++n) SETDLLQBCOLORS(n, QBColor(n));
        for (size_t n = 0; n < kFrames.size(); ++n) {
            const std::array<int32_t, 3> at = cellOf(n);
            const int32_t symbol = testing_support::DefaultLibrarySymbolNamed(kFrames[n].symbol);
            testing_support::putSymbol(at[0], at[1], at[2], symbol);
            setCell(at, [&](LadIndexCell& cell) { cell.frame = static_cast<uint8_t>(kFrames[n].frame); });
        }
        testing_support::putSymbol(kShortedCoil[0], kShortedCoil[1], kShortedCoil[2],
                                   testing_support::DefaultLibrarySymbolNamed("Control Relay Coil"));
        setCell(kShortedCoil, [](LadIndexCell& cell) { cell.faultCode = tr10::kDefectShorted; });
        SETRUNGUSAGEARRAY(0, 0);
        // A tripped breaker shows the running look and the fault labels without flooding the circuit.
        SETGLBPOWERSWITCH(tr10::kPowerTripped);
        Program().flags.ScreenReady = true;
    }
    void TearDown() override {
        SETGLBPOWERSWITCH(tr10::kPowerOff);
        restoreBuiltInScheme();
        Program().flags.ScreenReady = false;
        MainWindowTest::TearDown();
    }

    template <class Change>
    static void setCell(const std::array<int32_t, 3>& at, Change change) {
        LadIndexCell cell{};
        GETLADINDEX(at[0], at[1], at[2], &cell);
        change(cell);
        SETLADINDEX(at[0], at[1], at[2], &cell);
    }

    // The marks must stand at least 3:1 from the fill, as large letters
    // must; in the scheme meant to be the clearest 4.5:1, as small text must.
    static void expectReadable(const QString& scheme, const std::string& what,
                               const testing_support::MarksOverFill& found) {
        const double least = scheme == "Trellisande High Contrast" ? 4.5 : 3.0;
        const std::string named = scheme.toStdString() + ", " + what;
        EXPECT_GE(testing_support::expectMarksStandOut(named, found, least), 4) << named << ": marks over the fill";
    }
};

TEST_F(ShippedSchemeFills, TheMarksAndLettersOverEveryRunningFillStandOutInEveryScheme) {
    QStringList names;
    ASSERT_EQ(ReadSchemeNames(names), 3);
    for (const QString& name : names) {
        drawIn(name);
        const QImage& pane = paneBuffer();
        for (size_t n = 0; n < kFrames.size(); ++n) {
            // The middle of the body, well inside its outline.
            const QRect box = testing_support::SymbolBoxOfCell(cellOf(n));
            const QRect middle(box.left() + 12, box.top() + 12, 8, 8);
            expectReadable(name, kFrames[n].what, testing_support::marksIn(pane, middle));
        }
        // The label box above the shorted coil, inside its frame.
        const QRect coil = testing_support::SymbolBoxOfCell(kShortedCoil);
        const QRect label(QPoint(coil.left() - 1, coil.top() - 13), QPoint(coil.right() + 1, coil.top() - 4));
        expectReadable(name, "a shorted coil's label", testing_support::marksIn(pane, label));
    }
}

} // namespace
