// A diagram report's print job: started in the report's orientation, drawn
// line by line, ended, or thrown away with its error shown.

#include "app/output/report_job.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/output/report_printing.h"
#include "platform/gdi/device_context.h"
#include "platform/print/current_printer.h"

#include <cmath>
#include <limits>

namespace output {
namespace report_job {

// Runs a report's print job so that callers can draw without checking each call. The constructor
// starts the document, and the drawing calls then share its device context, the selected font's
// metrics and one line position that moves down the page. The first error is kept, and from then
// on the drawing calls return early, so a failed report runs on to its end without drawing.
// finish() closes the job and is the one place where the error is shown.
constexpr int32_t kPrinterError = 482;
constexpr char kJobTitle[] = "Diagram Information";

ReportError printerError() { return {kPrinterError, QStringLiteral("Printer error")}; }

// A page side in printer pixels: its twips over the twips per pixel, in 64
// bits; none when it does not fit 32 bits.
std::optional<int32_t> pagePixels(int32_t dots, float twipsPerPixel) {
    const double twips = static_cast<double>(dots) * twipsPerPixel;
    // At 2.4 twips per pixel, 6000 dots make 14400 twips and come back as 6000 pixels. Rounding,
    // not truncating, keeps a tiny division error from losing a pixel.
    const int64_t pixels = std::llround(twips / twipsPerPixel);
    if (pixels > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(pixels);
}

QString messageFor(const ReportError& error, OverflowMessage overflowMessage) {
    if (error.number == kOverflowError && overflowMessage == OverflowMessage::PageSize) {
        return QStringLiteral("The printer has encountered an error possibly due to the page size. If you have a USER "
                              "DEFINED page size selected that is very large, you may need to select a smaller page "
                              "size.");
    }
    return QStringLiteral("The following error occured while printing: ") + error.description;
}

} // namespace report_job

ReportJob::ReportJob(int16_t orientation, OverflowMessage overflowMessage) : m_overflowMessage(overflowMessage) {
    start(orientation);
}

ReportJob::~ReportJob() {
    if (m_finished) return;
    // This path covers a job that never reached finish(): it is dropped without a message, even
    // when an error is held.
    release();
    platform::print::abortDocument();
}

// The printer offers its printable area only; its PDF printers print to the
// paper's edges, so there it is the whole page for every paper.
void ReportJob::start(int16_t orientation) {
    if (!step()) return;
    // The orientation is set before the area is read, so that width and height are taken for the
    // orientation the report prints in.
    platform::print::setOrientation(orientation);
    const std::optional<platform::print::PrintableArea> area = platform::print::printableArea();
    const float twipsPerPixel = platform::print::twipsPerPixel();
    // This check also keeps pagePixels from dividing by zero.
    if (!area || twipsPerPixel <= 0) return fail(report_job::printerError());
    const std::optional<int32_t> width = report_job::pagePixels(area->width, twipsPerPixel);
    const std::optional<int32_t> height = report_job::pagePixels(area->height, twipsPerPixel);
    if (!width || !height) return fail({kOverflowError, QStringLiteral("Overflow")});
    m_pageWidth = *width;
    m_pageHeight = *height;
    m_dc = platform::print::startDocument(QString::fromLatin1(report_job::kJobTitle));
    if (m_dc == 0) fail(report_job::printerError());
}

void ReportJob::fail(const ReportError& error) {
    // Later errors are dropped, so finish() reports the one that stopped the report.
    if (!m_error) m_error = error;
}

void ReportJob::selectFont(int32_t size, bool bold, bool italic, bool underline) {
    if (failed()) return;
    SelectReportFont(m_dc, m_previousFont, m_reportFont, QString::fromLatin1(kReportFace), size, bold, italic,
                     underline, m_metrics);
}

void ReportJob::setTextColor(int32_t standardColour) {
    if (failed()) return;
    platform::gdi::setTextColor(m_dc, static_cast<platform::gdi::ColorRef>(shell::QBColor(standardColour)));
}

bool ReportJob::step() {
    if (failed()) return false;
    const auto& raise = shell::Program().seams.ReportStepError;
    if (!raise) return true;
    // The hook, when set, is asked once per step and may return an error, which then fails the job
    // like a printer error.
    if (const std::optional<std::pair<int32_t, QString>> error = raise()) fail({error->first, error->second});
    return !failed();
}

void ReportJob::printRow(std::span<const int32_t> edges, std::span<const QString> texts) {
    if (!step()) return;
    DrawReportRow(m_dc, edges, texts, m_y, lineHeight());
    m_y += lineHeight();
}

void ReportJob::printLine(int32_t x, const QString& text) {
    const int32_t edges[] = {x, m_pageWidth};
    printRow(edges, std::span<const QString>(&text, 1));
}

void ReportJob::emptyLine() {
    if (step()) m_y += lineHeight();
}

// A line that ends exactly at the bottom still fits: with a page height of 3300 and a line height
// of 40, y = 3260 is not full but 3261 is.
bool ReportJob::pageFull() const { return m_y + lineHeight() > m_pageHeight; }

void ReportJob::newPage(int32_t top) {
    if (!step()) return;
    if (!platform::print::newPage()) return fail(report_job::printerError());
    m_y = top;
}

void ReportJob::release() {
    if (m_dc != 0) ReleaseReportFont(m_dc, m_previousFont, m_reportFont);
}

int32_t ReportJob::finish() {
    // Set first, so that the destructor does not release and abort a second time.
    m_finished = true;
    release();
    // A failure to end the document becomes the job's error here, so it takes the same abort and
    // message path below as an earlier one.
    if (!failed() && !platform::print::endDocument()) fail(report_job::printerError());
    if (!failed()) return 1;
    platform::print::abortDocument();
    shell::AppMsgBox(report_job::messageFor(*m_error, m_overflowMessage), platform::user::MB_ICONEXCLAMATION);
    return 0;
}

} // namespace output
