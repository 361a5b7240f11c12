// Hyperlinks through the main window: inserting, editing and deleting one
// with the menu's commands and the hyperlink window as a user drives it,
// typing after an inserted link of either kind, and what a click on a link
// opens: addresses and documents after a question, never a program.

#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/view_state.h"
#include "app/documents/links/hyperlinks.h"
#include "app/documents/links/marked_fields.h"
#include "app/forms/documents/frmHyperLink.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "app/projects/diagram_files.h"
#include "app/projects/new_diagram.h"
#include "tests/app/forms/documents/document_window_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/shipped_library_symbols.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace hyperlinks_window_test {
namespace {

using documents::kLinkTextColour;
using platform::user::IDNO;
using platform::user::IDYES;
using shell::Program;

constexpr int32_t kEditHyperlinkCommand = 1134;
constexpr int32_t kInsertHyperlinkCommand = 1173;
// Only the middle byte is set, so the colour is the same green whichever end red is counted from.
constexpr int32_t kGreen = 0x00008000;
constexpr char kErrorMessage[] = "An error occurred while trying to open the link.";

// Drives commands that open a modal window. Such a command returns only once its window has
// closed, so what the user does there is handed over as a step that runs while the command is
// still waiting.
class HyperlinksWindowTest : public testing_support::DocumentWindowTest {
protected:
    // "Before after" in green, not underlined, the caret after "Before ".
    void SetUp() override {
        // The base comes first, since it provides the document that the lines below fill in and
        // colour.
        DocumentWindowTest::SetUp();
        document().SelectAll();
        document().SetTextColour(kGreen);
        // "Before " has seven characters, so an insertion lands between the blank and the "a" of
        // "after".
        placeCaret(7);
    }

    // Chooses the command while the window's step drives the hyperlink window.
    void chooseWithWindow(int32_t command, const std::function<void(frmHyperLink&)>& step) {
        // The step must end with a button that closes the window; until then choose() does not
        // return and the test cannot go on.
        testing_support::WhileShown<frmHyperLink>([this, command] { choose(command); }, step);
    }
    // Chooses the command; a window it opens is a failure.
    void chooseWithoutWindow(int32_t command) {
        testing_support::ModalScript none;
        none.runGuarded([this, command] { choose(command); });
    }
    // The button is a position in Command1: 0 is Ok, 1 Cancel, 3 Delete. The texts go in before
    // the click because Ok stays disabled until both hold more than blanks, and a disabled button
    // ignores click().
    static void enter(frmHyperLink& window, const QString& text, const QString& path, int button) {
        window.Text1[0]->setText(text);
        window.Text1[1]->setText(path);
        window.Command1[static_cast<size_t>(button)]->click();
    }
    // Inserts " Pump notes " to " www.example.org " at the caret.
    void insertPumpLink() {
        // The outer blanks are trimmed on the way, so the link is the ten characters of "Pump
        // notes": positions 7 to 16, with its end at 17. The tests count from these numbers.
        chooseWithWindow(kInsertHyperlinkCommand,
                         [](frmHyperLink& window) { enter(window, " Pump notes ", " www.example.org ", 0); });
    }
    // The field at the position made current; 0 when none.
    int32_t fieldAt(int position) {
        placeCaret(position);
        const int32_t id = document().FieldIdAtCaret();
        document().SetCurrentField(id);
        return id;
    }
    struct Look {
        int32_t colour;
        bool underlined;
        friend bool operator==(const Look&, const Look&) = default;
        // GoogleTest finds this by its name and prints a failed comparison as a hexadecimal colour
        // instead of raw bytes.
        friend void PrintTo(const Look& look, std::ostream* out) {
            *out << "colour 0x" << std::hex << look.colour << std::dec << (look.underlined ? ", underlined" : "");
        }
    };
    Look lookOf(int start, int length) const { return lookIn(document(), start, length); }
    // Selects the range to read its look and leaves it selected. Typing after this call would
    // replace the range, so a test has to place the caret again first.
    static Look lookIn(documents::DocumentTextControl& control, int start, int length) {
        control.SetSelection(start, length);
        return {control.TextColour(), control.Underline()};
    }
};

TEST_F(HyperlinksWindowTest, AnInsertedLinkIsAFieldInTheLinkLookAndTypingGoesOnInTheEarlierOne) {
    chooseWithWindow(kInsertHyperlinkCommand, [](frmHyperLink& window) {
        EXPECT_EQ(window.windowTitle(), "New Hyperlink");
        EXPECT_TRUE(window.Command1[3]->isHidden());
        enter(window, " Pump notes ", " www.example.org ", 0);
    });
    // Typed with the caret where the insertion left it, just behind the link at 7 + 10 = 17.
    QTest::keyClicks(&document(), "x");

    EXPECT_EQ(document().toPlainText(), "Before Pump notesxafter");
    ASSERT_NE(fieldAt(7), 0);
    EXPECT_EQ(document().FieldStart(), 7);
    EXPECT_EQ(document().FieldText(), "Pump notes");
    EXPECT_EQ(document().FieldData(), "www.example.org");
    EXPECT_EQ(document().FieldType(), documents::kLinkFieldType);
    EXPECT_EQ(document().FieldEditAttribute(), 1);
    EXPECT_EQ(lookOf(7, 10), (Look{kLinkTextColour, true}));
    // Position 17 is where the "x" stands, the first place past the link.
    EXPECT_EQ(fieldAt(17), 0) << "the typed character joins no link";
    EXPECT_EQ(lookOf(17, 1), (Look{kGreen, false}));
    EXPECT_EQ(lookOf(6, 1), (Look{kGreen, false})) << "the text before stays as it was";
}

TEST_F(HyperlinksWindowTest, ACancelledWindowInsertsNothingAndNoLinkGoesInsideAnother) {
    // Both texts are filled in and Ok would be enabled, so it is the button pressed, not empty
    // input, that keeps the document unchanged.
    chooseWithWindow(kInsertHyperlinkCommand, [](frmHyperLink& window) { enter(window, "Pump", "x.txt", 1); });
    EXPECT_EQ(document().toPlainText(), "Before after");
    // NextField(0) asks for the first field of the document; 0 means there is none.
    EXPECT_EQ(document().NextField(0), 0);

    insertPumpLink();
    // Position 7 lies just before the "P" and still counts as inside, while the link's end at 17
    // does not belong to the link.
    for (int caret : {7, 9}) {  // on the link's first character, and inside it
        placeCaret(caret);
        chooseWithoutWindow(kInsertHyperlinkCommand);
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_FALSE(m_messages.requests().empty()) << caret;
        EXPECT_EQ(m_messages.requests().back().text,
                  "A hyperlink cannot be inserted inside another link. Please move the cursor outside the link.");
        EXPECT_EQ(m_messages.requests().back().style, platform::user::MB_ICONASTERISK);
    }
    EXPECT_EQ(document().toPlainText(), "Before Pump notesafter");
}

TEST_F(HyperlinksWindowTest, AnEditedLinkKeepsItsPlaceAndLook) {
    insertPumpLink();
    placeCaret(9);
    chooseWithWindow(kEditHyperlinkCommand, [](frmHyperLink& window) {
        EXPECT_EQ(window.windowTitle(), "Edit Hyperlink");
        EXPECT_FALSE(window.Command1[3]->isHidden());
        // The window is filled from the link itself, whose texts were already trimmed when it was
        // inserted.
        EXPECT_EQ(window.Text1[0]->text(), "Pump notes");
        EXPECT_EQ(window.Text1[1]->text(), "www.example.org");
        enter(window, " Pump manual ", " https://example.org/manual ", 0);
    });
    EXPECT_EQ(document().toPlainText(), "Before Pump manualafter");
    ASSERT_NE(fieldAt(7), 0);
    EXPECT_EQ(document().FieldStart(), 7);
    EXPECT_EQ(document().FieldText(), "Pump manual");
    EXPECT_EQ(document().FieldData(), "https://example.org/manual");
    // "Pump manual" is one character longer than the old text, so the look must now cover
    // positions 7 to 17, including the added one.
    EXPECT_EQ(lookOf(7, 11), (Look{kLinkTextColour, true}));

    // Reading the look above left the link selected, so the caret is put back inside it before the
    // next command.
    placeCaret(9);
    chooseWithWindow(kEditHyperlinkCommand, [](frmHyperLink& window) { window.Command1[1]->click(); });
    // The field at 7 is still the first one in the document, so Cancel neither removed the link
    // nor put another before it.
    EXPECT_EQ(fieldAt(7), document().NextField(0)) << "Cancel changes nothing";
    EXPECT_EQ(document().FieldData(), "https://example.org/manual");
}

TEST_F(HyperlinksWindowTest, ADeletedLinkLeavesItsTextInTheLinkColour) {
    insertPumpLink();
    placeCaret(9);
    chooseWithWindow(kEditHyperlinkCommand, [](frmHyperLink& window) { window.Command1[3]->click(); });
    EXPECT_EQ(document().toPlainText(), "Before Pump notesafter");
    // Delete takes away the field alone. The characters stay and keep the colour and underline
    // they had as a link.
    EXPECT_EQ(document().NextField(0), 0);
    EXPECT_EQ(lookOf(7, 10), (Look{kLinkTextColour, true}));

    // Position 2 lies inside "Before". The edit command then opens no window and shows no message
    // either.
    placeCaret(2);
    chooseWithoutWindow(kEditHyperlinkCommand);  // no link at the caret: nothing
    EXPECT_TRUE(m_messages.requests().empty());
}

// Links inserted into the workbook through their windows: the workbook
// holds "Before after" in green, the caret after "Before ", and a contact
// on the diagram for the action link's editor to list.
class TypingAfterLinksTest : public HyperlinksWindowTest {
protected:
    // The contact is placed before any test opens the action editor, which lists symbols of the
    // diagram. The window is shown because clicks and caret rectangles need a text that is laid
    // out, and the workbook is made the main view so that the commands act on it.
    void SetUp() override {
        HyperlinksWindowTest::SetUp();
        testing_support::putSymbol(1, 1, 2, testing_support::DefaultLibrarySymbol(1));
        m_window->resize(900, 700);
        m_window->show();
        m_window->ShowMainView(shell::kWorkbookView);
    }

    documents::DocumentTextControl& workbook() const { return *m_window->Documents->txMainDocument[2]; }
    void startText() const {
        // The control keeps typing in the last look it typed in: a new text starts from none.
        workbook().setCurrentCharFormat(QTextCharFormat());
        // Plain text takes the place of the old content, so a link from an earlier round goes with
        // it.
        workbook().setPlainText("Before after");
        workbook().SelectAll();
        workbook().SetTextColour(kGreen);
        // The text was selected as a whole for colouring; an empty selection at 7 keeps the
        // insertion from replacing it.
        workbook().SetSelection(7, 0);
    }
    // Inserts "Run" at the caret: a hyperlink through its window, an action
    // link through its editor, with the editor's first symbol and action.
    void insertHyperlink() {
        // "Run" takes positions 7 to 9 and ends at 10. The action link uses the same text, so one
        // set of numbers fits both kinds.
        chooseWithWindow(kInsertHyperlinkCommand, [](frmHyperLink& window) { enter(window, "Run", "www.example.org", 0); });
    }
    void insertActionLink() {
        testing_support::WhileShown<frmPanelButtonAssignment>(
            [this] { choose(kInsertActionLinkCommand); },
            [](frmPanelButtonAssignment& editor) {
                QListWidget* symbols = editor.ctList1[0];
                ASSERT_GT(symbols->count(), 0);
                // A list view may put off its layout. It is forced here so that the item's
                // rectangle is known before the click.
                symbols->doItemsLayout();
                // Clicks go to the viewport: it receives the mouse events of a list view, and
                // visualItemRect counts from its corner.
                QTest::mouseClick(symbols->viewport(), Qt::LeftButton, {}, symbols->visualItemRect(symbols->item(0)).center());
                editor.ctcomboActions->setCurrentIndex(0);
                // The action is added only after a symbol and an action are chosen, and Ok comes
                // last because it closes the editor.
                editor.cmdAddActions->click();
                editor.Text1->setText("Run");
                editor.Command1[0]->click();
            });
    }
    // A point of the workbook over the first quarter of the character at the position.
    QPoint pointOver(int position) const {
        QTextCursor cursor(workbook().document());
        cursor.setPosition(position);
        const QRect left = workbook().cursorRect(cursor);
        cursor.setPosition(position + 1);
        const QRect right = workbook().cursorRect(cursor);
        return {left.x() + (right.x() - left.x()) / 4, left.center().y()};
    }

    static constexpr int32_t kInsertActionLinkCommand = 1176;
};

// However the caret comes back to the link's end, what is typed there joins
// no link and takes the look of the text around it, for both kinds of link.
TEST_F(TypingAfterLinksTest, TextTypedAfterAnInsertedLinkGoesOnInTheTextsOwnLook) {
    // Each kind is combined with each way back, so the body below runs 2 x 4 = 8 times.
    const struct {
        const char* name;
        std::function<void()> insert;
    } kinds[] = {{"a hyperlink", [this] { insertHyperlink(); }}, {"an action link", [this] { insertActionLink(); }}};
    const struct {
        const char* name;
        // Every way has to end with the caret at 10. There Qt by itself would continue in the
        // format of the character before the caret, which is the link's "n".
        std::function<void()> back;
    } ways[] = {
        {"typed at once", [] {}},
        {"the arrow keys into the link and out again",
         [this] {
             // Left goes from 10 to 9, inside the link, and Right comes back to its end from
             // within.
             QTest::keyClick(&workbook(), Qt::Key_Left);
             QTest::keyClick(&workbook(), Qt::Key_Right);
         }},
        {"a click elsewhere, then just after the link",
         [this] {
             QTest::mouseClick(workbook().viewport(), Qt::LeftButton, {}, pointOver(2));
             // Aims at the left part of the "a" of "after", which puts the caret at 10 and not at
             // 11.
             QTest::mouseClick(workbook().viewport(), Qt::LeftButton, {}, pointOver(10));
         }},
        {"a character typed and rubbed out",
         [this] {
             // The "y" lands at 10 and Backspace takes it out again, so the caret returns to the
             // link's end after an edit.
             QTest::keyClicks(&workbook(), "y");
             QTest::keyClick(&workbook(), Qt::Key_Backspace);
         }},
    };
    for (const auto& kind : kinds) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(kind.name) + ", " + way.name);
            // A new text for each round, so that neither a link nor a typed "x" from the round
            // before shifts the positions.
            startText();
            kind.insert();
            ASSERT_EQ(workbook().toPlainText(), "Before Runafter");
            way.back();
            // Stops here if a way back missed the link's end, since the checks below would then
            // look at the wrong characters.
            ASSERT_EQ(workbook().SelectionStart(), 10);
            QTest::keyClicks(&workbook(), "x");

            EXPECT_EQ(workbook().toPlainText(), "Before Runxafter");
            // The caret goes to the link's start, where the field can be found; at 10 it would be
            // outside.
            workbook().SetSelection(7, 0);
            ASSERT_NE(workbook().FieldIdAtCaret(), 0);
            const std::optional<documents::MarkedField> link =
                documents::FindMarkedField(*workbook().document(), workbook().FieldIdAtCaret());
            ASSERT_TRUE(link.has_value());
            // A link that had taken in the typed character would read "Runx".
            EXPECT_EQ(link->text, "Run");
            EXPECT_EQ(lookIn(workbook(), 7, 3), (Look{kLinkTextColour, true}));
            EXPECT_EQ(lookIn(workbook(), 10, 1), (Look{kGreen, false}));
        }
    }
}

// The Text Color swatch shows the colour the next character typed takes: at
// a link's end, reached from the empty line that Return opened after it, and
// on that line again, that is the colour of the text around the link.
TEST_F(TypingAfterLinksTest, TheTextColourSwatchShowsTheColourTextTypedAfterALinkTakes) {
    // Read from the button's palette as text such as "#008000", so a failed comparison shows both
    // colours legibly.
    const auto swatchColour = [this] {
        return m_window->picMainDocumentButtonBarColor[0]->palette().color(QPalette::Window).name().toStdString();
    };
    const std::string green = shell::QtColour(kGreen).name().toStdString();
    startText();
    // The end of "Before after", twelve characters in. The link then takes 12 to 14 and ends at
    // 15, with no text after it that could lend its colour.
    workbook().SetSelection(12, 0);
    insertHyperlink();
    ASSERT_EQ(workbook().toPlainText(), "Before afterRun");
    EXPECT_EQ(swatchColour(), green) << "just after the link";
    QTest::keyClick(&workbook(), Qt::Key_Return);
    EXPECT_EQ(swatchColour(), green) << "on the new line";
    // Goes from 16, the start of the empty line, back over the line break to 15.
    QTest::keyClick(&workbook(), Qt::Key_Left);
    ASSERT_EQ(workbook().SelectionStart(), 15);
    EXPECT_EQ(swatchColour(), green) << "back at the link's end";
    QTest::keyClicks(&workbook(), "x");
    EXPECT_EQ(lookIn(workbook(), 15, 1), (Look{kGreen, false}));
    QTest::keyClick(&workbook(), Qt::Key_End, Qt::ControlModifier);
    // Twelve characters, three of the link, the "x" and the line break make 17, the start of the
    // empty last line.
    ASSERT_EQ(workbook().SelectionStart(), 17);
    EXPECT_EQ(swatchColour(), green) << "on the new line again";
}

// A click on a link: what reaches the openers after the question is answered.
class LinkClickTest : public HyperlinksWindowTest {
protected:
    // Both openers are replaced, so a click starts nothing on the desktop. The word put in front
    // tells which of the two was reached.
    void SetUp() override {
        HyperlinksWindowTest::SetUp();
        Program().seams.OpenWebAddress = [this](const QString& address) { return opened("web " + address); };
        Program().seams.ShellOpen = [this](const QString& path) { return opened("document " + path); };
    }
    int32_t opened(const QString& what) {
        m_opened.push_back(what.toStdString());
        return m_openerAnswer;
    }
    // The click answered with the button; what was opened.
    std::vector<std::string> click(const QString& target, int32_t answer = IDYES) {
        m_opened.clear();
        m_messages.answerNext(answer);
        documents::OpenClickedHyperlink(target);
        return m_opened;
    }
    QString file(const char* name) const { return QString::fromStdString(m_files.file(name)); }
    // A file of the name, readable and writable only.
    QString makeFile(const char* name) const {
        QFile made(file(name));
        // EXPECT and not ASSERT: the latter returns without a value, which a function with a
        // result does not allow.
        EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("notes");
        made.close();
        // Set explicitly, whatever the system's defaults are: a file with the execute right would
        // be refused and not opened.
        made.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return file(name);
    }
    // Needs at least one message to have been shown.
    const platform::user::MessageBoxRequest& lastMessage() const { return m_messages.requests().back(); }

    testing_support::TemporaryFolder m_files;
    std::vector<std::string> m_opened;
    int32_t m_openerAnswer = 0;
};

TEST_F(LinkClickTest, AWebOrMailAddressOpensOnlyAfterYes) {
    const struct {
        const char* target;
        const char* opened;
    } rows[] = {
        {"https://example.org/a?b=1", "web https://example.org/a?b=1"},
        {"HTTP://EXAMPLE.ORG", "web HTTP://EXAMPLE.ORG"},
        {"www.example.org", "web http://www.example.org"},
        {"  mailto:a@b.org ", "web mailto:a@b.org"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(click(row.target), std::vector<std::string>{row.opened}) << row.target;
        // Drops the four characters of "web ", leaving the address as the opener got it.
        const std::string shown = std::string(row.opened).substr(4);
        EXPECT_NE(lastMessage().text.find(shown), std::string::npos) << "the question shows " << shown;
        // The mask keeps the digits for the buttons and for the default button and drops the
        // icon's. What is left must be 0x4 + 0x100 = 0x104: Yes and No, with No as the default.
        EXPECT_EQ(lastMessage().style & 0xF0F, platform::user::MB_YESNO | platform::user::MB_DEFBUTTON2) << row.target;
    }
    EXPECT_TRUE(click("https://example.org/a?b=1", IDNO).empty()) << "No opens nothing";
}

TEST_F(LinkClickTest, ProgramsScriptsAndOtherAddressesAreRefusedByName) {
    // Besides programs and scripts the list holds schemes outside the accepted ones, and accepted
    // ones with nothing after them.
    for (const char* target :
         {"setup.exe", "run.sh", "C:\\Tools\\run.exe", "javascript:alert(1)", "ftp://x", "http://", "mailto:", ""}) {
        // Counted before each click, so that exactly one further message can be asked for.
        const size_t before = m_messages.requests().size();
        EXPECT_TRUE(click(target).empty()) << target;
        ASSERT_EQ(m_messages.requests().size(), before + 1) << target << ": one message, no question";
        EXPECT_NE(lastMessage().text.find(std::string("cannot be opened:\r\n\r\n") + target), std::string::npos)
            << lastMessage().text;
        // The bit of the Yes and No buttons must be missing: a refusal leaves nothing to choose.
        EXPECT_EQ(lastMessage().style & platform::user::MB_YESNO, 0u) << target;
    }
}

TEST_F(LinkClickTest, AnExistingDocumentOpensAfterYesAndOneThatMayRunIsRefused) {
    const QString notes = makeFile("Notes.rtf");
    EXPECT_EQ(click(notes), std::vector<std::string>{"document " + notes.toStdString()});

    // The link's name ends like a document's, so a check of the name alone would let the script
    // through.
    ASSERT_TRUE(QFile::link(makeFile("tool.sh"), file("Readme.txt")));
    ASSERT_TRUE(QFile::link(notes, file("Manual.rtf")));
    // Only now does the file get the execute right, after the click above has opened it. The same
    // path changes from opened to refused, and Manual.rtf, which leads to it, changes along with
    // it.
    QFile(notes).setPermissions(QFile(notes).permissions() | QFile::ExeOwner);
    const QString folder = QString::fromStdString(m_files.path());
    // Executable, a name leading to a script, a name leading to the executable, none, a folder.
    for (const QString& target : {notes, file("Readme.txt"), file("Manual.rtf"), file("Missing.rtf"), folder}) {
        EXPECT_TRUE(click(target).empty()) << target.toStdString();
        EXPECT_NE(lastMessage().text.find("cannot be opened"), std::string::npos) << target.toStdString();
    }
}

TEST_F(LinkClickTest, ALadderDiagramOpensInTheProgramUnlessItMayRun) {
    const QString pump = file("Pump.lad");
    ASSERT_FALSE(projects::SaveCurrentDiagram(QString::fromStdString(m_files.path()), "Pump.lad"));
    // Leaves the saved diagram, so that a later return of its path can come only from the click.
    projects::NewDiagram(false, false);
    ASSERT_NE(Program().session.CurrentDiagramPath, pump);

    EXPECT_TRUE(click(pump, IDNO).empty());
    EXPECT_NE(Program().session.CurrentDiagramPath, pump) << "No leaves the diagram";
    // The list of openings stays empty because neither replaced opener takes part; the changed
    // path below is the sign that the diagram was loaded.
    EXPECT_TRUE(click(pump).empty()) << "no opener of the desktop";
    EXPECT_EQ(Program().session.CurrentDiagramPath, pump) << "opened in the program";

    // The path still names Pump.lad from the opening above. Without a new diagram the last check
    // could not tell a refusal from an opening.
    projects::NewDiagram(false, false);
    QFile(pump).setPermissions(QFile(pump).permissions() | QFile::ExeOwner);
    EXPECT_TRUE(click(pump).empty());
    EXPECT_NE(Program().session.CurrentDiagramPath, pump) << "an executable diagram file is refused";
}

TEST_F(LinkClickTest, AFailedOpenIsToldAndAnActionLinkNeverReachesAnOpener) {
    m_openerAnswer = -1;
    // The opener is reached once and reports -1; the error message follows the question, so it is
    // the last one.
    EXPECT_EQ(click("www.example.org").size(), 1u);
    EXPECT_EQ(lastMessage().text, kErrorMessage);
    EXPECT_EQ(lastMessage().style, platform::user::MB_ICONEXCLAMATION);

    const size_t before = m_messages.requests().size();
    // The bracketed word at the start marks an action link. Such a target is passed over silently,
    // unlike the refused ones, which get a message.
    EXPECT_TRUE(click("[simulationaction_link],,,,,2,3,2,1,0").empty());
    EXPECT_EQ(m_messages.requests().size(), before) << "no question and no message";
}

} // namespace
} // namespace hyperlinks_window_test
