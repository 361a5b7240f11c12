// The legend page of the Ladder Diagram Options window through its real
// controls: a legend file laid out, the buttons, picture selection, text
// editing, changing pictures, Save As and what Ok hands to the engine.

#include "app/forms/projects/frmDiagramOptions.h"

#include "app/base/picture_box.h"
#include "app/base/skin_file.h"
#include "app/base/skins.h"
#include "app/base/picture_files.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "app/projects/legend_file.h"
#include "app/projects/legend_files.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/legend_samples.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>

namespace {

using shell::Program;
using testing_support::BrowserScript;

// Each test starts from an empty legend, with its own temporary folder and a file browser that
// replays answers instead of asking a user. The tests work through the window's real buttons and
// then read the result back from the engine's globals, which is why both SetUp and TearDown clear
// that state.
class LegendEditorTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the setup would go on with a base that is not ready.
        if (HasFatalFailure()) return;
        projects::ClearLegend();
        // Each request for a browser gets a new object, but all of them share m_browser. The
        // answers queued and the runs recorded therefore carry over from one dialog to the next
        // within a test.
        Program().seams.LoadFileBrowser = [this] {
            return std::make_unique<testing_support::ScriptedFileBrowser>(m_browser);
        };
        // Starting from 0 lets a test show that the window itself raised the flag, as the Remove
        // Legend test does after Ok.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }
    // The skin, the legend and the browser seam are program-wide and outlive the fixture. The seam
    // matters most: its lambda holds this fixture's pointer, so it must be gone before the fixture
    // is destroyed.
    void TearDown() override {
        Program().skin = {};
        projects::ClearLegend();
        Program().seams.LoadFileBrowser = nullptr;
        DesignInputTest::TearDown();
    }
    QString path(const char* name) const { return QString::fromStdString(m_files.file(name)); }
    // The state is taken by value and its pictures are released once the file is written, so hand
    // in a fresh state for each file and do not use its pictures afterwards.
    QString writeLegend(projects::LegendEditorState state, const char* name) {
        const QString file = path(name);
        // An EXPECT, because the ASSERT macros need a function that returns void. After a failed
        // write the caller still gets the path and carries on.
        EXPECT_EQ(projects::WriteLegendFile(file, state), "");
        testing_support::freeLegendPictures(state);
        return file;
    }
    // Opens the legend file through "Add Legend...".
    void addLegend(frmDiagramOptions& window, const QString& file) {
        // The answer has to be queued before the click: click() runs the button's handler before
        // it returns, and the browser asks for its file in there.
        m_browser.answer(file);
        window.Command2[2]->click();
    }
    // Windows made from now on wear the skin the build makes.
    static void useShippedSkin() {
        // Call this before the window is constructed. A failed ASSERT leaves only this helper, not
        // the test that called it; TearDown takes the skin off again.
        shell::SkinFileResult skin = shell::ReadSkinFile(SHIPPED_SKIN_FILE);
        ASSERT_TRUE(skin.skin) << skin.error.toStdString();
        Program().skin.Skin = std::move(skin.skin);
        Program().skin.SkinLoaded = true;
    }
    // The point counts from the canvas's own corner, not from the visible view, so scrolling does
    // not change which object a given point meets.
    static void pressOnCanvas(frmDiagramOptions& window, QPoint point) {
        QTest::mouseClick(window.Picture1[1], Qt::LeftButton, {}, point);
    }

    testing_support::TemporaryFolder m_files;
    BrowserScript m_browser;
};

// Two pictures of 100 x 50 and 40 x 40 pixels that overlap, from the origin.
projects::LegendEditorState overlappingPictures() {
    projects::LegendEditorState state;
    // Corners are inclusive: 10 to 109 is 100 pixels and 10 to 59 is 50. The two boxes share x 60
    // to 99 and y 30 to 59, the region in which a press has to choose between them.
    state.objects = {testing_support::legendObject(13, 10, 10, 109, 59), testing_support::legendObject(13, 60, 30, 99, 69)};
    // With left and top at 0, the 800 makes a canvas 800 pixels wide, more than the view shows,
    // while the 100 still fits its height.
    state.sizes = {0, 0, 800, 100};
    return state;
}

TEST_F(LegendEditorTest, ALegendFileIsLaidOutWithItsPanelsPicturesAndCanvas) {
    const QString file = writeLegend(testing_support::sampleLegendState(true), "title.leg");
    frmDiagramOptions window;
    window.show();
    window.Option1[2]->click();
    EXPECT_EQ(window.Command2[2]->text(), "Add Legend...");
    EXPECT_FALSE(window.Command2[3]->isEnabled());
    EXPECT_FALSE(window.Command2[6]->isEnabled());
    EXPECT_EQ(window.Picture1[1]->size(), QSize(0, 0));
    addLegend(window, file);
    EXPECT_EQ(m_browser.runs.at(0).setupType, 5);
    EXPECT_EQ(window.Command2[2]->text(), "Change Legend...");
    EXPECT_TRUE(window.Command2[3]->isEnabled() && window.Command2[6]->isEnabled());
    EXPECT_EQ(window.Picture1[1]->size(), QSize(296, 115));
    EXPECT_FALSE(window.HScroll2->isEnabled() || window.VScroll2->isEnabled()) << "the canvas fits the view";
    // Entry 0 belongs to no legend object, so two text boxes give a size of 3 and an emptied
    // legend still has a size of 1. The picture boxes count the same way.
    ASSERT_EQ(window.pnlTextBox.size(), 3u);
    EXPECT_EQ(window.pnlTextBox[1]->text(), "Drawn by");
    EXPECT_EQ(window.pnlTextBox[1]->geometry(), QRect(1, 1, 114, 23));
    EXPECT_TRUE(window.pnlTextBox[1]->font().bold());
    ASSERT_EQ(window.picPictureBox.size(), 3u);
    EXPECT_EQ(window.picPictureBox[1]->size(), QSize(20, 10));
    EXPECT_TRUE(window.picPictureBox[1]->isEnabled());
    EXPECT_EQ(window.picPictureBox[2]->size(), QSize(12, 8));
    const QImage first = testing_support::legendTestPicture(20, 10, 1);
    // The picture's corner lands at (205, 0), so its pixel (1, 1) is at (206, 1) and its pixel
    // (19, 9) at (224, 9). Checking near two opposite corners shows both the offset and that the
    // picture is not scaled.
    EXPECT_EQ(window.Picture1[1]->Surface().pixel(206, 1), first.pixel(1, 1)) << "picture 1 at (x1 - left, y1 - top)";
    EXPECT_EQ(window.Picture1[1]->Surface().pixel(224, 9), first.pixel(19, 9));
    QDir().mkpath("/tmp/shots");
    window.grab().save("/tmp/shots/ladder-diagram-options-legend.png");

    // A second legend goes through the same button and takes the place of the first one, so the
    // scroll bars have to be worked out anew.
    addLegend(window, writeLegend(overlappingPictures(), "wide.leg"));
    EXPECT_TRUE(window.HScroll2->isEnabled());
    // The range is the canvas width less the view width: at the maximum the canvas's right edge
    // meets the view's right edge, and scrolling cannot run past it.
    EXPECT_EQ(window.HScroll2->maximum(), 800 - window.Picture1[0]->width());
    EXPECT_FALSE(window.VScroll2->isEnabled());
    window.HScroll2->setValue(30);
    EXPECT_EQ(window.Picture1[1]->x(), -30);
}

TEST_F(LegendEditorTest, RemoveLegendEmptiesItAndKeepsTheSizes) {
    frmDiagramOptions window;
    window.show();
    addLegend(window, writeLegend(testing_support::sampleLegendState(true), "title.leg"));
    // Removing changes only the window. The engine's legend is read after the Ok further down,
    // which is the step that hands the empty legend over.
    window.Command2[3]->click();
    EXPECT_EQ(window.Command2[2]->text(), "Add Legend...");
    EXPECT_FALSE(window.Command2[3]->isEnabled() || window.Command2[6]->isEnabled());
    EXPECT_EQ(window.Picture1[1]->size(), QSize(0, 0));
    EXPECT_FALSE(window.HScroll2->isEnabled() || window.VScroll2->isEnabled());
    EXPECT_EQ(window.pnlTextBox.size(), 1u);
    window.Command2[0]->click();
    EXPECT_EQ(GETUBLEGENDOBJECTS(), 0);
    // 296 is the canvas width of the legend that was removed, so Ok passes the old sizes on
    // although no object is left.
    EXPECT_EQ(ACCESSLEGENDSIZE(0, 1, 0), 296) << "the sizes stay";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

TEST_F(LegendEditorTest, APressSelectsTheHighestPictureAndAPressOutsideKeepsIt) {
    frmDiagramOptions window;
    window.show();
    addLegend(window, writeLegend(overlappingPictures(), "overlap.leg"));
    EXPECT_FALSE(window.Command2[5]->isEnabled());
    // (70, 40) lies in both boxes, and the one with the higher number wins. (20, 20) lies in the
    // first box only, as the second starts at x 60.
    pressOnCanvas(window, {70, 40});
    EXPECT_EQ(window.SelectedPicture, 2) << "the overlap";
    EXPECT_TRUE(window.Command2[5]->isEnabled());
    // Changing a picture needs only a selected box, while clearing needs a box that holds a
    // picture; these boxes were written without any.
    EXPECT_FALSE(window.Command2[4]->isEnabled()) << "the box holds no picture";
    pressOnCanvas(window, {20, 20});
    EXPECT_EQ(window.SelectedPicture, 1);
    pressOnCanvas(window, {109, 20});
    EXPECT_EQ(window.SelectedPicture, 1) << "the right edge is outside: the selection stays";
}

TEST(LegendEditorText, OneFinalLineBreakIsDropped) {
    // A pair of two different break characters counts as one break in either order, while a
    // repeated character counts as two. So "\r\n" and "\n\r" go entirely, but "\n\n" loses one and
    // keeps one.
    const struct {
        QString text, kept;
    } cases[] = {{"ab\r\n", "ab"}, {"ab\n\r", "ab"}, {"ab\r\n\r\n", "ab\r\n"}, {"ab\n", "ab"},
                 {"ab\r", "ab"},   {"ab", "ab"},     {"", ""},               {"\n\n", "\n"}};
    for (const auto& c : cases) EXPECT_EQ(frmDiagramOptions::RemoveTextEndLineFeedCharacters(c.text), c.kept) << c.text.toStdString();
}

TEST_F(LegendEditorTest, OkHandsObjectsRenumberedTextsFontsSlotsAndSizesToTheEngine) {
    frmDiagramOptions window;
    window.show();
    addLegend(window, writeLegend(testing_support::sampleLegendState(true), "title.leg"));
    QTest::mouseClick(window.pnlTextBox[2], Qt::LeftButton);
    EXPECT_FALSE(window.txtTextInput->isHidden());
    EXPECT_TRUE(window.pnlTextBox[2]->isHidden());
    window.txtTextInput->setPlainText("Checked by\r\n");
    // The event is sent directly because real focus changes depend on the platform making the
    // window active. Losing the focus is what moves the edited text from the input to its panel.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(window.txtTextInput, &out);
    EXPECT_FALSE(window.txtTextInput->isVisible());
    EXPECT_EQ(window.pnlTextBox[2]->text(), "Checked by");
    QTest::mouseClick(window.pnlTextBox[1], Qt::LeftButton);
    // Three blanks in the first box check the renumbering: that text is dropped at Ok, so "Checked
    // by" in the second box becomes text number 1 and the engine holds one text in all.
    window.txtTextInput->setPlainText("   ");
    QCoreApplication::sendEvent(window.txtTextInput, &out);
    window.Command2[0]->click();
    ASSERT_EQ(GETUBLEGENDOBJECTS(), 6);
    DrawingObject first{}, second{}, picture{};
    GETLEGENDOBJECTSTRUCTURE(1, &first);
    GETLEGENDOBJECTSTRUCTURE(2, &second);
    GETLEGENDOBJECTSTRUCTURE(5, &picture);
    EXPECT_EQ(first.values[7], 0) << "blanks are no text";
    EXPECT_EQ(second.values[7], 1);
    EXPECT_EQ(picture.values[7], 2);
    ASSERT_EQ(GETUBLEGENDTEXT(), 1);
    // GETLEGENDTEXT writes into the caller's buffer, so the string is first given the length the
    // engine reports.
    std::string text(static_cast<size_t>(GETLEGENDTEXTLENGTH(1)), ' ');
    GETLEGENDTEXT(1, text.data());
    EXPECT_EQ(QString::fromStdString(text).trimmed(), "Checked by");
    EXPECT_EQ(GETUBLEGENDFONTTABLE(), 1);
    EXPECT_EQ(ACCESSLEGENDSIZE(0, 3, 0), 5);
    EXPECT_EQ(ACCESSLEGENDSIZE(0, 2, 0), 115);
    // The second picture is looked for in two places, the engine's bitmap slot and the slot's file
    // on disk, since Ok has to fill both.
    BitmapObject slot{};
    GETDLLBITMAPOBJECTARRAY(2, &slot);
    EXPECT_EQ(shell::BitmapObjectPicture(slot), testing_support::legendTestPicture(12, 8, 2));
    EXPECT_EQ(shell::LoadPictureFile(projects::LegendBitmapPath(2)), testing_support::legendTestPicture(12, 8, 2))
        << "the slot file is written at Ok";
}

// Pixels of the area darker than mid-grey: text drawn there.
int darkIn(const QImage& image, const QRect& area) {
    int dark = 0;
    // QRect's bottom and right belong to the rectangle, hence the <= in both loops. The area must
    // lie inside the image. A panel grey of 225 is well above 128 and is not counted.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

// A skinned window, a text box "Sheet" whose area holds the page-count field,
// as the shipped legends have it; the text is edited in place and a press on
// the canvas ends the editing.
TEST_F(LegendEditorTest, AnEditedTextStandsOnItsPanelInGreyBelowThePageCountUntilAPressOnTheCanvas) {
    // The skin has to be in place before the window below is constructed, as only windows made
    // afterwards wear it.
    useShippedSkin();
    projects::LegendEditorState state;
    DrawingObject sheet = testing_support::legendObject(10, 100, 56, 290, 89);
    DrawingObject pageCount = testing_support::legendObject(14, 160, 56, 290, 89);
    for (DrawingObject* object : {&sheet, &pageCount}) {
        object->values[4] = 1;
        object->values[5] = 9;
    }
    // Entry 7 of a text box is the number of its text counted from 1, so 1 points at "Sheet", the
    // first of state.texts.
    sheet.values[7] = 1;
    state.objects = {sheet, pageCount};
    state.texts = {"Sheet"};
    state.fontNames = {"Arial"};
    state.sizes = {0, 0, 300, 100};
    frmDiagramOptions window;
    window.show();
    window.Option1[2]->click();
    addLegend(window, writeLegend(state, "sheet.leg"));
    ASSERT_EQ(window.pnlTextBox.size(), 2u);
    QLabel* panel = window.pnlTextBox[1];
    // One pixel inside the page-count box on every side: x 161 to 289 within 160 to 290, y 57 to
    // 88 within 56 to 89. Its outline is therefore not counted as text.
    const QRect field(161, 57, 129, 32);
    const int printed = darkIn(window.Picture1[1]->grab().toImage(), field);
    // Without some dark pixels to begin with, the later comparison would read 0 >= 0 and prove
    // nothing.
    ASSERT_GT(printed, 0);

    QTest::mouseClick(panel, Qt::LeftButton);
    QPlainTextEdit* editor = window.txtTextInput;
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->geometry(), panel->geometry());
    const QRect first = editor->cursorRect(QTextCursor(editor->document()));
    // cursorRect counts from the viewport, so it is mapped to the editor itself. A frame or
    // document margin would then show up as an offset other than 0 and make the text jump when
    // editing starts.
    const QPoint textCorner = editor->viewport()->mapTo(editor, first.topLeft());
    EXPECT_EQ(textCorner.x(), 0) << "the text from the panel's left edge";
    EXPECT_EQ(textCorner.y(), 0) << "the text from the panel's top edge";
    const QImage editing = window.Picture1[1]->grab().toImage();
    // The sample point sits in the bottom left corner of the panel, away from the letters, so it
    // shows the background colour.
    EXPECT_EQ(editing.pixel(panel->x() + 2, panel->geometry().bottom() - 1), qRgb(225, 225, 225));
    // A quarter of the dark pixels may differ while the editor is open. The sum is in whole
    // numbers: 50 printed pixels require at least 37.
    EXPECT_GE(darkIn(editing, field), printed * 3 / 4) << "the page-count field stays in view";

    // The typed text replaces the old one; had it been added at the end, the panel would later
    // read "SheetSheet 1".
    QTest::keyClicks(editor, "Sheet 1");
    pressOnCanvas(window, {20, 20});
    EXPECT_FALSE(editor->isVisible()) << "a press on the canvas ends the editing";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), "Sheet 1");
}

TEST_F(LegendEditorTest, ChangePictureTakesAPictureOfTheBoxsSizeAndRefusesALargerOne) {
    projects::LegendEditorState state;
    // Corners 0 to 99 and 0 to 49 make a box of exactly 100 x 50. The first file below fills it to
    // the last pixel, and the second is a single pixel too wide.
    state.objects = {testing_support::legendObject(13, 0, 0, 99, 49)};
    state.sizes = {0, 0, 100, 50};
    frmDiagramOptions window;
    window.show();
    addLegend(window, writeLegend(state, "box.leg"));
    pressOnCanvas(window, {5, 5});
    const QImage fits = testing_support::legendTestPicture(100, 50, 3);
    ASSERT_EQ(shell::SavePictureFile(fits, path("fits.bmp")), 0);
    ASSERT_EQ(shell::SavePictureFile(testing_support::legendTestPicture(101, 50, 4), path("wide.bmp")), 0);
    // Opening for writing creates an empty file, which exists but cannot be read as a picture.
    QFile(path("broken.bmp")).open(QIODevice::WriteOnly);
    // Messages are counted from here on, so any shown while the window opened do not matter.
    const size_t before = m_messages.requests().size();
    m_browser.answer(path("wide.bmp"));
    window.Command2[5]->click();
    ASSERT_EQ(m_messages.requests().size(), before + 1);
    EXPECT_EQ(m_messages.requests().back().caption, "Image Too Large");
    // The inches are pixels divided by 96 and rounded to two places: 100 / 96 = 1.04 and 50 / 96 =
    // 0.52.
    EXPECT_EQ(m_messages.requests().back().text,
              "The image you are trying to load is too large for this picture box. The maximum size for this picture "
              "box is:\r\n\r\n100 X 50 pixels, or 1.04 X 0.52 inches at 96 DPI.");
    EXPECT_FALSE(window.picPictureBox[1]->isEnabled());
    m_browser.answer(path("broken.bmp"));
    window.Command2[5]->click();
    ASSERT_EQ(m_messages.requests().size(), before + 2);
    EXPECT_EQ(m_messages.requests().back().caption, "Load Picture Error");
    m_browser.answer(path("fits.bmp"));
    window.Command2[5]->click();
    EXPECT_EQ(m_messages.requests().size(), before + 2);
    EXPECT_TRUE(window.picPictureBox[1]->isEnabled());
    EXPECT_TRUE(window.Command2[4]->isEnabled());
    // The last pixel of the box shows that the picture reaches the far corner.
    EXPECT_EQ(window.Picture1[1]->Surface().pixel(99, 49), fits.pixel(99, 49));
    EXPECT_EQ(Program().tables.RecentFileSlot[shell::kImageFiles].folder, QString::fromStdString(m_files.path()));
    EXPECT_FALSE(QFile::exists(projects::LegendBitmapPath(1))) << "no slot file before Ok";

    m_browser.answer(path("saved.leg"));
    window.Command2[6]->click();
    EXPECT_EQ(m_browser.runs.back().setupType, 3);
    projects::LegendEditorState saved;
    ASSERT_EQ(projects::ReadLegendFile(path("saved.leg"), saved), "");
    // The pictures of a legend state count from 0, so pictures[0] is what the window shows in
    // picPictureBox[1].
    EXPECT_EQ(shell::BitmapObjectPicture(saved.pictures[0]), fits) << "Save As reads back equal";
    // The pictures read from the file belong to this test's state and have to be released here.
    testing_support::freeLegendPictures(saved);

    window.Command2[4]->click();
    EXPECT_FALSE(window.picPictureBox[1]->isEnabled());
    EXPECT_EQ(window.Picture1[1]->Surface().pixel(50, 25), qRgb(255, 255, 255)) << "Clear Picture";
    window.Command2[1]->click();
    EXPECT_EQ(GETUBLEGENDOBJECTS(), 0) << "Cancel hands nothing over";
}

TEST_F(LegendEditorTest, AnUnreadableLegendFileKeepsTheLegendBeingEdited) {
    frmDiagramOptions window;
    window.show();
    addLegend(window, writeLegend(testing_support::sampleLegendState(false), "title.leg"));
    // An empty file again: reading it fails with one message, and the legend loaded before stays
    // in the window and still reaches the engine whole at Ok.
    QFile(path("broken.leg")).open(QIODevice::WriteOnly);
    const size_t before = m_messages.requests().size();
    addLegend(window, path("broken.leg"));
    EXPECT_EQ(m_messages.requests().size(), before + 1);
    EXPECT_EQ(window.pnlTextBox.size(), 3u);
    window.Command2[0]->click();
    EXPECT_EQ(GETUBLEGENDOBJECTS(), 6);
}

TEST_F(LegendEditorTest, PicturesPastTheNinthAreLeftOutWithANotice) {
    projects::LegendEditorState state;
    // Ten boxes of 9 x 9 pixels with a gap of one between them; the last spans x 90 to 98 and
    // still fits the canvas width of 100.
    for (int32_t n = 0; n < 10; ++n) state.objects.push_back(testing_support::legendObject(13, n * 10, 0, n * 10 + 8, 8));
    state.sizes = {0, 0, 100, 10};
    frmDiagramOptions window;
    window.show();
    const size_t before = m_messages.requests().size();
    addLegend(window, writeLegend(state, "many.leg"));
    ASSERT_EQ(m_messages.requests().size(), before + 1);
    EXPECT_EQ(m_messages.requests().back().text,
              "This legend has more than nine pictures. Only the first nine are shown and kept.");
    // Nine boxes plus the entry 0 that stands for no object.
    EXPECT_EQ(window.picPictureBox.size(), 10u);
    window.Command2[0]->click();
    EXPECT_EQ(GETUBLEGENDOBJECTS(), 9) << "no object without its box reaches the engine";
}

} // namespace
