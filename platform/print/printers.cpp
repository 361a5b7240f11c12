// The list of installed printers from the system's print service and the
// program's PDF printers.

#include "platform/print/printers.h"

#include "platform/print/papers.h"

#include <QPrinterInfo>
#include <algorithm>

namespace platform::print {
namespace {

// Letter, Legal, Tabloid, A4 and A3: the PDF printer's papers.
const std::vector<int16_t> kPdfPapers = {1, 5, 3, 9, 8};

// Blanks and letter case are ignored, so " PDF " means "pdf". An unset variable gives "", which
// turns neither list off.
QString printerSetting() { return qEnvironmentVariable("TRELLISANDE_PRINTERS").trimmed().toLower(); }

// The values follow the member order of InstalledPrinter. Bin codes and bin names run in parallel,
// and the final true makes jobs go to a file.
InstalledPrinter pdfPrinter(const QString& name, std::vector<int16_t> paperCodes) {
    return {name, QStringLiteral("PDF"), QStringLiteral("FILE:"), std::move(paperCodes), {kAutomaticBin},
            {QStringLiteral("Automatic")}, true};
}

// The list that adding, removing and resetting change; it starts with the program's own printer.
std::vector<InstalledPrinter>& pdfPrinters() {
    static std::vector<InstalledPrinter> printers = {pdfPrinter(kPdfPrinterName, kPdfPapers)};
    return printers;
}

// The location stands in as the port. Page sizes without a code are dropped, so the paper list can
// be empty.
InstalledPrinter systemPrinter(const QPrinterInfo& info) {
    return {info.printerName(), info.makeAndModel(), info.location(), papersOfPageSizes(info.supportedPageSizes()),
            {kAutomaticBin}, {QStringLiteral("Automatic")}, false};
}

} // namespace

bool systemPrintersOn() {
    const QString setting = printerSetting();
    return setting != QLatin1String("pdf") && setting != QLatin1String("none");
}

bool pdfPrinterOn() {
    const QString setting = printerSetting();
    return setting != QLatin1String("system") && setting != QLatin1String("none");
}

// Builds a new list on each call, so callers own their copy. System printers come first and
// therefore win a search when a PDF printer has the same name.
std::vector<InstalledPrinter> installedPrinters() {
    std::vector<InstalledPrinter> printers;
    if (systemPrintersOn()) {
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) printers.push_back(systemPrinter(info));
    }
    if (pdfPrinterOn()) printers.insert(printers.end(), pdfPrinters().begin(), pdfPrinters().end());
    return printers;
}

// The match is case-sensitive and the first one wins. The result points into the caller's vector,
// so that vector must stay alive and unchanged while the pointer is used; a temporary will not do.
const InstalledPrinter* findInstalledPrinter(const std::vector<InstalledPrinter>& printers, const QString& name) {
    const auto found = std::find_if(printers.begin(), printers.end(),
                                    [&name](const InstalledPrinter& printer) { return printer.deviceName == name; });
    return found == printers.end() ? nullptr : &*found;
}

void addPdfPrinter(const QString& name, std::vector<int16_t> paperCodes) {
    // Removing first keeps names unique among the PDF printers; a replaced one moves to the end.
    removePdfPrinter(name);
    pdfPrinters().push_back(pdfPrinter(name, std::move(paperCodes)));
}

void removePdfPrinter(const QString& name) {
    std::erase_if(pdfPrinters(), [&name](const InstalledPrinter& printer) { return printer.deviceName == name; });
}

// Changes only the list: a printer already chosen stays current as a copy.
void resetPdfPrinters() { pdfPrinters() = {pdfPrinter(kPdfPrinterName, kPdfPapers)}; }

} // namespace platform::print
