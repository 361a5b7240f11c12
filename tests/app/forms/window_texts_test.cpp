// Every window of the program, shown as its opener shows it, draws each of
// its texts whole: no label, button, check box, option button, group-box
// title or tab is cut by its own box or by the window parts around it.

#include "app/documents/text_control/document_text_control.h"
#include "app/forms/documents/documents_windows.h"
#include "app/forms/documents/frmDownloadWizard.h"
#include "app/forms/documents/frmHeaderFooter.h"
#include "app/forms/documents/frmMainDocumentTableDialog.h"
#include "app/forms/editing/frmColorPalette.h"
#include "app/forms/editing/frmDrawingToolOptions.h"
#include "app/forms/editing/frmPreviewSize.h"
#include "app/forms/editing/frmSymbolConnectingLines.h"
#include "app/forms/editing/frmXfmrColorPalette.h"
#include "app/forms/editing/frmXfmrConnectionLabels.h"
#include "app/forms/editing/frmXfmrWireStyles.h"
#include "app/forms/editing/palette_box.h"
#include "app/forms/output/frmDiagramPrintOptions.h"
#include "app/forms/output/frmDiagramPrintPreview.h"
#include "app/forms/output/frmGenerateWireNumbers.h"
#include "app/forms/output/frmWireLabelPageOptions.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/projects/frmGetPosition.h"
#include "app/forms/projects/frmGetValues.h"
#include "app/forms/projects/frmNewProject.h"
#include "app/forms/projects/frmNewProjectPageOptions.h"
#include "app/forms/projects/frmPassword.h"
#include "app/forms/projects/frmProjectOptions.h"
#include "app/forms/projects/frmSetRungNumber.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/shell/frmAbout.h"
#include "app/forms/shell/frmLoad.h"
#include "app/forms/shell/frmMsgBox.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/forms/shell/frmSplashScreen.h"
#include "app/forms/shell/frmStatusBar.h"
#include "app/forms/shell/frmToolTip.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "app/forms/simulation/frmPanelButtons.h"
#include "app/forms/simulation/frmSoundEffectsVolume.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "platform/user/message_box.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/idle_download_wizard.h"
#include "tests/support/modal_script.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/control_texts.h"
#include "tests/app/forms/editing/placed_symbol_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTimer>

namespace {

using shell::Program;

// Carries the ways of showing a window that the rows of windowCases share. A row hands its window
// to a Check at the moment it is on screen, and the helpers take the window down again afterwards.
// The static members work without the fixture; rows that need the main window or the library get
// the fixture passed in.
class WindowTextsTest : public placed_symbol_fixture::PlacedSymbolDialogTest {
public:
    using Check = std::function<void(QWidget&)>;

    // Shows the window the usual way for a window shown without a modal loop.
    static void showOwned(QWidget& window, const Check& check) {
        // Events are processed between show and check so that pending layout and paint work is
        // done before the texts are measured. The caller owns the window, which is closed here but
        // not deleted.
        window.show();
        QApplication::processEvents();
        check(window);
        window.close();
    }
    template <class Window>
    static void showNew(const std::function<void(Window&)>& setup, const Check& check) {
        // The window lives on the stack for the length of one check, and setup runs before it is
        // shown. This needs a default constructor; windows that take a parent are built in their
        // own rows and go to showOwned directly.
        Window window;
        setup(window);
        showOwned(window, check);
    }
    // Runs a modal opener and checks its window once it is up and active.
    static void whileModal(const std::function<void()>& opener, const Check& check) {
        // A modal opener does not return until its window closes, so the check is scripted
        // beforehand and runs from inside the opener's loop. The script has one step, so the
        // opener should bring up one window.
        testing_support::ModalScript script;
        script.then<QWidget>([&check](QWidget& window) {
            check(window);
            // Rejecting the dialog is what lets the opener return. A window that is not a QDialog
            // is checked but not closed here.
            if (auto* dialog = qobject_cast<QDialog*>(&window)) dialog->reject();
        });
        script.runGuarded(opener);
    }
    frmMain& mainWindow() { return *m_window; }
    // A three-phase transformer in rung cells; its middle cell.
    static std::array<int32_t, 3> placeTransformer() {
        // SETXFMR needs somewhere to write a rung and a column, but the cell returned is read back
        // from structure 1. EXPECT is used because a fatal ASSERT cannot stand in a function that
        // returns a value.
        int32_t rung = 0, column = 0;
        EXPECT_EQ(SETXFMR(6, 0, 1, 2, 0, 2, 0, 0, &rung, &column), 0);
        Xfmr transformer{};
        ACCESSXFMRSTRUCTURE(1, &transformer, 0);
        return {transformer.rung, transformer.side, transformer.column};
    }
};

// One row of the table: a name for the failure trace and a function that brings the window up and
// calls the check while it is showing. The check may be called several times, once for each page
// or setting, but a row that never calls it fails the test.
struct WindowCase {
    const char* name;
    std::function<void(WindowTextsTest&, const WindowTextsTest::Check&)> show;
};

constexpr int32_t kOtherHue = 40;
// Shared by the two colour palette rows, so that both windows are laid out for the same set of
// colours.
const shell::PaletteLayout kPowerPalette = PowerFlowPaletteLayout(15, 15, 24);

// Each window of the program with what it shows when a user opens it.
std::vector<WindowCase> windowCases() {
    using T = WindowTextsTest;
    // The row functions capture nothing, so building the table opens no window. A window comes
    // into being when its row runs, under the skin in force at that time.
    return {
        {"frmMain", [](T& test, const T::Check& check) { check(test.mainWindow()); }},
        {"frmSymbolLibrary", [](T& test, const T::Check& check) { T::showOwned(*test.m_library, check); }},
        {"frmDrawingToolOptions",
         [](T&, const T::Check& check) {
             // This window belongs to the program and is reached through its window table, so the
             // row sets it up and shows it but does not create it.
             auto* options = dynamic_cast<frmDrawingToolOptions*>(Program().windows.DrawingOptionsWindow);
             options->Setup(-1, -1);
             T::showOwned(*options, check);
         }},
        {"frmPanelButtons",
         [](T& test, const T::Check& check) {
             // Built here and not through showNew because its constructor is given the main window
             // as parent.
             frmPanelButtons window(&test.mainWindow());
             T::showOwned(window, check);
         }},
        {"frmPanelButtonAssignment for a panel button",
         [](T& test, const T::Check& check) {
             frmPanelButtonAssignment window(&test.mainWindow());
             // The same window has two uses with different texts, so it gets two rows: this one
             // for a panel button and the next for an action link.
             window.SetupPanelButton(0);
             T::showOwned(window, check);
         }},
        {"frmPanelButtonAssignment for an action link",
         [](T& test, const T::Check& check) {
             frmPanelButtonAssignment window(&test.mainWindow());
             window.SetupWorkbookAction("Start", "[SIMULATIONACTION_LINK],,,,,10,1,1,1,0");
             T::showOwned(window, check);
         }},
        {"frmSoundEffectsVolume",
         [](T& test, const T::Check& check) {
             frmSoundEffectsVolume window(&test.mainWindow());
             // As wide as the settings' default and tall enough for every row.
             shell::ToolWindowPlace& place = shell::Program().tables.ToolWindowPlacement[shell::kVolumeWindow];
             // The place is a reference into the program's own table, so the size has to be
             // written before Setup. At 15 twips to the pixel, this asks for 550 by 620 pixels.
             place.width = 550 * 15;
             place.height = 620 * 15;
             window.Setup(1);
             T::showOwned(window, check);
         }},
        {"frmGetPosition",
         [](T& test, const T::Check& check) {
             frmGetPosition window(&test.mainWindow());
             window.Setup();
             T::showOwned(window, check);
         }},
        {"frmStatusBar", [](T&, const T::Check& check) { T::showNew<frmStatusBar>([](frmStatusBar&) {}, check); }},
        {"frmToolTip", [](T&, const T::Check& check) { T::showNew<frmToolTip>([](frmToolTip&) {}, check); }},
        {"frmSplashScreen",
         [](T&, const T::Check& check) { T::showNew<frmSplashScreen>([](frmSplashScreen&) {}, check); }},
        {"frmPopupMenu", [](T&, const T::Check& check) { T::showNew<frmPopupMenu>([](frmPopupMenu&) {}, check); }},
        {"frmAbout",
         [](T&, const T::Check& check) { T::showNew<frmAbout>([](frmAbout& window) { window.Setup(0); }, check); }},
        {"frmMsgBox",
         [](T&, const T::Check& check) {
             T::showNew<frmMsgBox>(
                 [](frmMsgBox& window) {
                     // The message comes with three buttons, an icon, a title and the text of a
                     // further option, so that one showing covers these parts together.
                     window.Setup("Are you sure that you want to delete this template?",
                                  platform::user::MB_YESNOCANCEL | platform::user::MB_ICONQUESTION, "Delete Template",
                                  "Do not show this message again", 0);
                 },
                 check);
         }},
        {"frmLoad",
         [](T&, const T::Check& check) {
             frmLoad browser;
             QString folder = QDir::tempPath();
             // Setup runs the window's modal loop itself, so it is the opener here. The captured
             // browser and folder stay alive because whileModal returns only after the loop has
             // ended.
             T::whileModal([&] { browser.Setup(0, 1, folder, "", false, false); }, check);
         }},
        {"frmNewProject",
         [](T&, const T::Check& check) {
             T::showNew<frmNewProject>(
                 [](frmNewProject&) {},
                 [&check](QWidget& window) {
                     // The cast is sound because showNew has just built a window of this type and
                     // passes it on as a plain QWidget.
                     auto& wizard = static_cast<frmNewProject&>(window);
                     // The pages take turns in one window, so the check is repeated after each
                     // change; a single check would see just the page that is up.
                     for (int32_t page = 0; page < frmNewProject::kPages; ++page) {
                         wizard.ShowWizardPage(page);
                         check(window);
                     }
                 });
         }},
        {"frmNewProjectPageOptions",
         [](T&, const T::Check& check) {
             T::showNew<frmNewProjectPageOptions>(
                 [](frmNewProjectPageOptions& window) { window.Setup(0, 12240, 15840, 0, 1440, 1440, 1440, 1440, 2); },
                 check);
         }},
        {"frmWireLabelPageOptions",
         [](T&, const T::Check& check) {
             // The scale is an argument of Setup, so a new window is made for each of the two
             // values and the check runs twice.
             for (const int32_t scale : {0, 1}) {
                 T::showNew<frmWireLabelPageOptions>(
                     [scale](frmWireLabelPageOptions& window) {
                         window.Setup(scale, "Generic Labels", 12240, 15840, 0, 881, 720, 720, 720, 1440, 720, 360,
                                      360, 0, 720, 0, 0, 0);
                     },
                     check);
             }
         }},
        {"frmDiagramOptions",
         [](T&, const T::Check& check) {
             T::showNew<frmDiagramOptions>(
                 [](frmDiagramOptions&) {},
                 [&check](QWidget& window) {
                     auto& options = static_cast<frmDiagramOptions&>(window);
                     // Clicking the option button changes the page as a user would. The page
                     // buttons are numbered from 1, so the loop covers 1 and 2.
                     for (int32_t page = 1; page <= 2; ++page) {
                         options.Option1[static_cast<size_t>(page)]->click();
                         check(window);
                     }
                 });
         }},
        {"frmSetup",
         [](T&, const T::Check& check) {
             T::showNew<frmSetup>([](frmSetup&) {},
                                  [&check](QWidget& window) {
                                      auto& options = static_cast<frmSetup&>(window);
                                      // The loop goes through the buttons themselves, so a page
                                      // button added to Option1 is checked without a change here.
                                      for (QRadioButton* page : options.Option1) {
                                          page->click();
                                          check(window);
                                      }
                                  });
         }},
        {"frmProjectOptions",
         [](T&, const T::Check& check) {
             T::showNew<frmProjectOptions>([](frmProjectOptions&) {},
                                           [&check](QWidget& window) {
                                               auto& options = static_cast<frmProjectOptions&>(window);
                                               // Three pages, with the index of the button as the
                                               // page number, starting at 1.
                                               for (size_t page = 1; page <= 3; ++page) {
                                                   options.Option1[page]->click();
                                                   check(window);
                                               }
                                           });
         }},
        {"frmPassword",
         [](T&, const T::Check& check) {
             T::showNew<frmPassword>([](frmPassword& window) { window.Setup(0); }, check);
         }},
        {"frmDiagramPrintOptions",
         [](T&, const T::Check& check) {
             T::showNew<frmDiagramPrintOptions>([](frmDiagramPrintOptions& window) { window.Setup(1, 0, 2, 1, 7); },
                                                check);
         }},
        {"frmDiagramPrintPreview",
         [](T&, const T::Check& check) {
             T::showNew<frmDiagramPrintPreview>(
                 [](frmDiagramPrintPreview& window) {
                     // The wire is put into the diagram before Setup, which must answer 1 for the
                     // preview to be worth checking. The ASSERT can stand here because the lambda
                     // returns nothing; when it fails it leaves just this lambda.
                     testing_support::putWire(3, 1, 3);
                     ASSERT_EQ(window.Setup(1, 1, 3, 1, 3), 1);
                 },
                 check);
         }},
        {"frmGenerateWireNumbers",
         [](T&, const T::Check& check) {
             T::showNew<frmGenerateWireNumbers>([](frmGenerateWireNumbers&) {}, check);
         }},
        {"frmSetRungNumber",
         [](T&, const T::Check& check) {
             T::showNew<frmSetRungNumber>([](frmSetRungNumber& window) { window.Setup(2, 1, 1); }, check);
         }},
        {"frmGetValues",
         [](T&, const T::Check& check) {
             T::showNew<frmGetValues>([](frmGetValues& window) { window.Setup(0, 0, 0, 3, 0); }, check);
         }},
        {"frmPreviewSize",
         [](T&, const T::Check& check) { T::showNew<frmPreviewSize>([](frmPreviewSize&) {}, check); }},
        {"frmSymbolConnectingLines",
         [](T&, const T::Check& check) {
             LadIndexCell cell{};
             cell.symbolPointer = -1;
             cell.leftTopLine = 1;
             cell.rightBottomLine = 1;
             // The cell is stored at 3, 1, 3 before the window opens, and Setup is then given the
             // same three numbers so that it finds the connecting lines set above.
             SETLADINDEX(3, 1, 3, &cell);
             T::showNew<frmSymbolConnectingLines>([](frmSymbolConnectingLines& window) { window.Setup(3, 1, 3); },
                                                  check);
         }},
        {"frmXfmrWireStyles",
         [](T&, const T::Check& check) {
             // The transformer has to be in the diagram before the window is set up on it. The
             // cell is captured by value and passed on as rung, side and column.
             const std::array<int32_t, 3> cell = T::placeTransformer();
             T::showNew<frmXfmrWireStyles>(
                 [cell](frmXfmrWireStyles& window) { window.Setup(cell[0], cell[1], cell[2]); }, check);
         }},
        {"frmXfmrConnectionLabels",
         [](T&, const T::Check& check) {
             T::showNew<frmXfmrConnectionLabels>(
                 [](frmXfmrConnectionLabels& window) {
                     window.Setup(6, 0, {"", "H1", "H2", "H3", "H4", "X1", "X2", "X3"});
                 },
                 check);
         }},
        {"frmColorPalette",
         [](T&, const T::Check& check) {
             T::showNew<frmColorPalette>(
                 [](frmColorPalette& window) {
                     window.Setup("Power Flow Color", "Terminal L1", kPowerPalette, 3);
                     // Comes after Setup, which hands the window the palette layout and the colour
                     // to start from.
                     window.SetPalette();
                 },
                 check);
         }},
        {"frmXfmrColorPalette",
         [](T&, const T::Check& check) {
             T::showNew<frmXfmrColorPalette>(
                 [](frmXfmrColorPalette& window) {
                     window.Setup("Transformer Power Flow Colors", kPowerPalette, {1, 2, 3}, 6, 0);
                 },
                 check);
         }},
        {"frmDownloadWizard",
         [](T&, const T::Check& check) {
             // Declared before the window is built and alive until showNew has returned, so it
             // covers the wizard's whole life, including its construction and closing.
             const testing_support::IdleDownloadWizard idle;
             T::showNew<frmDownloadWizard>([](frmDownloadWizard&) {}, check);
         }},
        {"frmHeaderFooter",
         [](T&, const T::Check& check) {
             T::showNew<frmHeaderFooter>([](frmHeaderFooter& window) { window.Setup(1, 720, 720, 15); }, check);
         }},
        {"frmMainDocumentTableDialog",
         [](T&, const T::Check& check) {
             T::showNew<frmMainDocumentTableDialog>([](frmMainDocumentTableDialog&) {}, check);
         }},
        {"the text control's dialogs",
         [](T&, const T::Check& check) {
             // One control serves the whole list of dialogs. The text frame is inserted before the
             // loop, so it is already in the control when ShowTextFrameDialog is reached.
             documents::DocumentTextControl control;
             control.InsertTextFrame();
             documents::DocumentsWindows windows;
             using Port = documents::DocumentsWindowPort;
             // The list holds pointers to member functions of the port, and they are called on the
             // DocumentsWindows object. The nine dialogs open one after another: each is checked
             // and rejected before the next opener runs.
             for (auto open : {&Port::ShowFindDialog, &Port::ShowReplaceDialog, &Port::ShowCharacterDialog,
                               &Port::ShowParagraphDialog, &Port::ShowTabsDialog, &Port::ShowStylesDialog,
                               &Port::ShowBulletsDialog, &Port::ShowTextFrameDialog, &Port::ShowPageSetupDialog}) {
                 T::whileModal([&windows, &control, open] { (windows.*open)(control); }, check);
             }
         }},
    };
}

// Reports each cut text as a failure of its own and carries on, so one run lists them together.
// The second argument goes in front of the text to tell a check after a change of hue from the
// first one.
void expectWholeTexts(QWidget& window, const char* when) {
    for (const QString& cut : testing_support::CutControlTexts(&window)) ADD_FAILURE() << when << cut.toStdString();
}

// Runs the whole table twice, first without a skin and then with the shipped one. The order
// matters because loading the skin changes the program's shared state, which stays changed for the
// rest of the second pass.
TEST_F(WindowTextsTest, EveryWindowShowsItsTextsWhole) {
    testing_support::TemporaryFolder temporary;
    // The program's temporary folder points to one made for this test. The object is declared
    // outside the loops, so the folder lasts through both passes.
    Program().ApplicationFolders.TempFolder = QString::fromStdString(temporary.path());
    for (const bool skinned : {false, true}) {
        if (skinned) {
            // Ends the test at once if the skin does not load, since the second pass would
            // otherwise repeat the first under the wrong name.
            ASSERT_EQ(shell::LoadSkinFile(SHIPPED_SKIN_FILE), 0) << "the shipped skin";
        }
        for (const WindowCase& row : windowCases()) {
            SCOPED_TRACE(std::string(row.name) + (skinned ? " in the skin" : " without a skin"));
            // Set inside the check, so that a row whose window never came up is reported and does
            // not pass for lack of anything to measure.
            bool checked = false;
            row.show(*this, [&](QWidget& window) {
                checked = true;
                expectWholeTexts(window, "");
                // Without a skin one check is enough. With one, the same open window is measured
                // again after the hue has changed, because restyling could alter the room a text
                // has.
                if (!skinned) return;
                // A hue chosen while the window is open dresses it in the sheets anew.
                shell::ApplyHue(kOtherHue);
                expectWholeTexts(window, "after a new hue: ");
            });
            EXPECT_TRUE(checked) << row.name << " was not shown";
        }
    }
    // The skin lives in the program's shared state, so it is put back to its default for tests
    // that run later in the same process.
    Program().skin = shell::SkinState{};
}

} // namespace
