// The "Print Options" dialog through its real window: the enabling rules as
// page usage is clicked, the legend notice, the border samples and the
// results each way of closing leaves.

#include "app/forms/output/frmDiagramPrintOptions.h"

#include "app/base/picture_box.h"
#include "app/output/print_borders.h"
#include "tests/support/modal_script.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace print_options_dialog_test {

using testing_support::WhileShown;
using Window = frmDiagramPrintOptions;

// The members stand in the order of Setup's arguments, so a braced list reads like the call: {1,
// 0, 1, 1, 3} is page usage 1, no clipping, legend 1, border 1 and border type 3.
struct Options {
    int32_t pageUsage, clip, legend, border, borderType;
};

class PrintOptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        LIBMAIN(0, 1, 0);
        // The legend array gets a size above zero because the dialog disables its legend options
        // when there are none; the test for that case sets the size to 0 itself.
        SIZELEGENDOBJECTARRAY(3);
    }

    // Shows the dialog set up with the options; the action must close it.
    void show(const Options& options, const std::function<void(Window&)>& action) {
        // Each call replaces the window of the call before. It stays in the member after exec()
        // returns, so a test can still read the PRV_ results once the dialog is closed.
        m_window = std::make_unique<Window>();
        m_window->Setup(options.pageUsage, options.clip, options.legend, options.border, options.borderType);
        WhileShown<Window>([this] { m_window->exec(); }, action);
    }
    // At the indicator: a wide option takes clicks only on its indicator and caption.
    static void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    std::unique_ptr<Window> m_window;
};

TEST_F(PrintOptionsDialogTest, PageUsageEnablesClippingTheWholeDiagramBorderAndTheBottomLegend) {
    // Page usage 1 is the state where clipping is off and the whole-diagram border and bottom
    // legend are on offer; usage 0 turns all three round.
    show({1, 0, 1, 1, 3}, [](Window& window) {
        EXPECT_TRUE(window.optPageUsage[1]->isChecked());
        EXPECT_FALSE(window.chkClipDrawing->isEnabled());
        EXPECT_TRUE(window.optBorder[1]->isEnabled());
        EXPECT_TRUE(window.optLegend[1]->isEnabled());
        EXPECT_TRUE(window.lblLegend[1]->isEnabled());

        click(window.optPageUsage[0]);
        EXPECT_EQ(window.PRV_OptionsPageUsage, 0);
        EXPECT_TRUE(window.chkClipDrawing->isEnabled());
        EXPECT_FALSE(window.optBorder[1]->isEnabled());
        EXPECT_FALSE(window.lblBorder[1]->isEnabled());
        EXPECT_TRUE(window.optBorder[1]->isChecked()) << "a disabled choice stays selected";
        EXPECT_FALSE(window.optLegend[1]->isEnabled());
        EXPECT_TRUE(window.optLegend[1]->isChecked());
        EXPECT_TRUE(window.optLegend[2]->isEnabled());
        // Disabling the choice leaves its stored value alone too: border 1 went in and 1 is still
        // the result after the switch to usage 0.
        EXPECT_EQ(window.PRV_OptionsBorder, 1);

        click(window.optPageUsage[1]);
        EXPECT_TRUE(window.optBorder[1]->isEnabled());
        EXPECT_FALSE(window.chkClipDrawing->isEnabled());
        click(window.Command1[0]);
    });
    // Read after the window has closed: Ok leaves the cancel flag at 0, and the loaded flag must
    // be back at 0 as well.
    EXPECT_EQ(m_window->PRV_OptionsCanceled, 0);
    EXPECT_EQ(m_window->PRV_FormLoaded, 0);
}

TEST_F(PrintOptionsDialogTest, WithoutLegendObjectsTheLegendOptionsAreOffAndTheFrameSaysWhy) {
    // Replaces the 3 from SetUp before show() builds the window, so the dialog is set up against
    // an empty array.
    SIZELEGENDOBJECTARRAY(0);
    show({1, 0, 2, 0, 1}, [](Window& window) {
        EXPECT_EQ(window.fraOptions[1]->title(), "Legend  [No legend has been selected for this drawing]");
        for (QRadioButton* option : window.optLegend) EXPECT_FALSE(option->isEnabled()) << option->text().toStdString();
        EXPECT_FALSE(window.lblLegend[1]->isEnabled());
        EXPECT_FALSE(window.lblLegend[2]->isEnabled());
        // Legend 2 was passed in and stays checked although it cannot be clicked.
        EXPECT_TRUE(window.optLegend[2]->isChecked());
        click(window.Command1[1]);
    });
    // One object is enough to bring back the plain title; show() builds a new window, so nothing
    // of the first title can linger.
    SIZELEGENDOBJECTARRAY(1);
    show({1, 0, 2, 0, 1}, [](Window& window) {
        EXPECT_EQ(window.fraOptions[1]->title(), "Legend");
        click(window.Command1[1]);
    });
}

TEST_F(PrintOptionsDialogTest, EachClickIsAResultAndOnlyCancelCountsAsCancelled) {
    // The close box counts as Ok here: it leaves 0 in the cancel flag, and only the Cancel button
    // leaves 1.
    const struct {
        const char* name;
        std::function<void(Window&)> close;
        int32_t cancelled;
    } cases[] = {
        {"Ok", [](Window& window) { click(window.Command1[0]); }, 0},
        {"Cancel", [](Window& window) { click(window.Command1[1]); }, 1},
        {"close box", [](Window& window) { window.close(); }, 0},
    };
    for (const auto& row : cases) {
        // Every option clicked differs from its starting value, so an ignored click would show.
        // Page usage stays 0 because the clipping box is enabled only there.
        show({0, 0, 0, 0, 1}, [&row](Window& window) {
            click(window.chkClipDrawing);
            click(window.optLegend[2]);
            click(window.optBorder[2]);
            click(window.optBorderType[6]);
            row.close(window);
        });
        // The clicked values survive Cancel as well, so a caller must look at PRV_OptionsCanceled
        // before it uses any of the others.
        EXPECT_EQ(m_window->PRV_OptionsCanceled, row.cancelled) << row.name;
        EXPECT_EQ(m_window->PRV_OptionsPageUsage, 0) << row.name;
        EXPECT_EQ(m_window->PRV_OptionsClipDrawing, 1) << row.name;
        EXPECT_EQ(m_window->PRV_OptionsLegend, 2) << row.name;
        EXPECT_EQ(m_window->PRV_OptionsBorder, 2) << row.name;
        EXPECT_EQ(m_window->PRV_OptionsBorderType, 6) << row.name;
        EXPECT_EQ(m_window->PRV_FormLoaded, 0) << row.name;
    }
}

// Along a sample's left edge, halfway down, pixel k is black exactly when
// bit k of its type's code is set; its option stands to its left.
TEST_F(PrintOptionsDialogTest, EachBorderSampleShowsItsTypeBesideItsOption) {
    // The samples form two columns, 112 pixels apart, with rows 37 pixels apart. Types do not
    // follow the positions: the left column ends with 6 and the right one starts with 3.
    const struct {
        int32_t x, y, type;
    } samples[] = {{42, 2, 0},   {42, 39, 1},   {42, 76, 2},   {42, 113, 6},
                   {154, 2, 3},  {154, 39, 4},  {154, 76, 5},  {154, 113, 7}};
    show({0, 0, 0, 0, 1}, [&samples](Window& window) {
        const PictureBox& picture = *window.picBorderStyles;
        for (const auto& sample : samples) {
            const int32_t code = output::GetPRVBorderCode(sample.type);
            // Bit 0 belongs to the sample's leftmost pixel. A code of 5, binary 101, would make
            // pixels 0 and 2 black and leave pixel 1 and those from 3 to 14 not black.
            for (int32_t k = 0; k < 15; ++k) {
                const bool black = picture.Point(sample.x + k, sample.y + 15) == 0;
                EXPECT_EQ(black, ((code >> k) & 1) != 0) << "type " << sample.type << " pixel " << k;
            }
            // White just outside the edge fixes where the sample starts; without it a line running
            // on further to the left would pass unnoticed.
            EXPECT_EQ(picture.Point(sample.x - 1, sample.y + 15), 0xFFFFFF) << "type " << sample.type;
            const QRect option = window.optBorderType[static_cast<size_t>(sample.type)]->geometry();
            EXPECT_LT(option.right(), sample.x) << "type " << sample.type;
            // The option must lie wholly within 30 pixels from the sample's top: for type 1 at y =
            // 39, rows 39 to 68.
            EXPECT_TRUE(option.top() >= sample.y && option.bottom() < sample.y + 30) << "type " << sample.type;
        }
        EXPECT_TRUE(window.optBorderType[1]->isChecked());
        click(window.Command1[1]);
    });
}

} // namespace print_options_dialog_test
