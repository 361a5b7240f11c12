// The main window's document, typed into its text control, prints through
// the page renderer: Letter pages with the header on each, at any zoom.

#include "app/documents/document_controls.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/pages/page_renderer.h"
#include "tests/app/documents/page_printing_fixture.h"
#include "tests/support/program_window.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types a three-page document with a header into the main window's control, lays its parts out as
// pages, then checks those pages twice: painted into an image, and printed to a PDF whose size,
// page count and words are read back. The document printer is set up after the window and dropped
// before it.
class WindowDocumentPrintingTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        testing_support::useDocumentPrinter(m_folder.path());
    }
    void TearDown() override {
        testing_support::dropDocumentPrinter();
        ProgramWindowTest::TearDown();
    }

    // "Page one" to "Page three" on three pages, under the header "Running Head".
    documents::DocumentTextControl& typedDocument() {
        documents::DocumentTextControl& control = *m_window->Documents->txMainDocument[0];
        QTest::keyClicks(&control, "Page one");
        control.InsertPageBreak();
        QTest::keyClicks(&control, "Page two");
        control.InsertPageBreak();
        QTest::keyClicks(&control, "Page three");
        // Keystrokes go to the active part, so the header is switched on and made active before
        // its text is typed, and left afterwards.
        control.SetHeaderFooterFlags(documents::kHeaderPart | documents::kFooterPart);
        control.SetActivePart(documents::kHeaderPart);
        QTest::keyClicks(&control, "Running Head");
        control.SetActivePart(documents::kLeaveHeaderFooterPart);
        return control;
    }

    // As a member it outlives TearDown, so the printer is dropped before its folder goes.
    testing_support::TemporaryFolder m_folder;
};

TEST_F(WindowDocumentPrintingTest, TheMainDocumentPrintsOnLetterWithItsHeaderOnEveryPageAtAnyZoom) {
    documents::DocumentTextControl& control = typedDocument();
    QImage firstPageAt100;
    // 100 must come first: its image is the one the pass at 75 is compared with.
    for (const int zoom : {100, 75}) {
        SCOPED_TRACE(zoom);
        control.SetZoom(zoom);
        const documents::DocumentPages pages(control.parts());
        ASSERT_EQ(pages.pageCount(), 3);
        EXPECT_EQ(pages.pageCount(), control.PageCount());
        // Painted at 100 in both passes, so a difference can only come from the control's own
        // zoom.
        QImage firstPage(documents::pageSizeAtZoom(pages, 1, 100), QImage::Format_RGB32);
        {
            // The inner scope ends the painter before the image is copied and compared.
            QPainter painter(&firstPage);
            documents::paintPageAtZoom(pages, 1, painter, 100);
        }
        if (zoom == 100) firstPageAt100 = firstPage;
        EXPECT_EQ(firstPage, firstPageAt100) << "the control's zoom leaves the page's layout alone";
        ASSERT_EQ(documents::printPages(pages, {1, pages.pageCount(), 1}, "Trellisande Main Document"),
                  documents::PrintOutcome::Printed);
        const QString file = platform::print::lastPdfFile();
        const QString info = testing_support::pdfInfo(file);
        // Letter is 8.5 by 11 inches; at 72 points to the inch, 612 by 792.
        EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts"))) << info.toStdString();
        // The newline after the 3 keeps a count such as 30 from matching.
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
        const QStringList bodies{"Page one", "Page two", "Page three"};
        for (int page = 1; page <= 3; ++page) {
            const QString text = testing_support::pdfPageText(file, page);
            EXPECT_TRUE(text.contains("Running Head") && text.contains(bodies[page - 1])) << text.toStdString();
        }
    }
}

} // namespace
