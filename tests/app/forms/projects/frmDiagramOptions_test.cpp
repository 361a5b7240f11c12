// The Ladder Diagram Options window's "Fonts" page through its real
// controls: the styles shown, font and size changes, the palettes, and what
// Ok and Cancel leave in the engine.

#include "app/forms/projects/frmDiagramOptions.h"

#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/projects/options_windows.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/modal_script.h"
#include "tr10.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using shell::Program;

// The fields not set here stay zero, lineHeight among them, so a line height found later was
// worked out by the window. The style bits used in these tests are 1 << 4 for bold, 1 << 5 for
// italic and 1 << 6 for underline.
FontOptions optionsStyle(int32_t font, float size, int32_t colour, int32_t bits) {
    FontOptions style{};
    style.font = font;
    style.size = size;
    style.color = colour;
    style.style = bits;
    return style;
}

// Searches the engine's font table, which counts from 1, so 0 is free to mean "not there". The
// buffer gets its full length before GETFONTNAME fills it, and the name is trimmed because it may
// carry padding blanks.
int32_t fontTableEntry(const char* name) {
    for (int32_t entry = 1; entry <= GETUBFONTTABLE(); ++entry) {
        std::string buffer(static_cast<size_t>(GETFONTNAMELENGTH(entry)), ' ');
        GETFONTNAME(entry, buffer.data());
        if (QString::fromStdString(buffer).trimmed() == name) return entry;
    }
    return 0;
}

class DiagramOptionsTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the engine is touched.
        if (HasFatalFailure()) return;
        m_fontList = Program().fonts.FontList;
        // The list starts with a blank entry, so real fonts begin at index 1. Liberation Serif is
        // offered here but left out of the engine's table below, which makes it the new font for
        // the Cancel test.
        Program().fonts.FontList = {{}, {"Arial", 1}, {"Courier New", 1}, {"Liberation Serif", 1}, {"Times New Roman", 1}};
        SIZEFONTTABLEARRAY(3);
        SETFONTNAME(1, "Arial");
        SETFONTNAME(2, "Courier New");
        SETFONTNAME(3, "Times New Roman");
        const FontOptions description = optionsStyle(1, 10.0f, 4, 1 << 4);
        const FontOptions wireNumbers = optionsStyle(1, 10.0f, 2, 1 << 5);
        // Size 10.5 is chosen because the window's size list has no such entry.
        const FontOptions terminals = optionsStyle(3, 10.5f, 0, 0);
        SETDLLDESCRIPTIONZOOM100STRUCTURE(&description);
        SETDLLWIREIDZOOM100STRUCTURE(&wireNumbers);
        SETDLLTERMINALIDZOOM100STRUCTURE(&terminals);
        // Two different values, neither of them 1, so that a pane zoom that is lost or swapped
        // while the window is open shows up.
        SETSCREENZOOMVALUE(0, 0.75f);
        SETSCREENZOOMVALUE(1, 1.5f);
        // Argument 0 clears the flag and 2 reads it back. Clearing comes last, so the styles set
        // above cannot pass for a change made in the window.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }
    // Zooms and font list outlive the window, so they are put back before the base fixture takes
    // down the rest.
    void TearDown() override {
        SETSCREENZOOMVALUE(0, 1.0f);
        SETSCREENZOOMVALUE(1, 1.0f);
        Program().fonts.FontList = m_fontList;
        DesignInputTest::TearDown();
    }
    // Sizes the tests' fonts offer: Courier New 8, 9, 11 and 12; Times New
    // Roman 8 and 12; every other font 6 to 40.
    static std::vector<int32_t> testFontSizes(const QString& font) {
        // Sizes run from the largest down behind a leading 0, which is not a size on offer.
        if (font == "Courier New") return {0, 12, 11, 9, 8};
        if (font == "Times New Roman") return {0, 12, 8};
        std::vector<int32_t> sizes{0};
        for (int32_t size = 40; size >= 6; --size) sizes.push_back(size);
        return sizes;
    }
    // Selects by index, so the window reacts as it does to a changed choice. Choosing the font
    // already shown triggers nothing, and a name missing from the list gives -1, which clears the
    // selection.
    static void chooseFont(frmDiagramOptions& window, size_t kind, const QString& font) {
        QComboBox* list = window.cmbTextFont[kind];
        list->setCurrentIndex(list->findText(font));
    }

    std::vector<shell::FontListEntry> m_fontList;
};

TEST_F(DiagramOptionsTest, TheThreeFullSizeStylesAreShownAndAMissingSizeStaysUnselected) {
    frmDiagramOptions window;
    window.show();
    EXPECT_EQ(window.cmbTextFont[0]->currentText(), "Arial");
    EXPECT_EQ(window.cmbTextSize[0]->currentText(), "10");
    EXPECT_TRUE(window.ribTextBold[0]->isChecked());
    EXPECT_FALSE(window.ribTextItalic[0]->isChecked());
    EXPECT_TRUE(window.ribTextItalic[1]->isChecked());
    EXPECT_EQ(window.cmbTextFont[2]->currentText(), "Times New Roman");
    EXPECT_EQ(window.cmbTextSize[2]->currentIndex(), -1) << "10.5 is not offered";
    EXPECT_EQ(window.lblDiagramTextColorBox[0]->palette().color(QPalette::Window),
              shell::QtColour(shell::QBColor(4)));
    EXPECT_EQ(window.SSPanel3[1]->text(), "-Sample Text-");
    EXPECT_TRUE(window.SSPanel3[1]->font().italic());
    QDir().mkpath("/tmp/shots");
    window.grab().save("/tmp/shots/ladder-diagram-options-fonts.png");
    // Underlining is a change that leaves the size box without a selection, so Ok must store a
    // style for which no size was picked. The terminals began with no style bits, which is why bit
    // 6 alone is expected afterwards.
    window.ribTextUnderline[2]->click();
    window.Command2[0]->click();
    FontOptions terminals{};
    GETDLLTERMINALIDZOOM100STRUCTURE(&terminals);
    EXPECT_EQ(terminals.size, 8.0f) << "the size 0 stored is raised to 8";
    EXPECT_EQ(terminals.style, 1 << 6);
}

TEST_F(DiagramOptionsTest, ANewFontKeepsTheNearestSizeTheSmallerOnATie) {
    frmDiagramOptions window;
    // Fixed sizes keep the result independent of the fonts installed on the machine.
    window.FontSizes = testFontSizes;
    window.show();
    // Arial 10 meets 9 and 11, both one away, and the smaller wins. For Times New Roman below, 8
    // and 12 are both two away from 10, and again the smaller is taken.
    chooseFont(window, 0, "Courier New");
    EXPECT_EQ(window.cmbTextSize[0]->currentText(), "9") << "10 among 8, 9, 11, 12";
    chooseFont(window, 1, "Times New Roman");
    EXPECT_EQ(window.cmbTextSize[1]->currentText(), "8") << "10 among 8, 12";
    window.Command2[0]->click();
    FontOptions description{}, wireNumbers{};
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&description);
    GETDLLWIREIDZOOM100STRUCTURE(&wireNumbers);
    EXPECT_EQ(description.font, 2);
    EXPECT_EQ(description.size, 9.0f);
    EXPECT_EQ(wireNumbers.font, 3);
    EXPECT_EQ(wireNumbers.size, 8.0f);
    EXPECT_GT(description.lineHeight, 0);
}

TEST_F(DiagramOptionsTest, ANewFontEntersTheFontTableAtOnceAndStaysAfterCancel) {
    frmDiagramOptions window;
    window.show();
    ASSERT_EQ(fontTableEntry("Liberation Serif"), 0);
    chooseFont(window, 2, "Liberation Serif");
    // The table held three fonts, so the new one is appended as entry 4 when it is chosen, before
    // any button is pressed. Cancel drops the style, which still names entry 3, but does not
    // shrink the table.
    EXPECT_EQ(fontTableEntry("Liberation Serif"), 4);
    window.Command2[1]->click();
    EXPECT_TRUE(window.PRV_Canceled);
    EXPECT_EQ(fontTableEntry("Liberation Serif"), 4);
    FontOptions terminals{};
    GETDLLTERMINALIDZOOM100STRUCTURE(&terminals);
    EXPECT_EQ(terminals.font, 3) << "the style itself is not applied";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

TEST_F(DiagramOptionsTest, OkMarksTheDiagramOnlyAfterAChangeAndThePanesKeepTheirZoom) {
    // The unchanged pass has to come first: the loop does not clear the modified flag, and the
    // second pass leaves it set.
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "changed" : "unchanged");
        // A kind other than 0 is planted so that both outcomes can be told apart: a changed Ok
        // resets it to 0, an unchanged one leaves the 2.
        Program().tables.UndoCaptions.currentKind = 2;
        testing_support::ModalScript script;
        // The steps are queued before the window opens, because the call that shows it returns
        // only once it has been closed.
        script.then<frmDiagramOptions>([change](frmDiagramOptions& window) {
            if (change) window.ribTextBold[1]->click();
            window.Command2[0]->click();
        });
        projects::ShowDiagramOptionsWindow(1);
        // Without this count the unchanged pass would also succeed if no window had appeared at
        // all.
        EXPECT_EQ(script.shown(), 1);
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), change ? 1 : 0);
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, change ? 0 : 2);
        EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.75f);
        EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(1), 1.5f);
    }
}

TEST_F(DiagramOptionsTest, APaletteCellPicksTheColourAndAPressBetweenCellsDoesNothing) {
    frmDiagramOptions window;
    window.show();
    PictureBox* palette = window.Picture2[0];
    // With 15 twips per pixel the margin is 2, a cell 18 and the gap 1. Cell 0 therefore covers x
    // 2 to 19, x 20 is the gap and cell 1 starts at 21. The later press at 25 falls in cell 1,
    // whose top left corner is pixel (21, 2).
    QTest::mousePress(palette, Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseRelease(palette, Qt::LeftButton, {}, QPoint(20, 5));
    window.Command2[0]->click();
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "the gap between cells 0 and 1";

    // The first window was closed by Ok without a change, so a second one starts from the same
    // style with colour 4.
    frmDiagramOptions second;
    second.show();
    PictureBox* cells = second.Picture2[0];
    QTest::mousePress(cells, Qt::LeftButton, {}, QPoint(25, 5));
    EXPECT_EQ(cells->Surface().pixel(21, 2), qRgb(255, 255, 255)) << "the pressed cell is framed in white";
    QTest::mouseRelease(cells, Qt::LeftButton, {}, QPoint(25, 5));
    EXPECT_NE(cells->Surface().pixel(21, 2), qRgb(255, 255, 255)) << "the release removes the frame";
    EXPECT_EQ(second.lblDiagramTextColorBox[0]->palette().color(QPalette::Window), shell::QtColour(shell::QBColor(1)));
    second.Command2[0]->click();
    FontOptions description{};
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&description);
    EXPECT_EQ(description.color, 1);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

// The layout is a static calculation, so no fixture or window is needed. A cell keeps close to 270
// twips in whole pixels: 18 x 15, 27 x 10 and 36 x 7.5 all give 270, while at 12 twips 22 pixels
// give 264.
TEST(DiagramOptionsPalette, CellsAndMarginsFollowTheScreensTwipsPerPixel) {
    const struct {
        double twips;
        int margin, cell;
    } cases[] = {{15.0, 2, 18}, {12.0, 3, 22}, {10.0, 4, 27}, {7.5, 4, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twips);
        const shell::PaletteLayout layout = frmDiagramOptions::TextColorPaletteLayout(c.twips);
        EXPECT_EQ(layout.left, c.margin);
        EXPECT_EQ(layout.top, c.margin);
        EXPECT_EQ(layout.cellWidth, c.cell);
        EXPECT_EQ(layout.cellHeight, c.cell);
        EXPECT_EQ(layout.cellCount, 16);
        EXPECT_EQ(layout.cellsPerRow, 8);
        EXPECT_EQ(layout.gapAcross, 1);
        EXPECT_EQ(layout.frameColor, 0);
    }
}

// One style is changed so that Ok really stores something. The engine is then asked with 2 about
// the word stored with 1, and it answers "1" as long as that word still matches.
TEST_F(DiagramOptionsTest, OpeningAndOkLeaveThePassword) {
    ACCESSPASSWORD(1, 1, "secret");
    frmDiagramOptions window;
    window.show();
    window.ribTextBold[0]->click();
    window.Command2[0]->click();
    EXPECT_EQ(QByteArray(ACCESSPASSWORD(2, 1, "secret")), "1");
    ACCESSPASSWORD(1, 1, "");
}

} // namespace
