// Printing the preview's selected pages on a PDF printer: one job per page
// after the waits, the border and legend of each page, the clip region, the
// orientation, cancelling, and the errors the print command reports.

#include "app/output/page_printing.h"

#include "app/output/page_drawing.h"
#include "app/projects/legend_file.h"
#include "app/projects/legend_files.h"
#include "platform/gdi/device_context.h"
#include "tests/app/output/pages_fixture.h"
#include "tests/support/pdf_words.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace page_printing_test {

using testing_support::isDark;
using testing_support::kA5;
using testing_support::kEventStep;
using testing_support::PdfWord;
using testing_support::pdfWords;
using testing_support::PreviewOptions;
using testing_support::rasterisePrintedPage;

// Border type 7 draws lines these many pixels inside its edge.
constexpr int32_t kType7Lines[] = {0, 1, 2, 5, 8};
// Offsets that must stay light. Without them a solid band would pass the check of the lines.
constexpr int32_t kType7Gaps[] = {3, 4, 6, 7};

// Adds to the shared pages fixture what the printing tests need: hooks that note each call in
// order, a list of the PDF files written, and a search for dark pixels in a rasterised page. The
// tests set up a preview, choose its pages, print, and then examine the job log and the files.
class PagePrintingTest : public testing_support::PagesTest {
protected:
    // The hooks capture the fixture and append to its lists, so the order of the calls can be
    // compared as well as their values.
    output::PrintHooks recordingHooks() {
        output::PrintHooks hooks;
        hooks.status = [this](const QString& text) { m_statuses.push_back(text); };
        hooks.enableControls = [this](bool on) { m_controls.push_back(on); };
        hooks.showStatusPanel = [this](bool on) { m_panel.push_back(on); };
        return hooks;
    }

    // Sorted by name and limited to PDF files, so an ini file in the same folder does not count.
    QStringList pdfFiles() const {
        return QDir(QString::fromStdString(m_folder.path())).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }

    // The rightmost dark pixel of the picture, -1 when none.
    static int rightmostDark(const QImage& picture) {
        int right = -1;
        for (int y = 0; y < picture.height(); ++y) {
            // Each row is scanned from the right and only as far as the best column so far. A hit
            // raises that bound to x, which also ends the row's loop.
            for (int x = picture.width() - 1; x > right; --x) {
                if (isDark(picture.pixel(x, y))) right = x;
            }
        }
        return right;
    }

    std::vector<QString> m_statuses;
    std::vector<bool> m_controls;
    std::vector<bool> m_panel;
};

// Lines of border type 7 from the page's left edge (at row y) and top edge
// (at column x), each the edge offset further in.
void expectType7Border(const QImage& page, int edge, const std::string& which) {
    SCOPED_TRACE(which);
    // The samples are taken halfway down and halfway across, away from the corners, where the
    // lines of two sides meet.
    const int y = page.height() / 2, x = page.width() / 2;
    for (const int32_t line : kType7Lines) {
        EXPECT_TRUE(isDark(page.pixel(edge + line, y))) << "left line " << line;
        EXPECT_TRUE(isDark(page.pixel(x, edge + line))) << "top line " << line;
    }
    for (const int32_t gap : kType7Gaps) {
        EXPECT_FALSE(isDark(page.pixel(edge + gap, y))) << "left gap " << gap;
        EXPECT_FALSE(isDark(page.pixel(x, edge + gap))) << "top gap " << gap;
    }
}

TEST_F(PagePrintingTest, ThreeSelectedPagesAreThreeJobsFourThenTwoSecondsApart) {
    fillWires(3, 15);
    // The third option, 2, gives every page a border of its own, and 7 is the border's type.
    output::PreviewPages& pages = setUpPreview({1.0f, output::kIndividualPages, 2, 7});
    ASSERT_EQ(pages.layout.PRV_TotalRows, 1);
    ASSERT_GE(pages.layout.PRV_TotalCols, 3);
    // Turns off the pages after the third, so three jobs are expected however many columns the
    // paper gives.
    for (int32_t column = 4; column <= pages.layout.PRV_TotalCols; ++column) pages.selection.at(1, column) = 0;

    // Read before printing starts, because the first job's wait is measured from here.
    const uint32_t start = platform::kernel::tickCount();
    output::PrintPreviewPages(pages, recordingHooks());

    const std::vector<platform::print::PrintJobRecord>& jobs = platform::print::jobLog();
    ASSERT_EQ(jobs.size(), 3u);
    // Every pass of events moves the clock a step: a wait ends at most a step late.
    EXPECT_GE(jobs[0].startTick - start, 4000u);
    EXPECT_LE(jobs[0].startTick - start, 4000u + 3 * kEventStep);
    for (size_t n = 1; n < jobs.size(); ++n) {
        EXPECT_GE(jobs[n].startTick - jobs[n - 1].startTick, 2000u) << n;
        EXPECT_LE(jobs[n].startTick - jobs[n - 1].startTick, 2000u + kEventStep) << n;
    }
    // The first page is announced twice, and the later ones once each.
    EXPECT_EQ(m_statuses, (std::vector<QString>{"Printing page 1 of 3 selected page(s).",
                                                "Printing page 1 of 3 selected page(s).",
                                                "Printing page 2 of 3 selected page(s).",
                                                "Printing page 3 of 3 selected page(s)."}));
    // The controls go off for the run and come back after it, while the status panel does the
    // reverse.
    EXPECT_EQ(m_controls, (std::vector<bool>{false, true}));
    EXPECT_EQ(m_panel, (std::vector<bool>{true, false}));

    // Half the rounded pixel ratio in whole numbers is how far in the border's first line lies: a
    // ratio of 3 gives 1, a ratio of 4 gives 2.
    const int edge = static_cast<int>(output::RoundHalfEven(pages.pixelRatio)) / 2;
    for (const platform::print::PrintJobRecord& job : jobs) {
        const QImage page = rasterisePrintedPage(job.file);
        // The pixel offsets checked below hold only if the raster has the page's own size, so a
        // mismatch stops the test.
        ASSERT_EQ(page.size(), QSize(pages.pageWidth(), pages.pageHeight())) << "one page pixel one raster pixel";
        expectType7Border(page, edge, job.file.toStdString());
        // Only the left half is searched, so the border's right side cannot be taken for a cell.
        // Past column 19 the left border's lines, 8 pixels in at most from the edge, are left
        // behind.
        EXPECT_GT(rightmostDark(page.copy(0, 0, page.width() / 2, page.height())), 19) << "cells inside the border";
    }
}

TEST_F(PagePrintingTest, ThePageTextCountsEveryPageOfTheGrid) {
    // The paper is chosen before the preview is set up, as the number of pages depends on it. The
    // counts asserted below make sure that the grid is 2 by 3.
    platform::print::setPaperSize(kA5);
    // The arrays get their size before entry 1 of each is filled.
    SIZELEGENDOBJECTARRAY(1);
    SIZELEGENDFONTTABLEARRAY(1);
    SETLEGENDFONTNAME(1, "Arial");
    DrawingObject pageCount{};
    pageCount.kind = 14;
    pageCount.lookFlags = 7;
    pageCount.values[2] = 200;
    pageCount.values[3] = 30;
    pageCount.values[4] = 1;
    pageCount.values[5] = 12;
    SETLEGENDOBJECTSTRUCTURE(1, &pageCount);
    // Gives the legend a width of 200 and a height of 30, the same as the field's own, at left and
    // top 0.
    for (const auto& [type, value] : {std::pair{1, 200}, {2, 30}, {3, 0}, {4, 0}}) ACCESSLEGENDSIZE(1, type, value);
    fillWires(10, 15);
    output::PreviewPages& pages = setUpPreview({1.0f, output::kCombinedPages, 0, 7, 2});
    ASSERT_EQ(pages.layout.PRV_TotalCols, 3);
    ASSERT_EQ(pages.layout.PRV_TotalRows, 2);
    // Only the page in row 2, column 2 is printed, so its number must come from its place in the
    // grid, (2 - 1) x 3 + 2 = 5, and the total from the grid's 6 pages and not from the one job.
    selectOnly(pages, 2, 2);

    EXPECT_EQ(output::PrintSelectedPages(pages, recordingHooks()), 0);
    ASSERT_EQ(platform::print::jobLog().size(), 1u);
    const QString text = testing_support::pdfText(platform::print::jobLog()[0].file);
    EXPECT_TRUE(text.contains("Page 5 of 6")) << text.toStdString();
}

TEST_F(PagePrintingTest, ABorderAroundTheWholeDiagramLeavesTheMiddlePageItsTopAndBottom) {
    platform::print::setPaperSize(kA5);
    fillWires(2, 15);
    // A third option of 1 draws one border around the whole diagram, so each page shows just the
    // sides that lie on the outside.
    output::PreviewPages& pages = setUpPreview({1.0f, output::kCombinedPages, 1, 0});
    ASSERT_EQ(pages.layout.PRV_TotalRows, 1);
    ASSERT_EQ(pages.layout.PRV_TotalCols, 3);
    EXPECT_EQ(output::PrintSelectedPages(pages, recordingHooks()), 0);
    ASSERT_EQ(platform::print::jobLog().size(), 3u);

    const int edge = static_cast<int>(output::RoundHalfEven(pages.pixelRatio)) / 2;
    // With a single row of three pages the left side falls on the first page and the right side on
    // the last. Top and bottom run through all three.
    const struct {
        bool left, right;
    } sides[] = {{true, false}, {false, false}, {false, true}};
    for (size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n + 1);
        const QImage page = rasterisePrintedPage(platform::print::jobLog()[n].file);
        ASSERT_FALSE(page.isNull());
        const int w = page.width(), h = page.height();
        EXPECT_TRUE(isDark(page.pixel(w / 2, edge))) << "top line";
        EXPECT_TRUE(isDark(page.pixel(w / 2, h - edge - 1))) << "bottom line";
        // Below the two rungs the middle row holds only the border's sides.
        EXPECT_EQ(isDark(page.pixel(edge, h * 3 / 4)), sides[n].left);
        EXPECT_EQ(isDark(page.pixel(w - edge - 1, h * 3 / 4)), sides[n].right);
        // A strip one pixel high. Any dark pixel on it makes the result 0 or more, so the middle
        // page's strip must be blank.
        const QImage row = page.copy(0, h * 3 / 4, w, 1);
        EXPECT_EQ(rightmostDark(row) >= 0, sides[n].left || sides[n].right) << "nothing else on the row";
    }
}

TEST_F(PagePrintingTest, ClipDrawingCutsADrawingObjectAtTheCellsAreaAndTwoPixels) {
    fillWires(3, 3);
    testing_support::addDrawingObject(3, 60, 120, 700, 200);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);
    // The same drawing is printed with clipping on and then off. The second pass shows that the
    // object does reach beyond the cells, without which the first would prove nothing.
    for (const int32_t clip : {1, 0}) {
        SCOPED_TRACE(clip);
        output::PreviewPages& pages = setUpPreview({1.0f, output::kIndividualPages, 0, 7, 0, clip});
        // A single page means that the area of page 1, 1 is the one to compare with the print.
        ASSERT_EQ(pages.selection.flags.size(), 1u);
        const output::CellArea area = output::PageCellArea(pages, 1, 1);
        ASSERT_EQ(output::PrintSelectedPages(pages, recordingHooks()), 0);
        const QImage page = rasterisePrintedPage(platform::print::lastPdfFile());
        if (clip != 0) {
            // Columns count from 0, so a region of width + 2 pixels has its last column at width +
            // 1.
            EXPECT_EQ(rightmostDark(page), area.width + 1) << "the region ends at the area's width plus 2";
        } else {
            EXPECT_GT(rightmostDark(page), area.width + 100) << "the rectangle's right side is printed";
        }
    }
}

TEST_F(PagePrintingTest, ALandscapePagePrintsACellAsWideAsAPortraitOne) {
    fillWires(2, 3);
    std::vector<QImage> printed;
    for (const int16_t orientation : {1, 2}) {
        // Set before the preview, whose page size follows the printer's orientation.
        platform::print::setOrientation(orientation);
        output::PreviewPages& pages = setUpPreview({0.5f, output::kIndividualPages});
        ASSERT_EQ(output::PrintSelectedPages(pages, recordingHooks()), 0);
        printed.push_back(rasterisePrintedPage(platform::print::lastPdfFile()));
        ASSERT_FALSE(printed.back().isNull());
    }
    EXPECT_GT(printed[1].width(), printed[0].width()) << "the second page is landscape";
    const int portrait = rightmostDark(printed[0]);
    EXPECT_GT(portrait, 0);
    // Both prints hold the same cells at the same scale, so their right edges must fall on the
    // same pixel although the pages differ in width.
    EXPECT_EQ(rightmostDark(printed[1]), portrait);
}

TEST_F(PagePrintingTest, ASelectionLargerThanTheGridPrintsOnlyTheGridsPages) {
    fillWires(3, 3);
    output::PreviewPages& pages = setUpPreview({});
    ASSERT_EQ(pages.layout.PRV_TotalRows * pages.layout.PRV_TotalCols, 1);
    // Only the count is raised, without cutting the pages again, and the selection is larger
    // still, with nine flags of -1, which mark pages as selected. One page was really cut, so one
    // job is expected.
    pages.layout.PRV_TotalRows = 2;
    pages.selection = {3, 3, std::vector<int16_t>(9, -1)};
    EXPECT_EQ(output::PrintSelectedPages(pages, recordingHooks()), 0);
    EXPECT_EQ(platform::print::jobLog().size(), 1u);
}

TEST_F(PagePrintingTest, CancelDuringTheFirstWaitPrintsNothing) {
    fillWires(3, 3);
    output::PreviewPages& pages = setUpPreview({});
    const output::PrintHooks hooks = recordingHooks();
    // Runs during the event passes of the wait, so the cancel arrives while PrintPreviewPages is
    // still at work. It refers to locals of this test and may run only while they exist.
    m_duringEvents = [&] {
        if (m_eventPasses == 10) output::CancelPrinting(pages, hooks);
    };
    output::PrintPreviewPages(pages, hooks);
    EXPECT_TRUE(platform::print::jobLog().empty());
    EXPECT_TRUE(pdfFiles().isEmpty());
    EXPECT_EQ(m_statuses.back(), "Canceling printing...");
    // Cancelling is reported as a status and not as a message box, and the controls are turned on
    // again as after a full run.
    EXPECT_LT(m_eventPasses, 20) << "the wait ends with the cancel";
    EXPECT_TRUE(m_messages.requests().empty());
    EXPECT_EQ(m_controls, (std::vector<bool>{false, true}));
}

TEST_F(PagePrintingTest, ThePrintCommandReportsWhatKeepsPagesFromPrinting) {
    // Compared letter by letter with the message shown, so its spelling must match the program's
    // text.
    const std::string printerError =
        "An error has occured while accessing the printer. Check to make sure the printer is ready.";
    const struct {
        const char* name;
        std::function<void(output::PreviewPages&, output::PrintHooks&)> arrange;
        std::string message;
        uint32_t icon;
        std::vector<bool> controls;
    } cases[] = {
        {"no page selected",
         [](output::PreviewPages& pages, output::PrintHooks&) {
             // The flags keep their number and become 0. The check for this comes before the
             // controls are touched, which is why no control calls are expected.
             pages.selection.flags.assign(pages.selection.flags.size(), 0);
         },
         "You don't have any pages selected for printing.", platform::user::MB_ICONASTERISK, {}},
        {"an output folder that cannot be written",
         [this](output::PreviewPages&, output::PrintHooks&) {
             // The path goes through a regular file as if it were a folder, so it can be neither
             // opened nor created. The empty ini file made below has to exist for this.
             setenv("TRELLISANDE_PDF_FOLDER", m_folder.file("Trellisande.ini/none").c_str(), 1);
         },
         printerError, platform::user::MB_ICONEXCLAMATION, {false, true}},
        {"a page the engine cannot draw",
         [](output::PreviewPages&, output::PrintHooks& hooks) {
             // Deletes the device context as soon as the page has started, so that the drawing
             // after it fails.
             hooks.pageStarted = [](int32_t dc) { platform::gdi::deleteDC(dc); };
         },
         printerError, platform::user::MB_ICONEXCLAMATION, {false, true}},
    };
    fillWires(3, 3);
    QFile ini(QString::fromStdString(m_folder.file("Trellisande.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Restored for each case, because the second one points it at a path that cannot be
        // written.
        setenv("TRELLISANDE_PDF_FOLDER", m_folder.path().c_str(), 1);
        platform::user::MessageBoxRecorder messages;
        m_controls.clear();
        output::PreviewPages& pages = setUpPreview({});
        output::PrintHooks hooks = recordingHooks();
        // Runs after the preview and the hooks are ready, since it changes one or the other, and
        // before the print.
        row.arrange(pages, hooks);
        output::PrintPreviewPages(pages, hooks);
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, row.message);
        EXPECT_EQ(messages.requests()[0].style, platform::user::MB_OK | row.icon);
        EXPECT_EQ(m_controls, row.controls) << "the controls come back";
        EXPECT_TRUE(pdfFiles().isEmpty()) << "no half-written file";
    }
}

// The shipped "Title Block" legend printed at the bottom of a combined page:
// every one of its texts and the page-count field shows where the PDF places
// it, not only in the PDF's text.
TEST_F(PagePrintingTest, TheTitleBlockLegendsTextsArePaintedWhereThePagePlacesThem) {
    fillWires(3, 3);
    // The legend is kept outside the preview, so it is emptied before the load and again at the
    // end, to keep it from the tests that follow.
    projects::ClearLegend();
    const projects::LegendLoadResult legend =
        projects::LoadLegendFile(QStringLiteral(LEGEND_FOLDER "/Title Block.LEG"));
    ASSERT_EQ(legend.status, 0);
    // The file gives left, top, width and height; the engine numbers them 3, 4, 1 and 2.
    const std::pair<int32_t, int32_t> sizes[] = {
        {3, legend.left}, {4, legend.top}, {1, legend.width}, {2, legend.height}};
    for (const auto& [type, value] : sizes) ACCESSLEGENDSIZE(1, type, value);
    output::PreviewPages& pages = setUpPreview({1.0f, output::kCombinedPages, 0, 7, 1});
    ASSERT_EQ(output::PrintSelectedPages(pages, recordingHooks()), 0);
    const QString pdf = platform::print::lastPdfFile();
    const QImage page = rasterisePrintedPage(pdf);
    ASSERT_FALSE(page.isNull());
    const std::vector<PdfWord> words = pdfWords(pdf);
    // PDF positions are in points, 72 to the inch. At 144 pixels per inch, for example, a word 10
    // points from the left would start at pixel 20.
    const double pixelsPerPoint = testing_support::kPagePixelsPerInch / 72.0;
    for (const char* expected : {"Motor", "Control", "Diagram", "Drawn", "Checked", "Date:", "Page"}) {
        SCOPED_TRACE(expected);
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord& word) { return word.text.startsWith(expected); });
        ASSERT_NE(found, words.end()) << "in the PDF's text";
        // The box is widened to whole pixels, so no part of a letter is lost, and cut to the page,
        // so the pixel reads stay inside the picture.
        const QRect box = QRectF(found->box.topLeft() * pixelsPerPoint, found->box.bottomRight() * pixelsPerPoint)
                              .toAlignedRect()
                              .intersected(page.rect());
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) dark += isDark(page.pixel(x, y)) ? 1 : 0;
        }
        // More dark pixels than the box is wide, so a single thin line crossing the box is not
        // enough to pass for text.
        EXPECT_GT(dark, box.width()) << "painted inside its box " << box.x() << "," << box.y() << " "
                                     << box.width() << "x" << box.height();
    }
    projects::ClearLegend();
}

} // namespace page_printing_test
