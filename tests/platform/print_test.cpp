/*
 * Runs the printing functions against the PDF printer and inspects the files it writes with the
 * pdfinfo tool. The printer list, the chosen printer with its settings, and the job log outlive a
 * single test, so the fixture resets them before and after each one. A test chooses a printer
 * first, because the setters refuse everything until then, and sets paper and orientation before
 * it starts a document. Two environment variables steer the rest: one says which printers are
 * listed, the other where the PDF files go.
 */
#include "platform/print/current_printer.h"
#include "platform/print/printers.h"

#include "platform/kernel/clock.h"
#include "tests/platform/gdi_canvas.h"
#include "tests/support/temporary_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

namespace print = platform::print;

// Paper codes in the form setPaperSize takes and a printer's paperCodes list.
constexpr int16_t kLetter = 1;
constexpr int16_t kA4 = 9;

// The environment setting for the test's span, then the tests' own again.
class PrinterSetting {
public:
    // The last argument lets setenv replace a value that is already there; with 0 the tests' own
    // setting would stay in force.
    explicit PrinterSetting(const char* value) { setenv("TRELLISANDE_PRINTERS", value, 1); }
    // This sets the fixed value "pdf" and not the value found before, so nested settings would not
    // unwind step by step.
    ~PrinterSetting() { setenv("TRELLISANDE_PRINTERS", "pdf", 1); }
};

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        gdi_testing::ensureGuiApplication();
        // setenv copies the string, so the pointer need not outlive this call.
        setenv("TRELLISANDE_PDF_FOLDER", m_folder.path().c_str(), 1);
        print::resetPdfPrinters();
        print::resetCurrentPrinter();
    }
    void TearDown() override {
        // A test's listener may hold a reference to a local of the test body, which is gone by
        // now, so it must be dropped before another job can call it.
        print::setPdfWrittenListener({});
        print::resetCurrentPrinter();
        print::resetPdfPrinters();
        // Done here and not in the test that sets a manual clock, so that a failed ASSERT there
        // cannot leave later tests on it.
        platform::kernel::useSystemClock();
        unsetenv("TRELLISANDE_PDF_FOLDER");
    }

    // Names come in list order, so comparing the result checks the order of the printers too.
    static QStringList installedNames() {
        QStringList names;
        for (const auto& printer : print::installedPrinters()) names << printer.deviceName;
        return names;
    }

    // Waits for the tool to end, for at most Qt's default of 30 seconds. If pdfinfo cannot be
    // started the result is empty and the callers' checks for its text fail.
    static QString pdfInfo(const QString& file) {
        QProcess info;
        info.start("pdfinfo", {file});
        info.waitForFinished();
        return QString::fromUtf8(info.readAllStandardOutput());
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(PrintTest, TheSettingSwitchesTheSystemListAndThePdfPrinterOff) {
    // An empty value means the same as "both", and "PDF" shows that capitals are accepted.
    const struct {
        const char* value;
        bool system;
        bool pdf;
    } rows[] = {{"", true, true}, {"both", true, true}, {"PDF", false, true}, {"system", true, false},
                {"none", false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        PrinterSetting setting(row.value);
        EXPECT_EQ(print::systemPrintersOn(), row.system);
        EXPECT_EQ(print::pdfPrinterOn(), row.pdf);
    }
    // Each row's setting ended with its pass of the loop, so "pdf" is in force again here.
    EXPECT_EQ(installedNames(), QStringList{print::kPdfPrinterName}) << "the tests' setting lists no system printer";
    PrinterSetting none("none");
    EXPECT_TRUE(installedNames().isEmpty());
}

TEST_F(PrintTest, TestsAddAndRemovePdfPrintersOfTheirOwn) {
    print::addPdfPrinter("Plotter", {kA4});
    // The same name with other paper: the list must stay at two printers, with the later paper
    // codes.
    print::addPdfPrinter("Plotter", {kLetter});
    EXPECT_EQ(installedNames(), (QStringList{print::kPdfPrinterName, "Plotter"}));
    EXPECT_EQ(print::installedPrinters().back().paperCodes, std::vector<int16_t>{kLetter}) << "added again, replaced";
    print::removePdfPrinter(print::kPdfPrinterName);
    EXPECT_EQ(installedNames(), QStringList{"Plotter"});
}

TEST_F(PrintTest, SettersRefuseWhatThePrinterCannotDo) {
    EXPECT_FALSE(print::setCopies(2)) << "no printer yet";
    EXPECT_FALSE(print::copies());
    ASSERT_TRUE(print::choosePrinter(print::kPdfPrinterName));
    EXPECT_FALSE(print::choosePrinter("pdf")) << "choosing compares exactly";
    // The function pointer lets one table drive setters of the same shape. Rows run in order on
    // one printer, so a refused value can follow an accepted one and must leave it in place.
    const struct {
        const char* name;
        bool (*set)(int16_t);
        int16_t value;
        bool taken;
    } rows[] = {
        {"orientation 2", print::setOrientation, 2, true}, {"orientation 3", print::setOrientation, 3, false},
        {"colour 1", print::setColorMode, 1, true},        {"colour 0", print::setColorMode, 0, false},
        {"paper A4", print::setPaperSize, kA4, true},       {"paper A5", print::setPaperSize, 11, false},
        {"bin 7", print::setPaperBin, print::kAutomaticBin, true}, {"bin 1", print::setPaperBin, 1, false},
        {"quality -4", print::setPrintQuality, -4, true},  {"quality 0", print::setPrintQuality, 0, false},
        {"quality 600", print::setPrintQuality, 600, true}, {"copies 0", print::setCopies, 0, false},
    };
    for (const auto& row : rows) EXPECT_EQ(row.set(row.value), row.taken) << row.name;
    // The last accepted values stand: orientation 3 did not replace 2, paper 11 did not replace
    // A4, and quality went from -4 to 600 with the 0 between them ignored.
    EXPECT_EQ(print::orientation(), 2);
    EXPECT_EQ(print::paperSize(), kA4);
    EXPECT_EQ(print::printQuality(), 600);
    // An inch has 1440 twips, so a resolution of 600 dots an inch, for example, would give 2.4
    // twips a pixel.
    EXPECT_FLOAT_EQ(print::twipsPerPixel(), 1440.0f / print::kPdfResolution);
}

TEST_F(PrintTest, ThePrintableAreaFollowsThePaperAndTheOrientation) {
    EXPECT_FALSE(print::printableArea()) << "no printer yet";
    ASSERT_TRUE(print::choosePrinter(print::kPdfPrinterName));
    ASSERT_TRUE(print::setPaperSize(kLetter));
    const auto portrait = print::printableArea();
    ASSERT_TRUE(portrait);
    // The half inch is added separately to stay in whole numbers: at 600 dots an inch this would
    // be 4800 + 300 = 5100.
    EXPECT_EQ(portrait->width, 8 * print::kPdfResolution + print::kPdfResolution / 2) << "8.5 inches, no margins";
    EXPECT_EQ(portrait->height, 11 * print::kPdfResolution);
    EXPECT_EQ(portrait->dotsPerInchX, print::kPdfResolution);
    EXPECT_EQ(portrait->dotsPerInchY, print::kPdfResolution);
    // Orientation 2 is landscape, which swaps the width and height of the same paper.
    ASSERT_TRUE(print::setOrientation(2));
    const auto landscape = print::printableArea();
    ASSERT_TRUE(landscape);
    EXPECT_EQ(landscape->width, portrait->height);
    EXPECT_EQ(landscape->height, portrait->width);
}

TEST_F(PrintTest, EachPdfJobWritesAFileOfItsOwnWithThePrintersPaper) {
    // Declared before the listener that captures it by reference, and read only after the last
    // job.
    QStringList written;
    // Each file is there when its listener hears of it.
    print::setPdfWrittenListener(
        [&written](const QString& file) { written << (QFileInfo::exists(file) ? file : "missing " + file); });
    ASSERT_TRUE(print::choosePrinter(print::kPdfPrinterName));
    print::setPaperSize(kA4);
    print::setOrientation(2);
    platform::kernel::useManualClock(5000, {});
    ASSERT_NE(print::startDocument("Diagram"), 0);
    EXPECT_EQ(print::lastJobStartTick(), 5000u);
    // A started document already has its first page, so one newPage makes the two pages pdfinfo
    // must report.
    EXPECT_TRUE(print::newPage());
    EXPECT_TRUE(print::endDocument());
    // Kept now, because the next job changes what lastPdfFile returns.
    const QString first = print::lastPdfFile();
    EXPECT_EQ(QFileInfo(first).dir().path(), QString::fromStdString(m_folder.path()));
    const QString info = pdfInfo(first);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
    EXPECT_TRUE(info.contains("A4")) << info.toStdString();
    // A4 is 297 by 210 mm, which is about 842 by 595 points at 72 points an inch; the longer side
    // comes first in landscape.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+842 x 595"))) << "landscape: " << info.toStdString();

    // The manual clock goes from 5000 to 7000, the start tick expected of the second job.
    platform::kernel::advanceManualClock(2000);
    ASSERT_NE(print::startDocument("Diagram"), 0);
    EXPECT_TRUE(print::endDocument());
    EXPECT_NE(print::lastPdfFile(), first);
    ASSERT_EQ(print::jobLog().size(), 2u) << "the job log keeps every job";
    EXPECT_EQ(print::jobLog()[0].startTick, 5000u);
    EXPECT_EQ(print::jobLog()[0].file, first);
    EXPECT_EQ(print::jobLog()[1].startTick, 7000u);
    EXPECT_EQ(print::jobLog()[1].file, print::lastPdfFile());
    EXPECT_TRUE(pdfInfo(first).contains(QRegularExpression("Pages:\\s+2"))) << "the first job's file is kept";

    ASSERT_NE(print::startDocument("Aborted"), 0);
    // The path is already known while the job is open, and must be read before the abort to check
    // that the file goes away.
    const QString aborted = print::lastPdfFile();
    print::abortDocument();
    EXPECT_FALSE(QFile::exists(aborted));
    EXPECT_FALSE(print::endDocument()) << "no job left to end";
    // Only two entries: the aborted job did not reach the listener.
    EXPECT_EQ(written, QStringList({first, print::jobLog()[1].file})) << "each finished job, once it is written";
    print::resetCurrentPrinter();
    EXPECT_TRUE(print::jobLog().empty());
}

} // namespace
