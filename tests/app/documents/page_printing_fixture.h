// Test support for the page renderer: a PDF printer with Letter and A4 paper
// writing into the test's folder, Letter chosen, and what pdfinfo and
// pdftotext read from the files it writes.
#pragma once

#include "platform/print/current_printer.h"
#include "tests/app/output/printer_fixture.h"
#include "tests/support/widget_application.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdlib>

namespace testing_support {

class PagePrintingTest : public PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        ensureWidgetApplication();
        setenv("TRELLISANDE_PDF_FOLDER", m_folder.path().c_str(), 1);
        usePrinters({{"Document Printer", {kLetter, kA4}}});
        ASSERT_TRUE(platform::print::choosePrinter("Document Printer"));
        ASSERT_TRUE(platform::print::setPaperSize(kLetter));
    }
    void TearDown() override {
        unsetenv("TRELLISANDE_PDF_FOLDER");
        PrinterTest::TearDown();
    }

    static QString runTool(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static QString pdfInfo(const QString& file) { return runTool("pdfinfo", {file}); }
    // The text of one page (from 1).
    static QString pdfPageText(const QString& file, int page) {
        const QString number = QString::number(page);
        return runTool("pdftotext", {"-f", number, "-l", number, "-layout", file, "-"});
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
