// The windows' ports start-up registers: through them the subsystems open the
// program's own windows; without them nothing opens and every routine answers
// as a cancelled window would.

#include "app/shell/window_ports.h"

#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/editing/diagram_size.h"
#include "app/editing/drawing_options.h"
#include "app/editing/symbol_dialogs.h"
#include "app/forms/editing/frmDrawingToolOptions.h"
#include "app/forms/output/frmDiagramPrintPreview.h"
#include "app/forms/projects/frmGetValues.h"
#include "app/forms/shell/frmStatusBar.h"
#include "app/output/apply_wire_labels.h"
#include "app/output/diagram_print_preview.h"
#include "app/output/export_window.h"
#include "app/output/label_page_window.h"
#include "app/output/wire_number_generator.h"
#include "app/projects/diagram_password.h"
#include "app/projects/grid_windows.h"
#include "app/projects/options_windows.h"
#include "tests/support/modal_script.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using shell::Program;

class WindowPortsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        // The engine has to report a successful start before a test uses it; otherwise the
        // assertion ends the set-up here.
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        Program().reset();
    }
    void TearDown() override {
        // Deleted before the reset, while Program() still has the pointer. The window that the
        // second test loads is left open for this step.
        delete shell::WidgetOf(Program().windows.DrawingOptionsWindow);
        Program().reset();
    }
};

TEST_F(WindowPortsTest, WithoutThemNothingOpensAndEachRoutineAnswersAsCancelled) {
    testing_support::ModalScript anyWindow;
    // A safeguard and a counter in one: a dialog that did open would be rejected instead of
    // waiting for a user, and shown() staying 0 at the end proves that none did.
    anyWindow.then<QDialog>([](QDialog& window) { window.reject(); });
    EXPECT_FALSE(projects::AskDiagramPassword(1));
    // The registered test repeats this call with the same arguments, so the different answer there
    // comes from the ports and the log limit set beforehand.
    const projects::EnteredValue entered = projects::AskForValue(0, 0, 0, 3, 0);
    EXPECT_TRUE(entered.canceled);
    EXPECT_EQ(entered.value, 0);
    EXPECT_EQ(projects::LoadGetPositionWindow(nullptr).window, nullptr);
    EXPECT_EQ(projects::LoadEnvironmentOptionsWindow(), nullptr);
    editing::ShowDiagramSizeWindow();
    editing::SelectPowerPointColor(1, 1, 1);
    editing::LoadDrawingOptionsWindow();
    EXPECT_EQ(Program().windows.DrawingOptionsWindow, nullptr);
    EXPECT_EQ(output::LoadDiagramPrintPreview(), nullptr);
    output::ShowExportWindow();
    output::ShowGenerateWireNumbers();
    LabelDocument page{};
    // A width set beforehand, so that a routine that cleared or rewrote the page would be noticed.
    page.pageWidth = 12240;
    EXPECT_FALSE(output::ShowWireLabelPageOptions(0, page));
    EXPECT_EQ(page.pageWidth, 12240) << "the page is kept";
    EXPECT_TRUE(output::ShowApplyWireNumberLabels().cancelled);
    EXPECT_EQ(anyWindow.shown(), 0);
    // Long work still has a progress window to report to; it shows nothing.
    const std::unique_ptr<shell::ProgressWindow> progress = shell::LoadProgressWindow();
    // Callers may report progress without checking for null, so an object has to come back even
    // here. The cast below shows that it isn't a widget.
    ASSERT_NE(progress, nullptr);
    progress->SetCurrentValue(50, 0.1f);
    EXPECT_EQ(dynamic_cast<QWidget*>(progress.get()), nullptr);
}

// Ports must be registered before the first routine is called. The value window is then driven
// through its whole path, and the other windows are only checked for their concrete type.
TEST_F(WindowPortsTest, RegisteredTheRoutinesOpenTheProgramsWindows) {
    shell::RegisterWindowPorts();
    // The limit travels the full round: 300 set in the engine appears as the text "300", is
    // confirmed unchanged by Command1[0], and returns as the entered value 300.
    SETLOGMAXLINES(300);
    testing_support::ModalScript valueWindow;
    valueWindow.then<frmGetValues>([](frmGetValues& window) {
        EXPECT_EQ(window.Text1->text(), "300");
        window.Command1[0]->click();
    });
    const projects::EnteredValue entered = projects::AskForValue(0, 0, 0, 3, 0);
    EXPECT_EQ(valueWindow.shown(), 1);
    EXPECT_FALSE(entered.canceled);
    EXPECT_EQ(entered.value, 300);
    editing::LoadDrawingOptionsWindow();
    EXPECT_NE(dynamic_cast<frmDrawingToolOptions*>(Program().windows.DrawingOptionsWindow), nullptr);
    EXPECT_NE(dynamic_cast<frmDiagramPrintPreview*>(output::LoadDiagramPrintPreview().get()), nullptr);
    // The loaded window belongs to the returned temporary and is gone after this statement, unlike
    // the drawing options window, which TearDown() deletes.
    EXPECT_NE(dynamic_cast<frmStatusBar*>(shell::LoadProgressWindow().get()), nullptr);
}

} // namespace
