// The printer the program prints on: its choice, its settings (each setter
// free to refuse what the printer cannot do) and a job's page device context.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace platform::print {

// The printer's settings as the program keeps and hands them back; the codes
// are the driver codes the program stores (paper sizes as in papers.h).
struct PrinterValues {
    int16_t orientation = 1;  // 1 portrait, 2 landscape
    int16_t paperSize = 0;
    int16_t paperBin = 0;
    int16_t printQuality = -4;  // -1..-4 draft to high, above 0 dots per inch
    int16_t colorMode = 2;      // 1 monochrome, 2 colour
    int16_t copies = 1;
};

// The PDF printer's dots per inch; its pages are printable to their edges.
inline constexpr int kPdfResolution = 600;

// The current printer's device name, "" while none is chosen. A printer
// removed since it was chosen keeps its name.
QString deviceName();
QString driverName();
QString port();
// Follows the system's default printer: the installed printer named
// defaultName becomes current, with its papers' first size; no printer is
// current when none has that name.
void followDefault(const QString& defaultName);
bool followsDefault();
// Makes the installed printer of exactly that name current (not following
// the default any more); false, nothing changed, when none has that name.
bool choosePrinter(const QString& name);

// Each value, none while no printer is current.
std::optional<int16_t> orientation();
std::optional<int16_t> paperSize();
std::optional<int16_t> paperBin();
std::optional<int16_t> printQuality();
std::optional<int16_t> colorMode();
std::optional<int16_t> copies();
// Each setter refuses (false, nothing changed) without a printer and for a
// value the printer does not offer: an orientation or colour mode other than
// 1 and 2, a paper or bin the printer does not list, a quality of 0 or below
// -4, copies below 1.
bool setOrientation(int16_t value);
bool setPaperSize(int16_t value);
bool setPaperBin(int16_t value);
bool setPrintQuality(int16_t value);
bool setColorMode(int16_t value);
bool setCopies(int16_t value);

// Twips per device dot of the current printer; 0 without one.
float twipsPerPixel();

// The part of the page the current printer can print on, in its dots, for
// the current paper and orientation, with its dots per inch.
struct PrintableArea {
    int32_t width = 0;
    int32_t height = 0;
    int32_t dotsPerInchX = 0;
    int32_t dotsPerInchY = 0;
};
// None without a current printer.
std::optional<PrintableArea> printableArea();

// The job's page device context: the first page is open; 0 when the printer
// cannot print. A PDF printer writes one new file per job into the folder
// TRELLISANDE_PDF_FOLDER names (the documents folder by default).
Handle startDocument(const QString& jobTitle);
// Ends the page and opens the next.
bool newPage();
// The painter of the job's open page, in device dots from the page's top
// left corner; null without a job.
QPainter* jobPainter();
// Finishes the job; abort throws what was printed away.
bool endDocument();
void abortDocument();
// Hears of each file a PDF job has written, once the job has finished it
// (an aborted job writes none); an empty listener hears nothing.
void setPdfWrittenListener(std::function<void(const QString& file)> listener);
// The file the last PDF job wrote, and the tick at which it started.
QString lastPdfFile();
uint32_t lastJobStartTick();
// Every job that started since the printer was reset, oldest first: the tick it
// started at and the file a PDF job writes ("" for other printers).
struct PrintJobRecord {
    uint32_t startTick = 0;
    QString file;
};
const std::vector<PrintJobRecord>& jobLog();

// Tests: no printer current, no job; the listener, the program's, stays.
void resetCurrentPrinter();

} // namespace platform::print
