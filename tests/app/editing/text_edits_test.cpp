// In-place cell texts through the real panes: where and in what font the box
// opens for each kind of text, what the commit stores, and the hiding.

#include "app/editing/text_edits.h"

#include "app/editing/mouse_down.h"
#include "platform/handles/handle_registry.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

using shell::Program;
using Cell = std::array<int32_t, 3>;

// These tests open the one in-place text box over cells of a real window and read the engine's
// tables back to see what was stored. SetUp prepares a single cell with a symbol, a description
// and two terminal ids, and gives each kind of text its own font. A test then begins an edit,
// changes the box's text and commits or hides it. The box and its edit record are shared by all
// kinds of text, so a second edit begun without a commit takes over the open box. TearDown hides
// whatever a test left open.
class TextEditsTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        SIZELADSYMBOLARRAY(6, 0);
        const CellPart first = findPart(1);
        m_cell = {first.rung, first.side, first.column};
        m_symbol = testing_support::addLibrarySymbol("Lib", "Relay", 7, 14);
        testing_support::putSymbol(m_cell[0], m_cell[1], m_cell[2], m_symbol);
        testing_support::putTexts(m_cell[0], m_cell[1], m_cell[2], "K1", "A1", "A2");
        // Each kind of text in its own face and style: bold, italic, underlined.
        SIZEFONTTABLEARRAY(3);
        const std::array<const char*, 3> faces = {"Arial", "Courier New", "Times New Roman"};
        // The engine numbers fonts from 1 and the array counts from 0, so Arial becomes font 1,
        // Courier New font 2 and Times New Roman font 3. The styles set next refer to these
        // numbers.
        for (int32_t n = 0; n < 3; ++n) SETFONTNAME(n + 1, faces[static_cast<size_t>(n)]);
        setStyle(&GETDLLDESCRIPTIONSTRUCTURE, &SETDLLDESCRIPTIONSTRUCTURE, 1, 10.0f, 1 << 4);
        setStyle(&GETDLLWIREIDSTRUCTURE, &SETDLLWIREIDSTRUCTURE, 2, 12.0f, 1 << 5);
        setStyle(&GETDLLTERMINALIDSTRUCTURE, &SETDLLTERMINALIDSTRUCTURE, 3, 8.0f, 1 << 6);
        shell::RedrawDiagram();
    }
    void TearDown() override {
        // Hiding comes before the base class's TearDown, so a box left open by a test is closed,
        // and its font released, first.
        editing::HideTextEditBoxes();
        DesignInputTest::TearDown();
    }

    using GetStyle = void (*)(int32_t, FontOptions*);
    using SetStyle = void (*)(int32_t, const FontOptions*);
    // Reads the current style, replaces three fields and writes it back, so the other fields of
    // FontOptions keep the engine's values. The getter and setter must belong to the same kind of
    // text, or one kind's remaining fields would be written over another's.
    static void setStyle(GetStyle get, SetStyle set, int32_t font, float size, int32_t styleBits) {
        FontOptions style{};
        get(0, &style);
        style.font = font;
        style.size = size;
        style.style = styleBits;
        set(0, &style);
    }

    QPlainTextEdit* box() const { return m_window->Text1[0]; }
    // Asks the engine for the symbol's rectangle with its current display and size settings.
    // Expected places therefore follow the layout instead of resting on fixed pixel numbers.
    static PaneRect symbolBoxOf(const Cell& c) {
        DisplayStructure display{};
        SymbolSizeStructure sizes{};
        GETDLLDISPLAYSTRUCTURE(&display, 0);
        GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
        PaneRect box{};
        GETSYMBOLBOXXY(&display, &sizes, c[0], c[1], c[2], &box, 0, 0);
        return box;
    }
    // The box lies inside the frame and leaves the frame's pixels uncovered on all four sides.
    // With left 10 and right 50 it starts at 11 and is 39 wide, so its last pixel is 49.
    static QRect expectedPlace(const PaneRect& r) {
        return {r.left + 1, r.top + 1, r.right - r.left - 1, r.bottom - r.top - 1};
    }
    static std::string descriptionOf(const Cell& c) {
        const int32_t index = GETLADINDEXDESCRIPTIONPTR(c[0], c[1], c[2]);
        if (index <= 0) return "<none>";
        std::string buffer(static_cast<size_t>(GETDESCRIPTIONTEXTLENGTH(index)), ' ');
        GETDESCRIPTIONTEXT(index, buffer.data());
        return buffer;
    }
    // The text box as opened: place, face, size, bold, italic, underline, text, caret at the end, focus, undo.
    void expectOpen(const QRect& place, const QString& face, int pixelSize, std::array<bool, 3> look,
                    const QString& text, const char* name) {
        EXPECT_TRUE(box()->isVisible()) << name;
        EXPECT_EQ(box()->geometry(), place) << name;
        const QFont font = box()->font();
        EXPECT_EQ(font.family(), face) << name;
        EXPECT_EQ(font.pixelSize(), pixelSize) << name;
        EXPECT_EQ((std::array<bool, 3>{font.bold(), font.italic(), font.underline()}), look) << name;
        EXPECT_EQ(box()->toPlainText(), text) << name;
        // The caret must stand behind the last character, so that typing extends the text instead
        // of going in front of it.
        EXPECT_EQ(box()->textCursor().position(), text.size()) << name;
        EXPECT_TRUE(box()->hasFocus()) << name;
        EXPECT_FALSE(box()->isUndoRedoEnabled()) << name;
    }

    // Rung, side and column, in the order the engine calls take them.
    Cell m_cell{};
    int32_t m_symbol = 0;
};

// Pixel heights as 96 dots an inch give them: 10 points 13, 12 points 16, 8 points 11.
TEST_F(TextEditsTest, EachTextOpensOverItsBoxInItsStyle) {
    const PaneRect symbol = symbolBoxOf(m_cell);
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    PaneRect description{};
    GETDESCBOXXY(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), &sizes, m_cell[0], m_cell[1], m_cell[2], &symbol,
                 &description);
    // A left press on the description box, as the press dispatch hands it on.
    QPoint inside((description.left + description.right) / 2, (description.top + description.bottom) / 2);
    partAt(inside);
    editing::DiagramMouseDown(0, inside, 1, false);
    // 10 points are 10 * 96 / 72 = 13.33 pixels, rounded to 13. The engine holds the face name
    // Arial, but the box is expected to report the substitute Liberation Sans; the other two faces
    // are replaced in the same way.
    expectOpen(expectedPlace(description), "Liberation Sans", 13, {true, false, false}, "K1", "description");
    // A reference and not a copy: the loop below reads the kind through it after other edits have
    // been opened.
    const shell::CellTextEdit& edit = Program().textEdits.SymbolTextEdit;
    EXPECT_EQ(edit.editing, 1);
    // The record keeps right and bottom one past the last pixel, so a description box with right
    // edge 50 is stored with 51.
    EXPECT_EQ(edit.box, (std::array<int32_t, 4>{description.left, description.top, description.right + 1,
                                                description.bottom + 1}));

    FontOptions ids{};
    GETDLLTERMINALIDSTRUCTURE(0, &ids);
    // Kind 3 is the left terminal id and kind 4 the right one. Neither pass commits first, so each
    // edit opens while the one before it is still open.
    for (const int32_t kind : {3, 4}) {
        PaneRect id{};
        if (kind == 3) GETLTBOXIDXYFROMSYMXY(&ids, m_cell[1], &symbol, &id);
        else GETRBBOXIDXYFROMSYMXY(&ids, m_cell[1], &symbol, &id);
        editing::BeginTerminalIdEdit(0, m_cell[0], m_cell[1], m_cell[2], kind, 0, 0);
        expectOpen(expectedPlace(id), "Liberation Serif", 11, {false, false, true}, kind == 3 ? "A1" : "A2",
                   kind == 3 ? "left terminal" : "right terminal");
        EXPECT_EQ(edit.kind, kind);
    }
    // Ends the right terminal's edit before the cell's symbol gives way to a wire.
    editing::CommitTextEdits();

    testing_support::putWire(m_cell[0], m_cell[1], m_cell[2]);
    // The same call as for a symbol's description; only the cell's content, now a wire, makes it
    // choose font 2 in italics.
    editing::BeginDescriptionEdit(0, m_cell[0], m_cell[1], m_cell[2], 0, 0);
    EXPECT_EQ(box()->font().family(), "Liberation Mono") << "a wire's number in the wire-id style";
    EXPECT_TRUE(box()->font().italic());
    box()->setPlainText("101");
    editing::CommitTextEdits();
    EXPECT_EQ(descriptionOf(m_cell), "101") << "stored as the wire's description";
}

TEST_F(TextEditsTest, ACommitStoresAsTypedAndAnEmptiedTextGoesWithItsIndex) {
    // The second cell must not fall on the first one, so it takes rung 4, or rung 5 if the first
    // cell is already on rung 4.
    const Cell other{m_cell[0] == 4 ? 5 : 4, 1, 4};
    testing_support::putSymbol(other[0], other[1], other[2], m_symbol);
    testing_support::putTexts(other[0], other[1], other[2], "K2");
    // Noted before anything is removed. If the first text has index 1 and this one 2, emptying the
    // first must leave this cell with index 1.
    const int32_t otherIndex = GETLADINDEXDESCRIPTIONPTR(other[0], other[1], other[2]);
    editing::BeginDescriptionEdit(0, m_cell[0], m_cell[1], m_cell[2], 0, 0);
    box()->setPlainText(" a b ");
    editing::CommitTextEdits();
    // Leading and trailing blanks are part of the text and are not trimmed.
    EXPECT_EQ(descriptionOf(m_cell), " a b ");
    EXPECT_FALSE(box()->isVisible());

    editing::BeginDescriptionEdit(0, m_cell[0], m_cell[1], m_cell[2], 0, 0);
    // Committing an empty box removes the description altogether; it does not store an empty one.
    box()->clear();
    editing::CommitTextEdits();
    EXPECT_EQ(descriptionOf(m_cell), "<none>");
    EXPECT_EQ(GETLADINDEXDESCRIPTIONPTR(other[0], other[1], other[2]), otherIndex - 1) << "the index above lowered";
    // The lowered index must still lead to the same text, which shows that the table's entries and
    // the cells' indexes moved together.
    EXPECT_EQ(descriptionOf(other), "K2");
}

TEST_F(TextEditsTest, AnEditLeftOpenIsReopenedOverTheNextCellAndHidingFreesItsFont) {
    // The count is taken as a baseline because other handles may already be registered; only the
    // difference matters below.
    const size_t before = platform::handles().size();
    editing::BeginDescriptionEdit(0, m_cell[0], m_cell[1], m_cell[2], 0, 0);
    editing::BeginTerminalIdEdit(0, m_cell[0], m_cell[1], m_cell[2], 3, 0, 0);
    // The second edit opened without a commit. Were the first edit's font not released on
    // reopening, the count would be two above the baseline.
    EXPECT_EQ(platform::handles().size(), before + 1) << "one font for the box";
    EXPECT_EQ(box()->toPlainText(), "A1");
    editing::BeginDescriptionEdit(0, m_cell[0], m_cell[1], m_cell[2], 0, 0);
    QTest::keyClicks(box(), " MOTOR");
    // The result of save is not checked, so a folder that does not exist leaves no picture but
    // does not fail the test.
    m_window->grab().save("/tmp/shots/in-place-editor.png");
    editing::HideTextEditBoxes();
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(platform::handles().size(), before) << "no font left in the registry";
}

} // namespace

namespace {

TEST_F(TextEditsTest, ATextTheEngineRefusesLeavesTheCellsTextAsItWas) {
    // An index past the end of the table: the engine stores nothing and answers 0.
    SETLADINDEXDESCRIPTIONPTR(m_cell[0], m_cell[1], m_cell[2], 999);
    // Kind 2 is the description. Had the engine's answer of 0 been written to the cell as its new
    // index, the cell would have lost its link to its text.
    editing::EditCellText(m_cell[0], m_cell[1], m_cell[2], 2, "K9");
    EXPECT_EQ(GETLADINDEXDESCRIPTIONPTR(m_cell[0], m_cell[1], m_cell[2]), 999) << "not set to 0";
    // The left terminal's index was not touched, so the same function must still store here after
    // the refusal above.
    editing::EditCellText(m_cell[0], m_cell[1], m_cell[2], 3, "A9");
    const int32_t left = GETLADINDEXLTTERMINALPTR(m_cell[0], m_cell[1], m_cell[2]);
    std::string stored(static_cast<size_t>(GETTERMINALIDTEXTLENGTH(left)), ' ');
    GETTERMINALIDTEXT(left, stored.data());
    EXPECT_EQ(stored, "A9") << "the left terminal id replaced in place";
}

} // namespace
