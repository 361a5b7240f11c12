// Test support for the page renderer: a PDF printer with Letter and A4 paper
// writing into the test's folder, Letter chosen, and what pdfinfo and
// pdftotext read from the files it writes.
#pragma once

#include "platform/print/current_printer.h"
#include "platform/print/printers.h"
#include "tests/app/output/printer_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/widget_application.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <string>

namespace testing_support {

// The only printer is "Document Printer", current, on Letter; its PDF files go into the folder.
inline void useDocumentPrinter(const std::string& folder) {
    setenv("TRELLISANDE_PDF_FOLDER", folder.c_str(), 1);
    platform::print::resetPdfPrinters();
    platform::print::removePdfPrinter(platform::print::kPdfPrinterName);
    platform::print::addPdfPrinter("Document Printer", {kLetter, kA4});
    ASSERT_TRUE(platform::print::choosePrinter("Document Printer"));
    ASSERT_TRUE(platform::print::setPaperSize(kLetter));
}

inline void dropDocumentPrinter() {
    unsetenv("TRELLISANDE_PDF_FOLDER");
    platform::print::resetPdfPrinters();
    platform::print::resetCurrentPrinter();
}

inline QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(testing_support::kOutsideProgramDeadlineMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}
inline QString pdfInfo(const QString& file) { return runTool("pdfinfo", {file}); }
// The text of one page (from 1).
inline QString pdfPageText(const QString& file, int page) {
    const QString number = QString::number(page);
    return runTool("pdftotext", {"-f", number, "-l", number, "-layout", file, "-"});
}

class PagePrintingTest : public PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        ensureWidgetApplication();
        useDocumentPrinter(m_folder.path());
    }
    void TearDown() override {
        dropDocumentPrinter();
        PrinterTest::TearDown();
    }
};

// The smallest rectangle holding every pixel darker than mid grey; null when there is none.
inline QRect inkBounds(const QImage& image, const QRect& within) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace testing_support
