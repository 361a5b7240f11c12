// Fitting a label's text: repeated on the lines the label holds, measured
// with the sheet's own layout, and shown whole in its frame with the spacing.

#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/documents/wire_labels/label_text.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "tests/app/documents/page_printing_fixture.h"
#include "tests/support/widget_application.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Sizes are in twips, 1440 to the inch, so labelOf(1440, 720) is a label of 1 by 0.5 inch.
// Everything else stays as the default template has it.
LabelDocument labelOf(int32_t width, int32_t height) {
    LabelDocument page = documents::DefaultLabelTemplate();
    page.labelWidth = width;
    page.labelHeight = height;
    return page;
}

// The label's frame as the build makes it, with the fitted text and spacing.
documents::LabelFrame fittedFrame(const LabelDocument& page, const LabelDocumentFontInfo& font, const QString& text,
                                  int32_t spacing) {
    documents::LabelFrame frame;
    frame.box = QRect(0, 0, page.labelWidth, page.labelHeight);
    frame.text = text;
    frame.style = documents::LabelTextStyleOf(font);
    // The spacing FitLabelText reports goes in the second place. Hand it on together with the text
    // from the same call, since the two are fitted to each other.
    frame.distances = {1, spacing, 0, 0};
    return frame;
}

class LabelFittingTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ensureWidgetApplication(); }
    // Made anew for each test, before SetUp runs, so a test may change it without touching the
    // others.
    LabelDocumentFontInfo font = documents::DefaultLabelFont();
};

TEST_F(LabelFittingTest, AShortNumberRepeatsOnExactlyTheLinesThatFit) {
    const LabelDocument page = labelOf(1440, 720);
    // One line's height in the same layout: Arial 8 at 125 %.
    const double line = documents::MeasureLabelText(fittedFrame(page, font, "7", 0)).height;
    // Only whole lines count: if a line took 230 twips, 720 / 230 would give 3 lines and 720 - 690
    // would leave a spacing of 30. Fewer than two lines would leave the repeating untested.
    const int lines = static_cast<int>(720 / line);
    ASSERT_GE(lines, 2);
    // Starts below zero, which the expected spacing cannot be, so an output left unwritten fails.
    int32_t spacing = -1;
    QString fitted;
    EXPECT_FALSE(documents::FitLabelText(page, font, "7", spacing, fitted));
    EXPECT_EQ(fitted, QStringList(QList<QString>(lines, "7")).join('\n'));
    EXPECT_EQ(spacing, 720 - static_cast<int32_t>(std::ceil(lines * line)));
    const documents::LabelTextExtent shown = documents::MeasureLabelText(fittedFrame(page, font, fitted, spacing));
    EXPECT_EQ(shown.shownLines, lines) << "every fitted line shows in the label";
}

// Forty W's at the default size need far more than an inch. The text must still come back once and
// uncut.
TEST_F(LabelFittingTest, ANumberWiderThanTheLabelKeepsItsSingleLine) {
    const LabelDocument page = labelOf(1440, 720);
    const QString wide(40, QLatin1Char('W'));
    int32_t spacing = 0;
    QString fitted;
    EXPECT_FALSE(documents::FitLabelText(page, font, wide, spacing, fitted));
    EXPECT_EQ(fitted, wide);
}

// FitLabelText returns true for failure. Both outputs start filled, which shows that a refused
// font clears them instead of leaving old values to the caller.
TEST_F(LabelFittingTest, ARefusedFontGivesNoTextAndNoSpacing) {
    font.size = 0;
    int32_t spacing = 5;
    QString fitted = "x";
    EXPECT_TRUE(documents::FitLabelText(labelOf(1440, 720), font, "7", spacing, fitted));
    EXPECT_TRUE(fitted.isEmpty());
    EXPECT_EQ(spacing, 0);
}

TEST_F(LabelFittingTest, FittedLinesPaintInsideTheirFrame) {
    const LabelDocument page = labelOf(2880, 1440);
    int32_t spacing = 0;
    QString fitted;
    ASSERT_FALSE(documents::FitLabelText(page, font, "W12", spacing, fitted));
    documents::LabelFrame frame = fittedFrame(page, font, fitted, spacing);
    // At 15 twips to the pixel the frame starts at 1500 / 15 = 100 and measures 2880 / 15 = 192 by
    // 1440 / 15 = 96 pixels, the rectangle expected below.
    frame.box.moveTo(1500, 1500);
    // Without a border, only the text leaves ink to measure.
    frame.borderWidth = 0;
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(1 / 15.0, 1 / 15.0);
        documents::PaintLabelFrame(painter, frame);
    }
    const QRect ink = testing_support::inkBounds(image, image.rect());
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(QRect(100, 100, 192, 96).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                         << ink.height();
    // Lines fill the label from near its top to near its bottom.
    EXPECT_LT(ink.top() - 100, 20);
    // The frame ends at 100 + 96 = 196 pixels; the 20 allowed are 300 twips.
    EXPECT_LT(196 - ink.bottom(), 20);
}

} // namespace
