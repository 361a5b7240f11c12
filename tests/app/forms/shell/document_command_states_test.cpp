// The document menus' and toolbars' states as the shown document's text
// control reports its caret, pages and tables, on scripted controls and real ones.

#include "app/forms/shell/document_command_states.h"

#include "app/base/command_bar.h"
#include "app/base/command_states.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text.h"
#include "app/forms/shell/command_states.h"
#include "app/forms/shell/frmMain.h"
#include "tests/support/program_window.h"
#include "tr10.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTextCursor>
#include <QTextTable>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace document_command_states_test {

namespace {

using namespace shell;

// First argument of the ACCESS calls that makes them store the value; chooseLabelTemplate passes 0
// there to fetch the record first.
constexpr int32_t kWrite = 1;
// The view mode in which the header and footer buttons can be live; the rows with modes 0 and 3
// expect them all off.
constexpr int32_t kPageLayout = 2;

// A document's text control whose reports the test scripts; what it is asked
// to do changes nothing but the reports that belong to it.
class ScriptedText : public documents::DocumentText {
public:
    // The defaults describe a plain one-page document with nothing selected, nothing to paste and
    // the caret in the main text. Tests name just the members they need in designated
    // initialisers, which must follow the order of declaration here, so reordering members breaks
    // those rows.
    struct Script {
        bool canCopy = false;
        bool canPaste = false;
        bool canUndo = false;
        bool canRedo = false;
        // Empty when the caret is outside any field; otherwise the data of the field it stands in.
        std::optional<QString> field{};
        int32_t viewMode = 0;
        int32_t zoom = 100;
        bool controlCharacters = false;
        // In the rows below, 1 and 4 are the first page's header and footer, 2 and 8 those of
        // later pages, and 16 is the main text.
        int32_t activePart = 16;
        // The rows below use 0 for no headers or footers, 1 for some without a separate first
        // page, and 2 for a first page with its own.
        int32_t headerFooterFlags = 0;
        int32_t pages = 1;
        int32_t sections = 1;
        int32_t section = 1;
        TableCapabilities table{};
        int32_t rulerUnit = 2;
        int32_t editMode = 0;
    } script;

    bool CanCopy() const override { return script.canCopy; }
    void Cut() override {}
    void Copy() override {}
    void Paste() override {}
    void DeleteSelection() override {}
    void SelectAll() override {}
    void ShowFindDialog() override {}
    void ShowReplaceDialog() override {}
    int32_t ViewMode() const override { return script.viewMode; }
    // The setters write back into the script, so a command that changes a setting and then reads
    // it again gets the new value, as it would from a real control.
    void SetViewMode(int32_t mode) override { script.viewMode = mode; }
    int32_t Zoom() const override { return script.zoom; }
    void SetZoom(int32_t percent) override { script.zoom = percent; }
    bool ControlCharacters() const override { return script.controlCharacters; }
    void SetControlCharacters(bool shown) override { script.controlCharacters = shown; }
    void ToggleHeadersAndFooters() override {}
    void ToggleTextFrameMarkers() override {}
    void SetActivePart(int32_t part) override { script.activePart = part; }
    void SetHeaderFooterFlags(int32_t flags) override { script.headerFooterFlags = flags; }
    void InsertTextFrame() override {}
    void InsertSectionBreak() override {}
    void InsertPageBreak() override {}
    void SetListKind(int32_t) override {}
    void SetListFormat(int32_t) override {}
    void ShowCharactersDialog() override {}
    void ShowParagraphDialog() override {}
    void ShowTabsDialog() override {}
    void ShowBulletAttributesDialog() override {}
    void ShowStylesDialog() override {}
    void ShowTextFramesDialog() override {}
    void ShowPageSetupDialog() override {}
    void InsertTableColumn(bool) override {}
    void InsertTableRow(bool) override {}
    void DeleteTableColumns() override {}
    void DeleteTableRows() override {}
    void SplitTable(bool) override {}
    bool TableGridLines() const override { return script.table.gridLines; }
    // Writes into the same struct that TableAtCaret() returns, so both ways of asking about the
    // grid lines agree.
    void SetTableGridLines(bool shown) override { script.table.gridLines = shown; }
    void ShowTablePropertiesDialog() override {}
    bool CanPaste() const override { return script.canPaste; }
    bool CanUndo() const override { return script.canUndo; }
    bool CanRedo() const override { return script.canRedo; }
    std::optional<QString> FieldAtCaret() const override { return script.field; }
    int32_t ActivePart() const override { return script.activePart; }
    int32_t HeaderFooterFlags() const override { return script.headerFooterFlags; }
    int32_t PageCount() const override { return script.pages; }
    int32_t SectionCount() const override { return script.sections; }
    int32_t CurrentSection() const override { return script.section; }
    TableCapabilities TableAtCaret() const override { return script.table; }
    bool TextFrameMarkers() const override { return false; }
    bool HoldsImages() const override { return false; }
    bool HoldsTextFrames() const override { return false; }
    int32_t SelectionKind() const override { return 0; }
    int32_t RulerUnit() const override { return script.rulerUnit; }
    void SetRulerUnit(int32_t unit) override { script.rulerUnit = unit; }
    int32_t EditMode() const override { return script.editMode; }
    void SetEditMode(int32_t mode) override { script.editMode = mode; }
    int32_t PrintZoom() const override { return 100; }
    void SetPrintZoom(int32_t) override {}
    int32_t CurrentPage() const override { return 1; }
    void GoToPage(int32_t) override {}
    bool PrintPageOn(int32_t, QPainter&) const override { return false; }
    bool PrintPageRange(int32_t, int32_t, int32_t, const QString&) override { return false; }
};

// The main window over a new diagram with its bar built; the document states
// read either the window's own text controls or the scripted ones.
class DocumentCommandStatesTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal assertion in the base SetUp ends just that function, so without this check the
        // lines below would go on with a window that may not exist.
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        m_window->show();
        ClearPendingCalls();
    }

    CommandBar& bar() const { return *m_window->commandbarMainMenu; }
    // Makes the command states ask m_texts instead of the window's controls, with the document
    // kind (0 to 3) as the index. The source stays in place until useTextControls() replaces it,
    // so tests that mix both call one or the other for each row.
    void useScripts() {
        m_window->documentCommandStates().setDocumentSource(
            [this](int32_t kind) -> documents::DocumentText* { return &m_texts[static_cast<size_t>(kind)]; });
    }
    // An empty function stands for no source of its own, which brings the states back to the
    // window's text controls.
    void useTextControls() const { m_window->documentCommandStates().setDocumentSource({}); }
    // Returns a reference into m_texts, so changes take effect at the next question the states
    // ask. Nothing is refreshed by the change itself; a test has to show the document or open a
    // menu afterwards.
    ScriptedText::Script& script(int32_t kind) { return m_texts[static_cast<size_t>(kind)].script; }
    documents::DocumentTextControl& textControl(int32_t kind) const {
        return *m_window->Documents->txMainDocument[static_cast<size_t>(kind)];
    }

    // Shows the document as its tab would, after the permission has reached the states.
    void showDocument(int32_t kind, int32_t permission) const {
        // The flag for a document sits two places after its kind, so the workbook, kind 2, uses
        // slot 4. Permission 0 lets the document be edited and 1 makes it view only.
        ACCESSPERMISSIONFLAG(kWrite, 2 + kind, permission);
        // The stored flag has to be read into the command states before the view changes, or the
        // document would be shown under the permission of the row before.
        m_window->commandStates().UpdateCommandStates(-1, 0);
        // View 0 is the diagram, so document kinds start at view 1.
        m_window->ShowMainView(kind + 1);
    }
    // What a menu of the bar sends as it opens.
    void open(int32_t menuId) const { emit bar().menuOf(menuId)->aboutToShow(); }
    // Fit for a check only after open() has run for the menu that holds the item, since the tests
    // rely on the opening to bring item states up to date.
    bool enabled(int32_t id) const { return CommandBar::isEnabled(bar().find(id)); }
    bool visible(int32_t id) const { return bar().find(id)->isVisible(); }
    QToolButton& button(int32_t index) const { return *m_window->ribDocumentToolbar[static_cast<size_t>(index)]; }

    static void chooseLabelTemplate(const std::string& name) {
        // The whole record is fetched first so that storing it back changes nothing but the name.
        LabelDocument labels{};
        ACCESSLABELDOCUMENT(0, &labels);
        // The name is a fixed-width field padded with blanks and has no terminator: ten letters
        // fill ten bytes and the rest stay blank. The copy below isn't bounded by the field, so a
        // name must be no longer than it.
        std::memset(labels.name, ' ', sizeof labels.name);
        std::memcpy(labels.name, name.data(), name.size());
        ACCESSLABELDOCUMENT(kWrite, &labels);
    }

    // One script per document kind, kept for the whole test: what one row sets is still there for
    // the next unless that row overwrites it.
    std::array<ScriptedText, 4> m_texts;
};

// A field counts as an action link when its data begins with the marker and its commas, in either
// case of letters. Other field data makes it a hyperlink, even if the marker stands further on.
// The two items are never both visible, and outside a field both are hidden.
TEST_F(DocumentCommandStatesTest, TheLinkItemsFollowTheFieldAtTheCaret) {
    const struct {
        const char* name;
        std::optional<QString> field{};
        bool hyperlink;
        bool actionLink;
    } rows[] = {
        {"outside any field", std::nullopt, false, false},
        {"in a simulation action link", "[SIMULATIONACTION_LINK],,,,,10,3,2,1,0", false, true},
        {"in an action link with a lower-case marker", "[simulationaction_link],,,,,10,3,2,1,0", false, true},
        {"in a link whose marker lacks its commas", "[SIMULATIONACTION_LINK]3", true, false},
        {"in a link that holds the marker further on", "pumps.lad#[SIMULATIONACTION_LINK],,,,,", true, false},
        {"in a hyperlink", "https://example.com/pumps", true, false},
    };
    // The same rows run against both sources, so the real control has to report fields in the form
    // the scripts assume.
    for (const bool scripted : {true, false}) {
        for (const auto& row : rows) {
            const std::string trace = std::string(row.name) + (scripted ? ", scripted" : ", in the text control");
            if (scripted) {
                useScripts();
                script(0).field = row.field;
            } else {
                useTextControls();
                // A link field in the text; the caret inside it or in the plain text before it.
                documents::DocumentTextControl& text = textControl(0);
                text.setPlainText("pump  motor");
                QTextCursor caret = text.textCursor();
                // Position 5 lies between the two blanks, so the field turns the text into "pump
                // start motor" and covers positions 5 to 10.
                caret.setPosition(5);
                text.setTextCursor(caret);
                text.InsertField("start");
                // The row outside any field still gets an action link in the text, so its items
                // can be hidden only because the caret is elsewhere.
                text.SetFieldData(row.field.value_or("[SIMULATIONACTION_LINK],,,,,10,1,1,1,0"));
                // Position 7 is inside "start", two letters in; position 2 is inside the plain
                // word "pump". textCursor() gave a copy, so the move counts only once
                // setTextCursor() hands it back.
                caret.setPosition(row.field ? 7 : 2);
                text.setTextCursor(caret);
            }
            showDocument(0, 0);
            open(1002);
            EXPECT_EQ(visible(1134), row.hyperlink) << trace;
            EXPECT_EQ(visible(1135), row.actionLink) << trace;
        }
    }
    // The script still holds the hyperlink of the last row, so it is the diagram being on show,
    // not a missing field, that hides both items.
    useScripts();
    m_window->ShowMainView(0);
    open(1002);
    EXPECT_FALSE(visible(1134) || visible(1135)) << "the diagram is shown";
}

// The caption gives the caret's section number only when there is more than one section. The wire
// labels, kind 1, keep their own caption even with three sections, and view-only permission hides
// the item whatever the document.
TEST_F(DocumentCommandStatesTest, PageSetupNamesTheCaretsSectionOrTheLabelTemplate) {
    const struct {
        const char* name;
        bool scripted;
        int32_t kind;
        int32_t permission;
        int32_t sections;
        int32_t section;
        const char* caption;  // null: hidden
    } rows[] = {
        {"one section", true, 0, 0, 1, 1, "P&age Setup..."},
        {"the second of three sections", true, 0, 0, 3, 2, "P&age Setup For Section [2] Of The Document..."},
        {"the workbook's first of two", true, 2, 0, 2, 1, "P&age Setup For Section [1] Of The Document..."},
        {"the wire labels", true, 1, 0, 3, 2, "Wire L&abel Template Setup..."},
        {"view only", true, 3, 1, 1, 1, nullptr},
        {"the wire labels view only", true, 1, 1, 1, 1, nullptr},
        {"the text control's one section", false, 0, 0, 0, 0, "P&age Setup..."},
    };
    for (const auto& row : rows) {
        if (row.scripted) {
            useScripts();
            // Just these two members change; the permission travels separately, through
            // showDocument().
            script(row.kind).sections = row.sections;
            script(row.kind).section = row.section;
        } else {
            // The zeros in this row for sections and section are not read: the count comes from
            // the control itself.
            useTextControls();
        }
        showDocument(row.kind, row.permission);
        open(1001);
        EXPECT_EQ(visible(1105), row.caption != nullptr) << row.name;
        // A null caption marks a hidden item, whose text is of no interest and couldn't be
        // compared with null.
        if (row.caption != nullptr) {
            EXPECT_EQ(bar().find(1105)->text().toStdString(), row.caption) << row.name;
        }
    }
}

// Button 15 needs page layout and some headers or footers; 16 also needs the caret in one of them,
// and 19 is pressed in the same cases. Buttons 17 and 18 take the caret between first-page and
// later parts, so they need two pages and a separate first page as well. With flags 2 and part 1,
// two pages enable 17 but not 18; one page enables neither. Button 19 itself needs only page
// layout.
TEST_F(DocumentCommandStatesTest, TheHeaderAndFooterButtonsFollowTheViewThePartAndThePages) {
    const struct {
        const char* name;
        int32_t viewMode;
        int32_t headerFooterFlags;
        int32_t pages;
        int32_t part;
        std::array<bool, 5> enabled;  // buttons 15..19
        bool displayPressed;
    } rows[] = {
        {"a first page's header", kPageLayout, 2, 2, 1, {true, true, true, false, true}, true},
        {"a first page's footer", kPageLayout, 2, 2, 4, {true, true, true, false, true}, true},
        {"a later page's header", kPageLayout, 2, 2, 2, {true, true, false, true, true}, true},
        {"a later page's footer", kPageLayout, 2, 2, 8, {true, true, false, true, true}, true},
        {"one page, in its header", kPageLayout, 2, 1, 1, {true, true, false, false, true}, true},
        {"one page, in a later header", kPageLayout, 2, 1, 2, {true, true, false, false, true}, true},
        {"no first page of its own", kPageLayout, 1, 2, 1, {true, true, false, false, true}, true},
        {"in the main text", kPageLayout, 2, 2, 16, {true, false, false, false, true}, false},
        {"no headers or footers", kPageLayout, 0, 2, 1, {false, false, false, false, true}, false},
        {"normal view", 0, 2, 2, 1, {false, false, false, false, false}, false},
        {"floating text", 3, 2, 2, 1, {false, false, false, false, false}, false},
    };
    useScripts();
    for (const auto& row : rows) {
        ScriptedText::Script& text = script(0);
        text.viewMode = row.viewMode;
        text.headerFooterFlags = row.headerFooterFlags;
        text.pages = row.pages;
        text.activePart = row.part;
        showDocument(0, 0);
        for (int32_t index = 15; index <= 19; ++index) {
            const bool expected = row.enabled[static_cast<size_t>(index - 15)];
            EXPECT_EQ(button(index).isEnabled(), expected) << row.name << ", button " << index;
        }
        EXPECT_EQ(button(19).isChecked(), row.displayPressed) << row.name;
    }
    m_window->ShowMainView(0);
    for (int32_t index = 15; index <= 19; ++index) EXPECT_FALSE(button(index).isEnabled()) << "diagram, " << index;
    EXPECT_FALSE(button(19).isChecked());
    // Called directly with the diagram still on show, so button 19 can owe its state to the second
    // argument alone.
    shell::UpdateDocumentFormatCommands(-1, true);
    EXPECT_TRUE(button(19).isEnabled()) << "the display button takes the state it is given";
}

// Undo and redo go off with view-only permission even though the script still offers them, while
// cut and copy keep following the selection. Paste follows what the control reports, so the
// scripted view-only document keeps it and the read-only text control loses it.
TEST_F(DocumentCommandStatesTest, AViewOnlyDocumentLosesItsEditingCommandsButNotTheClipboard) {
    const struct {
        const char* name;
        bool scripted;
        int32_t permission;
        bool selection;
        bool clipboard;
        bool undo;
        bool redo;
        bool cutCopy;
        bool paste;
        bool editingItems;  // page setup, headers and footers, control characters
        bool headerFooter;
    } rows[] = {
        {"editable", true, 0, true, true, true, true, true, true, true, true},
        {"view only", true, 1, true, true, false, false, true, true, false, false},
        {"view only, nothing selected", true, 1, false, true, false, false, false, true, false, false},
        {"view only, nothing to paste", true, 1, true, false, false, false, true, false, false, false},
        {"editable text control", false, 0, true, true, true, false, true, true, true, false},
        {"view-only text control", false, 1, true, true, false, false, true, false, false, false},
    };
    QClipboard& clipboard = *QGuiApplication::clipboard();
    for (const auto& row : rows) {
        if (row.scripted) {
            useScripts();
            ScriptedText::Script& text = script(0);
            // Assigning a whole new script clears what the row before left. The lines below then
            // put the caret in the header of a first page with two pages, where 15, 16, 17 and 19
            // would be live, so that permission is what turns them off.
            text = {.canCopy = row.selection, .canPaste = row.clipboard, .canUndo = true, .canRedo = true};
            text.viewMode = kPageLayout;
            text.headerFooterFlags = 2;
            text.pages = 2;
            text.activePart = 1;
        } else {
            useTextControls();
            documents::DocumentTextControl& text = textControl(0);
            // An earlier view-only row may have left the control read-only, which would spoil the
            // paste result of an editable one.
            text.setReadOnly(false);
            // clear() also drops the undo history, so the insertion that follows is the one step
            // to undo and there is nothing to redo.
            text.clear();
            text.textCursor().insertText("pump motor");
            if (row.selection) text.selectAll();
            if (row.clipboard) {
                clipboard.setText("start");
            } else {
                clipboard.clear();
            }
        }
        showDocument(0, row.permission);
        // Item 1105 is checked through menu 1001, and 1143 and 1144 through menu 1003, so both
        // menus have to open first.
        open(1001);
        open(1003);
        for (const int32_t id : {1105, 1143, 1144}) EXPECT_EQ(visible(id), row.editingItems) << row.name << ", " << id;
        EXPECT_EQ(button(6).isEnabled(), row.undo) << row.name;
        EXPECT_EQ(button(7).isEnabled(), row.redo) << row.name;
        EXPECT_EQ(button(1).isEnabled(), row.cutCopy) << row.name;
        EXPECT_EQ(button(3).isEnabled(), row.cutCopy) << row.name;
        EXPECT_EQ(button(4).isEnabled(), row.paste) << row.name;
        // Button 18 is left out because a caret in the first page's header keeps it off in any
        // case.
        for (const int32_t index : {15, 16, 17, 19}) {
            EXPECT_EQ(button(index).isEnabled(), row.headerFooter) << row.name << ", " << index;
        }
    }
    // The clipboard is shared by the whole process, so text left here would reach the tests that
    // run later.
    clipboard.clear();
}

// Each clipboard and undo item of the Edit menu follows its own ability of
// the shown document.
TEST_F(DocumentCommandStatesTest, EachEditItemFollowsItsOwnAbilityOfTheDocument) {
    // Each row turns on at most one ability, so an item wired to the wrong one shows up. Being
    // able to copy governs three items: 1127, 1128 and 1130.
    const struct {
        const char* name;
        ScriptedText::Script script;
        std::set<int32_t> enabled;  // of Undo (1125) to Delete (1130)
    } rows[] = {
        {"nothing", {}, {}},
        {"a selection", {.canCopy = true}, {1127, 1128, 1130}},
        {"something to paste", {.canPaste = true}, {1129}},
        {"an edit to undo", {.canUndo = true}, {1125}},
        {"an edit to redo", {.canRedo = true}, {1126}},
    };
    useScripts();
    // The document is shown once; after that, opening the menu for each row has to be enough to
    // pick up the new script.
    showDocument(0, 0);
    for (const auto& row : rows) {
        script(0) = row.script;
        open(1002);
        for (int32_t id = 1125; id <= 1130; ++id) {
            EXPECT_EQ(enabled(id), row.enabled.count(id) == 1) << row.name << ", " << id;
        }
    }
}

// A name made up of blanks counts as no template. Without one, the View menu is hidden and only
// template setup is live. With one, printing works even for a view-only sheet, while setup,
// removal and applying wire numbers also need permission to edit.
TEST_F(DocumentCommandStatesTest, TheWireLabelSheetWaitsForItsTemplate) {
    const struct {
        const char* name;
        std::string labelTemplate;
        int32_t permission;
        bool viewMenu;
        std::array<bool, 4> labelButtons;  // print, template setup, remove the template, apply wire numbers
    } rows[] = {
        {"no template", "", 0, false, {false, true, false, false}},
        {"a blank name", "    ", 0, false, {false, true, false, false}},
        {"a template", "Avery 5160", 0, true, {true, true, true, true}},
        {"a template, view only", "Avery 5160", 1, true, {true, false, false, false}},
    };
    useScripts();
    // Every ability is offered, so the toolbar buttons checked below can be off only because the
    // label sheet is the document on show.
    script(1) = {.canCopy = true, .canPaste = true, .canUndo = true, .canRedo = true};
    for (const auto& row : rows) {
        // The template has to be stored before showDocument(), which is where the states are
        // worked out again.
        chooseLabelTemplate(row.labelTemplate);
        showDocument(1, row.permission);
        open(1003);
        for (const int32_t index : {1, 3, 4, 6, 7}) {
            EXPECT_FALSE(button(index).isEnabled()) << row.name << ", button " << index;
        }
        EXPECT_EQ(visible(1003), row.viewMenu) << row.name;
        // The single items matter only once the menu itself is visible: 1140 to 1144 stay hidden
        // for labels, while 1145 and 1148 remain.
        if (row.viewMenu) {
            for (int32_t id = 1140; id <= 1144; ++id) EXPECT_FALSE(visible(id)) << row.name << ", " << id;
            for (const int32_t id : {1145, 1148}) EXPECT_TRUE(visible(id)) << row.name << ", " << id;
        }
        for (size_t index = 0; index < row.labelButtons.size(); ++index) {
            EXPECT_EQ(m_window->ribLabelToolbar[index]->isEnabled(), row.labelButtons[index])
                << row.name << ", label button " << index;
        }
    }
}

// Item 1211 is live only outside a table, the others only inside one, and view-only permission
// leaves just 1230, and that only with the caret in the table.
TEST_F(DocumentCommandStatesTest, TheTableMenuFollowsTheCaretIntoATable) {
    enum class Caret { OutsideTheTable, InTheTable, Scripted };
    // Each probe missing from a row's list must be off, so a new item has to be added both here
    // and to the rows that enable it.
    const std::vector<int32_t> probes = {1211, 1212, 1213, 1214, 1215, 1220, 1221, 1222, 1223, 1225, 1230, 1236};
    const struct {
        const char* name;
        Caret caret;
        int32_t permission;
        std::vector<int32_t> enabled;
    } rows[] = {
        {"outside a table", Caret::OutsideTheTable, 0, {1211}},
        {"in a table", Caret::InTheTable, 0, {1212, 1213, 1214, 1215, 1220, 1221, 1222, 1223, 1225, 1230, 1236}},
        {"in a table, view only", Caret::InTheTable, 1, {1230}},
        {"outside a table, view only", Caret::OutsideTheTable, 1, {}},
        {"rows but no columns to delete", Caret::Scripted, 0, {1214, 1215, 1221, 1223, 1230, 1236}},
    };
    constexpr int32_t kWorkbook = 2;
    // Read by the last row alone, since the others ask the text control. The column abilities are
    // left at their defaults, which is why 1212, 1213, 1220, 1222 and 1225 drop out of that row.
    script(kWorkbook).table = {.insertRows = true, .deleteRows = true, .tableAtCaret = true, .gridLines = true};
    documents::DocumentTextControl& text = textControl(kWorkbook);
    for (const auto& row : rows) {
        if (row.caret == Caret::Scripted) {
            useScripts();
        } else {
            useTextControls();
            text.setReadOnly(false);
            // Removes the table of the row before, so that there is a single one to stand in.
            text.clear();
            QTextCursor caret = text.textCursor();
            caret.insertText("Pumps");
            // The table goes after a paragraph of its own, which leaves plain text at the start of
            // the document for the rows outside the table.
            caret.insertBlock();
            QTextTable* table = caret.insertTable(2, 2);
            const bool inTable = row.caret == Caret::InTheTable;
            // A cursor made from the document starts at position 0, in "Pumps"; cell (1, 1) is the
            // last of the four.
            text.setTextCursor(inTable ? table->cellAt(1, 1).firstCursorPosition() : QTextCursor(text.document()));
        }
        showDocument(kWorkbook, row.permission);
        open(1007);
        for (const int32_t id : probes) {
            EXPECT_EQ(enabled(id), std::find(row.enabled.begin(), row.enabled.end(), id) != row.enabled.end())
                << row.name << ", " << id;
        }
        // The check mark has to hold in every row: neither view-only permission nor a caret
        // outside the table may clear it.
        EXPECT_TRUE(bar().find(1235)->isChecked()) << row.name << ": grid lines are shown";
    }
}

} // namespace

} // namespace document_command_states_test
