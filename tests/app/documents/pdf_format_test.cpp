// Format 12: the whole document's pages as a PDF file, read by pdfinfo and
// pdftotext; its links, printed or exported, lead where other programs follow them.

#include "app/documents/formats/pdf_format.h"

#include "app/documents/document_files.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/pages/page_renderer.h"
#include "tests/app/documents/handed_on_document.h"
#include "tests/app/documents/page_printing_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

// Its own namespace: the file is compiled in one unit with others.
namespace pdf_format_test {
namespace {

using documents::DocumentTextControl;
using documents::kPdfFormat;

// What the poppler tool prints for the file; none without the tool.
std::optional<QString> popplerOutput(const char* tool, QStringList arguments) {
    // Only a missing tool gives nullopt, which lets a test skip. A tool that fails gives a text no
    // check expects, so the test fails and shows it.
    if (QStandardPaths::findExecutable(tool).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    // The exit code is asked only once the process has finished; a tool that doesn't start or runs
    // past the deadline counts as failed too.
    if (!process.waitForFinished(testing_support::kOutsideProgramDeadlineMs) || process.exitCode() != 0) {
        return QString("%1 failed").arg(tool);
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PdfFiles : public ::testing::Test {
protected:
    PdfFiles() {
        testing_support::ensureWidgetApplication();
        // Made in the body and not in a member initializer, which would run before the application
        // that a widget needs exists.
        control = std::make_unique<DocumentTextControl>();
    }
    // Paragraphs enough for several Letter pages, under a header.
    void fillPages(int paragraphs) {
        QStringList lines;
        for (int line = 1; line <= paragraphs; ++line) lines << QString("Paragraph %1 of the main text.").arg(line);
        control->setPlainText(lines.join('\n'));
        // Comes before part(), whose pointer is used at once.
        control->parts().setHeaderFooterSet(documents::kHeaderPart);
        control->parts().part(documents::kHeaderPart)->setPlainText("Running header");
    }

    testing_support::TemporaryFolder folder;
    // Uses folder in its initializer, so it must stay declared after it.
    const QString file = QString::fromStdString(folder.file("saved.pdf"));
    std::unique_ptr<DocumentTextControl> control;
};

TEST_F(PdfFiles, EveryLetterPageIsWrittenWithItsHeader) {
    fillPages(150);
    // Set before the pages are counted: a zoom of 250 must not change how many are written or
    // their size.
    control->SetZoom(250);
    const int pages = control->PageCount();
    ASSERT_GE(pages, 2);
    QTextCursor cursor(control->document());
    cursor.setPosition(10);
    cursor.setPosition(20, QTextCursor::KeepAnchor);
    control->setTextCursor(cursor);
    // Asks for the selection, characters 10 to 20, but every page is expected in the file: this
    // format writes the whole document whatever the scope.
    ASSERT_EQ(control->Save(file, 0, kPdfFormat, DocumentTextControl::FileScope::Selection).number, 0);

    const auto info = popplerOutput("pdfinfo", {file});
    // Skips only here, so the save itself is checked even where the tool is absent.
    if (!info) GTEST_SKIP() << "pdfinfo is not installed";
    // The newline in the pattern ends the number, so 3 pages can't match a count of 30.
    EXPECT_TRUE(info->contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages)))) << info->toStdString();
    // PDF points are 72 to an inch: 612 by 792 is 8.5 by 11 inches.
    EXPECT_TRUE(info->contains(QRegularExpression("Page size:\\s+612 x 792 pts \\(letter\\)"))) << info->toStdString();
    const auto text = popplerOutput("pdftotext", {file, "-"});
    ASSERT_TRUE(text);
    // pdftotext ends each page with a form feed, so the empty piece after the last one is dropped.
    // A page without text would be dropped as well, and the count below would then fail.
    const QStringList pageTexts = text->split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pageTexts.size(), pages) << text->toStdString();
    for (const QString& page : pageTexts) EXPECT_TRUE(page.contains("Running header")) << page.toStdString();
    // The last paragraph, far outside the selection, shows that the text is there to its end.
    EXPECT_TRUE(text->contains("Paragraph 150 of the main text."));
}

TEST_F(PdfFiles, ALandscapeSectionGivesLandscapePages) {
    fillPages(3);
    documents::SectionPage page = control->SectionPageOf(1);
    // Only the orientation changes; the rest of the section's page goes back as it was read. The
    // size checked below has its sides swapped, 792 by 612.
    page.orientation = 1;
    control->SetSectionPage(1, page);
    ASSERT_EQ(control->Save(file, 0, kPdfFormat).number, 0);
    const auto info = popplerOutput("pdfinfo", {file});
    if (!info) GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_TRUE(info->contains(QRegularExpression("Page size:\\s+792 x 612 pts"))) << info->toStdString();
}

TEST_F(PdfFiles, APdfIsNotRead) {
    fillPages(1);
    // Puts a real PDF at the path, so the refusal below is due to the format and not to a missing
    // file.
    ASSERT_EQ(control->Save(file, 0, kPdfFormat).number, 0);
    EXPECT_EQ(control->Load(file, 0, kPdfFormat).number, 5);
    // The refused load leaves the text that was there.
    EXPECT_EQ(control->toPlainText(), "Paragraph 1 of the main text.");
}

// A link to a local file leads to its file URL, as the word processors' files
// give it, in a PDF exported or printed: a bare path is an address relative
// to the PDF for its viewers.
class PdfLinks : public testing_support::PagePrintingTest {};

TEST_F(PdfLinks, ALinkToALocalFileLeadsToItsFileUrlExportedOrPrinted) {
    const QString notes = QString::fromStdString(m_folder.file("wiring.txt"));
    const QString exported = QString::fromStdString(m_folder.file("exported.pdf"));
    DocumentTextControl control;
    testing_support::fillHandedOnDocument(control, notes);
    ASSERT_EQ(control.Save(exported, 0, kPdfFormat).number, 0);
    const documents::DocumentPages pages(control.parts());
    // From the first page to the last, one copy. It must come before lastPdfFile() is asked below,
    // which then names this job's file.
    ASSERT_EQ(documents::printPages(pages, {1, pages.pageCount(), 1}, "Links"), documents::PrintOutcome::Printed);
    for (const QString& pdf : {exported, platform::print::lastPdfFile()}) {
        SCOPED_TRACE(pdf.toStdString());
        const std::optional<QString> urls = popplerOutput("pdfinfo", {"-url", pdf});
        if (!urls) GTEST_SKIP() << "pdfinfo is not installed";
        // Percent-encoded in full, so the comparison holds for a folder whose name has spaces or
        // letters outside ASCII.
        const QString fileUrl = QUrl::fromLocalFile(notes).toString(QUrl::FullyEncoded);
        // The space before and the newline after make this match a whole address in the tool's
        // list, not a part of a longer one.
        EXPECT_TRUE(urls->contains(" " + fileUrl + "\n")) << urls->toStdString();
        EXPECT_TRUE(urls->contains(" " + testing_support::kHandedOnSite + "\n")) << urls->toStdString();
        // The leading space matters here: the file URL itself ends with the same path, but with a
        // slash before it and no space, so only a link to the bare path would match.
        EXPECT_FALSE(urls->contains(" " + notes + "\n")) << "no bare path";
        EXPECT_FALSE(urls->contains(documents::kActionLinkMarker, Qt::CaseInsensitive)) << "no action link";
    }
}

} // namespace
} // namespace pdf_format_test
