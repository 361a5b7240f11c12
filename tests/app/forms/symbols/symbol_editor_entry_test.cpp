/*
 * Checks what the library window hands to the symbol editor when a symbol is created or edited,
 * and when the editor must stay shut. Each command runs inside editorsOpenedBy, because the
 * dialogs are modal and block the caller until something closes them. A timer running in their
 * event loop notes the handover in shell::Program().symbols and closes the editor, while a script
 * works the class picker. The tests then compare the returned openings with what the command
 * should have stored.
 */
#include "app/forms/symbols/frmClassTypes.h"
#include "app/forms/symbols/frmSymbolEditor.h"
#include "platform/user/input_state.h"
#include "tests/app/forms/symbols/library_window_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_class_types.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using library_window_tests::LibraryWindowTest;

constexpr char kSystemSymbolMessage[] = "This is a system symbol and cannot be edited.";

// The handover as the symbol editor found it when it opened.
struct EditorOpening {
    // The flag is 1 for a new symbol and 0 for an existing one, so -1 matches neither.
    int32_t newSymbolFlag = -1;
    QString name;
    int32_t symbolClass = 0;
};

class SymbolEditorEntry : public LibraryWindowTest {
protected:
    void SetUp() override {
        LibraryWindowTest::SetUp();
        testing_support::LoadShippedClasses();
        // Entries 1..4: a rung number, a contact location, a coil and a contact.
        writeLibrary("lib.slb", {{"Rung", 12, 25}, {"Location", 13, 26}, {"Coil CR", 7, 12}, {"Contact NO", 10, 24}});
        load("Test Library");
        // Values that neither command leaves behind, so a handover that was not written shows up
        // in the comparison.
        shell::Program().symbols.CurrentSymbolName = "Before";
        shell::Program().symbols.NewSymbolFlag = -1;
    }

    // Runs the command while the script drives the class picker when one is
    // given; every symbol editor that opens is noted and closed.
    std::vector<EditorOpening> editorsOpenedBy(const std::function<void()>& command,
                                               const std::function<void(frmClassTypes&)>& picker = {}) {
        std::vector<EditorOpening> opened;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&opened] {
            // Another modal window, such as the class picker, fails the cast and is left to the
            // script. An editor that refused to close would be noted again at the next tick and
            // spoil the count.
            auto* editor = qobject_cast<frmSymbolEditor*>(QApplication::activeModalWidget());
            if (editor == nullptr) return;
            const shell::SymbolHandover& handover = shell::Program().symbols;
            opened.push_back({handover.NewSymbolFlag, handover.CurrentSymbolName, handover.CurrentSymbolClass});
            // The double click's button is let go before the editor is closed,
            // as its unloading waits for every button to be up.
            platform::user::resetInputState();
            editor->close();
        });
        // Started before the command, which does not return while a dialog is open. The timer is
        // local, so no tick can reach the list of openings after this function ends.
        watch.start(10);
        testing_support::ModalScript script;
        if (picker) script.then<frmClassTypes>(picker);
        script.runGuarded(command);
        return opened;
    }

    // The cell of the entry on show, under the cursor, double-clicked.
    void doubleClickEntry(int32_t entry) {
        const auto& shownList = m_window->LibraryDisplayList;
        // The window addresses cells by position in the shown list, not by entry number. An entry
        // not on show gives the list's size, which the check below rejects.
        const auto position = static_cast<int32_t>(std::find(shownList.begin(), shownList.end(), entry) - shownList.begin());
        ASSERT_LT(position, static_cast<int32_t>(shownList.size())) << "entry " << entry << " is shown";
        const QPoint screen = m_window->Picture1->mapToGlobal(cellPoint(position));
        // The input state and the mouse event have to name the same cell, so both are set from one
        // position.
        platform::user::setCursorPosition({screen.x(), screen.y()});
        QTest::mouseDClick(m_window->Picture1, Qt::LeftButton, {}, cellPoint(position));
    }
};

TEST_F(SymbolEditorEntry, NewSymbolOpensTheEditorForThePickedClass) {
    const std::vector<EditorOpening> opened = editorsOpenedBy([this] { fire(10); }, [](frmClassTypes& picker) {
        picker.lstOwnerDraw[1]->setCurrentRow(picker.GetListIndexFromSymbolClassID(24));
        picker.Command1[0]->click();
    });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].newSymbolFlag, 1);
    // The name "Before" from SetUp must have been cleared.
    EXPECT_EQ(opened[0].name, "");
    EXPECT_EQ(opened[0].symbolClass, 24);
}

TEST_F(SymbolEditorEntry, ACancelledClassPickerOpensNoEditor) {
    for (const bool closeBox : {false, true}) {
        const std::vector<EditorOpening> opened = editorsOpenedBy([this] { fire(10); }, [closeBox](frmClassTypes& picker) {
            // The cast gives both branches the type void, as close returns a bool and click
            // nothing.
            closeBox ? (void)picker.close() : picker.Command1[1]->click();
        });
        EXPECT_TRUE(opened.empty()) << (closeBox ? "close box" : "Cancel");
        // The flag reads 1 even though no editor opened: cancelling does not take it back.
        EXPECT_EQ(shell::Program().symbols.NewSymbolFlag, 1);
    }
}

TEST_F(SymbolEditorEntry, EditSymbolOpensTheCurrentSymbolUnlessItIsASystemSymbol) {
    struct Case {
        const char* name;
        int32_t entry;
        bool opens;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"rung number", 1, false, kSystemSymbolMessage},
        {"contact location", 2, false, kSystemSymbolMessage},
        {"coil", 3, true, nullptr},
        {"contact", 4, true, nullptr},
        {"no current symbol", 0, false, nullptr},
    };
    // Names come back from the library filled up to 25 characters: "Coil CR" has 7 and gets 18
    // spaces.
    const QString padded = QStringLiteral("Coil CR").leftJustified(25);
    for (const bool doubleClick : {false, true}) {
        for (const Case& c : cases) {
            // Entry 0 stands for no selection and has no cell to double-click.
            if (doubleClick && c.entry == 0) continue;
            SCOPED_TRACE(std::string(c.name) + (doubleClick ? ", double click" : ", Edit menu"));
            const size_t messagesBefore = messages().size();
            m_window->LibrarySelection = {c.entry};
            const std::vector<EditorOpening> opened =
                editorsOpenedBy([this, &c, doubleClick] { doubleClick ? doubleClickEntry(c.entry) : fire(20); });
            std::vector<std::string> shown = messages();
            // Messages pile up over the cases, so those recorded before this one are dropped. The
            // count below looks for the system symbol text alone; a different message would not
            // fail the case.
            shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(messagesBefore));
            EXPECT_EQ(std::count(shown.begin(), shown.end(), kSystemSymbolMessage), c.message != nullptr ? 1 : 0);
            ASSERT_EQ(opened.size(), c.opens ? 1u : 0u);
            if (!c.opens) continue;
            EXPECT_EQ(opened[0].newSymbolFlag, 0);
            const QString entryName = c.entry == 3 ? padded : QStringLiteral("Contact NO").leftJustified(25);
            EXPECT_EQ(opened[0].name, entryName) << "the entry's name with its padding";
        }
    }
}

} // namespace
