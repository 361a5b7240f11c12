// Simulation action links in the main window's workbook: finding their
// groups, inserting, sending and editing them, and the marks a click shows
// on diagram pane 0 while the power is off.

#include "app/documents/links/action_links.h"

#include "app/base/design_input.h"
#include "app/base/global_data_file.h"
#include "app/documents/document_controls.h"
#include "app/documents/links/link_services.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "platform/user/message_box.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/workbook_links.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QPushButton>
#include <QTextCursor>
#include <string>
#include <vector>

namespace action_links_test {
namespace {

using documents::ActionLinkFieldRef;
using documents::DocumentTextControl;
using shell::Program;
using testing_support::actionLinkData;
using testing_support::appendLink;
using testing_support::fieldData;

constexpr int32_t kWorkbook = testing_support::kWorkbookKind;
constexpr int32_t kLinkColour = 0xC80000;

// The action editor as a test answers it, with the texts it was opened with.
class ScriptedEditor final : public documents::LinkServices {
public:
    // Records the call and returns the prepared answer at once, so no form opens. In that answer
    // the first number is 0 for Ok, 1 for Cancel and 2 for Delete Link, followed by the label and
    // the data.
    documents::WorkbookActionChoice EditWorkbookAction(const QString& text, const QString& data) const override {
        opened.push_back(text + "|" + data);
        return answer;
    }
    QString PanelActionName(int32_t, int32_t) const override { return {}; }
    void RunLinkActions(const PanelButtonStructure&, const std::function<void()>&) const override {}
    void OpenDiagramFile(const QString&) const override {}

    documents::WorkbookActionChoice answer;
    // Mutable because the interface method that fills it is const.
    mutable std::vector<QString> opened;
};

class ActionLinksTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        // Fills the symbol library up to 6 entries before a test adds its own contact or switch;
        // each filler is named after the number it is about to take.
        while (GETUBLADSYMBOL() < 6) {
            testing_support::addLibrarySymbol("Default Library", "System " + std::to_string(GETUBLADSYMBOL() + 1), 1, 1);
        }
        shell::GlobalDataFileContents contents;
        ASSERT_EQ(shell::ReadGlobalDataFile(TRELLISANDE_DATA_FOLDER "/TLXGLB.DAT", contents),
                  shell::GlobalDataReadResult::Read);
        // The label of a link sent to the workbook names the class type from this table, so it has
        // to hold the real names.
        std::copy(contents.classTypes.begin(), contents.classTypes.end(), Program().tables.ClassTypeTable.begin());
        m_realLinks = Program().links.DocumentLinks;
    }
    // Marks go first, while the window that holds them is still up. The link services must be put
    // back because m_editor is a member of this fixture and ends with it, which would leave the
    // program with a dangling pointer.
    void TearDown() override {
        documents::ClearActionLinkTargets();
        Program().links.DocumentLinks = m_realLinks;
        Program().tables.ClassTypeTable = {};
        DesignInputTest::TearDown();
    }

    static DocumentTextControl& workbook() { return testing_support::workbookControl(); }
    // Puts the caret inside the field's text.
    static void caretInto(int32_t fieldId) {
        // FieldStart speaks of the current field, so the field has to be chosen before its start
        // is asked for. One character past the start is inside the link, not at its edge.
        workbook().SetCurrentField(fieldId);
        workbook().SetSelection(workbook().FieldStart() + 1, 0);
    }
    void useScriptedEditor() { Program().links.DocumentLinks = &m_editor; }
    // Element 0 is the template that stays when the marks are cleared, so the size is one more
    // than the number of targets marked.
    const std::vector<ucAnimatedBorder*>& marks() const {
        return m_window->Documents->ucAnimatedBorderSimulationActionLink;
    }

    ScriptedEditor m_editor;
    const documents::LinkServices* m_realLinks = nullptr;
};

TEST_F(ActionLinksTest, FindListsEveryGroupInOrderAndKeysSelect) {
    // Of the four links only "two" with two groups and "three" with three count, which makes 5.
    // The web link has no marker and "bad" has only three numbers, so neither adds a group.
    const int32_t two = appendLink(workbook(), "two", actionLinkData("10,3,2,1,0,2,4,2,1,2"));
    appendLink(workbook(), "web", "https://example.org/10,3,2,1,0");
    const int32_t three = appendLink(workbook(), "three", actionLinkData("10,4,2,1,1,19,5,1,0,2,10,3,2,1,2"));
    appendLink(workbook(), "bad", actionLinkData("10,3,2"));
    std::vector<ActionLinkFieldRef> found(1);
    // A key of -1 matches anything, so five of them list the whole workbook. Finds are stored from
    // element 1 on, hence 6 elements for 5 groups.
    ASSERT_EQ(documents::FindDocumentActionLinks(found, kWorkbook, -1, -1, -1, -1, -1), 5);
    ASSERT_EQ(found.size(), 6u);
    EXPECT_EQ(found[0].fieldId, 0) << "element 0 holds nothing";
    const struct {
        int32_t fieldId, group, classType, rung, column, position, action;
    } expected[] = {{two, 1, 10, 3, 2, 1, 0}, {two, 2, 2, 4, 2, 1, 2}, {three, 1, 10, 4, 2, 1, 1},
                    {three, 2, 19, 5, 1, 0, 2}, {three, 3, 10, 3, 2, 1, 2}};
    for (size_t n = 1; n < found.size(); ++n) {
        SCOPED_TRACE(n);
        const auto& e = expected[n - 1];
        const ActionLinkFieldRef& f = found[n];
        EXPECT_EQ(std::vector<int32_t>({f.fieldId, f.group, f.classType, f.rung, f.column, f.position, f.action}),
                  std::vector<int32_t>({e.fieldId, e.group, e.classType, e.rung, e.column, e.position, e.action}));
    }
    // A find carries the data of its whole link, not just its own group; the group number tells
    // which five numbers are meant.
    EXPECT_EQ(found[5].data, actionLinkData("10,4,2,1,1,19,5,1,0,2,10,3,2,1,2"));

    // The keys come in another order than the numbers in the text. Rung 3, position 1, column 2
    // matches "10,3,2,1,0" as group 1 of the first link and "10,3,2,1,2" as group 3 of the second;
    // adding action 2 leaves only the latter.
    const struct {
        const char* name;
        std::array<int32_t, 5> keys;  // rung, position, column, class type, action
        std::vector<int32_t> groups;
    } selections[] = {
        {"the cell", {3, 1, 2, -1, -1}, {1, 3}},
        {"the cell and an action", {3, 1, 2, -1, 2}, {3}},
        {"a class type", {-1, -1, -1, 19, -1}, {2}},
        {"a side", {-1, 0, -1, -1, -1}, {2}},
        {"nothing there", {6, 1, 6, -1, -1}, {}},
    };
    for (const auto& s : selections) {
        SCOPED_TRACE(s.name);
        std::vector<ActionLinkFieldRef> selected(1);
        const int32_t count =
            documents::FindDocumentActionLinks(selected, kWorkbook, s.keys[0], s.keys[1], s.keys[2], s.keys[3], s.keys[4]);
        std::vector<int32_t> groups;
        for (size_t n = 1; n < selected.size(); ++n) groups.push_back(selected[n].group);
        EXPECT_EQ(groups, s.groups);
        EXPECT_EQ(count, int32_t(s.groups.size()));
    }
}

TEST_F(ActionLinksTest, AnInsertedLinkHasTheLinkLookAndTypingAfterItStaysOutside) {
    workbook().insertPlainText("Start ");
    // The numbers come without the marker and with blanks around them; the stored data has the
    // marker and no blanks. The blank label is replaced by a standard text, whose trailing blank
    // is part of the field.
    documents::InsertDocumentActionLink(kWorkbook, " 10,1,1,1,0 ", "  ");
    ASSERT_EQ(fieldData(workbook()), std::vector<QString>{actionLinkData("10,1,1,1,0")});
    EXPECT_EQ(workbook().FieldText(), "<Simulation_Action_Link> ");
    EXPECT_EQ(workbook().FieldType(), documents::kLinkFieldType);
    EXPECT_EQ(workbook().FieldEditAttribute(), 1);
    EXPECT_EQ(workbook().SelectionStart(), workbook().FieldStart() + workbook().FieldLength()) << "the caret after it";
    EXPECT_EQ(workbook().SelectionLength(), 0);
    // Colour and underline are read at the selection, so the whole field is selected first, and
    // below the one character in front of it.
    workbook().SetSelection(workbook().FieldStart(), workbook().FieldLength());
    EXPECT_EQ(workbook().TextColour(), kLinkColour);
    EXPECT_TRUE(workbook().Underline());
    workbook().SetSelection(workbook().FieldStart() - 1, 1);
    EXPECT_NE(workbook().TextColour(), kLinkColour) << "the text before it keeps its look";

    // The link is the last thing in the document, so its end and the document's end coincide.
    // Typed text must not extend the field there, or it would become part of the link.
    workbook().moveCursor(QTextCursor::End);
    QTest::keyClicks(&workbook(), "typed");
    EXPECT_EQ(workbook().FieldText(), "<Simulation_Action_Link> ");
    EXPECT_TRUE(workbook().toPlainText().endsWith("typed"));
}

TEST_F(ActionLinksTest, InsertingIsRefusedInsideALinkAndNothingComesOfACancelledEditor) {
    const int32_t link = appendLink(workbook(), "inside", actionLinkData("10,1,1,1,0"));
    caretInto(link);
    // The data is valid, so the caret's place alone is what refuses it. The message is shown once
    // and the workbook keeps its single link.
    documents::InsertDocumentActionLink(kWorkbook, "10,2,2,1,0", "");
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "An action link cannot be inserted inside another link. Please move the cursor outside the link.");
    EXPECT_EQ(m_messages.requests()[0].style, platform::user::MB_ICONASTERISK);
    EXPECT_EQ(fieldData(workbook()).size(), 1u);

    // The caret has to leave the link, or the refusal above would come again before any editor
    // opens.
    workbook().moveCursor(QTextCursor::End);
    const QString before = workbook().toPlainText();
    // Without data the call opens the real assignment form and waits for it, so the button is
    // pressed from the second function while the form is up. The press cancels, and neither text
    // nor link may be left behind.
    testing_support::WhileShown<frmPanelButtonAssignment>(
        [] { documents::InsertDocumentActionLink(kWorkbook, "  ", "Label"); },
        [](frmPanelButtonAssignment& editor) {
            EXPECT_EQ(editor.windowTitle(), "New Workbook Simulation Action Link");
            editor.Command1[1]->click();
        });
    EXPECT_EQ(workbook().toPlainText(), before);
    EXPECT_EQ(fieldData(workbook()).size(), 1u);

    useScriptedEditor();
    // The editor's answer is trimmed like data passed in directly: " Run " becomes the field text
    // "Run". The recorded "|" shows that the editor was opened once, with empty text and data.
    m_editor.answer = {0, " Run ", " 10,1,1,1,2 "};
    documents::InsertDocumentActionLink(kWorkbook, "", "");
    EXPECT_EQ(m_editor.opened, std::vector<QString>{"|"});
    EXPECT_EQ(fieldData(workbook()).back(), actionLinkData("10,1,1,1,2"));
    EXPECT_EQ(workbook().FieldText(), "Run");
}

TEST_F(ActionLinksTest, ACellSentToTheWorkbookIsLabelledWithWhatItDoes) {
    // The arguments are class type, rung, position, column, action, while the text puts the column
    // before the position: 2, 3, 1, 2, 0 is stored as "2,3,2,1,0". The label spells out position 1
    // as Horizontal and action 0 as Toggle.
    documents::SendActionLinkToWorkbook(2, 3, 1, 2, 0);
    const QString name = Program().tables.ClassTypeTable[2].name.trimmed();
    ASSERT_FALSE(name.isEmpty());
    ASSERT_EQ(fieldData(workbook()), std::vector<QString>{actionLinkData("2,3,2,1,0")});
    EXPECT_EQ(workbook().FieldText().toStdString(),
              ("<ACTION LINK - " + name + ", Rung: 3, Column: 2, Position: Horizontal, Action: Toggle> ").toStdString());

    // The link just sent is the current field, so the caret goes inside it and the next send has
    // to be turned down.
    caretInto(workbook().CurrentField());
    documents::SendActionLinkToWorkbook(10, 1, 0, 1, 2);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].caption, "Sending Action Link To Workbook");
    EXPECT_EQ(m_messages.requests()[0].text,
              "The cursor position in the workbook is currently set on a link. Please move the cursor outside of the "
              "link area before sending the action link to the workbook.\r\n\r\nA simulation action link cannot be "
              "placed inside another link.");
    EXPECT_EQ(fieldData(workbook()).size(), 1u);
}

TEST_F(ActionLinksTest, EditingRewritesTheLinkOrDeletesItKeepingItsText) {
    useScriptedEditor();
    const int32_t link = appendLink(workbook(), "Old", actionLinkData("10,1,1,1,0"));
    struct Row {
        const char* name;
        documents::WorkbookActionChoice answer;
        QString text;
        std::vector<QString> data;
    };
    // The rows build on each other and must keep this order: Cancel leaves the first link, Ok
    // rewrites it, and Delete Link removes the link but leaves the text "New" that Ok wrote.
    const Row rows[] = {
        {"Cancel", {1, "Ignored", "10,2,2,1,0"}, "Old", {actionLinkData("10,1,1,1,0")}},
        {"Ok", {0, "New", " 10,2,2,1,2 "}, "New", {actionLinkData("10,2,2,1,2")}},
        {"Delete Link", {2, {}, {}}, "New", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The edit works on the link at the caret, so the caret is put back before each row.
        caretInto(link);
        m_editor.answer = row.answer;
        documents::EditDocumentActionLink(kWorkbook);
        EXPECT_EQ(fieldData(workbook()), row.data);
        EXPECT_TRUE(workbook().toPlainText().contains(row.text));
    }
    EXPECT_EQ(m_editor.opened.front(), "Old|" + actionLinkData("10,1,1,1,0"));

    m_editor.opened.clear();
    // The link was deleted by the last row, so the caret at the end stands on plain text and the
    // editor must stay closed.
    workbook().moveCursor(QTextCursor::End);
    documents::EditDocumentActionLink(kWorkbook);
    EXPECT_TRUE(m_editor.opened.empty()) << "no link at the caret";
}

// A contact and a switch; the link's groups name the contact, the switch
// under another class type, an empty cell and the contact with class type 0.
TEST_F(ActionLinksTest, AClickWithThePowerOffMarksTheTargetsThatStillHoldTheirSymbols) {
    const int32_t contact = testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24);
    const int32_t toggle = testing_support::addLibrarySymbol("Default Library", "Switch", 2, 32);
    // The places are rung, side, column: the contact sits on rung 2, column 2 and the switch on
    // rung 3, column 3, both on side 1.
    testing_support::putSymbol(2, 1, 2, contact);
    testing_support::putSymbol(3, 1, 3, toggle);
    shell::RedrawDiagram();
    // Groups 1 and 3 match the class type their cell holds. Group 2 asks for type 10 where the
    // switch of type 2 sits, group 4 names an empty cell, and group 5 has class type 0, so these
    // three get no mark.
    const QString data = actionLinkData("10,2,2,1,0,10,3,3,1,0,2,3,3,1,2,10,4,4,1,0,0,2,2,1,0");
    shell::DiagramInputWindow* input = Program().windows.InputWindow;
    input->SetPaneScroll(0, QPoint(7, 5));
    // The scroll is read back, as the pane decides what it takes; at zero the subtraction in the
    // expected geometry below would prove nothing.
    const QPoint scroll = input->PaneScroll(0);
    ASSERT_NE(scroll, QPoint()) << "the marks are placed against a scrolled pane";

    documents::DocumentLinkClicked(kWorkbook, data);
    ASSERT_EQ(marks().size(), 3u) << "the template and groups 1 and 3";
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    const struct {
        int group;
        int32_t rung, side, column;
    } shown[] = {{1, 2, 1, 2}, {3, 3, 1, 3}};
    for (size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const ucAnimatedBorder& mark = *marks()[n + 1];
        // The name carries the group's number and not the mark's index, so the second mark is
        // called 3 because group 2 was left out.
        EXPECT_EQ(mark.objectName(), QString("ucAnimatedBorderSimulationActionLink(%1)").arg(shown[n].group));
        EXPECT_EQ(mark.parentWidget(), marks()[0]->parentWidget());
        // A mark covers one symbol square. The cell's place is in diagram pixels, so the pane's
        // scroll is taken off to get its place in the window.
        EXPECT_EQ(mark.geometry(),
                  QRect(GETSYMBOLLC(&display, &sizes, shown[n].column, shown[n].side) - scroll.x(),
                        GETSYMBOLUR(&display, &sizes, shown[n].rung, shown[n].side) - scroll.y(), sizes.symbolSize,
                        sizes.symbolSize));
        EXPECT_TRUE(mark.isVisible());
        EXPECT_TRUE(mark.AnimationEnabled());
        EXPECT_EQ(mark.AnimationSpeed(), 60);
        EXPECT_EQ(mark.BorderSize(), 2);
        EXPECT_EQ(mark.BorderForeColor(), 0xFF0000);
        EXPECT_EQ(mark.BorderBackColor(), 0xFFFFFF);
        EXPECT_EQ(mark.BackgroundColor(), 0xFFFFFF);
        EXPECT_EQ(mark.ParentHdc(), platform::Handle(Program().PaneBuffers[0].memoryDc));
    }

    // This group asks for type 10 in the switch's cell and marks nothing, so only the template is
    // left and the earlier marks are seen to be gone.
    documents::DocumentLinkClicked(kWorkbook, actionLinkData("10,3,3,1,0"));
    EXPECT_EQ(marks().size(), 1u) << "a second click clears the first one's marks";
    documents::DocumentLinkClicked(kWorkbook, data);
    ASSERT_EQ(marks().size(), 3u);
    // Sent straight to the control, so the test does not depend on the desktop moving the focus.
    QFocusEvent focusLost(QEvent::FocusOut);
    QApplication::sendEvent(&workbook(), &focusLost);
    EXPECT_EQ(marks().size(), 1u) << "the workbook's focus loss clears them";
}

// Out of sight of the diagram (another tab in front of it) the marks show
// nothing: the click says what keeps the link from running.
TEST_F(ActionLinksTest, AClickWithThePowerNotOnOutOfSightOfTheDiagramSaysWhyNothingRuns) {
    const int32_t contact = testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24);
    testing_support::putSymbol(2, 1, 2, contact);
    const struct {
        int32_t power;
        const char* reason;
    } cases[] = {{tr10::kPowerOff, "The power is off:"}, {tr10::kPowerTripped, "The main breaker has tripped:"}};
    QString told;
    // Keeps the text and answers OK at once, so no message box waits for a user. The function
    // holds a reference to the local text and therefore has to be taken out again before the test
    // ends.
    platform::user::setMessageBoxPresenter([&told](const platform::user::MessageBoxRequest& request) {
        told = QString::fromStdString(request.text);
        return platform::user::MessageBoxAnswer{platform::user::IDOK, std::nullopt};
    });
    // With the workbook as the main view the diagram is hidden, although the power states alone
    // would allow the marks to be seen.
    Program().views.MainView = shell::kWorkbookView;
    for (const auto& c : cases) {
        // Emptied for each state, so that a click without a message cannot pass on the text of the
        // one before.
        told.clear();
        SETGLBPOWERSWITCH(c.power);
        documents::DocumentLinkClicked(kWorkbook, actionLinkData("10,2,2,1,0"));
        SETGLBPOWERSWITCH(tr10::kPowerOff);
        EXPECT_TRUE(told.startsWith(c.reason)) << told.toStdString();
        // The template and one target. The count is the same in the second round, as the new click
        // first clears the mark of the one before.
        EXPECT_EQ(marks().size(), 2u) << c.reason << " the target is marked for when the diagram shows again";
    }
    Program().views.MainView = 0;
    platform::user::setMessageBoxPresenter({});
}

} // namespace
} // namespace action_links_test
