// The colour-scheme file the build makes from data/color_schemes.json, and
// the wires the engine draws in each of its schemes.

#include "app/base/color_schemes.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "platform/gdi/surfaces.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/pane_cells.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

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
        DefaultColorScheme();
        SETDLLSCHEMEINFO(kScreenScheme, &Program().ColorSchemes[kScreenScheme]);
        Program().flags.ScreenReady = false;
        MainWindowTest::TearDown();
    }

    static int32_t styles() { return static_cast<int32_t>(Program().tables.DefaultWireStyles.size()) - 1; }
    static std::array<int32_t, 3> cellOf(int32_t style) {
        return {1 + (style - 1) / kStylesPerRung, 1, 1 + (style - 1) % kStylesPerRung};
    }

    // The scheme of that name drawn as start-up or the environment options draw it.
    static void drawIn(const QString& scheme) {
        LoadScreenScheme(scheme);
        SETDLLSCHEMEINFO(kScreenScheme, &Program().ColorSchemes[kScreenScheme]);
        RedrawDiagram();
    }

    // The colours other than the background on the vertical through the middle of the cell's box.
    static std::set<QRgb> wireColours(int32_t style, QRgb background) {
        const QImage& pane = platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc)->image;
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

} // namespace
