// The document print preview's arithmetic: where the page picture stands in
// the page area and how large, and the print zoom that fits it.

#include "app/output/document_print_preview.h"

#include <gtest/gtest.h>

#include <optional>

namespace document_print_preview_test {

constexpr int32_t kInfoWidth = 3000;
constexpr int32_t kButtonHeight = 375;
const QSize kLetter(12240, 15840);

TEST(DocumentPreviewPageTest, ThePageFitsTheAreaByItsHeightUnlessItsWidthThenDoesNot) {
    const struct {
        const char* name;
        QSize background;
        QSize printerPage;
        QSize area;
        QPoint topLeft;
        std::optional<QSize> page;
    } cases[] = {
        // Area 12000 x 11145: the page is 300 twips lower than the area, centred across.
        {"height limits", {15000, 12000}, kLetter, {12000, 11145}, {1810, 100}, QSize(8380, 10845)},
        // Area 6000 x 11145: 8380 twips would not fit, so the width does, centred down.
        {"width limits", {9000, 12000}, kLetter, {6000, 11145}, {100, 1884}, QSize(5700, 7376)},
        {"landscape paper", {15000, 12000}, {15840, 12240}, {12000, 11145}, {100, 1052}, QSize(11700, 9040)},
        {"area too small keeps the picture's size", {3200, 900}, kLetter, {200, 45}, {198, 100}, std::nullopt},
        {"no printer", {15000, 12000}, {}, {12000, 11145}, {100, 100}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const output::PreviewPagePlace place =
            output::LayoutPreviewPage(c.background, kInfoWidth, kButtonHeight, c.printerPage);
        EXPECT_EQ(place.area, c.area);
        EXPECT_EQ(place.pageTopLeft, c.topLeft);
        EXPECT_EQ(place.pageSize, c.page);
    }
}

TEST(DocumentPreviewPageTest, TheZoomIsTheSmallerFitUnlessTheWidthFitIsBelowTenAndNotTheLarger) {
    const struct {
        const char* name;
        QSize picture;
        QSize printerPage;
        std::optional<int32_t> zoom;
    } cases[] = {
        {"both fits equal", {8380, 10845}, kLetter, 68},
        {"the smaller fit", {6120, 15840}, kLetter, 50},
        {"width fit below 10 and not larger: refused", {1000, 2000}, kLetter, std::nullopt},
        {"height fit below 10 but smaller: taken", {2000, 1000}, kLetter, 6},
        {"no printer", {8380, 10845}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(output::PreviewZoom(c.picture, c.printerPage), c.zoom);
    }
}

TEST(DocumentPreviewPageTest, APageBoxIsHeldToThePages) {
    EXPECT_EQ(output::ClampPageBox(0, 3), 1);
    EXPECT_EQ(output::ClampPageBox(9, 3), 3);
    EXPECT_EQ(output::ClampPageBox(2, 3), 2);
}

} // namespace document_print_preview_test
