// The library browser's cells in every shipped colour scheme: each symbol of
// the Default Library drawn in its cell, its letters and marks read from the
// drawn pixels against what lies under them.

#include "app/base/color_schemes.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/symbols/library_display.h"
#include "tests/app/forms/symbols/library_window_fixture.h"
#include "tests/support/marks_contrast.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using library_window_tests::LibraryWindowTest;

constexpr int32_t kFilledRectangle = 4;
constexpr int32_t kFilledEllipse = 6;
constexpr int32_t kFilledRoundRectangle = 9;
constexpr int32_t kText = 10;
// The round rectangles' corner is 7 pixels across.
constexpr double kCornerRadius = 3.5;

// A part of a picture that something is drawn over: a filled shape of the
// picture, or the middle of a text's box, where the letters stand.
struct Under {
    int32_t command = 0;
    QRect box;
};

// Whether the pixel lies inside the shape, a pixel clear of its outline.
bool inside(const Under& under, QPoint pixel) {
    const QRect inner = under.box.adjusted(1, 1, -1, -1);
    if (!inner.contains(pixel)) return false;
    const double cx = (under.box.left() + under.box.right()) / 2.0;
    const double cy = (under.box.top() + under.box.bottom()) / 2.0;
    if (under.command == kFilledEllipse) {
        const double rx = under.box.width() / 2.0 - 1.5, ry = under.box.height() / 2.0 - 1.5;
        if (rx <= 0 || ry <= 0) return false;
        return std::pow((pixel.x() - cx) / rx, 2) + std::pow((pixel.y() - cy) / ry, 2) <= 1.0;
    }
    if (under.command == kFilledRoundRectangle) {
        // Clear of the rounded corners: within the corner circle's radius less the pen.
        const double x = std::clamp<double>(pixel.x(), inner.left() + kCornerRadius, inner.right() - kCornerRadius);
        const double y = std::clamp<double>(pixel.y(), inner.top() + kCornerRadius, inner.bottom() - kCornerRadius);
        return std::hypot(pixel.x() - x, pixel.y() - y) <= kCornerRadius - 1.0;
    }
    return true;
}

class LibraryCellSchemes : public LibraryWindowTest {
protected:
    void SetUp() override {
        LibraryWindowTest::SetUp();
        shell::Program().ApplicationFolders.SchemeFile = QStringLiteral(SHIPPED_SCHEME_FILE);
        shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"", SHIPPED_SYMBOL_LIBRARIES, ""};
        // The pictures' colours are standard colours, drawn through the scheme's palette.
        for (int32_t n = 0; n < 16; ++n) SETDLLQBCOLORS(n, shell::QBColor(n));
        m_window->resize(400, 700);
        load("Default Library.SLB", 1);
    }
    void TearDown() override {
        shell::DefaultColorScheme();
        SETDLLSCHEMEINFO(shell::kScreenScheme, &shell::Program().ColorSchemes[shell::kScreenScheme]);
        LibraryWindowTest::TearDown();
    }

    void showIn(const QString& scheme) {
        shell::LoadScreenScheme(scheme);
        SETDLLSCHEMEINFO(shell::kScreenScheme, &shell::Program().ColorSchemes[shell::kScreenScheme]);
        m_window->LibraryRedrawRequested = true;
        m_window->CheckForUpdate();
    }

    // The fills of the symbol's picture and the middles of its texts, in
    // drawing order, placed as the cell at the position draws them.
    std::vector<Under> partsOf(int32_t position) const {
        const int32_t entry = m_window->LibraryDisplayList[static_cast<size_t>(position)];
        const symbols::PictureRange range = m_window->LibraryPictureRanges[static_cast<size_t>(entry - 1)];
        const QPoint origin = symbols::LibraryCellOrigin(*m_window, position);
        const int32_t cell = m_window->PRV_GridCellBoxSize;
        const QPoint corner(static_cast<int>(std::lrint(origin.x() + cell / 2.0 - 15.5)),
                            static_cast<int>(std::lrint(origin.y() + cell / 2.0 - 15.5)));
        const SymbolDrawShort* commands = GETLIBPICDATAARRAYPTR();
        std::vector<Under> parts;
        for (int32_t n = range.first; n <= range.last && n > 0; ++n) {
            const SymbolDrawShort& c = commands[n];
            const QPoint first(c.coordinates[0], c.coordinates[1]);
            const QPoint second(c.coordinates[2], c.coordinates[3]);
            const QRect box = QRect(first, second).normalized().translated(corner);
            const bool filled = c.command == kFilledEllipse || c.command == kFilledRoundRectangle ||
                                (c.command == kFilledRectangle && c.fillColor >= 0);
            if (filled) parts.push_back({c.command, box});
            if (c.command == kText) parts.push_back({kText, QRect(box.center() - QPoint(4, 2), QSize(9, 5))});
        }
        return parts;
    }

    // The pixels of the cell's inside by the part they lie in, the newest
    // part first; -1 for those that lie on the cell's background.
    std::map<int, std::vector<QPoint>> pixelsByPart(int32_t position) const {
        const std::vector<Under> parts = partsOf(position);
        const QPoint origin = symbols::LibraryCellOrigin(*m_window, position);
        const int32_t cell = m_window->PRV_GridCellBoxSize;
        std::map<int, std::vector<QPoint>> groups;
        for (int y = origin.y() + 2; y <= origin.y() + cell - 3; ++y) {
            for (int x = origin.x() + 2; x <= origin.x() + cell - 3; ++x) {
                int group = -1;
                for (int n = static_cast<int>(parts.size()) - 1; n >= 0 && group < 0; --n) {
                    if (inside(parts[static_cast<size_t>(n)], {x, y})) group = n;
                }
                groups[group].push_back({x, y});
            }
        }
        return groups;
    }
};

testing_support::MarksOverFill marksAt(const QImage& drawn, const std::vector<QPoint>& pixels) {
    std::map<QRgb, int> counts;
    for (const QPoint pixel : pixels) ++counts[drawn.pixel(pixel) | 0xFF000000u];
    return testing_support::marksOf(std::move(counts));
}

// The least contrast the pixels of the colour have against their fill in the
// traditional scheme's drawing.
double traditionalContrast(const QImage& drawn, const QImage& traditional, const std::vector<QPoint>& pixels,
                           QRgb colour) {
    const QRgb fill = marksAt(traditional, pixels).fill;
    double least = 21.0;
    for (const QPoint pixel : pixels) {
        if ((drawn.pixel(pixel) | 0xFF000000u) != colour) continue;
        least = std::min(least, testing_support::contrastRatio(traditional.pixel(pixel) | 0xFF000000u, fill));
    }
    return least;
}

// Every letter and mark stands at least 3:1 from what lies under it (4.5:1
// in the scheme meant to be the clearest): a fill of its picture, the middle
// of a text's box (where an opaque text would paint its own ground) or the
// cell's background; and each cell's outline from the background beside it. The traditional scheme
// draws the standard colours as they are; a mark that stands less apart
// there (a red pointer, a grey terminal) may stand as little apart in
// another, no less. A line that only starts on a fill (a pointer from its
// hub) crosses it in a pixel or two: a mark over a fill is more.
TEST_F(LibraryCellSchemes, EveryLetterAndMarkOfEveryCellStandsOutInEveryScheme) {
    ASSERT_GT(m_window->LibraryDisplayCount, 60);
    ASSERT_EQ(m_window->LastShownPosition, m_window->LibraryDisplayCount) << "every symbol in view";
    QStringList names;
    ASSERT_EQ(shell::ReadSchemeNames(names), 3);
    ASSERT_EQ(names.front(), shell::DefaultColorSchemeName);
    showIn(names.front());
    const QImage traditional = cells();
    for (const QString& name : names) {
        showIn(name);
        const QImage drawn = cells();
        const double floor = name == "Trellisande High Contrast" ? 4.5 : 3.0;
        int letterPixels = 0;
        for (int32_t position = 1; position <= m_window->LibraryDisplayCount; ++position) {
            const int32_t entry = m_window->LibraryDisplayList[static_cast<size_t>(position)];
            const std::string what = name.toStdString() + ", " +
                                     shell::LibraryEntryName(m_window->LibraryIndexEntries[static_cast<size_t>(entry)])
                                         .toStdString();
            const std::vector<Under> parts = partsOf(position);
            // The cell's outline over the window's background beside it.
            const QPoint top = symbols::LibraryCellOrigin(*m_window, position) +
                               QPoint(m_window->PRV_GridCellBoxSize / 2, 0);
            const QRgb outline = drawn.pixel(top + QPoint(0, 1)) | 0xFF000000u;
            const QRgb background = drawn.pixel(top) | 0xFF000000u;
            EXPECT_GE(testing_support::contrastRatio(outline, background),
                      std::min(floor, testing_support::contrastRatio(traditional.pixel(top + QPoint(0, 1)),
                                                                     traditional.pixel(top))))
                << what << ", its outline: " << testing_support::hexOf(outline) << " on "
                << testing_support::hexOf(background);
            for (const auto& [part, pixels] : pixelsByPart(position)) {
                const bool overFill = part >= 0 && parts[static_cast<size_t>(part)].command != kText;
                const testing_support::MarksOverFill found = marksAt(drawn, pixels);
                for (const auto& [colour, count] : found.marks) {
                    if (overFill && count < 3) continue;
                    if (part >= 0 && !overFill) letterPixels += count;
                    const double least = std::min(floor, traditionalContrast(drawn, traditional, pixels, colour));
                    EXPECT_GE(testing_support::contrastRatio(colour, found.fill), least)
                        << what << (part < 0 ? ", over the cell: " : overFill ? ", over a fill: " : ", over a text: ")
                        << count << " pixels of " << testing_support::hexOf(colour) << " on "
                        << testing_support::hexOf(found.fill);
                }
            }
        }
        EXPECT_GT(letterPixels, 150) << name.toStdString() << ": the letters of the lettered symbols";
    }
}

} // namespace
