// The texts of the CAD drawing: lines as the hidden text box breaks them,
// the three cell-text passes and the contact-location lists.

#include "app/output/diagram_export.h"
#include "app/output/export_text_setup.h"

#include "app/base/color_schemes.h"
#include "app/base/engine_text.h"
#include "app/base/program_state.h"
#include "app/base/scheme_file.h"
#include "app/output/cad_document.h"
#include "app/output/cad_entities.h"
#include "app/output/export_drawing.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/handles/handle_registry.h"
#include "platform/text/cp1252.h"
#include "platform/user/format_text_window.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace export_texts_test {

// The pane's y grows downwards and the drawing's upwards, so expected positions are mirrored at
// this height: pane y 100 becomes 2900.
constexpr double kTotalHeight = 3000;

// The texts of a document in the order written, with their entity indexes.
struct WrittenText {
    // The index leads back to the entity, which holds what the text itself does not, such as layer
    // and pen, and to its bounding box.
    int32_t entity = 0;
    output::CadText text;
};

// Other kinds of entity are skipped but still counted in the index. The texts are copied, so the
// result stays usable after the document is cleared.
std::vector<WrittenText> textsOf(const output::CadDocument& document) {
    std::vector<WrittenText> found;
    for (int32_t i = 0; i < document.count(); ++i) {
        if (const auto* text = std::get_if<output::CadText>(&document.at(i).geometry)) found.push_back({i, *text});
    }
    return found;
}

QStringList wordsOf(const std::vector<WrittenText>& texts) {
    QStringList words;
    for (const WrittenText& written : texts) words << written.text.text;
    return words;
}

std::vector<output::CadLine> linesOf(const output::CadDocument& document) {
    std::vector<output::CadLine> found;
    for (const output::CadEntity& entity : document.entities()) {
        if (const auto* line = std::get_if<output::CadLine>(&entity.geometry)) found.push_back(*line);
    }
    return found;
}

// The passes write through build into drawing, and the tests then read drawing.VDPro1. A test that
// runs several passes or cases clears that document in between when it wants to see each result
// alone.
class ExportTextsTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        // The base class goes first, so the pane is read and the symbol added in the program state
        // it has prepared.
        ProgramWindowTest::SetUp();
        drawing.setTotalHeight(kTotalHeight);
        build.reset(new output::ExportBuild{drawing, output::ExportPane::read(), {}, {}});
        symbol = testing_support::addLibrarySymbol("Texts Library", "CR", 1, 7);
    }
    void TearDown() override {
        // The build is dropped before the base class tears down, so its hidden text box does not
        // outlive the program state it was made in.
        build.reset();
        ProgramWindowTest::TearDown();
    }

    double flip(double y) const { return kTotalHeight - y; }
    PaneRect symbolBox(int32_t rung, int32_t side, int32_t column) const {
        return build->pane.symbolBox(rung, side, column);
    }
    PaneRect descriptionBox(int32_t rung, int32_t side, int32_t column) const {
        // The engine works out the description box from the symbol's box, so that one has to be
        // found first.
        const PaneRect symbol = symbolBox(rung, side, column);
        PaneRect box{};
        GETDESCBOXXY(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), &build->pane.sizes, rung, side, column, &symbol, &box);
        return box;
    }

    // Puts the text into the hidden box, sized and in 8-point Arial, and
    // writes it into (x1, y1, x2, y2).
    void writeLines(const QString& text, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t horizontal,
                    int32_t vertical) {
        // The pass font comes first because it gives the hidden box its font; nothing else here
        // does. Size and text follow, and only then are the lines written, since the breaks depend
        // on all three.
        const output::ExportPassFont font(*build, QStringLiteral("Arial"), 8, 0);
        build->textBox.resize(x2 - x1, y2 - y1);
        build->textBox.setText(text);
        output::AddExportTextLines(*build, text, font.metrics, font.widthFactor, x1, y1, x2, y2, QStringLiteral("Grid"),
                                   font.style, horizontal, vertical, 0, 0, 8);
        // The height is kept for the test's expectations, because the font's metrics go away with
        // this call. Before the first writeLines it is 0.
        lineHeight = output::ExportLineHeight(font.metrics);
    }

    static FontOptions terminalIdStyle() {
        FontOptions style{};
        GETDLLTERMINALIDZOOM100STRUCTURE(&style);
        return style;
    }
    // Terminal-id boxes wide enough for a two-character id (a new diagram's
    // left box on a rung is 6 pixels wide).
    static void widenTerminalIdBoxes() {
        // The whole style is read, changed and stored again, so everything except the widths keeps
        // its value.
        FontOptions style = terminalIdStyle();
        for (int32_t& width : style.widths) width = 30;
        SETDLLTERMINALIDZOOM100STRUCTURE(&style);
    }

    // Declared before build, which writes into it, so that it is also destroyed later.
    output::ExportDrawing drawing;
    std::unique_ptr<output::ExportBuild> build;
    int32_t symbol = 0;
    int32_t lineHeight = 0;
};

// ---- Text lines -------------------------------------------------------------

TEST_F(ExportTextsTest, TwoOneWordParagraphsGiveTwoTextsOneLineApart) {
    writeLines(QStringLiteral("Pump\r\nMotor"), 100, 100, 300, 200, 0, 0);
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    ASSERT_EQ(wordsOf(texts), (QStringList{"Pump", "Motor"}));
    EXPECT_EQ(texts[0].text.insertion, (output::CadPoint{100, flip(100)}));
    // A lower line has a smaller y in the drawing, so the first minus the second gives a positive
    // line height.
    EXPECT_EQ(texts[0].text.insertion.y - texts[1].text.insertion.y, lineHeight);
}

TEST_F(ExportTextsTest, AWrappedTextSitsOnTheBoxBottomWhenAlignedThere) {
    // At 45 wide the box holds one of these words per line, so the breaks come from wrapping and
    // not from line ends in the text.
    writeLines(QStringLiteral("Pump Motor Relay"), 100, 100, 145, 200, 0, 2);
    ASSERT_EQ(build->textBox.lineCount(), 3) << "the box breaks the text into three lines";
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    ASSERT_EQ(wordsOf(texts), (QStringList{"Pump", "Motor", "Relay"}));
    for (size_t i = 1; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i - 1].text.insertion.y - texts[i].text.insertion.y, lineHeight);
    }
    // The last line stands one inside the bottom edge: pane y 199, which is 2801 in the drawing.
    // The lines above are stacked upwards from it.
    EXPECT_EQ(texts.back().text.insertion.y, flip(200 - 1));
}

TEST_F(ExportTextsTest, HorizontalAlignmentPicksTheEdgeOrTheMiddleAndItsCode) {
    struct Case {
        int32_t horizontal;
        double x;
        output::CadHorizontal code;
    };
    // For a box from 100 to 130 the insertion point is the left edge 100, the middle 115 or the
    // right edge 130. The code has to change with it, or the text would run from the wrong side of
    // its point.
    const Case cases[] = {{0, 100, output::CadHorizontal::Left},
                          {1, 115, output::CadHorizontal::Centre},
                          {2, 130, output::CadHorizontal::Right}};
    for (const Case& c : cases) {
        // Without this the second case would find the text of the first as well.
        drawing.VDPro1.clear();
        writeLines(QStringLiteral("K1"), 100, 100, 130, 140, c.horizontal, 0);
        const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
        ASSERT_EQ(texts.size(), 1u) << c.horizontal;
        EXPECT_EQ(texts[0].text.insertion.x, c.x) << c.horizontal;
        EXPECT_EQ(texts[0].text.horizontal, c.code) << c.horizontal;
    }
}

TEST_F(ExportTextsTest, MiddleAlignmentCentresTheLinesButNeverAboveTheTopPlusOne) {
    writeLines(QStringLiteral("K1"), 100, 100, 200, 160, 0, 1);
    // Seven lines are far taller than this box of 10, so centring alone would start them above its
    // top. The start is held at y1 + 1 = 101 and the lines run out below instead.
    writeLines(QStringLiteral("K1\r\nK2\r\nK3\r\nK4\r\nK5\r\nK6\r\nK7"), 300, 100, 400, 110, 0, 1);
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    ASSERT_EQ(texts.size(), 8u);
    // Half of the free height goes above the line, plus 1. With a line height of 14 that would be
    // 100 + 23 + 1 = 124, drawn at 2876.
    EXPECT_EQ(texts[0].text.insertion.y, flip(100 + (60 - lineHeight) / 2 + 1));
    // Index 1 is the first of the seven lines, since the single line of the first box comes before
    // it.
    EXPECT_EQ(texts[1].text.insertion.y, flip(101));
}

TEST_F(ExportTextsTest, BlankTextsWriteNothing) {
    for (const char* blank : {"", "   ", "\r\n", " \r\n \r\n"}) {
        writeLines(QString::fromLatin1(blank), 100, 100, 200, 200, 0, 0);
        // The count covers entities of every kind, and the document is not cleared between the
        // cases, so anything written by one blank text would also fail the later ones.
        EXPECT_EQ(drawing.VDPro1.count(), 0) << '"' << blank << '"';
    }
}

// ---- Cell-text passes -------------------------------------------------------

TEST_F(ExportTextsTest, WireCellsGetWireNumbersAndTerminalIdsButNoDescription) {
    widenTerminalIdBoxes();
    testing_support::putSymbol(2, 1, 2, symbol);
    testing_support::putTexts(2, 1, 2, "Pump", "T1", "T2");
    testing_support::putLockedNumberedWire(4, 1, 2, "107");
    // The wire cell has an empty description but both terminal ids. Its number must therefore turn
    // up in the wire pass alone, while its ids follow those of the symbol cell in the terminal
    // pass.
    testing_support::putTexts(4, 1, 2, "", "T3", "T4");
    output::DisplayDrawDescriptionTextProcedure(*build, 1, 5, 1, 4);
    EXPECT_EQ(wordsOf(textsOf(drawing.VDPro1)), QStringList{"Pump"});
    drawing.VDPro1.clear();
    output::DisplayDrawWireNumberTextProcedure(*build, 1, 5, 1, 4);
    EXPECT_EQ(wordsOf(textsOf(drawing.VDPro1)), QStringList{"107"});
    drawing.VDPro1.clear();
    output::DisplayDrawTerminalIDText(*build, 1, 5, 1, 4);
    EXPECT_EQ(wordsOf(textsOf(drawing.VDPro1)), (QStringList{"T1", "T2", "T3", "T4"}));
}

TEST_F(ExportTextsTest, ACentredDescriptionSitsOnTheBottomOfItsBoxOnTheGridLayer) {
    testing_support::putSymbol(3, 1, 2, symbol);
    testing_support::putTexts(3, 1, 2, "Pump");
    output::DisplayDrawDescriptionTextProcedure(*build, 1, 5, 1, 4);
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    ASSERT_EQ(texts.size(), 1u);
    const PaneRect box = descriptionBox(3, 1, 2);
    // Side 1: centred, the box grown by 1 at the bottom and shrunk by 1 elsewhere.
    EXPECT_EQ(texts[0].text.insertion.x, (box.left + 1) + ((box.right - 1) - (box.left + 1)) / 2);
    // The two ones cancel out: the box is grown by 1 at the bottom, and the last line stands 1
    // inside that edge, so the text rests on box.bottom itself.
    EXPECT_EQ(texts[0].text.insertion.y, flip(box.bottom + 1 - 1));
    EXPECT_EQ(texts[0].text.horizontal, output::CadHorizontal::Centre);
    EXPECT_EQ(texts[0].text.vertical, output::CadVertical::Baseline);
    EXPECT_EQ(drawing.VDPro1.at(texts[0].entity).layer, QStringLiteral("Grid"));
}

// The page's colour, not the screen's: an export reads like the print in a
// dark scheme too.
TEST_F(ExportTextsTest, ATextHasTheColourThePagePrintsItsStyleIn) {
    FontOptions style{};
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&style);
    style.color = 4;
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&style);
    // Standard colour n is entry 13 + n of the print scheme; red in the low byte.
    shell::Program().ColorSchemes[shell::kPrintScheme].colors[shell::kSchemePaletteEntry + 4] = 0x0000FF;
    // The screen scheme gets a different colour at the same entry, so a pen taken from the wrong
    // scheme would show.
    shell::Program().ColorSchemes[shell::kScreenScheme].colors[shell::kSchemePaletteEntry + 4] = 0x8080FF;
    testing_support::putSymbol(3, 1, 2, symbol);
    testing_support::putTexts(3, 1, 2, "Pump");
    output::DisplayDrawDescriptionTextProcedure(*build, 1, 5, 1, 4);
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    ASSERT_EQ(texts.size(), 1u);
    // This is the same red in the other byte order: 0x0000FF in the scheme has red in its low
    // byte, fromRgb takes it in the high one.
    EXPECT_EQ(drawing.VDPro1.at(texts[0].entity).pen, output::CadColour::fromRgb(0xFF0000));
}

TEST_F(ExportTextsTest, ADescriptionBreaksWhereTheScreensBoxBreaksIt) {
    const std::string description = "Main pump motor starter with overload relay";
    testing_support::putSymbol(3, 1, 2, symbol);
    testing_support::putTexts(3, 1, 2, description);
    // The export writes its lines first. The rest of the test lays out the same description by
    // separate calls and compares the two sets of breaks.
    output::DisplayDrawDescriptionTextProcedure(*build, 1, 5, 1, 4);

    // Pane 0's text laid out as the engine lays it at 100 %: the style's font
    // in the format-text window sized to the description box.
    FontOptions style{};
    GETDLLDESCRIPTIONSTRUCTURE(0, &style);
    FontOptions full{};
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&full);
    // The comparison only makes sense when both layouts use the same font size; a pane shown at
    // another zoom would break the text elsewhere.
    ASSERT_EQ(style.size, full.size) << "pane 0 shows the diagram at 100 %";
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    PaneRect symbolBox{};
    GETSYMBOLBOXXY(&display, &sizes, 3, 1, 2, &symbolBox, 0, 0);
    PaneRect box{};
    GETDESCBOXXY(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), &sizes, 3, 1, 2, &symbolBox, &box);
    const platform::Handle screen =
        platform::user::registerWindow(std::make_unique<platform::user::FormatTextWindow>());
    const std::string face =
        platform::text::toCp1252(shell::EngineText(GETFONTNAMELENGTH, GETFONTNAME, style.font));
    // Bits 4, 5 and 6 of the style are handed over as three separate flags; a style of 0x50 would
    // give 1, 0 and 1.
    const platform::Handle font = SETTEXTBOXFONT(static_cast<int32_t>(screen), face.c_str(), style.size,
                                               (style.style >> 4) & 1, (style.style >> 5) & 1, (style.style >> 6) & 1);
    auto* window = platform::handles().find<platform::user::FormatTextWindow>(screen);
    // Width and height are taken from the description box. The position does not matter here,
    // since only the line breaks are read.
    window->move(1, 1, box.right - box.left, box.bottom - box.top);
    window->setText(description);
    QStringList screenLines;
    int32_t start = 0;
    for (int32_t line = 0; line < window->lineCount(); ++line) {
        // The lengths are added up to find where the next line starts, so they have to include the
        // blank at a break. Trimming then removes that blank, as the exported lines do not have
        // it.
        const int32_t length = window->lineLength(line);
        screenLines << QString::fromStdString(
                           description.substr(static_cast<size_t>(start), static_cast<size_t>(length)))
                           .trimmed();
        start += length;
    }
    // The window goes before the font, so the font is not deleted while a window still uses it.
    // The pointer in window must not be used after this.
    platform::user::unregisterWindow(screen);
    platform::gdi::deleteObject(font);

    // With a single line the comparison below would hold even if nothing had been broken.
    ASSERT_GT(screenLines.size(), 1) << "the description wraps on the screen";
    EXPECT_EQ(wordsOf(textsOf(drawing.VDPro1)), screenLines);
}

TEST_F(ExportTextsTest, TerminalIdsAreTopAlignedInTheirBoxShrunkByOne) {
    widenTerminalIdBoxes();
    testing_support::putSymbol(3, 1, 2, symbol);
    testing_support::putTexts(3, 1, 2, "", "T1", "T2");
    output::DisplayDrawTerminalIDText(*build, 1, 5, 1, 4);
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    ASSERT_EQ(texts.size(), 2u);
    // The style is read after the widening, so the expected boxes come from the same widths that
    // the pass used.
    const FontOptions style = terminalIdStyle();
    const PaneRect symbol = symbolBox(3, 1, 2);
    PaneRect leftTop{}, rightBottom{};
    GETLTBOXIDXYFROMSYMXY(&style, 1, &symbol, &leftTop);
    GETRBBOXIDXYFROMSYMXY(&style, 1, &symbol, &rightBottom);
    // On side 1 the left/top id is right-aligned, the right/bottom one left-aligned.
    EXPECT_EQ(texts[0].text.insertion, (output::CadPoint{leftTop.right - 1.0, flip(leftTop.top + 1)}));
    EXPECT_EQ(texts[0].text.horizontal, output::CadHorizontal::Right);
    EXPECT_EQ(texts[1].text.insertion, (output::CadPoint{rightBottom.left + 1.0, flip(rightBottom.top + 1)}));
    EXPECT_EQ(texts[1].text.horizontal, output::CadHorizontal::Left);
    // The ids hang from the top edge of their box, unlike the description, which stands on a
    // baseline at the bottom.
    EXPECT_EQ(texts[0].text.vertical, output::CadVertical::Top);
}

TEST_F(ExportTextsTest, ATerminalIdStaysOnOneLineInABoxNarrowerThanItsText) {
    // A new diagram's left/top box on a rung is narrower than "T12"; the
    // screen writes the id on one line over the box's edge, and so does the export.
    testing_support::putSymbol(3, 1, 2, symbol);
    testing_support::putTexts(3, 1, 2, "", "T12");
    output::DisplayDrawTerminalIDText(*build, 1, 5, 1, 4);
    EXPECT_EQ(wordsOf(textsOf(drawing.VDPro1)), (QStringList{"T12"}));
}

TEST_F(ExportTextsTest, TerminalIdsOfASideWhoseBoxIsNotOverOneByOneAreLeftOut) {
    widenTerminalIdBoxes();
    testing_support::putSymbol(3, 1, 2, symbol);
    testing_support::putTexts(3, 1, 2, "", "T1", "T2");
    testing_support::putSymbol(3, 0, 2, symbol);
    testing_support::putTexts(3, 0, 2, "", "T3", "T4");
    FontOptions style = terminalIdStyle();
    // Side 0's boxes are 1 and 2, side 1's 3 and 4.
    style.widths[0] = style.widths[1] = 1;
    SETDLLTERMINALIDZOOM100STRUCTURE(&style);
    output::DisplayDrawTerminalIDText(*build, 1, 5, 1, 4);
    EXPECT_EQ(wordsOf(textsOf(drawing.VDPro1)), (QStringList{"T1", "T2"}));
}

TEST_F(ExportTextsTest, APassLeavesTheHandleRegistryAsItFoundIt) {
    widenTerminalIdBoxes();
    testing_support::putSymbol(3, 1, 2, symbol);
    testing_support::putTexts(3, 1, 2, "Pump", "T1", "T2");
    testing_support::putLockedNumberedWire(4, 1, 2, "107");
    // The count is taken after the cells are filled, so only handles left behind by the passes
    // could change it.
    const size_t before = platform::handles().size();
    output::DisplayDrawDescriptionTextProcedure(*build, 1, 5, 1, 4);
    output::DisplayDrawWireNumberTextProcedure(*build, 1, 5, 1, 4);
    output::DisplayDrawTerminalIDText(*build, 1, 5, 1, 4);
    // One description, one wire number and two terminal ids make four. This shows that the passes
    // really wrote something, without which an unchanged registry would prove little.
    EXPECT_EQ(drawing.VDPro1.count(), 4);
    EXPECT_EQ(platform::handles().size(), before);
}

TEST_F(ExportTextsTest, TheHiddenBoxIsInTheWindowRegistryOnlyWhileItLives) {
    const size_t before = platform::handles().size();
    // The handle is kept outside the inner block so that it can still be looked up once the box is
    // gone.
    platform::Handle window = 0;
    {
        const output::ExportTextBox box;
        window = box.window();
        EXPECT_NE(platform::user::findWindow(window), nullptr);
    }
    EXPECT_EQ(platform::user::findWindow(window), nullptr);
    EXPECT_EQ(platform::handles().size(), before);
}

// ---- Contact-location lists ---------------------------------------------------

class ExportContactListTest : public ExportTextsTest {
protected:
    static constexpr PaneRect kBox{200, 300, 230, 330};
    // Three items, the first and third underlined.
    const QString kList = QStringLiteral("_K1   K2    _K3   ");

    // The right edge lies at kBox.left + right - 1, which rightAt turns round: for x = 300 it
    // gives 300 - 200 + 1 = 101. An item takes six characters in the list, with an underscore in
    // front when it is underlined.
    void writeList(const QString& list, int32_t right, int32_t bottom) {
        output::ExportContactLocationText(*build, kBox, ContactLocationRect{0, 0, right, bottom}, list);
    }
    // The display right that leaves the list rectangle's right edge at x.
    static int32_t rightAt(double x) { return static_cast<int32_t>(x) - kBox.left + 1; }
    // The first two items' texts written into a wide rectangle.
    std::vector<WrittenText> wideTexts() {
        // With 1000 to the right no item overflows, so the positions show where each would start
        // on one line. The document is cleared afterwards, so the caller can write the list again
        // under a tighter limit.
        writeList(kList, 1000, 100);
        std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
        drawing.VDPro1.clear();
        return texts;
    }
};

TEST_F(ExportContactListTest, ItemsAreJoinedByCommasAndUnderlinedFromTheirOwnStart) {
    writeList(kList, 1000, 100);
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    // The comma goes with the item before it and the blank with the item after it, so the first
    // text has no blank and the last no comma.
    ASSERT_EQ(wordsOf(texts), (QStringList{"K1,", " K2,", " K3"}));
    EXPECT_EQ(texts[0].text.insertion, (output::CadPoint{kBox.left - 1.0, flip(kBox.top + 1)}));
    const output::CadBox second = drawing.VDPro1.boundingBox(texts[1].entity);
    // A text starts 2 after the right edge of the one before it, so the expected x follows from
    // the measured box and not from a fixed number.
    EXPECT_EQ(texts[2].text.insertion.x, second.x2 + 2);

    const std::vector<output::CadLine> lines = linesOf(drawing.VDPro1);
    ASSERT_EQ(lines.size(), 2u);
    const output::CadBox first = drawing.VDPro1.boundingBox(texts[0].entity);
    const output::CadBox third = drawing.VDPro1.boundingBox(texts[2].entity);
    // y1 is the lower edge of the text's box, so the underline runs 2 above it. It stops 3 short
    // of the right edge.
    EXPECT_EQ(lines[0].start, (output::CadPoint{first.x1, first.y1 + 2}));
    EXPECT_EQ(lines[0].end, (output::CadPoint{first.x2 - 3, first.y1 + 2}));
    // A later underline on the same line leaves the blank before its item bare.
    EXPECT_EQ(lines[1].start, (output::CadPoint{third.x1 + 3, third.y1 + 2}));
    EXPECT_EQ(lines[1].end, (output::CadPoint{third.x2 - 3, third.y1 + 2}));
}

TEST_F(ExportContactListTest, AnOverflowingItemWithNoRoomBelowBecomesDotsAndEndsTheList) {
    const std::vector<WrittenText> wide = wideTexts();
    ASSERT_EQ(wide.size(), 3u);
    // The right edge is put 2 past the measured start of the third item, so it cannot fit whatever
    // the font's widths are, and a bottom of 10 leaves no room for a second line. K4 is added to
    // show that nothing follows the dots.
    writeList(kList + QStringLiteral("K4    "), rightAt(wide[2].text.insertion.x + 2), 10);
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    EXPECT_EQ(wordsOf(texts), (QStringList{"K1,", " K2,", "..."}));
    // The one line left belongs to K1; K3 would have brought a second.
    EXPECT_EQ(linesOf(drawing.VDPro1).size(), 1u) << "the dots are not underlined";
}

TEST_F(ExportContactListTest, AnOverflowingItemWithRoomBelowStartsTheNextLineWithoutItsBlank) {
    const std::vector<WrittenText> wide = wideTexts();
    ASSERT_EQ(wide.size(), 3u);
    // The right edge is the same as in the test before, but a bottom of 100 leaves room for
    // another line, so the item moves down instead of turning into dots.
    writeList(kList, rightAt(wide[2].text.insertion.x + 2), 100);
    const std::vector<WrittenText> texts = textsOf(drawing.VDPro1);
    ASSERT_EQ(wordsOf(texts), (QStringList{"K1,", " K2,", "K3"}));
    const auto ascent =
        output::ExportDrawing::GetExportFontMetrics(QStringLiteral("Arial"), 8, false, false, false).ascent;
    // A new line lies one ascent plus 3 below the last and begins at the list's left edge again.
    // With an ascent of 12 the pane y would be 300 + 1 + 12 + 3 = 316, drawn at 2684.
    EXPECT_EQ(texts[2].text.insertion, (output::CadPoint{kBox.left - 1.0, flip(kBox.top + 1 + ascent + 3)}));
    // The moved item is the first underlined one on its line.
    const std::vector<output::CadLine> lines = linesOf(drawing.VDPro1);
    ASSERT_EQ(lines.size(), 2u);
    const output::CadBox third = drawing.VDPro1.boundingBox(texts[2].entity);
    // The underline starts at x1 and not at x1 + 3, because the moved item has lost the blank that
    // would have been left bare.
    EXPECT_EQ(lines[1].start, (output::CadPoint{third.x1, third.y1 + 2}));
}

} // namespace export_texts_test
