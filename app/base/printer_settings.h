// One printer's settings, kept in the five printer sections of the main INI
// file. A section without a printer name stands for the default printer.
#pragma once

#include <QString>
#include <cstdint>

namespace shell {

struct PrinterSettings {
    QString name;  // the printer's device name; blank for the default printer
    QString port;  // filled by the printer-setup dialog, never stored
    int32_t binIndex = 0;
    QString binName;
    int32_t printQuality = 0;  // -1..-4 draft to high, above 0 dots per inch
    int32_t orientation = 0;   // 1 portrait, 2 landscape
    int32_t colorMode = 0;     // 1 monochrome, 2 colour
    int32_t copies = 0;
    int32_t paperIndex = 0;
    QString paperName;
    float paperWidth = 0.0f;
    float paperHeight = 0.0f;
};

// The sections of the printers of the diagram and of the four document kinds.
inline constexpr char DiagramPrinterSection[] = "Diagram Printer";

// 0 "Document Printer", 1 "Labels Printer", 2 "Workbook Printer", 3 "Notes
// Printer"; "" for any other kind.
QString DocumentPrinterSection(int32_t documentKind);

// Reads a printer section into printer. A blank "Name" stops the read and
// leaves the record as it was; callers pass an empty record for the default
// printer. Absent keys take their defaults.
void ReadPrinterSettings(const QString& section, PrinterSettings& printer);
// Writes the record into a printer section; the port is not written.
void WritePrinterSettings(const QString& section, const PrinterSettings& printer);

// The same for the printer of a document kind; another kind reads an empty
// record and writes nothing.
PrinterSettings ReadDocumentPrinterSettings(int32_t documentKind);
void WriteDocumentPrinterSettings(int32_t documentKind, const PrinterSettings& printer);

} // namespace shell
