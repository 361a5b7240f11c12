/*
 * Drives the page options dialog of a new project through its boxes and lists and checks what it
 * hands back, in twips at 1440 to the inch. A test gives Setup a page, reads or types the values,
 * clicks Ok and then compares the PRV_ members or the message that was recorded. Setup comes
 * first, because the dialog takes its page and unit from it. Page sizes go in and come out
 * upright, while the boxes of a landscape page show them turned.
 */
#include "app/forms/projects/frmNewProjectPageOptions.h"

#include "app/base/program_state.h"
#include "platform/user/message_box.h"
#include "tests/support/widget_application.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace page_options_test {

using platform::user::MessageBoxRecorder;

class PageOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        shell::Program().reset();
        QDir().mkpath("/tmp/shots");
    }
    // A page in twips as the dialog is set up with it.
    struct Page {
        // The default is 12240 by 15840 twips, or 8.5 by 11 inches, with margins of one inch.
        // Orientation 0 is upright and 1 is landscape.
        int32_t width = 12240, height = 15840, orientation = 0;
        int32_t left = 1440, right = 1440, top = 1440, bottom = 1440, viewMode = 2;
    };
    // Scale 0 shows inches and 1 shows millimetres; the page itself is passed in twips either way.
    void setUp(const Page& page, int32_t scale = 0) {
        m_dialog.Setup(scale, page.width, page.height, page.orientation, page.left, page.right, page.top,
                       page.bottom, page.viewMode);
    }
    // The order is width, height, left, right, top, bottom. The expected lists depend on it, and
    // mid(0, 2) picks the page size.
    QStringList shown() const {
        QStringList texts;
        for (QDoubleSpinBox* field : {m_dialog.ctnPageWidth, m_dialog.ctnPageHeight, m_dialog.ctnLeftMargin,
                                      m_dialog.ctnRightMargin, m_dialog.ctnTopMargin, m_dialog.ctnBottomMargin}) {
            texts << field->text();
        }
        return texts;
    }
    // The old value is selected first so that typing replaces it. The keys arrive one by one, as
    // from a user, so the dialog may react to values that are only half typed.
    static void type(QDoubleSpinBox* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void ok() { m_dialog.Command1[0]->click(); }
    std::array<int32_t, 6> results() const {
        return {m_dialog.PRV_PageWidth, m_dialog.PRV_PageHeight, m_dialog.PRV_LeftMargin,
                m_dialog.PRV_RightMargin, m_dialog.PRV_TopMargin, m_dialog.PRV_BottomMargin};
    }

    // Declared before the dialog, so it is built first and destroyed last and covers the dialog's
    // whole life.
    MessageBoxRecorder m_messages;
    frmNewProjectPageOptions m_dialog;
};

TEST_F(PageOptionsTest, LetterInLandscapeShowsTurnedAndComesBackUpright) {
    setUp({12240, 15840, 1, 1440, 1440, 1440, 1440, 2});
    EXPECT_EQ(shown().mid(0, 2), QStringList({"11.00", "8.50"}));
    EXPECT_EQ(m_dialog.comboPaperStyles->currentText(), "Letter");
    m_dialog.grab().save("/tmp/shots/page-options-inches.png");
    ok();
    EXPECT_FALSE(m_dialog.PRV_Cancel);
    EXPECT_EQ(m_dialog.PRV_PageWidth, 12240);
    EXPECT_EQ(m_dialog.PRV_PageHeight, 15840);
    EXPECT_EQ(m_dialog.PRV_PageOrientation, 1);
    EXPECT_EQ(m_dialog.PRV_ViewMode, 2);
}

TEST_F(PageOptionsTest, ALandscapeEnvelopeIsRecognised) {
    // 5936 twips are 4.12 inches in two decimals and 13680 are 9.50. The envelope has to be found
    // from the upright size although the boxes show it turned.
    setUp({5936, 13680, 1, 360, 360, 360, 360, 2});
    EXPECT_EQ(m_dialog.comboPaperStyles->currentText(), "Comm. Env. #10");
}

TEST_F(PageOptionsTest, AnUneditedOkGivesBackEveryTwipsValue) {
    // These margins do not survive two decimals: 881 twips show as 0.61, which would come back as
    // about 878, and 1441 show as 1.00, which would give 1440. An unedited box must therefore
    // return the twips it was given.
    setUp({12240, 15840, 0, 881, 720, 733, 1441, 3});
    ok();
    EXPECT_EQ(results(), (std::array<int32_t, 6>{12240, 15840, 881, 720, 733, 1441}));
    EXPECT_EQ(m_dialog.PRV_ViewMode, 3);
}

TEST_F(PageOptionsTest, TurningToLandscapeTurnsTheMarginsWithTwoDecimals) {
    setUp({12240, 15840, 0, 1440, 720, 1080, 360, 2});
    m_dialog.ssoptOrientation[1]->click();
    // The margins turn with the paper: left takes the old bottom 0.25, right the old top 0.75, top
    // the old left 1.00 and bottom the old right 0.50. Ok turns them back, so the results equal
    // the input.
    EXPECT_EQ(shown(), QStringList({"11.00", "8.50", "0.25", "0.75", "1.00", "0.50"}));
    ok();
    EXPECT_EQ(results(), (std::array<int32_t, 6>{12240, 15840, 1440, 720, 1080, 360}));
}

TEST_F(PageOptionsTest, WidthLimits) {
    const struct {
        const char* name;
        int32_t scale;
        QString width;
        std::string message;
    } cases[] = {
        {"22 inches pass", 0, "22", ""},
        {"22.01 inches", 0, "22.01", "The width of the paper cannot exceed 22 inches."},
        {"0.99 inches", 0, "0.99", "The width of the paper must be a minimum of 1 inch."},
        {"25 mm read as 1.0 inch", 1, "25", ""},
        {"24 mm", 1, "24", "The width of the paper must be a minimum of 25.4 millimeters."},
    };
    for (const auto& c : cases) {
        MessageBoxRecorder messages;
        frmNewProjectPageOptions dialog;
        dialog.Setup(c.scale, 12240, 15840, 0, 0, 0, 0, 0, 2);
        if (c.scale == 1) dialog.grab().save("/tmp/shots/page-options-millimetres.png");
        type(dialog.ctnPageWidth, c.width);
        dialog.Command1[0]->click();
        if (c.message.empty()) {
            EXPECT_TRUE(messages.requests().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(messages.requests().size(), 1u) << c.name;
        EXPECT_EQ(messages.requests()[0].text, c.message) << c.name;
        EXPECT_EQ(messages.requests()[0].caption, "Invalid Width Setting") << c.name;
    }
}

TEST_F(PageOptionsTest, ALandscapePageIsNotShownHigherThanATemplateHolds) {
    setUp({12240, 15840, 1, 0, 0, 0, 0, 2});
    // On a landscape page this box holds the upright page's width, yet the message has to speak of
    // the height the user sees.
    type(m_dialog.ctnPageHeight, "22.01");
    ok();
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "The height of the paper cannot exceed 22 inches.");
}

TEST_F(PageOptionsTest, CustomSizesAreRememberedAndNamedSizesFound) {
    setUp({});
    m_dialog.comboPaperStyles->setCurrentIndex(7);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test sends it
    // itself.
    emit m_dialog.comboPaperStyles->activated(7);
    EXPECT_EQ(shown().mid(0, 2), QStringList({"0.00", "0.00"}));
    ok();
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "The width of the paper must be a minimum of 1 inch.");

    // 5 by 7 matches a named size and selects it, while 6 by 9 matches none and falls back to the
    // custom entry. Picking entry 0 and then 7 again brings back 6 by 9, so the dialog keeps the
    // last custom size.
    type(m_dialog.ctnPageWidth, "5");
    type(m_dialog.ctnPageHeight, "7");
    EXPECT_EQ(m_dialog.comboPaperStyles->currentText(), "5x7 127.0x177.8mm");
    type(m_dialog.ctnPageWidth, "6");
    type(m_dialog.ctnPageHeight, "9");
    EXPECT_EQ(m_dialog.comboPaperStyles->currentText(), "Custom...");
    emit m_dialog.comboPaperStyles->activated(0);
    emit m_dialog.comboPaperStyles->activated(7);
    EXPECT_EQ(shown().mid(0, 2), QStringList({"6.00", "9.00"}));
}

// View mode 1 has no entry in the list, so nothing is selected, and Ok turns the missing selection
// into 0 instead of returning the 1.
TEST_F(PageOptionsTest, AnUnknownViewModeSelectsNothingAndGivesNormal) {
    setUp({12240, 15840, 0, 1440, 1440, 1440, 1440, 1});
    EXPECT_EQ(m_dialog.comboPageView->currentIndex(), -1);
    ok();
    EXPECT_EQ(m_dialog.PRV_ViewMode, 0);
}

} // namespace page_options_test
