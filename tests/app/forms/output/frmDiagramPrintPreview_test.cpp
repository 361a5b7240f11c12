// The diagram print preview through the real window, opened by printing the
// diagram on a PDF printer: its set-up and printer panels, the scale and
// range controls, the buttons, the placement, the warnings and closing.

#include "app/forms/output/frmDiagramPrintPreview.h"

#include "app/base/ini_values.h"
#include "app/base/picture_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/pending_calls.h"
#include "app/base/print_options.h"
#include "app/base/printer_settings.h"
#include "app/forms/output/frmDiagramPrintOptions.h"
#include "app/forms/output/frmPageInfo.h"
#include "app/forms/output/page_overview.h"
#include "app/forms/output/preview_placement.h"
#include "app/output/print_borders.h"
#include "app/output/print_diagram.h"
#include "platform/kernel/clock.h"
#include "platform/print/current_printer.h"
#include "platform/print/papers.h"
#include "platform/print/printers.h"
#include "platform/user/input_state.h"
#include "platform/user/message_box.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>

namespace print_preview_test {

namespace print = platform::print;
using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;
using print_preview::MenuItem;
using testing_support::ModalScript;
using testing_support::WhileShown;
using Window = frmDiagramPrintPreview;

// The only paper the test printers offer; the printer panel's expected paper name is looked up
// from it.
constexpr int16_t kA4 = 9;
constexpr char kPrinter[] = "Office PDF";

// Gives each test a diagram with a wire, one known printer and an ini file in a temporary folder,
// so that what the preview reads and saves is under the test's control.
class PrintPreviewTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so without this
        // check the lines below would run on a half-built program.
        if (HasFatalFailure()) return;
        // The preview saves its options, placement and printer settings here, and tests read them
        // back through ini().
        shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
        usePrinters({kPrinter});
        shell::Program().seams.DefaultPrinterName = [] { return QString(kPrinter); };
        // Without something drawn, PrintDiagram shows a message instead of opening the preview.
        // Tests that need more pages add longer wires.
        testing_support::putWire(12, 0, 5);
        // A known zoom for pane 0, so that a test can tell whether it is given back after the
        // preview has worked with another one.
        shell::ZoomDiagramPane(0, 0.5f);
    }
    void TearDown() override {
        // The printer list and the current printer are shared by the whole process, so they are
        // put back before the next test.
        print::resetPdfPrinters();
        print::resetCurrentPrinter();
        ProgramWindowTest::TearDown();
    }

    // Exactly these A4 PDF printers.
    static void usePrinters(std::initializer_list<const char*> names) {
        print::resetPdfPrinters();
        print::resetCurrentPrinter();
        // The reset list holds the built-in PDF printer again. Unless it is removed, an empty list
        // of names would still leave one printer, and the case without printers could not be
        // reached.
        print::removePdfPrinter(print::kPdfPrinterName);
        for (const char* name : names) print::addPdfPrinter(name, {kA4});
    }

    // Prints the whole diagram, or the block; the action drives the active
    // preview, so that focus moves as a user's would, and must close it.
    static void open(const std::function<void(Window&)>& action, std::array<int32_t, 5> range = {}) {
        // The five numbers go to PrintDiagram as they stand. All zeros, the default, print the
        // whole diagram; {1, 2, 30, 3, 7} asks for the block of rungs 2 to 30 and columns 3 to 7.
        WhileShown<Window>([range] { output::PrintDiagram(range[0], range[1], range[2], range[3], range[4]); },
                           [&action](Window& window) {
                               window.activateWindow();
                               // Several controls act when focus leaves them, which needs an
                               // active window. A failed ASSERT leaves only this lambda, so the
                               // action is then skipped.
                               ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
                               action(window);
                           });
    }
    // Prints the whole diagram where no preview may open.
    static void openNothing() {
        ModalScript none;
        // PrintDiagram runs under a script without steps, so no dialog is expected while it lasts.
        none.runGuarded([] { output::PrintDiagram(0, 0, 0, 0, 0); });
    }

    static QString selectedText(int32_t pages) {
        // Only 1 takes the singular; none selected reads "(0) Pages Selected".
        return pages == 1 ? QStringLiteral("(1) Page Selected") : QStringLiteral("(%1) Pages Selected").arg(pages);
    }
    // Selecting everything first makes the keys replace the old text. Nothing is confirmed here:
    // the caller presses Return or moves the focus, since boxes differ in which of these they act
    // on.
    static void typeInto(QLineEdit* box, const QString& keys) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    // Looks the action up by its object name, index included, as in "mnuPrintScaleItem(1)". An
    // unknown name gives null, which the callers would dereference.
    static QAction* menuItem(Window& window, const char* name) { return window.findChild<QAction*>(name); }
    QString ini(const char* section, const char* key) const {
        return shell::ReadFixedINIText(shell::Program().ApplicationFolders.MainIniFile, section, key).trimmed();
    }
    void writeIni(const char* section, const char* key, const QString& value) const {
        shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, section, key, value);
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& request : m_messages.requests()) texts.push_back(request.text);
        return texts;
    }

    testing_support::TemporaryFolder m_folder;
    // Records message boxes for the whole test and supplies their answers, so none waits for a
    // user. A recorder created inside a test takes over while it lives.
    platform::user::MessageBoxRecorder m_messages;
};

TEST_F(PrintPreviewTest, OpensOnTheDiagramPrinterWithItsPaperOrientationAndPageSize) {
    open([](Window& window) {
        EXPECT_EQ(window.windowTitle(), "Diagram Print");
        EXPECT_EQ(window.lblPrinterInfo[0]->text(), kPrinter);
        EXPECT_EQ(window.lblPrinterInfo[1]->text(), print::paperName(kA4));
        EXPECT_EQ(window.lblPrinterInfo[2]->text(), "Portrait");
        const output::PreviewPages& pages = window.Pages();
        const std::optional<print::PrintableArea> area = print::printableArea();
        ASSERT_TRUE(area.has_value());
        // 600 dots per inch: 2.4 twips a dot, r = 15 / 2.4.
        EXPECT_FLOAT_EQ(pages.pixelRatio, 6.25f);
        // Printer dots become preview pixels by dividing by the ratio and rounding: an area 4960
        // dots wide gives 793.6, so 794 pixels.
        EXPECT_EQ(pages.pageWidth(), output::RoundHalfEven(area->width / 6.25));
        EXPECT_EQ(pages.pageHeight(), output::RoundHalfEven(area->height / 6.25));
        // The inches are rounded to the nearest whole number, not cut off: cutting off would make
        // the height 11.
        EXPECT_EQ(pages.printer.widthInches, 8) << "8.27 inches";
        EXPECT_EQ(pages.printer.heightInches, 12) << "11.69 inches";
        EXPECT_TRUE(window.optRange[0]->isChecked());
        EXPECT_FALSE(window.txtRange[0]->isEnabled());
        EXPECT_EQ(window.txtScale->text(), "100");
        EXPECT_EQ(window.txtZoom->text(), "50");
        EXPECT_EQ(window.lblMaxScale->text(), "%   ( Max = 100% )");
        EXPECT_EQ(window.lblPagesSelected->text(),
                  selectedText(pages.layout.PRV_TotalRows * pages.layout.PRV_TotalCols))
            << "every page of the first cut is selected";
        for (const char* name : {"picOverview(0)", "fraPrintScale", "fraZoom", "fraPagesSelected",
                                 "fraPrinterSettings", "fraPrintRange", "cmdPrint", "cmdClose", "cmdPrinterSetup",
                                 "cmdPageOptions", "picPrintStatus", "cmdCancel", "txtScale", "txtZoom"}) {
            EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
        }
        EXPECT_FALSE(window.picPrintStatus->isVisible());
        // The buttons run in this order: 0 prints, 1 closes, 2 opens the printer set-up and 3 the
        // page options. Every action has to end by closing the preview, or open() would not
        // return.
        window.cmdButton[1]->click();
    });
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(PrintPreviewTest, TheScaleControlsKeepTheScaleWithinItsLimits) {
    open([](Window& window) {
        // A reference to the live inputs, so each check below sees the scale as the last control
        // left it.
        output::PageLayoutInputs& in = window.Pages().layout.inputs();
        // Values outside 5 to 100 are pulled to the nearer limit, and a character that is no digit
        // is dropped, so "4x5" becomes 45. A value within the limits stays as typed.
        const struct {
            const char* typed;
            const char* shown;
        } boxes[] = {{"150", "100"}, {"2", "5"}, {"4x5", "45"}, {"75", "75"}};
        for (const auto& row : boxes) {
            SCOPED_TRACE(row.typed);
            typeInto(window.txtScale, row.typed);
            QTest::keyClick(window.txtScale, Qt::Key_Return);
            EXPECT_EQ(window.txtScale->text(), row.shown);
            // The box shows per cent while the layout keeps a fraction: 75 is stored as 0.75.
            EXPECT_FLOAT_EQ(in.scale, window.txtScale->text().toFloat() / 100.0f);
        }
        typeInto(window.txtScale, "30");
        // No Return is pressed: moving the focus to the other box is what makes the scale box
        // apply its 30.
        window.txtZoom->setFocus();
        EXPECT_FLOAT_EQ(in.scale, 0.3f) << "leaving the box takes its value too";

        menuItem(window, "mnuPrintScaleItem(1)")->trigger();
        menuItem(window, "mnuPrintScaleItem(6)")->trigger();
        EXPECT_FLOAT_EQ(in.scale, 1.0f) << "5% + at the maximum stays";
        window.cmdScale[0]->click();
        EXPECT_FLOAT_EQ(in.scale, 1.0f);
        // Starts the downward steps from 10%: the first goes to 5% and the second must stay there
        // instead of reaching 0.
        menuItem(window, "mnuPrintScaleItem(5)")->trigger();
        window.cmdScale[1]->click();
        window.cmdScale[1]->click();
        EXPECT_FLOAT_EQ(in.scale, 0.05f) << "10% less two steps stops at 5%";
        EXPECT_EQ(window.txtScale->text(), "5");

        window.cmdFitToPage->click();
        EXPECT_FLOAT_EQ(in.scale, window.Pages().layout.AutoFitScale());
        // Moves the scale off the fitted value first, so that the Auto Fit item has something to
        // bring back.
        menuItem(window, "mnuPrintScaleItem(3)")->trigger();
        menuItem(window, "mnuPrintScaleItem(0)")->trigger();
        EXPECT_FLOAT_EQ(in.scale, window.Pages().layout.AutoFitScale()) << "the menu's Auto Fit To Page";
        window.cmdButton[1]->click();
    });
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(PrintPreviewTest, TheZoomBoxActsOnEnterOnlyAndTheZoomMenuStepsTheOverview) {
    open([](Window& window) {
        // A reference, so it follows each change of the zoom without being fetched again.
        const float& zoom = window.Pages().zoom;
        typeInto(window.txtZoom, "70");
        window.txtScale->setFocus();
        EXPECT_FLOAT_EQ(zoom, 0.5f) << "leaving the zoom box does nothing";
        typeInto(window.txtZoom, "3");
        QTest::keyClick(window.txtZoom, Qt::Key_Return);
        EXPECT_FLOAT_EQ(zoom, 0.1f) << "3 becomes 5, then 10 %";
        EXPECT_EQ(window.txtZoom->text(), "10");
        // Two steps of 10% from 10%, one by the menu and one by the button. The sum of float steps
        // need not be exactly 0.3, hence the tolerance.
        MenuItem(window.mnuTop[2], 6)->trigger();
        window.cmdZoom[0]->click();
        EXPECT_NEAR(zoom, 0.3f, 1e-6);
        MenuItem(window.mnuTop[2], 2)->trigger();
        EXPECT_FLOAT_EQ(zoom, 0.75f);
        EXPECT_EQ(window.txtZoom->text(), "75");
        window.cmdAutoFitZoom->click();
        EXPECT_FLOAT_EQ(zoom, window.overview->AutoFitZoom());
        window.close();
    });
}

TEST_F(PrintPreviewTest, ASmallerScaleCutsIntoMorePagesAndSelectsTheNewOnes) {
    // Long enough to need several pages at full scale; the wire from SetUp alone is not relied on
    // for that.
    testing_support::putWire(40, 0, 30);
    open([](Window& window) {
        const output::PageLayout& layout = window.Pages().layout;
        window.SetPrintScale(0.25f);
        // Copied into a plain number, because the layout behind the reference is cut again when
        // the scale changes.
        const int32_t fewer = layout.PRV_TotalRows * layout.PRV_TotalCols;
        // Item 1 of this menu clears every page and item 0 selects every page. Starting from none
        // selected makes the pages added later the only ones counted.
        menuItem(window, "mnuPagesItem(1)")->trigger();
        EXPECT_EQ(window.lblPagesSelected->text(), "(0) Pages Selected");
        window.SetPrintScale(1.0f);
        const int32_t more = layout.PRV_TotalRows * layout.PRV_TotalCols;
        // Has to stop the test on failure: with no added pages the next check would compare
        // against zero and prove nothing.
        ASSERT_GT(more, fewer);
        // If the cut went from 2 pages to 9, the label would read 7, as the 2 old pages stay
        // cleared.
        EXPECT_EQ(window.lblPagesSelected->text(), selectedText(more - fewer))
            << "old pages keep their flag, new ones come selected";
        menuItem(window, "mnuPagesItem(0)")->trigger();
        EXPECT_EQ(window.lblPagesSelected->text(), selectedText(more));
        window.cmdButton[1]->click();
    });
}

TEST_F(PrintPreviewTest, PageOptionsConfirmedWithAChangeAreSavedAndRecutTheDiagram) {
    open([this](Window& window) {
        const output::PageLayoutInputs& in = window.Pages().layout.inputs();
        // The steps are queued before the button is clicked, because the click runs the options
        // dialog and comes back only once it has closed.
        ModalScript options;
        options.then<frmDiagramPrintOptions>([](frmDiagramPrintOptions& dialog) {
            dialog.optPageUsage[1]->click();
            dialog.optBorder[2]->click();
            dialog.optBorderType[7]->click();
            dialog.Command1[0]->click();
        });
        window.cmdButton[3]->click();
        // Shows that the dialog really opened and its step ran; otherwise the checks below could
        // only fail without saying why.
        EXPECT_TRUE(options.done());
        EXPECT_EQ(in.pageUsage, shell::kCombinedPages);
        EXPECT_EQ(in.borderOption, shell::kBorderEachPage);
        // The layout keeps a width, not the type: type 7 is turned into its border code and the
        // code into a width.
        EXPECT_EQ(in.borderWidth, output::PrintBorderWidth(output::GetPRVBorderCode(7)));
        EXPECT_EQ(ini("Print Options", "Page Usage"), "1");
        EXPECT_EQ(ini("Print Options", "Border"), "2");
        EXPECT_EQ(ini("Print Options", "Border Type"), "7");

        ModalScript cancelled;
        cancelled.then<frmDiagramPrintOptions>([](frmDiagramPrintOptions& dialog) {
            // The dialog keeps a clicked value even when cancelled, so the preview has to go by
            // the cancel flag. Usage 0 here would otherwise replace the saved 1.
            dialog.optPageUsage[0]->click();
            dialog.Command1[1]->click();
        });
        window.cmdButton[3]->click();
        EXPECT_EQ(in.pageUsage, shell::kCombinedPages) << "Cancel changes nothing";
        EXPECT_EQ(ini("Print Options", "Page Usage"), "1");
        window.cmdButton[1]->click();
    });
}

TEST_F(PrintPreviewTest, PrinterSetupConfirmedRenewsThePageSizeAndThePrinterPanels) {
    int32_t dialogs = 0;
    // Stands in for the printer set-up dialog: it changes the orientation to 2, landscape, and
    // returns true for confirmed. It is set before the preview opens and also checks which window
    // owns the dialog.
    shell::Program().seams.PrinterSetupDialog = [&dialogs](shell::PrinterSettings& values, QWidget* owner) {
        ++dialogs;
        EXPECT_EQ(owner->objectName(), "frmDiagramPrintPreview");
        values.orientation = 2;
        return true;
    };
    open([](Window& window) {
        const output::PreviewPages& pages = window.Pages();
        // Both sizes are copied now, since the reference will show the landscape values after the
        // click.
        const int32_t portraitWidth = pages.pageWidth();
        const int32_t portraitHeight = pages.pageHeight();
        window.cmdButton[2]->click();
        EXPECT_EQ(window.lblPrinterInfo[2]->text(), "Landscape");
        // Turning the paper swaps the two sizes exactly; the 11.69 inches, rounded to 12, become
        // the width.
        EXPECT_EQ(pages.pageWidth(), portraitHeight);
        EXPECT_EQ(pages.pageHeight(), portraitWidth);
        EXPECT_EQ(pages.printer.widthInches, 12);
        window.cmdButton[1]->click();
    });
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(ini(shell::DiagramPrinterSection, "Orientation"), "2") << "the choice is saved";
}

TEST_F(PrintPreviewTest, ClosingWritesTheScaleZoomAndPlacementAndGivesPaneZeroItsZoomBack) {
    open([](Window& window) {
        // Scale, zoom, position and size are all changed before closing, so that the ini file must
        // hold the new values and not those of the opening.
        window.SetPrintScale(0.5f);
        window.overview->SetZoom(0.3f);
        window.move(130, 40);
        window.resize(800, 580);
        window.cmdButton[1]->click();
    });
    // Fractions are written without a leading zero, so 0.5 is stored as ".5"; the second opening
    // below shows that this form is read back correctly.
    EXPECT_EQ(ini("Print Options", "Scale"), ".5");
    EXPECT_EQ(ini("Print Options", "Zoom"), ".3");
    // Sizes are stored in twips, 15 to a pixel: 800 pixels become 12000.
    EXPECT_EQ(ini("Print Options", "Form Width"), QString::number(800 * 15));
    EXPECT_EQ(ini("Print Options", "Form Height"), QString::number(580 * 15));
    EXPECT_EQ(ini("Print Options", "Form State"), "0");
    // The preview ended with a zoom of 0.3, yet pane 0 must have the 0.5 it had before the
    // opening.
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
    open([](Window& window) {
        EXPECT_EQ(window.txtScale->text(), "50") << "the next opening starts there";
        EXPECT_EQ(window.txtZoom->text(), "30");
        EXPECT_EQ(window.size(), QSize(800, 580));
        window.close();
    });
}

TEST_F(PrintPreviewTest, AStoredPlacementFarOffScreenIsPulledIn) {
    // Stored in twips, so 900000 is 60000 pixels, and a width of 100 is under 7 pixels. The values
    // are written before open(), as the preview takes its placement from the ini file when it
    // opens.
    writeIni("Print Options", "Form Left", "900000");
    writeIni("Print Options", "Form Top", "-900000");
    writeIni("Print Options", "Form Width", "100");
    open([](Window& window) {
        const QSize screen = QApplication::primaryScreen()->size();
        // At least 50 pixels of the window stay within the right edge, and its top never goes
        // above the screen.
        EXPECT_LE(window.x(), screen.width() - 50);
        EXPECT_GE(window.y(), 0);
        EXPECT_GE(window.width(), PreviewMinimumWidth);
        window.close();
    });
}

TEST(PreviewPlacementLimits, KeepTheWindowReachable) {
    const QSize screen(1024, 768);
    // The limits follow from the 1024 x 768 screen. The smallest size is 718 x 572 and the widest
    // is 1024 + 8 = 1032. On the left 100 pixels must show, so an 800 wide window stops at -700;
    // on the right and below 50 must show, so it stops at 974 and 718. A maximised window goes to
    // the corner and is at most 768 - 1 = 767 high.
    const struct {
        const char* name;
        QRect window;
        bool maximised;
        QRect kept;
    } rows[] = {
        {"within the limits", {10, 20, 800, 600}, false, {10, 20, 800, 600}},
        {"too small", {10, 20, 300, 200}, false, {10, 20, 718, 572}},
        {"wider than the screen and 8", {10, 20, 1100, 600}, false, {10, 20, 1032, 600}},
        {"far left keeps 100 pixels", {-5000, 20, 800, 600}, false, {-700, 20, 800, 600}},
        {"far right and low", {5000, 5000, 800, 600}, false, {974, 718, 800, 600}},
        {"above the top", {10, -40, 800, 600}, false, {10, 0, 800, 600}},
        {"maximised at the corner", {10, 20, 800, 900}, true, {0, 0, 800, 767}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeepPreviewWithinLimits(row.window, screen, row.maximised), row.kept);
    }
}

TEST_F(PrintPreviewTest, TheWhitePowerFlowWarningComesEachOpeningUntilTicked) {
    const char* warning = "One or more transformers or power points are using white as the power flow color. White "
                          "will not be visible when printed. In order to see the power flow in the print you will "
                          "need to change it to a color other than white.";
    ASSERT_EQ(testing_support::putPowerPoints({2, 1, 1}, {2, 1, 3}), 0);
    PowerPoint supply{};
    // The structure is read, changed and written back, so that only the colour differs from what
    // was set up; 15 is the white that brings the warning.
    GETPOWERPOINTSTRUCTURE(1, &supply);
    supply.colorIndex = 15;
    SETPOWERPOINTSTRUCTURE(1, &supply);
    // The switch is global, so the test sets it back to 0 at its end.
    SETGLBPOWERSWITCH(1);
    const auto closeIt = [](Window& window) { window.close(); };
    // The second value is the state of the check box. Unticked, the warning returns at the next
    // opening; ticked with the next answer, it stays away from the third, which makes two messages
    // for three openings.
    m_messages.answerNext(platform::user::IDOK, 0);
    open(closeIt);
    m_messages.answerNext(platform::user::IDOK, 1);
    open(closeIt);
    open(closeIt);
    ASSERT_EQ(m_messages.requests().size(), 2u) << "warned twice, then silenced";
    for (const auto& request : m_messages.requests()) {
        EXPECT_EQ(request.text, warning);
        EXPECT_EQ(request.style, MB_OK | MB_ICONASTERISK);
        EXPECT_EQ(request.checkText, "Don't show this message in the future.");
    }
    // The tick is kept in the ini file, so it outlasts the window that asked.
    EXPECT_EQ(ini("Messages", "Transformer White Color"), "1");
    SETGLBPOWERSWITCH(0);
}

TEST_F(PrintPreviewTest, NothingToPrintOrNoPrinterOpensNoWindow) {
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string message;
        std::string caption;
        uint32_t style;
    } rows[] = {
        {"an empty diagram", [] { testing_support::BuildNewDiagram(); }, "There is nothing to print.",
         "The Trellisande", MB_OK | MB_ICONASTERISK},
        {"no printer", [] { usePrinters({}); }, "You do not have any printers installed on this computer.",
         "No Printers Found", MB_OK | MB_ICONEXCLAMATION},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A recorder for each row, so its count starts at zero and the fixture's own does not
        // collect these messages.
        platform::user::MessageBoxRecorder messages;
        // The rows build on each other: the second still has the empty diagram of the first. Its
        // message therefore also shows that a missing printer is reported ahead of an empty
        // diagram.
        row.arrange();
        const float zoom = GETSCREENZOOMVALUE(0);
        openNothing();
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, row.message);
        EXPECT_EQ(messages.requests()[0].caption, row.caption);
        EXPECT_EQ(messages.requests()[0].style, row.style);
        // A refused opening must leave the zoom of pane 0 as it was.
        EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), zoom);
    }
}

TEST_F(PrintPreviewTest, ADiagramOfDrawingObjectsAloneOpens) {
    // Drops the wire from SetUp, so that the drawing object alone has to supply the last rung and
    // column.
    testing_support::BuildNewDiagram();
    testing_support::addDrawingObject(1, 200, 300, 260, 340);
    open([](Window& window) {
        EXPECT_GT(window.Pages().layout.inputs().lastRung, 0);
        EXPECT_GT(window.Pages().layout.inputs().lastColumn, 0);
        window.close();
    });
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(PrintPreviewTest, PrintingLeavesOnlyZoomAndCancelUsableAndCancelInTheFirstWaitPrintsNothing) {
    setenv("TRELLISANDE_PDF_FOLDER", m_folder.path().c_str(), 1);
    // The clock now moves only when the test advances it, so the length of the wait is counted in
    // passes and does not depend on the machine.
    platform::kernel::useManualClock(1000, {1, 0, 0, 0});
    int32_t passes = 0;
    std::function<void()> duringWait;
    // Called whenever the waiting code lets events through. Each pass adds 100 ms after running
    // the hook, which is empty until the test sets it, hence the check.
    shell::Program().seams.ProcessEvents = [&passes, &duringWait] {
        ++passes;
        if (duringWait) duringWait();
        platform::kernel::advanceManualClock(100);
    };
    open([&](Window& window) {
        // With every page cleared, Print gives a message and returns with the controls still
        // enabled.
        MenuItem(window.mnuTop[3], 1)->trigger();
        window.cmdButton[0]->click();
        EXPECT_EQ(messageTexts(), std::vector<std::string>{"You don't have any pages selected for printing."});
        EXPECT_TRUE(window.cmdButton[0]->isEnabled());

        MenuItem(window.mnuTop[3], 0)->trigger();
        // Runs inside the click on Print, while the print code is waiting. It acts on the fifth
        // pass only, so Cancel is clicked once and the status panel is already up.
        duringWait = [&window, &passes] {
            if (passes != 5) return;
            EXPECT_TRUE(window.picPrintStatus->isVisibleTo(&window));
            for (QWidget* control : std::initializer_list<QWidget*>{window.txtScale, window.cmdButton[0],
                                                                    window.cmdButton[1], window.optRange[1]}) {
                EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
            }
            EXPECT_FALSE(window.mnuTop[1]->menuAction()->isEnabled());
            EXPECT_TRUE(window.txtZoom->isEnabled());
            EXPECT_TRUE(window.mnuTop[2]->menuAction()->isEnabled());
            EXPECT_TRUE(window.cmdCancel->isEnabled());
            window.cmdCancel->click();
            EXPECT_EQ(window.lblPrintStatus->text(), "Canceling printing...");
            // Cancel works once: its own button is disabled while the printing winds down.
            EXPECT_FALSE(window.cmdCancel->isEnabled());
        };
        window.cmdButton[0]->click();
        EXPECT_GE(passes, 5);
        // Forty passes of 100 ms would make the full 4 s, so fewer show that Cancel cut the wait
        // short.
        EXPECT_LT(passes, 40) << "the wait ends with the cancel, long before 4 s";
        // The cancel flag is -1 when set, not 1.
        EXPECT_EQ(window.Pages().cancel, -1);
        EXPECT_TRUE(print::jobLog().empty()) << "no job started";
        EXPECT_FALSE(window.picPrintStatus->isVisibleTo(&window));
        EXPECT_TRUE(window.cmdButton[0]->isEnabled()) << "the controls come back";
        window.close();
    });
    // The only message is the one about no pages selected; cancelling adds none.
    EXPECT_EQ(m_messages.requests().size(), 1u);
    // Clock and environment variable belong to the process and outlive the fixture, so both are
    // put back.
    platform::kernel::useSystemClock();
    unsetenv("TRELLISANDE_PDF_FOLDER");
}

// Each page is a PDF job of its own: the main window's status bar names the
// file of the last one.
TEST_F(PrintPreviewTest, TheMainWindowsStatusBarNamesTheFileThePrintedPageWentTo) {
    // The main window is shown and laid out at a real size, because the last check but one asks
    // which widget lies at a point of its status bar.
    activate();
    layOutOnScreen(1200, 800);
    setenv("TRELLISANDE_PDF_FOLDER", m_folder.path().c_str(), 1);
    platform::kernel::useManualClock(1000, {1, 0, 0, 0});
    // Every pass moves the clock on; if it stood still, a wait measured by it would not end.
    shell::Program().seams.ProcessEvents = [] { platform::kernel::advanceManualClock(100); };
    open([](Window& window) {
        window.cmdButton[0]->click();
        window.close();
    });
    platform::kernel::useSystemClock();
    unsetenv("TRELLISANDE_PDF_FOLDER");
    // Stops the test when no job was logged, as back() on an empty log is undefined.
    ASSERT_FALSE(print::jobLog().empty());
    const QLabel& panel = *qobject_cast<QLabel*>(m_window->pnlstatus[8]);
    const QString status = panel.text();
    const QFileInfo file(print::jobLog().back().file);
    EXPECT_EQ(status, "Printed to \"" + file.fileName() + "\" in " + QDir::toNativeSeparators(file.absolutePath()));
    // childAt returns the topmost child at that point, so getting the panel itself means that it
    // is visible there and nothing covers it.
    EXPECT_EQ(m_window->childAt(panel.mapTo(m_window.get(), QPoint(4, panel.height() / 2))), &panel) << "on show";
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(PrintPreviewTest, ABlockPrintsItsSpecificRangeUntilAllIsChosen) {
    testing_support::putWire(20, 0, 9);
    open([](Window& window) {
        const output::PageLayout& layout = window.Pages().layout;
        EXPECT_TRUE(window.optRange[1]->isChecked());
        EXPECT_TRUE(window.txtRange[0]->isEnabled());
        // The boxes are in pairs: first and last rung, then first and last column. The block asked
        // for rung 30, but the diagram ends at 20.
        const QStringList boxes = {window.txtRange[0]->text(), window.txtRange[1]->text(), window.txtRange[2]->text(),
                                   window.txtRange[3]->text()};
        EXPECT_EQ(boxes, (QStringList{"2", "20", "3", "7"})) << "the last rung lowered to the diagram's";
        EXPECT_EQ(layout.printRange().firstRung, 2);
        EXPECT_EQ(window.Pages().clipDrawing, 1) << "a block clips its pages";

        // The new last rung is taken when the focus moves on to the next box, without Return.
        typeInto(window.txtRange[1], "12");
        window.txtRange[2]->setFocus();
        EXPECT_EQ(layout.printRange().lastRung, 12);

        // All replaces the typed range as well: 2 to 12 becomes 1 to 20, the whole diagram.
        window.optRange[0]->click();
        EXPECT_FALSE(window.txtRange[0]->isEnabled());
        EXPECT_FALSE(window.lblRange[1]->isEnabled());
        EXPECT_EQ(layout.printRange().firstRung, 1);
        EXPECT_EQ(layout.printRange().lastRung, 20);
        window.close();
    }, {1, 2, 30, 3, 7});
}

// Each range row reads "From", its first box, "To", its second box: "To" stands clear of both boxes.
TEST_F(PrintPreviewTest, EachRangeRowsToStandsBetweenItsBoxes) {
    open([](Window& window) {
        // Two boxes belong to each label: row 0 has boxes 0 and 1, row 1 has boxes 2 and 3.
        for (size_t row = 0; row < window.lblRange.size(); ++row) {
            const QLabel* label = window.lblRange[row];
            const QString caption = label->text();
            const qsizetype to = caption.lastIndexOf("To");
            // lastIndexOf gives -1 when the caption has no "To", and the positions worked out
            // below would then mean nothing.
            ASSERT_GT(to, 0) << caption.toStdString();
            const QFontMetrics metrics(label->font());
            // A label does not tell where a word in it is drawn, so the place is measured: the
            // label's left edge plus the width of the text before the word, in the label's own
            // font.
            const int toLeft = label->x() + metrics.horizontalAdvance(caption.left(to));
            const int toRight = label->x() + metrics.horizontalAdvance(caption);
            // Qt's right() is the last pixel inside the box, so adding 1 gives the first one
            // outside; "To" has to start beyond that.
            EXPECT_GT(toLeft, window.txtRange[row * 2]->geometry().right() + 1) << row << " \"To\" under the first box";
            EXPECT_LT(toRight, window.txtRange[row * 2 + 1]->x()) << row << " \"To\" under the second box";
            EXPECT_LT(label->x() + metrics.horizontalAdvance(caption.left(caption.indexOf("From") + 4)),
                      window.txtRange[row * 2]->x())
                << row << " \"From\" under the first box";
        }
        window.close();
    });
}

// One notch (+1 away from the user) sent to the widget with the cursor over it.
void wheel(QWidget* over, int32_t direction) {
    const QPoint at = over->mapToGlobal(QPoint(over->width() / 2, over->height() / 2));
    // Sending an event does not move the cursor that the program asks for, so its position is set
    // to the same point.
    platform::user::setCursorPosition({at.x(), at.y()});
    // Qt reports one notch as an angle of 120; direction -1 gives -120, a turn towards the user.
    QWheelEvent event(QPointF(over->width() / 2, over->height() / 2), QPointF(at), QPoint(),
                      QPoint(0, 120 * direction), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &event);
}

TEST_F(PrintPreviewTest, AWheelNotchOverTheOverviewMovesABarByItsLargeChange) {
    testing_support::putWire(40, 0, 30);
    open([](Window& window) {
        // A long wire at full zoom makes the overview larger than its window, so that both bars
        // are there to be moved.
        window.overview->SetZoom(1.0f);
        QScrollBar* vertical = window.overview->VScroll1;
        QScrollBar* horizontal = window.overview->HScroll1;
        ASSERT_TRUE(vertical->isVisible());
        ASSERT_TRUE(horizontal->isVisible());
        // Both bars start away from their ends, so that a step of 25 fits either way: 100 goes to
        // 125, and two notches back make 75.
        vertical->setValue(100);
        horizontal->setValue(100);
        wheel(window.overview->picOverview[1], -1);
        EXPECT_EQ(vertical->value(), 125) << "a notch towards the user scrolls down";
        wheel(vertical, 1);
        wheel(vertical, 1);
        EXPECT_EQ(vertical->value(), 75);
        // Over the horizontal bar the notch moves that bar, and the vertical one keeps its 75.
        wheel(horizontal, -1);
        EXPECT_EQ(horizontal->value(), 125);
        EXPECT_EQ(vertical->value(), 75);
        // A full step from 10 would give -15; the bar stops at its minimum, 0.
        vertical->setValue(10);
        wheel(window.overview->picOverview[1], 1);
        EXPECT_EQ(vertical->value(), 0) << "kept within the bar";
        window.close();
    });
}

TEST_F(PrintPreviewTest, PageInformationShowsThePrintersWholeInches) {
    open([](Window& window) {
        // Queued before the menu item is triggered, since the information window is modal and
        // holds up the trigger until it closes.
        ModalScript information;
        information.then<frmPageInfo>([](frmPageInfo& shown) {
            // The sheet size comes from the rounded inches, so A4 reads 8.0 X 12.0 and not 8.27 X
            // 11.69.
            EXPECT_EQ(shown.SheetText[1], "8.0 X 12.0 Inches");
            shown.Command1->click();
        });
        MenuItem(window.mnuTop[4], 0)->trigger();
        EXPECT_TRUE(information.done());
        window.close();
    });
}

TEST_F(PrintPreviewTest, ShowPageCountTextCountsRowsAndColumns) {
    // "Row" and "Col" follow their own counts, while "Total Pages" stays plural even for a single
    // page. The total is the product: 2 rows of 3 make 6.
    EXPECT_EQ(Window::ShowPageCountText(1, 1), "1 Row x 1 Col = 1 Total Pages");
    EXPECT_EQ(Window::ShowPageCountText(2, 3), "2 Rows x 3 Cols = 6 Total Pages");
}

} // namespace print_preview_test
