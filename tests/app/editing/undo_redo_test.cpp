// Undo and redo through the main menu's items: the diagram at the undo point
// and after the edit, the captions and states of both items, the panes' zoom,
// a pasted block, the documents, and a snapshot that cannot be written.

#include "app/editing/undo_redo.h"

#include "app/base/command_bar.h"
#include "app/base/global_tables.h"
#include "app/documents/document_controls.h"
#include "app/editing/edit_step.h"
#include "app/editing/symbol_deleting.h"
#include "app/editing/wires.h"
#include "app/shell/command_dispatch.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace {

using shell::Program;

// Undo and redo are driven by triggering menu items 127 and 128, and the engine's exported tables
// are compared before and after. An edit, or SaveUndoSnapshot called directly, sets the undo
// point; undo then goes back to it and makes redo available, and redo does the reverse. The row
// number in this table is the action number given to SaveUndoSnapshot, and row 0 holds the
// captions shown when nothing can be undone or redone. Just one undo point exists at a time, and
// its action number is kept in Program's UndoCaptions.currentKind.
constexpr const char* kCaptions[21][2] = {
    {"Can't Undo", "Can't Redo"},
    {"&Undo Delete", "&Redo Delete"},
    {"&Undo Cut", "&Redo Cut"},
    {"&Undo Paste", "&Redo Paste"},
    {"&Undo Insert Rung", "&Redo Insert Rung"},
    {"&Undo Delete Rung", "&Redo Delete Rung"},
    {"&Undo Insert Column", "&Redo Insert Column"},
    {"&Undo Delete Column", "&Redo Delete Column"},
    {"&Undo Insert Template", "&Redo Insert Template"},
    {"&Undo Fill With Rung Numbers", "&Redo Fill With Rung Numbers"},
    {"&Undo Fill Line", "&Redo Fill Line"},
    {"&Undo Move", "&Redo Move"},
    {"&Undo Renumber", "&Redo Renumber"},
    {"&Undo Insert Terminal Strip", "&Redo Insert Terminal Strip"},
    {"&Undo Insert PLC I/O", "&Redo Insert PLC I/O"},
    {"&Undo Insert Variable Speed", "&Redo Insert Variable Speed"},
    {"&Undo Insert Soft Starter", "&Redo Insert Soft Starter"},
    {"&Undo Change Connecting Wire Color", "&Redo Change Connecting Wire Color"},
    {"&Undo Clear Wire Labels", "&Redo Clear Wire Labels"},
    {"&Undo Generate Wire Numbers", "&Redo Generate Wire Numbers"},
    {"&Undo Generate Wire Labels", "&Redo Generate Wire Labels"},
};

// An item as the menu shows it: its caption and whether it can be chosen.
struct ItemState {
    // Kept with its ampersand, which marks the menu's access key, so the captions compare exactly
    // as the table spells them.
    std::string caption;
    bool enabled = false;
    bool operator==(const ItemState&) const = default;
};

// Lets a failed comparison print the caption and state instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ItemState& item) {
    return out << '"' << item.caption << '"' << (item.enabled ? " enabled" : " disabled");
}

// The diagram's tables without the modified flags, which Undo and Redo set.
testing_support::DiagramTables diagram() {
    testing_support::DiagramTables tables = testing_support::exportedDiagramTables();
    // Drops each table whose name begins with "modified". With them in, an undone diagram could
    // differ from its undo point although all cells agree.
    std::erase_if(tables, [](const auto& table) { return table.first.starts_with("modified"); });
    return tables;
}

class UndoRedoTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the steps below would go on with a fixture that is half built.
        if (HasFatalFailure()) return;
        // Start-up fills the captions before it reads the global data file, which is not here.
        m_messages.answerNext(platform::user::IDCANCEL);
        shell::InitializeGlobals(QString::fromStdString(m_programFolder.path()));
        // Start-up may already have shown messages. Their number is the baseline against which a
        // test can tell that undo and redo added none.
        m_startMessages = m_messages.requests().size();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        // The menu has to exist before its commands are connected, and item and choose use what
        // find returns without a null check.
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
        // Six rungs by six columns. The size is handed to the engine before the rung usage array
        // is sized, and the crossover array gets the same dimensions.
        const DiagramSize size{6, 6};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZERUNGUSAGEARRAY();
        SIZELADXOVERARRAY(6, 6);
        // Start each test with nothing to undo, whatever the set-up above has done.
        editing::DisableUndoRedo();
        // From here the clock moves only when told to. Each call of ProcessEvents adds 100, so a
        // wait of 500 is over after five calls; without that seam the waiting loop would never see
        // time pass.
        platform::kernel::useManualClock(1000, {12, 0, 0, 0});
        // The area delete's progress window waits half a second on the clock.
        Program().seams.ProcessEvents = [] { platform::kernel::advanceManualClock(100); };
    }

    ItemState item(int32_t id) const {
        const QAction* action = m_window->commandbarMainMenu->find(id);
        return {action->text().toStdString(), action->isEnabled()};
    }
    // Goes through the connected menu action, so the command dispatch is tested along with the
    // undo code.
    void choose(int32_t id) { m_window->commandbarMainMenu->find(id)->trigger(); }
    QString snapshot(const char* name) const { return Program().ApplicationFolders.TempFolder + "/" + name; }
    documents::DocumentTextControl& document(int32_t kind) const {
        return *m_window->Documents->txMainDocument[static_cast<size_t>(kind)];
    }

    // The block of rung cells between the two corners, highlighted by the engine from a band in pane 0.
    static void highlightBlock(int32_t firstRung, int32_t firstColumn, int32_t lastRung, int32_t lastColumn) {
        // Four corners as triples of rung, side 1 and column. For rung 2 and columns 2 to 3 these
        // are (2,1,2), (2,1,3), (2,1,3) and (2,1,2); with a single rung the corners coincide in
        // pairs.
        const int32_t cells[12] = {firstRung, 1, firstColumn, lastRung, 1, lastColumn,
                                   firstRung, 1, lastColumn, lastRung, 1, firstColumn};
        PanePoint topLeft{}, bottomRight{};
        GETCELLSBOUNDINGRECT(cells, &topLeft, &bottomRight);
        HighlightArea& area = Program().CurrentHighlightArea;
        // Emptied first, so nothing of an earlier highlight is carried into the new one.
        area = HighlightArea{};
        // The band must catch at least one cell. A failure here returns only from this helper, and
        // the calling test carries on.
        ASSERT_GT(SETCELLSINRUBBERBAND(0, &area, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), 0);
        GETHIGHLIGHTEDAREASIZE(0, &area);
    }

    testing_support::TemporaryFolder m_programFolder;
    size_t m_startMessages = 0;
};

TEST_F(UndoRedoTest, UndoGivesTheDiagramOfTheUndoPointAndRedoTheOneAfterTheEdit) {
    const struct {
        const char* name;
        // The row of kCaptions that both items must show after the edit.
        int32_t kind;
        std::function<void(UndoRedoTest&)> edit;
    } cases[] = {
        {"Delete", 1,
         [](UndoRedoTest&) {
             highlightBlock(2, 2, 2, 3);
             editing::DeleteSelection();
         }},
        {"Fill Line", 10, [](UndoRedoTest&) { editing::FillLineDown(1, 1, 1, 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one diagram, and the Delete case ends with its deletion redone. Putting
        // the wires and the text again gives the next case the same cells to start from.
        testing_support::putWire(2, 1, 2);
        testing_support::putWire(2, 1, 3);
        testing_support::putTexts(2, 1, 3, "Feed", "", "");
        // The documents are filled before the undo point and read again after undo and redo, which
        // must leave them alone.
        document(0).setPlainText("The main document stays.");
        document(3).setPlainText("So do the notes.");
        const testing_support::DiagramTables atUndoPoint = diagram();
        c.edit(*this);
        const testing_support::DiagramTables afterEdit = diagram();
        // If the edit changed nothing, the comparisons after undo and redo would pass without
        // proving anything.
        ASSERT_NE(testing_support::tableDifference(atUndoPoint, afterEdit), "");
        EXPECT_EQ(item(127), (ItemState{kCaptions[c.kind][0], true}));
        EXPECT_EQ(item(128), (ItemState{"Can't Redo", false}));

        // 0 clears the flag and 2 reads it. It is cleared after the edit, so a set flag further
        // down can only come from the undo.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        choose(127);
        EXPECT_EQ(testing_support::tableDifference(atUndoPoint, diagram()), "");
        EXPECT_EQ(item(127), (ItemState{"Can't Undo", false}));
        EXPECT_EQ(item(128), (ItemState{kCaptions[c.kind][1], true}));
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1) << "a close still asks to save";

        // Redo must bring back the tables exactly as the edit left them, and the two items change
        // places again.
        choose(128);
        EXPECT_EQ(testing_support::tableDifference(afterEdit, diagram()), "");
        EXPECT_EQ(item(127), (ItemState{kCaptions[c.kind][0], true}));
        EXPECT_EQ(item(128), (ItemState{"Can't Redo", false}));
        EXPECT_EQ(document(0).toPlainText(), "The main document stays.");
        EXPECT_EQ(document(3).toPlainText(), "So do the notes.");
        EXPECT_EQ(m_messages.requests().size(), m_startMessages) << "nothing to report";
    }
}

TEST_F(UndoRedoTest, EachUndoPointShowsTheCaptionsOfItsAction) {
    for (int32_t action = 1; action <= 20; ++action) {
        // From the second pass on, redo is still available from the pass before. Setting a new
        // undo point must withdraw it, although no edit takes place here.
        editing::SaveUndoSnapshot(action);
        EXPECT_EQ(item(127), (ItemState{kCaptions[action][0], true})) << action;
        EXPECT_EQ(item(128), (ItemState{"Can't Redo", false})) << action;
        choose(127);
        EXPECT_EQ(item(127), (ItemState{"Can't Undo", false})) << action;
        EXPECT_EQ(item(128), (ItemState{kCaptions[action][1], true})) << action;
    }
    editing::DisableUndoRedo();
    EXPECT_EQ(item(127), (ItemState{kCaptions[0][0], false}));
    EXPECT_EQ(item(128), (ItemState{kCaptions[0][1], false}));
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0);
}

TEST_F(UndoRedoTest, OnlyTheLastUndoPointIsKeptAndAnEditWithoutOneEndsIt) {
    editing::FillLineDown(1, 1, 1, 3);
    const testing_support::DiagramTables afterFirst = diagram();
    editing::FillLineDown(1, 1, 1, 5);
    // One undo takes back the fill in column 5 and leaves the one in column 3, since the second
    // fill replaced the undo point of the first.
    choose(127);
    EXPECT_EQ(testing_support::tableDifference(afterFirst, diagram()), "");

    // The fill is repeated because the undo above used up the undo point, and the next step needs
    // a live one to end.
    editing::FillLineDown(1, 1, 1, 5);
    EXPECT_TRUE(item(127).enabled);
    // Toggling a line sets no undo point of its own. If the earlier one stayed usable, undo would
    // silently take this change back too.
    editing::ToggleLeftTopLine(4, 1, 4);
    EXPECT_EQ(item(127), (ItemState{"Can't Undo", false}));
    EXPECT_EQ(item(128), (ItemState{"Can't Redo", false}));
    EXPECT_TRUE(QFile::exists(snapshot(editing::kUndoSnapshotName))) << "the older snapshot stays, out of reach";
}

TEST_F(UndoRedoTest, ZoomedPanesKeepTheirZoomAndARedonePasteStaysHighlighted) {
    testing_support::putWire(2, 1, 2);
    SETSCREENZOOMVALUE(0, 0.5f);
    highlightBlock(2, 2, 2, 3);
    // Action 3 is Paste. No paste is run: a highlighted block together with an undo point of this
    // kind is enough for redo to treat the block as pasted.
    editing::SaveUndoSnapshot(3);
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(1), 1.0f);
    choose(127);
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0);
    // Both buttons must be disabled, as one enabled button makes the expression true. The check
    // after redo joins them with "and", so there both must be enabled.
    EXPECT_FALSE(m_window->ribToolBar[10]->isEnabled() || m_window->ribToolBar[14]->isEnabled());
    choose(128);
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
    EXPECT_EQ(Program().CurrentHighlightArea.set, 1) << "the pasted block counts as highlighted";
    EXPECT_TRUE(m_window->ribToolBar[10]->isEnabled() && m_window->ribToolBar[14]->isEnabled());

    // The block is still highlighted from the redo above, so only the action number, 1 for Delete,
    // differs from the paste case.
    editing::SaveUndoSnapshot(1);
    choose(127);
    choose(128);
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0) << "only a paste's block comes back";
    EXPECT_FALSE(m_window->ribToolBar[10]->isEnabled() || m_window->ribToolBar[14]->isEnabled());
    SETSCREENZOOMVALUE(0, 1.0f);
}

// A file size limit makes the engine's write fail the way a full disk would.
TEST_F(UndoRedoTest, ASnapshotThatCannotBeWrittenLeavesNoOlderOneToUndoTo) {
    // A good snapshot comes first, so that there is an older one which the failed write must not
    // leave behind.
    editing::SaveUndoSnapshot(10);
    ASSERT_TRUE(QFile::exists(snapshot(editing::kUndoSnapshotName)));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 64 bytes. The hard limit stays as it was, which is what allows
    // the soft one to be raised again afterwards.
    const rlimit small{64, limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the engine can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    editing::SaveUndoSnapshot(1);
    // The limit is restored before the checks, because it holds for the whole process and would
    // also cut short other files it writes.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(item(127), (ItemState{"Can't Undo", false}));
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0);
    // Were the older file kept and offered, undo would go back past the edit to a diagram from an
    // earlier point.
    EXPECT_FALSE(QFile::exists(snapshot(editing::kUndoSnapshotName)));
}

} // namespace
