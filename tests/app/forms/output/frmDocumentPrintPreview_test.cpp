// The document print preview through the real window, opened from the File
// menu and the label toolbar over the main window's documents on a PDF
// printer: its printer set-up, pages, page boxes, printing and Printer Setup.

#include "app/forms/output/frmDocumentPrintPreview.h"

#include "app/base/ini_values.h"
#include "app/base/printer_settings.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/bars/document_status_bar.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/bars/document_toolbar.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "app/documents/pages/page_renderer.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/label_toolbar.h"
#include "app/output/document_print_preview.h"
#include "app/base/command_bar.h"
#include "app/base/paths.h"
#include "app/shell/command_dispatch.h"
#include "platform/print/current_printer.h"
#include "platform/print/papers.h"
#include "platform/print/printers.h"
#include "platform/user/message_box.h"
#include "tests/app/documents/page_printing_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/modal_script.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace document_print_preview_test {

namespace print = platform::print;
using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;
using testing_support::ModalScript;
using testing_support::WhileShown;
using Window = frmDocumentPrintPreview;

// Both the installed printer's expected name and the answer of the default printer seam, so a
// preview without a usable saved choice has to show this name.
constexpr char kPrinter[] = "Document Printer";
// At 45 characters this is longer than the 26 that the printer panel shows, so the Printer Setup
// test sees the name shortened.
constexpr char kLongName[] = "Document Printer On The Second Floor Corridor";
// The id under which the main menu finds the preview command. Triggering it takes the same path as
// a user's click, through the handlers that SetUp connects.
constexpr int32_t kMainDocumentPreview = 107;
// The document kind of the notes. It picks both the printer settings that are written and the
// document the toolbar previews.
constexpr int32_t kNotes = 3;
// Letter paper in twips, 1440 to the inch: 12240 / 1440 = 8.5 inches across and 15840 / 1440 = 11
// inches down.
const QSize kLetterTwips(12240, 15840);

// Runs each test against a real main window, with the ini file in a temporary folder and a printer
// that writes PDF files. A test types into a document, opens the preview with open() or
// openMainDocument(), and works the window from the action it passes in. Results are then read
// from outside the window: the recorded message boxes, the ini file, the job log and the last PDF.
class DocumentPrintPreviewTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so it has to be asked about
        // here before m_window is used.
        if (HasFatalFailure()) return;
        // Set before anything opens a preview, because printer settings and the window's state are
        // read from and written to this file.
        shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
        testing_support::useDocumentPrinter(m_folder.path());
        shell::Program().seams.DefaultPrinterName = [] { return QString(kPrinter); };
        // The menu has to exist before its commands are connected, and both steps have to be done
        // before a test can find and trigger the preview command.
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
        activate();
    }
    void TearDown() override {
        // The printer goes before the base class takes the window down, the reverse of the order
        // in SetUp.
        testing_support::dropDocumentPrinter();
        ProgramWindowTest::TearDown();
    }

    documents::DocumentTextControl& mainDocument() const { return *m_window->Documents->txMainDocument[0]; }
    // The main document with "Page 1" .. "Page n", each on a page of its own.
    documents::DocumentTextControl& typePages(int pages) const {
        documents::DocumentTextControl& control = mainDocument();
        for (int page = 1; page <= pages; ++page) {
            // The break goes in before each page but the first, so three pages take two breaks and
            // no empty page trails at the end.
            if (page > 1) control.InsertPageBreak();
            QTest::keyClicks(&control, QStringLiteral("Page %1").arg(page));
        }
        return control;
    }

    // Opens the opener's preview; the action drives the active window and must close it.
    static void open(const std::function<void()>& opener, const std::function<void(Window&)>& action) {
        // The opener is handed over as a function because the action has to run while the preview
        // is up. The caller's code after open() goes on only when the window has been dealt with.
        WhileShown<Window>(opener, [&action](Window& window) {
            window.activateWindow();
            // The action sends keys and moves the focus, which needs an active window. A failed
            // ASSERT here leaves only this lambda, so the action is then not run.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
            action(window);
        });
    }
    void openMainDocument(const std::function<void(Window&)>& action) const {
        open([this] { m_window->commandbarMainMenu->find(kMainDocumentPreview)->trigger(); }, action);
    }
    // The same menu command as openMainDocument(), for the case where no preview is expected and
    // so no action is given.
    void openNothing() const {
        ModalScript none;
        none.runGuarded([this] { m_window->commandbarMainMenu->find(kMainDocumentPreview)->trigger(); });
    }

    static void typeInto(QLineEdit* box, const QString& keys) {
        box->setFocus();
        // With the old text selected, the first key replaces it; otherwise the digits would join
        // the page number already in the box.
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    // Reads the main document's printer section, the one written for document kind 0. The value is
    // trimmed so that blanks around it don't spoil a comparison.
    QString ini(const char* key) const {
        return shell::ReadFixedINIText(shell::Program().ApplicationFolders.MainIniFile, "Document Printer", key)
            .trimmed();
    }
    // Text and caption of each recorded box in order. Tests compare the whole list, so an extra or
    // repeated message fails as surely as a missing one. The style is not included and is checked
    // separately.
    std::vector<std::pair<std::string, std::string>> messages() const {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& request : m_messages.requests()) shown.emplace_back(request.text, request.caption);
        return shown;
    }
    // The texts of the last job's pages, in order.
    static QStringList printedPages() {
        const QString file = print::lastPdfFile();
        const QRegularExpressionMatch pages =
            QRegularExpression("Pages:\\s+(\\d+)").match(testing_support::pdfInfo(file));
        QStringList texts;
        // PDF pages count from 1. If the page count isn't found, captured(1) is empty and toInt()
        // gives 0, so the result is an empty list and not an error.
        for (int page = 1; page <= pages.captured(1).toInt(); ++page) {
            texts << testing_support::pdfPageText(file, page).simplified();
        }
        return texts;
    }
    // What the page picture shows, and what the renderer makes of the page at the zoom that fits it.
    static QImage shownPage(const Window& window) {
        // grab() makes the picture paint itself, so calling this also brings on whatever painting
        // sets off. The fixed format matters because QImage comparison takes the format into
        // account, and renderedPage() uses the same one.
        return window.picPage1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The zoom fits the Letter page into the picture: the smaller of its fits across and down.
    static QImage renderedPage(const documents::DocumentTextControl& control, int page, QSize size) {
        // A pixel is 15 twips at 96 dots per inch. A picture of 408 x 500 pixels gives 408 * 15 *
        // 100 / 12240 = 50 across and 500 * 15 * 100 / 15840 = 47 down, so the zoom is 47 and the
        // whole page fits.
        const int zoom = static_cast<int>(std::min(std::lround(size.width() * 15 * 100.0 / kLetterTwips.width()),
                                                   std::lround(size.height() * 15 * 100.0 / kLetterTwips.height())));
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so without the fill the comparison with the shown
        // page would depend on chance.
        image.fill(Qt::white);
        QPainter painter(&image);
        documents::paintPageAtZoom(documents::DocumentPages(control.parts()), page, painter, zoom);
        return image;
    }
    // Counts pixels darker than middle grey. White paper and the faint edges of smoothed letters
    // don't count, so 0 means that no dark text or line is there.
    static int inkPixels(const QImage& image) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        return ink;
    }

    testing_support::TemporaryFolder m_folder;
    // Records message boxes from the fixture's construction on, so boxes raised during SetUp would
    // also appear in messages().
    platform::user::MessageBoxRecorder m_messages;
};

TEST_F(DocumentPrintPreviewTest, WithoutPrintersNoWindowOpens) {
    print::resetPdfPrinters();
    // The message needs an empty printer list, so the PDF printer is removed by name after the
    // reset, and the current printer is reset too.
    print::removePdfPrinter(print::kPdfPrinterName);
    print::resetCurrentPrinter();
    openNothing();
    EXPECT_EQ(messages(), (std::vector<std::pair<std::string, std::string>>{
                              {"You do not have any printers installed on this computer.", "No Printers Found"}}));
    EXPECT_EQ(m_messages.requests().front().style, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(DocumentPrintPreviewTest, ASavedPrinterThatIsGoneIsSaidOnceAndTheDefaultPrinterServes) {
    shell::PrinterSettings gone;
    gone.name = "Gone Printer";
    gone.orientation = 1;
    // Kind 0 is the main document, so the preview opened from the menu meets this saved name and
    // finds no such printer installed.
    shell::WriteDocumentPrinterSettings(0, gone);
    typePages(1);
    openMainDocument([](Window& window) {
        // The name shown is the default printer's, although the saved section still holds the
        // other name, as the last check confirms.
        EXPECT_EQ(window.sspanelPrinterInfo[0]->text(), kPrinter);
        window.btnClose->click();
    });
    EXPECT_EQ(messages(), (std::vector<std::pair<std::string, std::string>>{
                              {"The printer that was previously selected; 'Gone Printer, could not be found. The "
                               "default printer will be used instead.",
                               "Printer Error"}}));
    EXPECT_EQ(m_messages.requests().front().style, MB_OK | MB_ICONASTERISK);
    EXPECT_EQ(ini("Name"), "Gone Printer") << "the section is left as it was";
}

TEST_F(DocumentPrintPreviewTest, TheButtonsAndLabelFollowThePagesAndThePictureIsTheRenderersPage) {
    documents::DocumentTextControl& control = typePages(3);
    openMainDocument([&control](Window& window) {
        EXPECT_EQ(window.windowTitle(), "Main Document Preview");
        EXPECT_EQ(window.lblPage->text(), "Page 1 of 3");
        EXPECT_FALSE(window.btnPrevious->isEnabled());
        EXPECT_TRUE(window.btnNext->isEnabled());
        EXPECT_TRUE(window.optRange[0]->isChecked());
        // While all pages are chosen the range boxes can't be edited, yet the second one already
        // holds the last page's number.
        EXPECT_FALSE(window.ctnPages[0]->isEnabled());
        EXPECT_EQ(window.ctnPages[1]->text(), "3");
        EXPECT_EQ(window.sspanelPrinterInfo[1]->text(), print::paperName(testing_support::kLetter));
        EXPECT_EQ(window.sspanelPrinterInfo[2]->text(), "Portrait");

        // Two steps lead from page 1 to page 3, the last, where only going back is left.
        window.btnNext->click();
        window.btnNext->click();
        EXPECT_EQ(window.lblPage->text(), "Page 3 of 3");
        EXPECT_FALSE(window.btnNext->isEnabled());
        EXPECT_TRUE(window.btnPrevious->isEnabled());
        const QImage shown = shownPage(window);
        EXPECT_GT(inkPixels(shown), 0) << "the page's text shows";
        // Compares pixel by pixel at the picture's own size, so a different zoom, offset or page
        // would show up.
        EXPECT_EQ(shown, renderedPage(control, 3, shown.size()));

        window.optRange[1]->click();
        EXPECT_TRUE(window.ctnPages[0]->isEnabled());
        typeInto(window.ctnPages[0], "0");
        typeInto(window.ctnPages[1], "9");
        // A box is brought into range when it loses the focus. Typing in the second box took it
        // from the first, and this line takes it from the second: 0 becomes 1 and 9 becomes 3, the
        // document's last page.
        window.optRange[1]->setFocus();
        EXPECT_EQ(window.ctnPages[0]->text(), "1");
        EXPECT_EQ(window.ctnPages[1]->text(), "3");

        shell::Program().documentPanes.LastDocumentError = 7;
        EXPECT_EQ(inkPixels(shownPage(window)), 0) << "nothing is drawn after a document error";
        // Cleared before the next step, so that the disabled Print button there comes from the
        // emptied document and not from this error.
        shell::Program().documentPanes.LastDocumentError = 0;

        control.ResetDocument();
        // Called for the repaint alone; the image is dropped. Painting is what finds that the page
        // is gone and disables Print.
        shownPage(window);
        EXPECT_FALSE(window.btnPrint->isEnabled()) << "a page that cannot be drawn stops printing";
        window.btnClose->click();
    });
    EXPECT_TRUE(m_messages.requests().empty());
    EXPECT_EQ(control.PrintZoom(), 100) << "the print zoom is back on closing";
}

TEST_F(DocumentPrintPreviewTest, AOnePageDocumentHasNoPageToTurnTo) {
    typePages(1);
    openMainDocument([](Window& window) {
        EXPECT_EQ(window.lblPage->text(), "Page 1 of 1");
        EXPECT_FALSE(window.btnPrevious->isEnabled());
        EXPECT_FALSE(window.btnNext->isEnabled());
        window.btnClose->click();
    });
    // Read after the preview has closed, since the value is written only then.
    EXPECT_EQ(shell::ReadFixedINIText(shell::Program().ApplicationFolders.MainIniFile, "Document Print Preview",
                                      "Form State")
                  .trimmed(),
              "2")
        << "the window's state is written on closing";
}

// Each page box stands after its title in the caption, "To:" clear of the first box.
TEST_F(DocumentPrintPreviewTest, ThePageBoxesStandAfterTheirTitles) {
    typePages(1);
    openMainDocument([](Window& window) {
        const QString caption = window.sspanelRange->text();
        // The boxes lie over the caption's text, so the expected positions are measured in the
        // panel's own font and hold for other fonts and text sizes.
        const QFontMetrics metrics(window.sspanelRange->font());
        const qsizetype to = caption.indexOf("To:");
        // indexOf() gives -1 when the text is missing, and 0 would leave no room for "From:".
        // Either would make the measurements below meaningless.
        ASSERT_GT(to, 0) << caption.toStdString();
        EXPECT_EQ(window.ctnPages[0]->x(), metrics.horizontalAdvance("From: "));
        // QRect::right() is the last pixel inside the box, so 1 is added to get its outer edge: a
        // box at x 40 and 30 wide has right() 69 and ends at 70.
        EXPECT_GT(metrics.horizontalAdvance(caption.left(to)), window.ctnPages[0]->geometry().right() + 1)
            << "\"To:\" touches the From box";
        EXPECT_GE(window.ctnPages[1]->x(), metrics.horizontalAdvance(caption.left(to) + "To:"));
        window.btnClose->click();
    });
}

TEST_F(DocumentPrintPreviewTest, TheDocumentToolbarsPrintButtonPreviewsTheShownDocumentOnItsPrinter) {
    shell::PrinterSettings landscape;
    landscape.name = kPrinter;
    landscape.orientation = 2;
    // Only the notes' settings say landscape, so the orientation shown tells whether the preview
    // took the section of the shown document's kind.
    shell::WriteDocumentPrinterSettings(kNotes, landscape);
    shell::Program().views.CurrentDocumentKind = kNotes;
    open([] { documents::ribDocumentToolbar_Click(8, 1); }, [](Window& window) {
        EXPECT_EQ(window.windowTitle(), "Notes Document Preview");
        EXPECT_EQ(window.sspanelPrinterInfo[2]->text(), "Landscape") << "the notes' own printer";
        window.btnClose->click();
    });
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(DocumentPrintPreviewTest, AllPagesPrintAsOneJobInOrderAndTheDocumentStaysAsItWas) {
    documents::DocumentTextControl& control = typePages(3);
    // A view mode is set beforehand so that a change made for printing and not undone would be
    // seen.
    control.SetViewMode(documents::kFloatingTextView);
    const size_t jobsBefore = print::jobLog().size();
    openMainDocument([&control](Window& window) {
        window.btnPrint->click();
        // Checked while the preview is still open, so the mode has to be back right after printing
        // and not just on closing.
        EXPECT_EQ(control.ViewMode(), documents::kFloatingTextView);
        window.btnClose->click();
    });
    // Three pages have to add one entry to the job log; a job for each page would add three.
    EXPECT_EQ(print::jobLog().size(), jobsBefore + 1);
    const QStringList pages = printedPages();
    ASSERT_EQ(pages.size(), 3);
    for (int page = 0; page < 3; ++page) EXPECT_EQ(pages[page], QStringLiteral("Page %1").arg(page + 1));
    EXPECT_EQ(control.PrintZoom(), 100);
    EXPECT_TRUE(m_messages.requests().empty());
}

// Nothing on the pages says where a PDF job went: once printed, the status
// bar under the shown document (which covers the main window's) names the
// file, and names the next job's file after it.
TEST_F(DocumentPrintPreviewTest, TheStatusBarNamesTheFileEachJobWrote) {
    // The window needs a real size and a laid-out view, because the childAt() check below depends
    // on where the widgets lie.
    layOutOnScreen(1200, 800);
    m_window->ShowMainView(1);
    typePages(2);
    // The same label is watched through both jobs, so the second pass shows that its text is
    // replaced.
    const QLabel& message = m_window->Documents->TXStatusBar1->messagePanel();
    std::vector<QString> files;
    for (int job = 1; job <= 2; ++job) {
        SCOPED_TRACE(job);
        openMainDocument([](Window& window) {
            window.btnPrint->click();
            window.btnClose->click();
        });
        files.push_back(print::lastPdfFile());
        ASSERT_TRUE(QFileInfo::exists(files.back()));
        const QFileInfo file(files.back());
        EXPECT_EQ(message.text().toStdString(), "Printed to \"" + file.fileName().toStdString() + "\" in " +
                                                    QDir::toNativeSeparators(file.absolutePath()).toStdString());
        // childAt() returns the topmost visible child at a point, so getting the label back proves
        // that nothing covers it there. The point is 4 pixels in at half height, mapped from the
        // label to the window.
        EXPECT_EQ(m_window->childAt(message.mapTo(m_window.get(), QPoint(4, message.height() / 2))), &message)
            << "on show, over the main window's status bar";
    }
    EXPECT_NE(files[0], files[1]);
    EXPECT_TRUE(m_messages.requests().empty()) << "no box to dismiss";
}

TEST_F(DocumentPrintPreviewTest, ARangeTypedBackwardsPrintsItsPagesInOrderWithTheSavedCopies) {
    shell::PrinterSettings twoCopies;
    twoCopies.name = kPrinter;
    twoCopies.orientation = 1;
    // The copies come from the saved section alone; nothing in the preview window sets them in
    // this test.
    twoCopies.copies = 2;
    twoCopies.paperIndex = testing_support::kLetter;
    shell::WriteDocumentPrinterSettings(0, twoCopies);
    typePages(6);
    openMainDocument([](Window& window) {
        window.optRange[1]->click();
        typeInto(window.ctnPages[0], "5");
        typeInto(window.ctnPages[1], "2");
        // click() from code doesn't move the focus, so the second box still has it when printing
        // starts and its "2" has to be taken as typed.
        window.btnPrint->click();
        window.btnClose->click();
    });
    // The range 5 to 2 is turned round to 2 to 5, and the two copies come as whole sets: 2, 3, 4,
    // 5 and again 2, 3, 4, 5, eight pages in one file.
    EXPECT_EQ(printedPages(), (QStringList{"Page 2", "Page 3", "Page 4", "Page 5", "Page 2", "Page 3", "Page 4",
                                           "Page 5"}));
}

TEST_F(DocumentPrintPreviewTest, PrinterSetupSavesTheSectionAndShowsTheChoice) {
    print::addPdfPrinter(kLongName, {testing_support::kLetter, testing_support::kA4});
    // Stands in for the dialog: it changes the settings in place, and returning true reports that
    // the user accepted them.
    shell::Program().seams.PrinterSetupDialog = [](shell::PrinterSettings& values, QWidget*) {
        values.name = kLongName;
        values.paperIndex = testing_support::kA4;
        values.orientation = 2;
        return true;
    };
    typePages(1);
    openMainDocument([](Window& window) {
        window.btnPrinterSetup->click();
        EXPECT_EQ(window.sspanelPrinterInfo[0]->text(), shell::CompactPath(kLongName, 26));
        EXPECT_LE(window.sspanelPrinterInfo[0]->text().size(), 26);
        EXPECT_EQ(window.sspanelPrinterInfo[1]->text(), print::paperName(testing_support::kA4));
        EXPECT_EQ(window.sspanelPrinterInfo[2]->text(), "Landscape");
        EXPECT_GT(window.picPage1->width(), window.picPage1->height()) << "the page picture lies as the paper does";
        window.btnClose->click();
    });
    // The section holds the full name. The shortened form is for display only and would not match
    // an installed printer.
    EXPECT_EQ(ini("Name"), kLongName);
    EXPECT_EQ(ini("Orientation"), "2");
}

// The wire-label sheet of the main window: one page with one bordered label.
class LabelSheetPreviewTest : public DocumentPrintPreviewTest {
protected:
    // Adds the label after the base SetUp, since the sheet is reached through the program that it
    // brings up. The border of 15 twips is one pixel at 96 dots per inch.
    void SetUp() override {
        DocumentPrintPreviewTest::SetUp();
        if (HasFatalFailure()) return;
        sheet().PrepareBlankPage(12240, 15840);
        documents::LabelFrame frame;
        frame.box = QRect(1500, 1500, 2880, 720);
        frame.text = "W101";
        frame.borderWidth = 15;
        ASSERT_EQ(sheet().InsertFrame(frame), 1);
    }
    static documents::LabelSheet& sheet() { return *documents::LabelSheetOf(documents::kWireLabelSheet); }
    // Ink along the printed label's left and top edges, 1500 twips in (100 pixels at 96 dots per inch).
    static bool bordersPrinted() {
        const QImage page = testing_support::rasterisePdf(print::lastPdfFile().toStdString());
        EXPECT_FALSE(page.isNull());
        // The label starts at pixel 100 both ways and is 192 x 48 pixels in size. The first patch
        // spans x 95 to 104 below the top edge, so it can meet only the left border; the second
        // spans y 95 to 104 to the right of the left edge, so it can meet only the top one.
        return !page.isNull() && !testing_support::inkBounds(page, QRect(95, 115, 10, 10)).isNull() &&
               !testing_support::inkBounds(page, QRect(145, 95, 10, 10)).isNull();
    }
};

TEST_F(LabelSheetPreviewTest, LabelBordersPrintOnlyWhileLabelsAreAlignedAndComeBackAfterwards) {
    // Taken as a copy before printing, to be compared with the sheet's page afterwards.
    const documents::SectionPage page = sheet().SectionPageOf(1);
    open([] { ribLabelToolbar_Click(0, 1); }, [](Window& window) {
        EXPECT_EQ(window.windowTitle(), "Wire Labels Document Preview");
        window.btnPrint->click();
        window.btnClose->click();
    });
    EXPECT_FALSE(bordersPrinted()) << "without the switch the borders are left out";
    // Leaving the borders out is for the printed job only; the frame on the sheet has to have its
    // width again afterwards.
    EXPECT_EQ(sheet().Frames().front().borderWidth, 15);
    EXPECT_EQ(sheet().SectionPageOf(1), page);

    output::PreviewPrintRequest aligned;
    aligned.documentKind = documents::kWireLabelSheet;
    aligned.printer.name = kPrinter;
    aligned.labelAlignment = true;
    // Goes straight to the printing step with the switch set, without opening the preview window.
    // The same sheet now has to give the opposite result.
    output::PrintDocumentFromPreview(sheet(), aligned);
    EXPECT_TRUE(bordersPrinted()) << "while aligning labels the borders print";
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(LabelSheetPreviewTest, ALandscapeLabelPagePrintsOnALandscapeSheetOfItsSize) {
    LabelDocument labels = documents::DefaultLabelTemplate();
    // The page now lies on its side, while the print request below still asks for orientation 1.
    // The page's own shape has to decide how the sheet is printed.
    std::swap(labels.pageWidth, labels.pageHeight);
    labels.orientation = 1;
    ACCESSLABELDOCUMENT(1, &labels);
    sheet().PrepareBlankPage(labels.pageWidth, labels.pageHeight);
    documents::LabelFrame farRight;
    // The label starts at 13000 twips, past the 12240 of an upright Letter page, and ends at
    // 15160, within the 15840 of the turned one.
    farRight.box = QRect(13000, 1500, 2160, 720);
    farRight.text = "W999";
    ASSERT_EQ(sheet().InsertFrame(farRight), 1) << "a label beyond a portrait sheet's width";
    const documents::SectionPage page = sheet().SectionPageOf(1);
    output::PreviewPrintRequest request;
    request.documentKind = documents::kWireLabelSheet;
    request.printer.name = kPrinter;
    request.printer.paperIndex = testing_support::kLetter;
    request.printer.orientation = 1;
    // Borders are printed only with this switch, and the ink check below looks for the label's
    // left border.
    request.labelAlignment = true;
    output::PrintDocumentFromPreview(sheet(), request);
    const QString info = testing_support::pdfInfo(print::lastPdfFile());
    // PDF points are 72 to the inch, so 792 x 612 is 11 x 8.5 inches: Letter lying on its side.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612 pts"))) << info.toStdString();
    const QImage printed = testing_support::rasterisePdf(print::lastPdfFile().toStdString());
    ASSERT_FALSE(printed.isNull());
    // 13000 twips in: 866 pixels at 96 dots per inch, beyond a portrait sheet's width.
    EXPECT_FALSE(testing_support::inkBounds(printed, QRect(861, 115, 10, 10)).isNull()) << "the page is not turned";
    EXPECT_EQ(sheet().SectionPageOf(1), page) << "the sheet's page is as it was";
}

} // namespace document_print_preview_test
