// Every operation that blocks the tool windows while its modal window or its
// work runs gives each of them back its own enabled state and its visibility,
// whether the operation finished, was cancelled or failed.

#include "app/base/program_state.h"
#include "app/base/tool_windows.h"
#include "app/forms/shell/frmLoad.h"
#include "app/output/export_drawing.h"
#include "app/output/export_save.h"
#include "platform/user/message_box.h"
#include "tests/support/modal_script.h"
#include "tests/support/recorded_progress.h"
#include "tests/support/stand_in_window.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace {

using platform::user::IDCANCEL;
using shell::Program;

// The symbol library as the main window shows it: here only its window.
class StandInLibrary : public shell::SymbolLibraryTool {
public:
    // Keeps only a plain pointer: the widget is the fixture's m_tools[0], which is built before
    // this object and destroyed after it.
    explicit StandInLibrary(QWidget* window) : m_window(window) {}
    QWidget* LibraryWindow() override { return m_window; }
    void StartHoverTimer() override {}
    void ResetToolTip() override {}
    int32_t CalcLibCellWide(int32_t, int32_t, int32_t&) override { return 0; }
    int32_t CalcLibCellsHigh(int32_t, int32_t, int32_t&) override { return 0; }
    int32_t GridCellBoxSize() const override { return 0; }
    void CheckForUpdate() override {}
    void RequestRedraw() override {}
    int32_t CurrentLibrarySymbol() const override { return 0; }
    QString RemovedCurrentSymbol() const override { return {}; }
    void ForgetPressedSymbol() override {}
    void RememberCellToFill(int32_t, int32_t, int32_t) override {}
    shell::MenuPopupMemory LibraryMenuPopups() const override { return {}; }
    void ReloadLibrary() override {}

private:
    QWidget* m_window;
};

// A tool window's state as the user sees it and as it was set on the window itself.
struct ToolState {
    bool shown;
    // Qt also disables child windows along with their parent, so this is the window's own setting,
    // read with isEnabledTo(nullptr), and not the effective isEnabled().
    bool ownEnabled;
    bool operator==(const ToolState&) const = default;
};

// The main window and its four tool windows, owned by it as in the program.
class ToolWindowBlockingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program().reset();
        m_main.setObjectName(QStringLiteral("frmMain"));
        m_main.show();
        // Qt::Tool keeps each one a top-level window although the main window is its parent.
        // Reparenting hides a widget, so arrange() has to set the visibility afterwards.
        for (testing_support::StandInWindow& tool : m_tools) tool.setParent(&m_main, Qt::Tool);
        Program().windows.SymbolLibrary = &m_library;
        // The index order is fixed: 0 library, 1 rung and column window, 2 drawing options, 3
        // panel buttons. arrange() and the start states rely on it.
        Program().windows.RungColumnWindow = &m_tools[1];
        Program().windows.DrawingOptionsWindow = &m_tools[2];
        Program().windows.PanelButtonsWindow = &m_tools[3];
        Program().windows.ProgressWindows = std::make_shared<testing_support::ProgressRecorder>();
        QDir().mkpath(folder("out"));
        QDir().mkpath(folder("temp"));
        Program().ApplicationFolders.TempFolder = folder("temp");
        Program().ApplicationFolders.MainIniFile = folder("Trellisande.ini");
        m_drawing.AddVDRect(0, 0, 400, 200, "0", 0, 0, 0, 1, 0, false);
    }
    // Program() holds plain pointers to members of this fixture, so it is reset before those
    // members are destroyed.
    void TearDown() override { Program().reset(); }

    QString folder(const char* name) const { return QString::fromStdString(m_root.file(name)); }

    // Shows or hides, and enables or disables, each tool window as a start
    // state gives it; the placements say shown for the windows shown.
    void arrange(const std::array<ToolState, 4>& states) {
        for (size_t n = 0; n < m_tools.size(); ++n) {
            m_tools[n].setVisible(states[n].shown);
            m_tools[n].setEnabled(states[n].ownEnabled);
        }
        // The stored placement has to agree with the real visibility, -1 for shown and 0 for
        // hidden.
        Program().tables.ToolWindowPlacement[shell::kDrawingOptionsWindow].visible = states[2].shown ? -1 : 0;
        Program().tables.ToolWindowPlacement[shell::kPanelButtonsWindow].visible = states[3].shown ? -1 : 0;
    }
    std::array<ToolState, 4> states() const {
        std::array<ToolState, 4> seen{};
        for (size_t n = 0; n < m_tools.size(); ++n) {
            seen[n] = {m_tools[n].isVisible(), m_tools[n].isEnabledTo(nullptr)};
        }
        return seen;
    }

    // Runs the browser's modal Setup() to either end. The scripted step runs while the window is
    // open: with finish it types a file name and clicks Command1[0], otherwise it rejects the
    // window.
    void browse(bool finish) {
        frmLoad browser;
        QString start = folder("out");
        testing_support::ModalScript script;
        script.then<frmLoad>([&](frmLoad& shown) {
            // Sampled inside the step, because the states should be back by the time Setup()
            // returns.
            m_blockedWhileOpen = !m_tools[0].isEnabled();
            if (!finish) {
                shown.reject();
                return;
            }
            QTest::keyClicks(shown.txtFileName, QStringLiteral("plant.lad"));
            shown.Command1[0]->click();
        });
        script.runGuarded([&] { browser.Setup(0, 1, start, {}, true, false); });
        EXPECT_TRUE(script.done());
        EXPECT_EQ(browser.PRV_Cancel, !finish);
    }

    // The suffix chooses the format: plant.png gives png, and so does missing/plant.png, whose
    // folder SetUp() doesn't create, so that export fails. The callback samples the library's
    // blocked state during the export.
    void exportAs(const QString& fileName) {
        const QString extension = QFileInfo(fileName).suffix().toLower();
        output::SaveExportFile(m_drawing,
                               {folder("out"), fileName, extension, 0, 300, 75, output::kExportConverterTimeLimitMs},
                               [this] { m_blockedWhileOpen = !m_tools[0].isEnabled(); });
    }

    // The caption of the one message the operation showed, "" for none.
    QString askedOnly() const {
        // Accepts exactly one request beyond the count taken before the run: with m_askedBefore 3,
        // a size of 4 gives the last caption, while 3 or 5 gives an empty string.
        const auto& requests = m_messages.requests();
        return requests.size() == m_askedBefore + 1 ? QString::fromStdString(requests.back().caption) : QString();
    }

    // Must stay the first member: Qt needs its application object before a QWidget is constructed,
    // and members are built in order. The comma expression makes the call and stores true.
    bool m_application = (testing_support::ensureWidgetApplication(), true);
    testing_support::TemporaryFolder m_root;
    // Declared before m_tools so that it is destroyed after them. Each tool window then leaves its
    // parent first; in the other order Qt would delete children that are members of this fixture.
    QWidget m_main;
    // The symbol library, the rung and column window, the drawing-tool
    // options and the panel buttons.
    std::array<testing_support::StandInWindow, 4> m_tools;
    StandInLibrary m_library{&m_tools[0]};
    output::ExportDrawing m_drawing;
    platform::user::MessageBoxRecorder m_messages;
    size_t m_askedBefore = 0;
    bool m_blockedWhileOpen = false;
};

// Runs six operations from three start states, 18 runs in one fixture. What is particular to an
// operation is checked in its own run function, the window states in the common loop.
TEST_F(ToolWindowBlockingTest, EveryBlockingOperationGivesEachToolWindowItsStateBack) {
    const struct {
        const char* name;
        std::function<void()> run;
    } operations[] = {
        {"the file browser finished", [this] { browse(true); }},
        {"the file browser cancelled", [this] { browse(false); }},
        {"a PNG export",
         [this] {
             exportAs("plant.png");
             EXPECT_TRUE(QFile::exists(folder("out") + "/plant.png"));
         }},
        {"a DXF export",
         [this] {
             exportAs("plant.dxf");
             EXPECT_TRUE(QFile::exists(folder("out") + "/plant.dxf"));
         }},
        {"a DXF export cancelled at its old images",
         [this] {
             // An empty file under this name is enough to make the DXF export ask about old
             // images. Cancel is queued beforehand because the message comes up inside exportAs().
             QFile old(folder("out") + "/Exported_Image_1.jpg");
             ASSERT_TRUE(old.open(QIODevice::WriteOnly));
             old.close();
             m_messages.answerNext(IDCANCEL);
             exportAs("plant.dxf");
             EXPECT_EQ(askedOnly(), "Delete Old Image Files");
             QFile::remove(old.fileName());
         }},
        {"a failed export",
         [this] {
             exportAs("missing/plant.png");
             EXPECT_EQ(askedOnly(), "Export Error");
         }},
    };
    const struct {
        const char* name;
        std::array<ToolState, 4> tools;
    } starts[] = {
        {"all shown and enabled", {{{true, true}, {true, true}, {true, true}, {true, true}}}},
        {"some hidden, some disabled", {{{true, false}, {false, true}, {true, false}, {false, true}}}},
        {"the library hidden", {{{false, true}, {true, false}, {false, true}, {true, true}}}},
    };
    for (const auto& operation : operations) {
        for (const auto& start : starts) {
            SCOPED_TRACE(std::string(operation.name) + ", " + start.name);
            arrange(start.tools);
            // The message count and the flag are set afresh for each run, or a message or a
            // blocked state from an earlier run would count for this one.
            m_askedBefore = m_messages.requests().size();
            m_blockedWhileOpen = false;
            operation.run();
            EXPECT_TRUE(m_blockedWhileOpen) << "the library is blocked while the operation runs";
            EXPECT_EQ(states(), start.tools);
            for (size_t n = 0; n < m_tools.size(); ++n) {
                // Checks the effective state too: a tool window can have its own setting back and
                // still be disabled through the main window.
                EXPECT_EQ(m_tools[n].isEnabled(), start.tools[n].ownEnabled) << "tool window " << n;
            }
            EXPECT_TRUE(m_main.isEnabled());
        }
    }
}

} // namespace
