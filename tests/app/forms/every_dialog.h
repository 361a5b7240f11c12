// Every dialog of the program opened as a user opens it, for the tests that
// go through all of them: a fixture with a diagram, documents and recorded
// messages, and one row per dialog class with its opener.
#pragma once

#include "app/base/program_state.h"
#include "app/base/registered_window.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/editing/placed_symbol_edits.h"
#include "app/forms/shell/frmMain.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/editing/placed_symbol_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QComboBox>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace every_dialog {

using Act = std::function<void(QWidget&)>;

class EveryDialogTest : public placed_symbol_fixture::PlacedSymbolDialogTest {
public:
    void SetUp() override {
        PlacedSymbolDialogTest::SetUp();
        auto& folders = shell::Program().ApplicationFolders;
        folders.MainIniFile = QString::fromStdString(m_files.file("Trellisande.ini"));
        folders.DocumentsDataFolder = QString::fromStdString(m_files.path());
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }
    void TearDown() override {
        delete shell::WidgetOf(shell::Program().windows.RungColumnWindow);
        shell::Program().toolWindows.GetPositionClosingMark = 0;
        shell::Program().toolWindows.RungColumn = {};
        shell::Program().ApplicationFolders.MainIniFile.clear();
        PlacedSymbolDialogTest::TearDown();
    }

    // Runs the modal opener and acts on its window once it is up and active.
    static void whileModal(const std::function<void()>& opener, const Act& act) {
        testing_support::ModalScript script;
        script.then<QWidget>([&act](QWidget& window) { act(window); });
        script.runGuarded(opener);
    }
    template <class Window>
    static void execNew(const std::function<void(Window&)>& setup, const Act& act) {
        Window window;
        setup(window);
        whileModal([&window] { window.exec(); }, act);
    }
    // A three-phase transformer in rung cells; its middle cell.
    static editing::CellPlace placeTransformer() {
        int32_t rung = 0, column = 0;
        EXPECT_EQ(SETXFMR(6, 0, 1, 2, 0, 2, 0, 0, &rung, &column), 0);
        Xfmr transformer{};
        ACCESSXFMRSTRUCTURE(1, &transformer, 0);
        return {transformer.rung, transformer.side, transformer.column};
    }
    static int32_t rungs() {
        DiagramSize size{};
        GETDLLDIAGRAMSIZESTRUCTURE(&size);
        return size.rungs;
    }
    static LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        return cell;
    }
    static void choose(QComboBox& list, int32_t style) {
        const int index = list.findData(style);
        list.setCurrentIndex(index);
        emit list.activated(index);
    }

    frmMain& mainWindow() { return *m_window; }

    // A text control of its own window, for the document dialogs.
    documents::DocumentTextControl& document() {
        if (m_documentWindow == nullptr) {
            m_documentWindow = std::make_unique<QWidget>();
            m_document = new documents::DocumentTextControl(m_documentWindow.get());
        }
        return *m_document;
    }

    testing_support::TemporaryFolder m_files;
    std::unique_ptr<QWidget> m_documentWindow;
    documents::DocumentTextControl* m_document = nullptr;
    // Any message box answers at once, so that none waits for a user.
    platform::user::MessageBoxRecorder m_messages;
};

using T = EveryDialogTest;

// A dialog as a user opens it: what its default button's action leaves
// behind tells whether it ran.
struct DialogCase {
    const char* name;
    // Opens the window and acts on it while it is up.
    std::function<void(T&, const Act&)> open;
    // A change made in the window, which only its default button applies.
    std::function<void(QWidget&)> edit;
    std::function<bool()> applied;
    // Returns on the focused control that reach the default button: a text
    // box of some windows passes Return on to the next box first.
    int returns = 1;
    // A tool window stays open after its default button.
    bool returnCloses = true;
    // A window without a default button leaves Return to its controls.
    bool hasDefault = true;
    // A window whose only button is both.
    bool escapeApplies = false;
    // Whether the window was closed, or asked to close; unless given, whether it is hidden.
    std::function<bool(QWidget&)> closed = nullptr;
};

// One row for each dialog class the program shows, by its name.
std::vector<DialogCase> dialogCases();

// Shows and enables the pages and frames around a box that its window keeps
// hidden or disabled until the user chooses them, as that choice would.
void reveal(QWidget& box);

} // namespace every_dialog
