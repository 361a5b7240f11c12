// The shipped help: every help id the program can give, walked from the
// tables its windows and menus are built from, names a topic whose file
// loads, and the help folder holds no file that the index does not name.

#include "app/documents/help/active_help.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/own_format/own_document.h"
#include "app/editing/context_menus.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/projects/frmNewProject.h"
#include "app/forms/projects/frmProjectOptions.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/shell/main_menus.h"
#include "app/forms/simulation/assignment_tab_sets.h"
#include "app/forms/simulation/frmAssignment.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "tests/support/context_menu_recorder.h"
#include "platform/user/message_box.h"
#include "tests/support/design_input_fixture.h"
#include "tr10.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace active_help_content_test {

const QString kHelpFolder = QStringLiteral(TRELLISANDE_DATA_FOLDER "/Active Help");
// Built from kHelpFolder, so it must stay below it: constants of one source file are initialised
// in the order they are written.
const QString kIndexFile = kHelpFolder + "/Active Help Index.dat";

// Item kinds of the help ids.
enum HelpKind : int32_t {
    // These values go to GETACTIVEHELPID as its first argument, so they have to agree with the
    // engine's own numbering. The enum is unscoped so that they convert to int32_t without a cast.
    kSymbolCell = 1, kTransformer = 2, kPowerPointCell = 3, kMainMenu = 4, kToolChosen = 5, kMainToolbar = 6,
    kWireToolbar = 7, kSpacing = 8, kDrawingObject = 9, kObjectHandles = 10, kLineStyle = 11, kLayer = 12,
    kPowerSwitch = 13, kZoom = 14, kSymbolPicture = 15, kTabToolbar = 16, kLibraryMenu = 17, kLibraryWindow = 18,
    kToolOptions = 19, kBlock = 20, kCellPart = 21, kPanelButtons = 22, kWizard = 23, kMultiCellSymbol = 24,
    kContextMenu = 25, kAssignment = 26, kStartUp = 27, kProjectOptions = 28, kWireNumbers = 29,
    kEnvironmentOptions = 30, kDiagramOptions = 31,
};

// The text only serves failure messages: an id alone would not tell which control or menu item
// lacks its topic.
struct HelpId {
    int32_t id;
    std::string what;
};

// A plain list in the order of adding, with repeats allowed. The test loads a topic once however
// many ids lead to it, so callers need not avoid duplicates.
class HelpIds {
public:
    void add(int32_t kind, int32_t index, const std::string& what, int32_t alternate = 0) {
        // The index takes the place that a cell's rung has in other calls, and the last two
        // arguments stay 0. For example, add(kWizard, 2, "wizard page") asks for (23, 0, 2, 0, 0)
        // and is reported as "wizard page 2".
        m_ids.push_back({GETACTIVEHELPID(kind, alternate, index, 0, 0), what + " " + std::to_string(index)});
    }
    void addInBothLooks(int32_t kind, int32_t index, const std::string& what) {
        add(kind, index, what);
        add(kind, index, what + " (power on)", 1);
    }
    // For ids that add cannot form, such as those of transformers and power points, which are
    // asked for by rung, side and column.
    void addId(int32_t id, const std::string& what) { m_ids.push_back({id, what}); }
    const std::vector<HelpId>& ids() const { return m_ids; }

private:
    std::vector<HelpId> m_ids;
};

// The bytes of a topic file after its two leading ones, read by the
// documents' reader of format 3: the topic's text, or why it failed.
std::string loadedTopic(const QString& name, QString& text) {
    const QString path = kHelpFolder + "/" + name + ".txw";
    const documents::DocumentFileBytes file = documents::ReadDocumentFileBytes(path, 0, documents::kMostOwnFormatBytes);
    if (file.status.number != 0) return "cannot be read: " + file.status.description.toStdString();
    // The marker is checked here and cut off below, because the document reader expects the body
    // without it.
    if (!file.bytes.startsWith("TW")) return "does not start with its two bytes";
    QTemporaryDir folder;
    // The reader takes a path and not bytes, so the body goes through a file in a temporary folder
    // that is deleted when the function returns.
    const QString body = folder.filePath("topic.html");
    if (documents::WriteDocumentFileBytes(body, file.bytes.mid(2)).number != 0) return "cannot be copied";
    // Declared before the parts so that it is destroyed after them; the parts are given it as
    // their owner.
    QObject owner;
    documents::DocumentParts parts(&owner);
    const documents::DocumentFileStatus read = documents::ReadOwnDocument(parts, body);
    if (read.number != 0) return "does not load: " + read.description.toStdString();
    // Set only after a good load. On each earlier return the caller's text stays as it was and the
    // returned reason is not empty.
    text = parts.mainText().toPlainText();
    return {};
}

// Ids from the menus' items: every item of a menu bar, or only the popups
// (the menu itself and its submenus) of a context menu.
void addMenuItems(const QMenu& menu, int32_t kind, bool popupsOnly, HelpIds& ids) {
    // Walks the menu depth first. With popupsOnly set, an item without a submenu is passed over,
    // so a menu of ten commands and one submenu yields a single id at this level. An item that
    // carries no data would count as index 0.
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator()) continue;
        if (!popupsOnly || item->menu() != nullptr) ids.add(kind, item->data().toInt(), "menu item");
        if (item->menu() != nullptr) addMenuItems(*item->menu(), kind, popupsOnly, ids);
    }
}

template <typename Buttons>
constexpr int32_t pageButtons() {
    // The count comes from the type of the button array at compile time, so no window has to be
    // built, and a page added to a window is covered without a change here.
    return static_cast<int32_t>(std::tuple_size_v<Buttons>);
}

class ActiveHelpContentTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // An empty string means the index was loaded. Later look-ups of ids and names rely on it,
        // and a fatal failure in SetUp keeps the test body from running.
        ASSERT_STREQ(LOADACTIVEHELPINDEXFILE(kIndexFile.toUtf8().constData()), "");
    }
    // The index and the two arrays live in the engine and outlast the fixture. The arrays are
    // sized back to 0, and the index is loaded from a name that is not expected to exist, in place
    // of the shipped one.
    void TearDown() override {
        LOADACTIVEHELPINDEXFILE(QDir::temp().filePath("no help index here.dat").toUtf8().constData());
        SIZEXFMRARRAY(0);
        SIZEPOWERPOINTARRAY(0);
        DesignInputTest::TearDown();
    }

    void addCells(HelpIds& ids) {
        for (int32_t symbolClass = 0; symbolClass <= 65; ++symbolClass) {
            ids.addInBothLooks(kSymbolCell, symbolClass, "symbol class");
        }
        // The transformers as the Transformers menu adds them, and the power-point sets.
        SIZEXFMRARRAY(1);
        // One record in slot 1 is rewritten for every combination: three types, three labellings
        // and two looks make 18 ids.
        for (const int32_t type : {4, 5, 6}) {
            for (const int32_t labelled : {0, 1, 2}) {
                Xfmr record{};
                record.rung = 3;
                record.side = 1;
                record.column = 2;
                record.type = type;
                record.labelled = labelled;
                // The record must be stored before the id is asked for, because the question names
                // only a cell. The 3, 1, 2 in the call below are the rung, side and column set
                // here, and have to change together with them.
                ACCESSXFMRSTRUCTURE(1, &record, 1);
                for (const int32_t alternate : {0, 1}) {
                    ids.addId(GETACTIVEHELPID(kTransformer, alternate, 3, 1, 2), "transformer " + std::to_string(type));
                }
            }
        }
        SIZEPOWERPOINTARRAY(1);
        // The same scheme with one power point at rung 1, column 1: three supplies in two looks
        // give six ids.
        for (const int32_t supply : {1, 2, 3}) {
            PowerPoint point{};
            point.kind = supply;
            point.rung = 1;
            point.column = 1;
            SETPOWERPOINTSTRUCTURE(1, &point);
            for (const int32_t alternate : {0, 1}) {
                ids.addId(GETACTIVEHELPID(kPowerPointCell, alternate, 1, 0, 1), "power point " + std::to_string(supply));
            }
        }
        for (const int32_t kind : {1, 2, 3, 4}) ids.add(kMultiCellSymbol, kind, "multi-cell symbol kind");
        ids.add(kBlock, 0, "block selection");
        for (const int32_t part : {0, 1, 2, 3, 4}) ids.add(kCellPart, part, "cell part");
    }

    void addMainWindow(HelpIds& ids) {
        for (size_t n = 0; n < m_window->ribToolBar.size(); ++n) {
            // The array has gaps where no button exists. They are skipped, but the others keep
            // their array position as index, so a gap does not shift the ids after it.
            if (m_window->ribToolBar[n] != nullptr) ids.add(kMainToolbar, static_cast<int32_t>(n), "ribToolBar");
        }
        // These two controls are not entries of ribToolBar, so their indices are written out; the
        // two after ribWires are handled alike.
        ids.add(kMainToolbar, 25, "ribReferenceBoxes");
        ids.add(kMainToolbar, 26, "comboDiagramSpacingTextLayout");
        for (size_t n = 0; n < m_window->ribWires.size(); ++n) {
            if (m_window->ribWires[n] != nullptr) ids.add(kWireToolbar, static_cast<int32_t>(n), "ribWires");
        }
        ids.add(kWireToolbar, 10, "ribWireColors");
        ids.add(kWireToolbar, 11, "comboWireStyles");
        for (size_t n = 0; n < m_window->ribDiagramSpacing.size(); ++n) {
            if (m_window->ribDiagramSpacing[n] != nullptr) ids.add(kSpacing, static_cast<int32_t>(n), "ribDiagramSpacing");
        }
        for (size_t n = 0; n < m_window->ribLineStyle.size(); ++n) ids.add(kLineStyle, static_cast<int32_t>(n), "ribLineStyle");
        for (const int32_t layer : {0, 1, 2, 3}) ids.add(kLayer, layer, "layer button");
        for (const int32_t state : {0, 1, 2, 3}) ids.add(kPowerSwitch, state, "power switch state");
        ids.add(kZoom, 0, "zoom control");
        ids.add(kSymbolPicture, 0, "picSymbol(0)");
        ids.add(kTabToolbar, 0, "TabToolbar");
        // Every drawing-object kind, as a chosen tool, an object or a tool button, and its handles.
        for (int32_t kind = 1; kind <= 20; ++kind) {
            ids.add(kToolChosen, kind, "drawing tool chosen");
            ids.add(kDrawingObject, kind, "drawing object");
            ids.add(kObjectHandles, kind, "drawing object's handles");
        }
    }

    void addMenus(HelpIds& ids) {
        // Reading the table that the main menu is built from means a new entry is checked here
        // without being added by hand.
        for (const MainMenuEntry& entry : MainMenuEntries()) ids.add(kMainMenu, entry.id, "main menu item");
        const auto* libraryBar = m_library->findChild<QMenuBar*>();
        // A failure here leaves only addMenus: the context menus are then not collected, but the
        // test goes on with the ids it has.
        ASSERT_NE(libraryBar, nullptr);
        for (const QAction* menu : libraryBar->actions()) {
            // The titles in the bar are added here because addMenuItems starts with the items
            // below them.
            ids.add(kLibraryMenu, menu->data().toInt(), "library menu");
            if (menu->menu() != nullptr) addMenuItems(*menu->menu(), kLibraryMenu, false, ids);
        }
        addContextMenuPopups(ids);
    }

    // The context menus are built by kind for the cell under the mouse: each
    // kind shown once, the symbol menu once for each class.
    void addContextMenuPopups(HelpIds& ids) {
        testing_support::ContextMenuRecorder menus;
        // The ids are taken inside the callback, while the menu being shown still exists. Index
        // 400 is added on each showing, and the repeats do no harm.
        menus.onShow([&ids](QMenu& menu) {
            ids.add(kContextMenu, 400, "context menu");
            addMenuItems(menu, kContextMenu, true, ids);
        });
        for (const int32_t kind : {20, 28, 35, 43, 120, 130, 150, 160, 170, 180, 190, 195, 196, 200, 280}) {
            editing::ShowDiagramContextMenu(kind, {}, 0, 0, 0, 0);
        }
        // Kind 50 depends on the cell, so it is left out of the list above and shown for the 64
        // classes from 2 to 65. The class type comes from the engine so that it agrees with the
        // class.
        for (int32_t symbolClass = 2; symbolClass <= 65; ++symbolClass) {
            shell::CellInfo info;
            info.symbolClass = symbolClass;
            info.classType = GETCLASSTYPE(symbolClass);
            editing::ShowDiagramContextMenu(50, info, 0, 0, 0, 0);
        }
    }

    static void addToolWindows(HelpIds& ids) {
        for (int32_t item = 0; item <= 4; ++item) ids.add(kLibraryWindow, item, "symbol library item");
        for (int32_t item = 0; item <= 26; ++item) {
            // Item 17 is left out, so 0 to 26 gives 26 ids.
            if (item != 17) ids.add(kToolOptions, item, "drawing tool options item");
        }
        ids.add(kPanelButtons, 0, "panel buttons");
        ids.add(kPanelButtons, 0, "panel buttons (power on)", 1);
        addAssignmentWindows(ids);
    }

    // The windows' items by caption: the tabs, the options of each tab and the
    // frames; the tab control of a one-tab window is numbered by its tab order.
    static void addAssignmentWindows(HelpIds& ids) {
        const simulation::AssignmentTabSet* contacts = simulation::AssignmentTabSetFor(10, -1);
        const simulation::AssignmentTabSet* reactions = simulation::AssignmentTabSetFor(2, 0);
        // Both tab sets are looked up by number and can come back null, so this has to precede the
        // loops that read their tabs.
        ASSERT_TRUE(contacts != nullptr && reactions != nullptr);
        ids.add(kAssignment, 0, "Contact Assignment");
        for (int32_t tab = 0; tab < static_cast<int32_t>(contacts->tabs.size()); ++tab) {
            // Tabs count from 1 and options advance by five for each tab: tab 0 gives 1, 20 and
            // 21, tab 1 gives 2, 25 and 26.
            for (const int32_t item : {tab + 1, tab * 5 + 20, tab * 5 + 21}) ids.add(kAssignment, item, "Contact Assignment");
        }
        ids.add(kAssignment, 100, "Associated Reaction Assignment");
        for (int32_t tab = 0; tab < static_cast<int32_t>(reactions->tabs.size()); ++tab) {
            ids.add(kAssignment, 101 + tab, "Associated Reaction Assignment tab");
        }
        // The one-tab windows number their tab by its fixed place in the tab order.
        const int32_t tab = frmAssignment::kTabControlTabIndex + 1;
        for (const int32_t item : {121, 122, 200, 200 + tab, 300, 300 + tab, 321, 322}) {
            ids.add(kAssignment, item, "assignment window");
        }
    }

    // The option windows' page buttons: the project and diagram options count theirs from 1.
    static void addPages(HelpIds& ids) {
        // Entry 0 of the array is left out, so an array of six buttons gives pages 1 to 5. The
        // environment options below include their entry 0.
        for (int32_t page = 1; page < pageButtons<decltype(frmProjectOptions::Option1)>(); ++page) {
            ids.add(kProjectOptions, page, "project options page");
        }
        for (int32_t page = 0; page < pageButtons<decltype(frmSetup::Option1)>(); ++page) {
            ids.add(kEnvironmentOptions, page, "environment options page");
        }
        for (int32_t page = 1; page < pageButtons<decltype(frmDiagramOptions::Option1)>(); ++page) {
            ids.add(kDiagramOptions, page, "diagram options page");
        }
        for (int32_t page = 0; page < frmNewProject::kPages; ++page) ids.add(kWizard, page, "wizard page");
        ids.add(kWireNumbers, 0, "wire-number generator");
        ids.add(kStartUp, 0, "start-up");
    }
};

TEST_F(ActiveHelpContentTest, EveryIdTheProgramGivesNamesATopicThatLoads) {
    HelpIds ids;
    addCells(ids);
    addMainWindow(ids);
    addMenus(ids);
    addToolWindows(ids);
    addPages(ids);
    std::map<QString, std::string> loaded;  // topic name: why it failed, empty when it loaded
    for (const HelpId& help : ids.ids()) {
        const QString name = QString::fromUtf8(GETACTIVEHELPFILENAMEFROMID(help.id));
        // Fatal, since without a name there is no file to try: the first id that lacks a topic
        // ends the test.
        ASSERT_FALSE(name.isEmpty()) << help.what << ": id " << help.id << " names no topic";
        // Many ids share a topic, and each file is loaded once. A broken topic is therefore
        // reported once, under the first id that led to it.
        if (loaded.count(name) != 0) continue;
        QString text;
        loaded[name] = loadedTopic(name, text);
        EXPECT_EQ(loaded[name], "") << help.what << ": topic " << name.toStdString();
        EXPECT_EQ(text.section(u'\n', 0, 0), name) << "the title comes first";
        // Everything after the title line must end in a full stop, so a topic with a title and no
        // text fails as well.
        EXPECT_TRUE(text.section(u'\n', 1).trimmed().endsWith(u'.')) << name.toStdString() << " tells in sentences";
    }
}

// The pane's own upkeep of the shipped folder finds nothing to do: no file
// that no index name names, and no name without its file.
TEST_F(ActiveHelpContentTest, ThePanesUpkeepFindsNothingInTheShippedFolder) {
    // The folder has to be set before the index is read below, as the upkeep works on the
    // program's help folder and not on kIndexFile.
    shell::Program().ApplicationFolders.ActiveHelpFolder = kHelpFolder;
    shell::Program().seams.DefaultPrinterName = [] { return QString(); };
    // Message boxes are recorded instead of shown, so the test does not wait for a user and can
    // read what the upkeep had to say.
    platform::user::MessageBoxRecorder messages;
    // An index without entries would leave the next two steps nothing to compare, and their
    // silence would mean nothing.
    ASSERT_GT(documents::ReadActiveHelpIndex(), 0);
    documents::RemoveUnusedActiveHelpFiles(1);
    documents::ListUnresolvedActiveHelpEntries();
    // Each message counts as a finding and becomes a failure with its own text, so one run lists
    // all of them.
    for (const auto& request : messages.requests()) ADD_FAILURE() << request.text;
}

} // namespace active_help_content_test
