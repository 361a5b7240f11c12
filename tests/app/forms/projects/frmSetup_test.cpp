// The Environment Options window through its real controls: crossover
// choices, the number boxes and spins, the snap-grid preview, what acts at
// once, the scheme preview, and what Ok hands over.

#include "app/forms/projects/frmSetup.h"

#include "app/base/color_schemes.h"
#include "app/base/ini_values.h"
#include "app/base/number_box.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/forms/projects/spin_button.h"
#include "app/forms/shell/power_switch_pictures.h"
#include "app/projects/options_windows.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/help_topics.h"
#include "tests/support/modal_script.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using shell::Program;
using testing_support::ModalScript;

// Gives all entries one colour, so two schemes are easy to tell apart, and adds the version and
// check values the program itself defines.
SchemeInfo setupTestScheme(const QString& name, int32_t fill) {
    SchemeInfo scheme{};
    for (int32_t& colour : scheme.colors) colour = fill;
    shell::SetSchemeName(scheme, name);
    shell::SetSchemeReal(scheme, shell::kSchemeVersionEntry, shell::kSchemeVersion);
    shell::SetSchemeReal(scheme, shell::kSchemeCheckEntry, shell::kSchemeCheckValue);
    return scheme;
}

// The scheme now in use on screen, not the one picked in the list. Trimmed, so that padding in the
// stored name does not matter.
QString screenSchemeName() { return shell::SchemeName(Program().ColorSchemes[shell::kScreenScheme]).trimmed(); }

// Each test starts with a scheme file of two entries, a dot on connected crossings and a jumper on
// unconnected ones. Window buttons go by index: Command2[0] is Ok and Command2[1] is Cancel.
class SetupWindowTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base set-up returns only from there. Without this check the rest
        // would run on a program that was never prepared.
        if (HasFatalFailure()) return;
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_files.file("Trellisande.ini"));
        Program().ApplicationFolders.SchemeFile = QString::fromStdString(m_files.file("Trellisande Schemes.dat"));
        // Needs the path set just above, and has to come before the default scheme is loaded.
        writeSchemes({setupTestScheme("Trellisande Traditional", 0x000000), setupTestScheme("Night Shift", 0x202020)});
        shell::DefaultColorScheme();
        SETXOVERCONNECTION(1);
        SETXOVERNOCONNECTION(0);
        // Follows the two crossover choices. A later test counts on two marks being available
        // after it.
        SETXOVERSELECTIONS();
        // Cleared last, so that nothing done above leaves the diagram marked as modified.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }
    void TearDown() override {
        // One test puts in a function that refers to its own local browser; it must not outlive
        // that test.
        Program().seams.LoadFileBrowser = nullptr;
        Program().ApplicationFolders.MainIniFile.clear();
        Program().ApplicationFolders.SchemeFile.clear();
        DesignInputTest::TearDown();
    }
    // The file is simply the records one after another, so the second scheme starts at
    // sizeof(SchemeInfo). An existing file is replaced.
    void writeSchemes(const std::vector<SchemeInfo>& schemes) {
        QFile file(Program().ApplicationFolders.SchemeFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(schemes.data()), static_cast<qint64>(schemes.size() * sizeof(SchemeInfo)));
    }
    static void pressEnter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
    // Sends the event straight to the box, so leaving it can be tested without an active window or
    // another control to move to.
    static void loseFocus(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &out);
    }

    testing_support::TemporaryFolder m_files;
};

// Picture 3 shows the current choice for unconnected crossings. It has to match picture 4 for the
// jumper and picture 5 for the other choice.
TEST_F(SetupWindowTest, ConnectionWithoutDotForcesTheJumperAndDotGivesTheChoiceBack) {
    SETXOVERNOCONNECTION(1);
    frmSetup window;
    window.show();
    EXPECT_TRUE(window.ssConnected[1]->isChecked());
    EXPECT_TRUE(window.ssNotConnected[1]->isChecked());
    EXPECT_EQ(window.Image1[3]->Surface(), window.Image1[5]->Surface());
    window.ssConnected[0]->click();
    EXPECT_TRUE(window.ssNotConnected[0]->isChecked());
    EXPECT_FALSE(window.ssNotConnected[1]->isEnabled());
    EXPECT_EQ(window.Image1[3]->Surface(), window.Image1[4]->Surface());
    // If the two sample pictures were alike, the comparisons around this line would prove nothing.
    EXPECT_NE(window.Image1[4]->Surface(), window.Image1[5]->Surface());
    QTest::mouseClick(window.Image1[3], Qt::LeftButton);
    EXPECT_TRUE(window.ssNotConnected[0]->isChecked()) << "the disabled choice stays out of reach";
    QTest::mouseClick(window.Image1[1], Qt::LeftButton);
    EXPECT_TRUE(window.ssConnected[1]->isChecked()) << "a picture selects its option";
    EXPECT_TRUE(window.ssNotConnected[1]->isEnabled());
    EXPECT_TRUE(window.ssNotConnected[0]->isChecked()) << "the jumper choice is kept";
    EXPECT_EQ(window.Image1[3]->Surface(), window.Image1[5]->Surface());
}

TEST_F(SetupWindowTest, SnapGridValuesAreHeldToTwoToFiftyWithTheirMessage) {
    frmSetup window;
    window.show();
    // Values outside the range move to the nearer end with a message: 1 becomes 2 and 51 becomes
    // 50. An empty box counts as too low.
    const struct {
        const char* typed;
        QString shown;
        bool message;
    } cases[] = {{"1", "2", true}, {"51", "50", true}, {"7", "7", false}, {"", "2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The recorder keeps its messages from case to case, so only the difference belongs to
        // this one.
        const size_t before = m_messages.requests().size();
        window.Text1[1]->setText(c.typed);
        pressEnter(window.Text1[1]);
        EXPECT_EQ(window.Text1[1]->text(), c.shown);
        ASSERT_EQ(m_messages.requests().size() - before, c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(m_messages.requests().back().text, "Valid numbers are 2 to 50");
            EXPECT_EQ(m_messages.requests().back().caption, "The Trellisande");
        }
    }
    // Text1[1] is the width and Text1[0] the height. Dots start at 1,1 and repeat every 3 across
    // and every 4 down, so the next one is at 4,5 and the pixels between stay white.
    window.Text1[1]->setText("3");
    loseFocus(window.Text1[1]);
    window.Text1[0]->setText("4");
    loseFocus(window.Text1[0]);
    const QImage& preview = window.Picture1->Surface();
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_NE(preview.pixel(1, 1), white);
    EXPECT_NE(preview.pixel(4, 5), white) << "x = 1 + width, y = 1 + height";
    EXPECT_EQ(preview.pixel(2, 1), white);
    EXPECT_EQ(preview.pixel(1, 3), white);
    // The spins are numbered the other way round from the boxes: 0 is the width and 1 the height.
    // Five clicks down from 3 would reach -2 without the stop.
    for (int n = 0; n < 5; ++n) window.SpinButton1[0]->Down->click();
    EXPECT_EQ(window.Text1[1]->text(), "2") << "the width spin stops at 2";
    window.Text1[0]->setText("48");
    loseFocus(window.Text1[0]);
    for (int n = 0; n < 5; ++n) window.SpinButton1[1]->Up->click();
    EXPECT_EQ(window.Text1[0]->text(), "50") << "the height spin stops at 50";
    window.Command2[0]->click();
    SnapGridValue steps{};
    GETSNAPGRIDVALUESTRUCTURE(&steps, 1.0f);
    EXPECT_EQ(steps.x, 2);
    EXPECT_EQ(steps.y, 50);
}

TEST_F(SetupWindowTest, AutosaveMinutesStayOneToNinetyNineAndLettersAreIgnored) {
    Program().Settings.autoSaveDelay = 98;
    frmSetup window;
    window.show();
    window.Text2->clear();
    // The letters are dropped, but the 0 stays while typing. The range is applied only when the
    // box is left, and then 0 becomes 1 with a message.
    QTest::keyClicks(window.Text2, "a0b");
    EXPECT_EQ(window.Text2->text(), "0");
    loseFocus(window.Text2);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "Valid numbers are 1 to 99");
    EXPECT_EQ(window.Text2->text(), "1");
    window.SpinButton1[2]->Down->click();
    EXPECT_EQ(window.Text2->text(), "1") << "the spin stops at 1";
    window.Text2->setText("98");
    loseFocus(window.Text2);
    // Three steps from 98 would give 101, so the spin has to stop at 99.
    for (int n = 0; n < 3; ++n) window.SpinButton1[2]->Up->click();
    EXPECT_EQ(window.Text2->text(), "99");
    window.txtZoomDelay->clear();
    QTest::keyClicks(window.txtZoomDelay, "x");
    EXPECT_EQ(window.txtZoomDelay->text(), "");
    window.Command2[0]->click();
    EXPECT_EQ(Program().Settings.autoSaveDelay, 99);
    EXPECT_EQ(Program().Settings.zoomWindowDelay, 0) << "an empty delay box gives delay 0";
}

// Up and Down in a number box step it as its arrows do, and Page Up and Page
// Down as ten clicks of them, from the number it shows, typed or not, and
// within the box's range.
TEST_F(SetupWindowTest, UpDownPageUpAndPageDownStepTheNumberBoxesAsTheirArrowsDo) {
    frmSetup window;
    window.show();
    const struct {
        const char* name;
        shell::NumberBox* box;
        SpinButton* arrows;
        int lowest;
        int highest;
    } boxes[] = {{"minutes", window.Text2, window.SpinButton1[2], 1, 99},
                 {"height", window.Text1[0], window.SpinButton1[1], 2, 50},
                 {"width", window.Text1[1], window.SpinButton1[0], 2, 50}};
    for (const auto& b : boxes) {
        // The steps are built from each box's own range. For the minutes, Page Down from 4 gives 1
        // and not -6, and Up from 0, one below the range, gives 1.
        const struct {
            int shown;
            Qt::Key key;
            int stepped;
        } steps[] = {{b.lowest, Qt::Key_Up, b.lowest + 1},   {b.lowest, Qt::Key_Down, b.lowest},
                     {b.highest, Qt::Key_Up, b.highest},     {b.highest, Qt::Key_Down, b.highest - 1},
                     {7, Qt::Key_Up, 8},                     {b.lowest - 1, Qt::Key_Up, b.lowest},
                     {b.lowest, Qt::Key_PageUp, b.lowest + 10},   {b.lowest + 3, Qt::Key_PageDown, b.lowest},
                     {b.highest - 3, Qt::Key_PageUp, b.highest}, {b.highest, Qt::Key_PageDown, b.highest - 10},
                     {20, Qt::Key_PageDown, 10},                 {20, Qt::Key_PageUp, 30}};
        for (const auto& step : steps) {
            const bool up = step.key == Qt::Key_Up || step.key == Qt::Key_PageUp;
            const bool page = step.key == Qt::Key_PageUp || step.key == Qt::Key_PageDown;
            SCOPED_TRACE(::testing::Message() << b.name << " from " << step.shown << (page ? " page" : "")
                                              << (up ? " up" : " down"));
            b.box->setText(QString::number(step.shown));
            QTest::keyClick(b.box, step.key);
            EXPECT_EQ(b.box->text(), QString::number(step.stepped)) << "the key";
            // Set back to the starting number, so that the arrows begin where the key did.
            b.box->setText(QString::number(step.shown));
            // A page key equals ten single clicks. Near an end the later clicks do nothing, which
            // gives the same result as cutting the jump short.
            for (int click = 0; click < (page ? 10 : 1); ++click) (up ? b.arrows->Up : b.arrows->Down)->click();
            EXPECT_EQ(b.box->text(), QString::number(step.stepped)) << "the arrow";
        }
    }
    EXPECT_TRUE(m_messages.requests().empty()) << "a step keeps within the range without a message";
    // A number reached by key must also be what Ok stores, not just what the box shows.
    window.Text2->setText("41");
    QTest::keyClick(window.Text2, Qt::Key_Up);
    window.Command2[0]->click();
    EXPECT_EQ(Program().Settings.autoSaveDelay, 42);
}

TEST_F(SetupWindowTest, HueAndZoomWindowActAtOnceAndSurviveCancel) {
    Program().Settings.zoomWindowEnabled = true;
    // Set up before the window is shown, because showing it blocks until the script's last click
    // closes it.
    ModalScript script;
    script.then<frmSetup>([](frmSetup& window) {
        window.HScroll1->setValue(40);
        window.chkZoomEnable->click();
        EXPECT_FALSE(window.ssFrame1[15]->isEnabled());
        EXPECT_EQ(Program().Settings.hueLevel, 40);
        EXPECT_FALSE(Program().Settings.zoomWindowEnabled);
        window.Command2[1]->click();
    });
    std::unique_ptr<QDialog> window = projects::LoadEnvironmentOptionsWindow();
    projects::ShowEnvironmentOptionsWindow(*window);
    EXPECT_EQ(script.shown(), 1);
    // Cancel undoes neither change, since both were written to the settings the moment they were
    // made.
    EXPECT_EQ(Program().Settings.hueLevel, 40);
    EXPECT_FALSE(Program().Settings.zoomWindowEnabled);
}

TEST_F(SetupWindowTest, AChosenSchemeIsPreviewedCancelRestoresItAndOkKeepsItWithoutReading) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "Ok" : "Cancel");
        // Written anew for each round, because the round before deleted the file.
        writeSchemes({setupTestScheme("Trellisande Traditional", 0x000000), setupTestScheme("Night Shift", 0x202020)});
        shell::DefaultColorScheme();
        frmSetup window;
        window.show();
        EXPECT_EQ(window.ctComboSchemes->currentText(), "Trellisande Traditional");
        window.ctComboSchemes->setCurrentIndex(1);
        EXPECT_EQ(screenSchemeName(), "Night Shift");
        // The file is gone: Ok must keep the scheme it previewed.
        QFile::remove(Program().ApplicationFolders.SchemeFile);
        window.Command2[ok ? 0 : 1]->click();
        EXPECT_EQ(screenSchemeName(), ok ? "Night Shift" : "Trellisande Traditional");
        EXPECT_TRUE(m_messages.requests().empty());
    }
    writeSchemes({setupTestScheme("Trellisande Traditional", 0x000000), setupTestScheme("Night Shift", 0x202020)});
    shell::DefaultColorScheme();
    frmSetup window;
    window.show();
    window.ctComboSchemes->setCurrentIndex(1);
    // Closing the window has to behave like Cancel, not like Ok.
    window.close();
    EXPECT_EQ(screenSchemeName(), "Trellisande Traditional") << "the close box restores";
}

TEST_F(SetupWindowTest, AnUnreadableSchemeGivesItsMessageAndTheBuiltInScheme) {
    frmSetup window;
    window.show();
    // Deleted after the window has filled its list, so Night Shift can still be chosen but no
    // longer read.
    QFile::remove(Program().ApplicationFolders.SchemeFile);
    // The screen scheme already bears the built-in name, so the name alone could not show that
    // anything was loaded. This odd colour has to disappear.
    Program().ColorSchemes[shell::kScreenScheme].colors[shell::kSchemeBackground] = 0x123456;
    window.ctComboSchemes->setCurrentIndex(1);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "An error occurred while loading the color scheme 'Night Shift'. Default colors will be loaded instead.");
    EXPECT_EQ(m_messages.requests()[0].caption, "Color Scheme Error");
    EXPECT_EQ(screenSchemeName(), "Trellisande Traditional");
    EXPECT_NE(Program().ColorSchemes[shell::kScreenScheme].colors[shell::kSchemeBackground], 0x123456);
}

TEST_F(SetupWindowTest, OkWritesTheConverterPathAtOnceAndTheRestToMemory) {
    const testing_support::ShownHelpTopics topics({5700});
    testing_support::BrowserScript browser;
    browser.cancel = false;
    // The blanks on both sides must be gone once the path reaches the box.
    browser.folder = "  /opt/converter  ";
    Program().seams.LoadFileBrowser = [&browser] {
        return std::make_unique<testing_support::ScriptedFileBrowser>(browser);
    };
    // The two folders differ, so the browser's start folder tells which of them was used.
    Program().ApplicationFolders.ProgramFolder = "/usr/lib/trellisande";
    Program().ApplicationFolders.DocumentsDataFolder = "/home/someone/Documents/VEK Software/Trellisande";
    frmSetup window;
    window.show();
    EXPECT_EQ(window.Text3->text(), "") << "no INI value: blank";
    window.Command1[4]->click();
    ASSERT_EQ(browser.runs.size(), 1u);
    EXPECT_EQ(browser.runs[0].setupType, shell::kCustomBrowserSetup);
    EXPECT_EQ(browser.runs[0].startFolder, "/home/someone/Documents/VEK Software/Trellisande")
        << "no converter folder yet: the documents folder, not the program's";
    EXPECT_EQ(browser.customSettings.at(0).caption, "Export Converter Program Path");
    EXPECT_EQ(window.Text3->text(), "/opt/converter");
    window.txtFileNameExtension->setText(" ld ");
    window.ssLoadDiagram[1]->click();
    window.chkAutoSaveEnabled->setChecked(false);
    window.optZoomSize[2]->click();
    window.optPowerSwtLabel[1]->click();
    window.Command2[0]->click();
    int32_t type = shell::kIniTextType;
    EXPECT_EQ(shell::IniText(shell::ReadINIValue(Program().ApplicationFolders.MainIniFile, "Export Converter", "Path",
                                                 QString(), type)),
              "/opt/converter");
    // The default "none" comes back only if the entry is absent, which shows that Ok did not write
    // it yet.
    EXPECT_EQ(shell::IniText(shell::ReadINIValue(Program().ApplicationFolders.MainIniFile, "Files",
                                                 "FileName Extension", QString("none"), type)),
              "none")
        << "the rest waits for the exit";
    const shell::ProgramSettings& settings = Program().Settings;
    EXPECT_EQ(settings.diagramFileExtension, "ld");
    EXPECT_TRUE(settings.loadLastDiagram);
    EXPECT_EQ(settings.autoSaveEnabled, 0);
    EXPECT_EQ(settings.zoomWindowDisplaySize, 2);
    // The second label option is stored as -1, not as its index 1.
    EXPECT_EQ(settings.powerLabelType, -1);
    EXPECT_TRUE(shell::PendingCalls().empty());
    EXPECT_EQ(topics.shown(), std::vector<std::string>{"topic 5700"});
    EXPECT_EQ(m_window->PowerSwitchImage->pixmap().toImage(), PowerSwitchPicture(17).toImage())
        << "the switch shows the \"I/O\" labels at once";
}

// Giving up the jumper leaves one kind of mark instead of two, so marks stored as 2 have no
// meaning left and must come down to 1.
TEST_F(SetupWindowTest, FewerCrossoverMarksLowerTheStoredMarksAndEndTheEditStep) {
    ASSERT_EQ(GETXOVERMAXSELECTIONS(), 2);
    // One crossing is above the new maximum and one already within it: the first is lowered, the
    // second stays as it is.
    SETLADXOVER(2, 3, 2);
    SETLADXOVER(3, 3, 1);
    // Stands for an edit step in progress, which Ok must bring to an end by setting it back to 0.
    Program().tables.UndoCaptions.currentKind = 2;
    frmSetup window;
    window.show();
    window.ssNotConnected[1]->click();
    window.Command2[0]->click();
    EXPECT_EQ(GETXOVERNOCONNECTION(), 1);
    EXPECT_EQ(GETXOVERMAXSELECTIONS(), 1);
    EXPECT_EQ(GETLADXOVER(2, 3), 1);
    EXPECT_EQ(GETLADXOVER(3, 3), 1);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0);
}

TEST_F(SetupWindowTest, AGridColourIsTakenFromTheDialogAndCancelChangesNothing) {
    frmSetup window;
    window.show();
    window.Option1[1]->click();
    std::vector<int32_t> offered;
    // The value -1 stands for a cancelled dialog. The function below holds this variable by
    // reference, so changing it later changes the next answer.
    int32_t answer = -1;
    window.ColorDialog = [&](int32_t start) {
        offered.push_back(start);
        return answer;
    };
    // A copy, so later drawing on the preview does not change it.
    const QImage before = window.Picture1->Surface();
    window.Command4->click();
    EXPECT_EQ(window.Picture1->Surface(), before);
    answer = 0x0000FF;
    window.Command4->click();
    // The dialog's value keeps red in its lowest byte, so 0x0000FF is pure red and not blue as it
    // would be in a QRgb.
    EXPECT_EQ(window.Picture1->Surface().pixel(1, 1), qRgb(255, 0, 0));
    window.Command2[0]->click();
    EXPECT_EQ(GETSNAPGRIDCOLOR(), 0x0000FF);
    EXPECT_EQ(offered.size(), 2u);
}

TEST_F(SetupWindowTest, OpeningAndOkLeaveThePasswordAndEveryPageIsPictured) {
    // With 1 as first argument the call stores the password, and with 2 it compares, giving "1"
    // for a match.
    ACCESSPASSWORD(1, 1, "secret");
    const SnapGridValue steps{6, 6};
    SETSNAPGRIDVALUESTRUCTURE(&steps);
    SETSNAPGRIDCOLOR(shell::QBColor(8));
    frmSetup window;
    window.show();
    QDir().mkpath("/tmp/shots");
    // In the order of the Option1 buttons, since the page number picks both the button and the
    // file name.
    const char* names[] = {"general", "snap-grid", "zoom-window", "colors"};
    for (int page = 0; page < 4; ++page) {
        window.Option1[static_cast<size_t>(page)]->click();
        EXPECT_TRUE(window.Picture2[static_cast<size_t>(page)]->isVisible());
        window.grab().save(QStringLiteral("/tmp/shots/environment-options-%1.png").arg(names[page]));
    }
    window.Command2[0]->click();
    EXPECT_EQ(QByteArray(ACCESSPASSWORD(2, 1, "secret")), "1");
    // The password is kept outside the window, so it is emptied here for the tests that follow.
    ACCESSPASSWORD(1, 1, "");
}

} // namespace
