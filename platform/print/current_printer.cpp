// The current printer: the chosen installed printer and the settings kept
// for it, applied to a QPrinter only when a job starts.

#include "platform/print/current_printer.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/page.h"
#include "platform/gdi/surfaces.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/user_folders.h"
#include "platform/print/papers.h"
#include "platform/print/printers.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace platform::print {
namespace {

// A non-zero context marks a running job. It paints on the printer, so it has to be deleted before
// the printer is destroyed. The file stays empty for a system printer.
struct Job {
    std::unique_ptr<QPrinter> printer;
    Handle context = 0;
    QString file;
};

// The printer is a copy of its list entry, so it outlives the list it was found in. The values
// mean something only while a printer is set.
struct CurrentPrinter {
    std::optional<InstalledPrinter> printer;
    bool followsDefault = false;
    PrinterValues values;
    Job job;
    QString lastFile;
    uint32_t lastTick = 0;
    std::vector<PrintJobRecord> log;
    std::function<void(const QString& file)> pdfWritten;
};

CurrentPrinter& current() {
    static CurrentPrinter printer;
    return printer;
}

bool contains(const std::vector<int16_t>& codes, int16_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Starts again from the default values, so no setting carries over from the previous printer. The
// first listed paper and bin are taken: papers {1, 5, 3, 9, 8} give paper 1. An empty list leaves
// code 0, for which applyValues() sets no page size.
void makeCurrent(const InstalledPrinter& printer) {
    CurrentPrinter& state = current();
    state.printer = printer;
    state.values = {};
    if (!printer.paperCodes.empty()) state.values.paperSize = printer.paperCodes.front();
    if (!printer.binCodes.empty()) state.values.paperBin = printer.binCodes.front();
}

// The member pointer picks the field, so the public getters share one check for a current printer.
std::optional<int16_t> valueOf(int16_t PrinterValues::*field) {
    if (!current().printer) return std::nullopt;
    return current().values.*field;
}

// The setters write through here; each works out beforehand whether its value is allowed, and a
// refusal leaves the old value in place.
bool setValue(int16_t PrinterValues::*field, int16_t value, bool allowed) {
    if (!current().printer || !allowed) return false;
    current().values.*field = value;
    return true;
}

// Read anew for each PDF job, so a changed variable takes effect with the next one.
QString pdfFolder() {
    const QString chosen = qEnvironmentVariable("TRELLISANDE_PDF_FOLDER");
    if (!chosen.isEmpty()) return chosen;
    return QFile::decodeName(QByteArray::fromStdString(platform::kernel::documentsFolder()));
}

// A name no earlier job used: a restarted printer would overwrite the file.
QString newPdfFile(const QString& jobTitle) {
    // A blank title becomes "Print". Slashes would be read as folders, so "a/b" is written as
    // "a_b.pdf".
    QString base = jobTitle.trimmed().isEmpty() ? QStringLiteral("Print") : jobTitle.trimmed();
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QDir folder(pdfFolder());
    QString path = folder.filePath(base + QStringLiteral(".pdf"));
    // Counting starts at 2: with "Report.pdf" and "Report (2).pdf" present, the new file is
    // "Report (3).pdf".
    for (int n = 2; QFile::exists(path); ++n) path = folder.filePath(base + QStringLiteral(" (%1).pdf").arg(n));
    return path;
}

std::unique_ptr<QPrinter> pdfJobPrinter(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setResolution(kPdfResolution);
    printer->setFullPage(true);
    return printer;
}

std::unique_ptr<QPrinter> systemJobPrinter(const QString& name) {
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
}

void applyValues(QPrinter& printer, const PrinterValues& values) {
    // A code without a row in the paper table, such as 0, keeps the page size the printer came
    // with.
    if (const auto size = pageSizeOfPaper(values.paperSize)) printer.setPageSize(QPageSize(*size));
    printer.setPageOrientation(values.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setColorMode(values.colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    printer.setCopyCount(values.copies);
}

// Ends the job, keeping its output or throwing it away. Without a job it changes nothing, so
// callers need not check first.
void finishJob(bool keep) {
    Job& job = current().job;
    // The context goes first because its painter must not outlive the printer it paints on.
    if (job.context != 0) gdi::deleteDC(job.context);
    if (!keep && job.printer) job.printer->abort();
    job.printer.reset();
    // Removed only after the printer is gone, so that nothing still has the file open for writing.
    if (!keep && !job.file.isEmpty()) QFile::remove(job.file);
    job = {};
}

} // namespace

QString deviceName() { return current().printer ? current().printer->deviceName : QString(); }
QString driverName() { return current().printer ? current().printer->driverName : QString(); }
QString port() { return current().printer ? current().printer->port : QString(); }

void followDefault(const QString& defaultName) {
    CurrentPrinter& state = current();
    // Both are set before the search: when no printer has the name, none is current, yet the
    // default is still being followed.
    state.followsDefault = true;
    state.printer.reset();
    const std::vector<InstalledPrinter> printers = installedPrinters();
    if (const InstalledPrinter* found = findInstalledPrinter(printers, defaultName)) makeCurrent(*found);
}

bool followsDefault() { return current().followsDefault; }

bool choosePrinter(const QString& name) {
    const std::vector<InstalledPrinter> printers = installedPrinters();
    const InstalledPrinter* found = findInstalledPrinter(printers, name);
    // Nothing has been touched up to here, so an unknown name keeps the old printer and its
    // settings.
    if (!found) return false;
    current().followsDefault = false;
    makeCurrent(*found);
    return true;
}

std::optional<int16_t> orientation() { return valueOf(&PrinterValues::orientation); }
std::optional<int16_t> paperSize() { return valueOf(&PrinterValues::paperSize); }
std::optional<int16_t> paperBin() { return valueOf(&PrinterValues::paperBin); }
std::optional<int16_t> printQuality() { return valueOf(&PrinterValues::printQuality); }
std::optional<int16_t> colorMode() { return valueOf(&PrinterValues::colorMode); }
std::optional<int16_t> copies() { return valueOf(&PrinterValues::copies); }

bool setOrientation(int16_t value) { return setValue(&PrinterValues::orientation, value, value == 1 || value == 2); }
bool setColorMode(int16_t value) { return setValue(&PrinterValues::colorMode, value, value == 1 || value == 2); }
bool setPrintQuality(int16_t value) { return setValue(&PrinterValues::printQuality, value, value >= -4 && value != 0); }
bool setCopies(int16_t value) { return setValue(&PrinterValues::copies, value, value >= 1); }

bool setPaperSize(int16_t value) {
    // This is worked out before setValue() makes its own check, so the printer must be tested here
    // before its list is read.
    const bool listed = current().printer && contains(current().printer->paperCodes, value);
    return setValue(&PrinterValues::paperSize, value, listed);
}

bool setPaperBin(int16_t value) {
    const bool listed = current().printer && contains(current().printer->binCodes, value);
    return setValue(&PrinterValues::paperBin, value, listed);
}

// There are 1440 twips to an inch, so the PDF printer at 600 dots per inch gives 1440 / 600 = 2.4.
// For a system printer a QPrinter is built on each call just to ask its resolution.
float twipsPerPixel() {
    if (!current().printer) return 0.0f;
    const int resolution =
        current().printer->pdf ? kPdfResolution : systemJobPrinter(current().printer->deviceName)->resolution();
    return 1440.0f / static_cast<float>(std::max(resolution, 1));
}

std::optional<PrintableArea> printableArea() {
    const CurrentPrinter& state = current();
    if (!state.printer) return std::nullopt;
    // A printer made only for measuring: no painter is started on it, and a running job is left
    // alone. It gets the current values because paper and orientation decide the area.
    const std::unique_ptr<QPrinter> printer =
        state.printer->pdf ? pdfJobPrinter(QString()) : systemJobPrinter(state.printer->deviceName);
    applyValues(*printer, state.values);
    const int resolution = printer->resolution();
    const QRect area = printer->pageLayout().paintRectPixels(resolution);
    return PrintableArea{area.width(), area.height(), resolution, resolution};
}

Handle startDocument(const QString& jobTitle) {
    CurrentPrinter& state = current();
    if (!state.printer) return 0;
    // A job still running is finished and its output kept. This has to come before the new job's
    // fields are filled, because finishJob() clears them.
    finishJob(true);
    state.lastTick = kernel::tickCount();
    Job& job = state.job;
    if (state.printer->pdf) {
        job.file = newPdfFile(jobTitle);
        job.printer = pdfJobPrinter(job.file);
        state.lastFile = job.file;
    } else {
        job.printer = systemJobPrinter(state.printer->deviceName);
    }
    job.printer->setDocName(jobTitle);
    // The title and the values have to be in place before the context is created, since that opens
    // the first page and Qt wants them before painting begins.
    applyValues(*job.printer, state.values);
    job.context = gdi::createPageDC(*job.printer);
    if (job.context == 0) {
        // Drops the printer and any file begun for the job, so a failed start leaves no job behind
        // and no entry in the log.
        finishJob(false);
        return 0;
    }
    state.log.push_back({state.lastTick, job.file});
    return job.context;
}

bool newPage() { return current().job.context != 0 && gdi::startNewPage(current().job.context); }

// Looks the painter up through the job's handle on each call. The pointer is borrowed: fetch it
// again for a new job rather than keeping it.
QPainter* jobPainter() {
    const gdi::DeviceContext* context = gdi::findDeviceContext(current().job.context);
    return context ? context->page.get() : nullptr;
}

bool endDocument() {
    if (current().job.context == 0) return false;
    // Copied because finishJob() clears the job. The listener is called after the printer has been
    // destroyed, when the file is complete and no job is open.
    const QString file = current().job.file;
    finishJob(true);
    if (!file.isEmpty() && current().pdfWritten) current().pdfWritten(file);
    return true;
}

void abortDocument() { finishJob(false); }

void setPdfWrittenListener(std::function<void(const QString& file)> listener) {
    current().pdfWritten = std::move(listener);
}

QString lastPdfFile() { return current().lastFile; }
uint32_t lastJobStartTick() { return current().lastTick; }
// A reference to the live log: the next job may move its entries and a reset empties it, so copy
// what must last.
const std::vector<PrintJobRecord>& jobLog() { return current().log; }

void resetCurrentPrinter() {
    // The job has to end before the state is replaced; otherwise its printer would be destroyed
    // while the context still painted on it.
    finishJob(false);
    // Moved out and back because the assignment below would clear it with everything else.
    std::function<void(const QString& file)> listener = std::move(current().pdfWritten);
    current() = CurrentPrinter{};
    current().pdfWritten = std::move(listener);
}

} // namespace platform::print
