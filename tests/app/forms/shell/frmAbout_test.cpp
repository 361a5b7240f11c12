/*
 * Checks the About window by building it, calling Setup and reading back its texts, visibility and
 * painted colours. Setup takes a kind: 0 fills in the title and the version texts, while 1 leaves
 * the window as designed. Colours are read from a grab of the shown window, not asked of the
 * widgets. The program state is shared, so each test starts from a reset, and a skin is put in
 * place before the window is built.
 */
#include "app/forms/shell/frmAbout.h"

#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using shell::Program;

const QColor kDesignColour(255, 192, 192);

class AboutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing_support::ensureWidgetApplication(); }
    void SetUp() override {
        Program().reset();
        // Set after the reset, so that the reset cannot undo it; the Help menu test expects it as
        // "DLL Version 10.43".
        Program().startUp.EngineVersion = 1043;
    }
    void TearDown() override { Program().reset(); }

    static QLabel* panel(frmAbout& about, int index) {
        return about.findChild<QLabel*>(QStringLiteral("SSPanel1(%1)").arg(index));
    }
    // The colour a grab shows inside a control, away from its text and frame.
    static QColor shownColour(QWidget& window, const QWidget* control) {
        // The point is turned into the window's coordinates because the whole window is grabbed,
        // so the control has to be a descendant of that window.
        const QPoint inside = control->mapTo(&window, QPoint(2, 2));
        return window.grab().toImage().pixelColor(inside);
    }
};

TEST_F(AboutTest, EngineVersionTextKeepsTheLastTwoDigitsUnlessTheyAreZero) {
    // The text keeps the number's last two digits as written: 1005 gives 05, and 7, having one
    // digit, gives 7. For 1100 the pair 00 shrinks to a single 0.
    const struct {
        int32_t version;
        const char* text;
    } cases[] = {{1043, "DLL Version 10.43"}, {1100, "DLL Version 10.0"}, {1005, "DLL Version 10.05"},
                 {0, "DLL Version 10.0"}, {7, "DLL Version 10.7"}};
    for (const auto& c : cases) EXPECT_EQ(EngineVersionText(c.version), c.text) << c.version;
}

TEST_F(AboutTest, SetupForTheHelpMenuFillsAndShowsTheTexts) {
    frmAbout about;
    about.Setup(0);
    EXPECT_EQ(about.windowTitle(), "About The Trellisande");
    EXPECT_EQ(panel(about, 0)->text(), "The Trellisande, Version 10.4.4");
    EXPECT_EQ(panel(about, 4)->text(), "DLL Version 10.43");
    about.show();
    EXPECT_TRUE(panel(about, 1)->isVisible());
    EXPECT_TRUE(panel(about, 2)->isVisible());
    EXPECT_FALSE(panel(about, 1)->text().isEmpty());
    EXPECT_FALSE(panel(about, 2)->text().isEmpty());
    const QFrame* frame = about.findChild<QFrame*>("SSFrame1");
    const QPushButton* ok = about.findChild<QPushButton*>("Command1");
    EXPECT_EQ(about.size(), QSize(375, 268)) << "5625 by 4020 twips";
    EXPECT_GE(ok->y(), frame->geometry().bottom() + 1) << "the Ok button stays below the frame";
    EXPECT_LE(ok->geometry().bottom(), about.height() - 1);
    EXPECT_EQ(ok->text(), "Ok");
    EXPECT_TRUE(ok->font().bold());
}

TEST_F(AboutTest, AnyOtherKindLeavesTheWindowAsDesigned) {
    frmAbout about;
    about.Setup(1);
    about.show();
    EXPECT_TRUE(about.windowTitle().isEmpty());
    EXPECT_TRUE(panel(about, 0)->text().isEmpty());
    EXPECT_TRUE(panel(about, 4)->text().isEmpty());
    EXPECT_FALSE(panel(about, 1)->isVisible());
    EXPECT_FALSE(panel(about, 2)->isVisible());
}

TEST_F(AboutTest, WithoutASkinItKeepsItsDesignColour) {
    frmAbout about;
    about.Setup(0);
    about.show();
    for (const char* name : {"Picture1", "SSFrame1", "SSPanel1(0)", "SSPanel1(2)"}) {
        EXPECT_EQ(shownColour(about, about.findChild<QWidget*>(name)), kDesignColour) << name;
    }
}

TEST_F(AboutTest, ASkinGivesItsColourOneToThePictureTheFrameAndThePanels) {
    Program().skin.SkinLoaded = true;
    Program().skin.SkinColors[1] = 0x604020;  // RGB 32, 64, 96
    frmAbout about;
    about.Setup(0);
    about.show();
    for (const char* name : {"Picture1", "SSFrame1", "SSPanel1(0)", "SSPanel1(4)", "SSPanel1(1)", "SSPanel1(2)"}) {
        EXPECT_EQ(shownColour(about, about.findChild<QWidget*>(name)), QColor(32, 64, 96)) << name;
    }
}

TEST_F(AboutTest, IsLoadedUntilOkUnloadsIt) {
    auto about = std::make_unique<frmAbout>();
    // The mark is 1 from construction, before Setup or show. Ok sets it to 0 without destroying
    // the object, which the unique_ptr still owns, so it can be read afterwards.
    EXPECT_EQ(about->PRV_FormLoaded, 1);
    about->Setup(0);
    about->show();
    QTest::mouseClick(about->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(about->PRV_FormLoaded, 0);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(about->result(), QDialog::Accepted);
}

} // namespace
