// The installed printers: the system's printers and the PDF printers of the
// program, each with the papers and bins its driver reports.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace platform::print {

struct InstalledPrinter {
    QString deviceName;
    QString driverName;
    QString port;
    std::vector<int16_t> paperCodes;
    std::vector<int16_t> binCodes;
    std::vector<QString> binNames;
    bool pdf = false;
};

// The PDF printer every run has unless TRELLISANDE_PRINTERS turns it off.
inline constexpr char kPdfPrinterName[] = "Trellisande PDF";
// The bin every printer of the list reports: the driver picks the tray.
inline constexpr int16_t kAutomaticBin = 7;

// TRELLISANDE_PRINTERS chooses the list: "system" the system's printers
// only, "pdf" the PDF printers only, "none" neither, anything else both.
// With the system list off nothing asks the system's print service.
bool systemPrintersOn();
bool pdfPrinterOn();

// The system's printers (when on), then the PDF printers (when on).
std::vector<InstalledPrinter> installedPrinters();
// The installed printer of exactly that name.
const InstalledPrinter* findInstalledPrinter(const std::vector<InstalledPrinter>& printers, const QString& name);

// Tests' PDF printers of their own names and papers, listed after the
// program's; adding a name again replaces it.
void addPdfPrinter(const QString& name, std::vector<int16_t> paperCodes);
void removePdfPrinter(const QString& name);
// Back to the program's PDF printer alone (as the setting allows it).
void resetPdfPrinters();

} // namespace platform::print
