// The printer sections of the main INI file.

#include "app/base/printer_settings.h"

#include "app/base/program_state.h"
#include "app/base/settings_keys.h"

#include <QLatin1String>
#include <algorithm>
#include <iterator>
#include <variant>

namespace shell {
namespace {

using namespace settings;

using PrinterField = std::variant<int32_t PrinterSettings::*, float PrinterSettings::*, QString PrinterSettings::*>;

// One stored value: its key with default and limits, and the member it fills. The section is left
// out because the same rows serve whichever section the caller names.
struct PrinterKey {
    KeyRule rule;
    PrinterField field;
};

using Printer = PrinterSettings;

// In the order they are read; the name first, since a blank one ends the read.
const PrinterKey kPrinterKeys[] = {
    {{"Name", KeyForm::Text, ""}, &Printer::name},
    {{"ColorMode", KeyForm::Number, 2, 1, 2}, &Printer::colorMode},
    {{"Copies", KeyForm::Number, 1, 1, 99}, &Printer::copies},
    {{"Orientation", KeyForm::Number, 1, 1, 2}, &Printer::orientation},
    {{"Bin Index", KeyForm::Number, 0}, &Printer::binIndex},
    {{"Bin Name", KeyForm::Text, ""}, &Printer::binName},
    {{"Print Quality", KeyForm::Number, -1, -4, 300}, &Printer::printQuality},
    {{"Paper Index", KeyForm::Number, 0, 0, 256}, &Printer::paperIndex},
    {{"Paper Name", KeyForm::Text, ""}, &Printer::paperName},
    {{"Paper Width", KeyForm::Number, 0, 0, 22}, &Printer::paperWidth},
    {{"Paper Height", KeyForm::Number, 0, 0, 22}, &Printer::paperHeight},
};

// What is written, in its order and spelling; "Paper width" is the key "Paper Width".
const char* const kPrinterWriteOrder[] = {
    "ColorMode",     "Copies",      "Orientation", "Name",        "Bin Index",    "Bin Name",
    "Print Quality", "Paper Index", "Paper Name",  "Paper width", "Paper Height",
};

// The position is the document kind, so a new section belongs at the end; one put in between would
// shift the kinds after it to other sections.
constexpr const char* kDocumentPrinterSections[] = {
    "Document Printer",
    "Labels Printer",
    "Workbook Printer",
    "Notes Printer",
};

// The result points into the given printer and is valid only as long as that record.
ValueRef placeOf(PrinterSettings& printer, const PrinterField& field) {
    return std::visit([&](auto member) -> ValueRef { return &(printer.*member); }, field);
}

// Finds a row by its key without regard to case, so "Paper width" of the write order meets the row
// "Paper Width".
const PrinterKey& printerKey(const char* key) {
    const auto found = std::find_if(std::begin(kPrinterKeys), std::end(kPrinterKeys), [&](const PrinterKey& entry) {
        return QLatin1String(entry.rule.key).compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
    });
    // qFatal ends the program, so the line below is reached only with a row found; a key added to
    // the write order needs its row in the table too.
    if (found == std::end(kPrinterKeys)) qFatal("The printer key %s is not in the table", key);
    return *found;
}

} // namespace

QString DocumentPrinterSection(int32_t documentKind) {
    // Kinds 0 to 3 pass; -1 and 4 give the empty text, which the callers below take as no section.
    if (documentKind < 0 || documentKind >= static_cast<int32_t>(std::size(kDocumentPrinterSections))) return {};
    return kDocumentPrinterSections[documentKind];
}

void ReadPrinterSettings(const QString& section, PrinterSettings& printer) {
    const QString& file = Program().ApplicationFolders.MainIniFile;
    for (const PrinterKey& key : kPrinterKeys) {
        // None of these rows takes a limit from the screen, so an empty ScreenTwips will do.
        readKey(file, section, key.rule, placeOf(printer, key.field), ScreenTwips{});
        // Tested after each key but decided by the first, as no later row changes the name. A name
        // of blanks alone counts as empty.
        if (printer.name.trimmed().isEmpty()) return;
    }
}

void WritePrinterSettings(const QString& section, const PrinterSettings& printer) {
    // The names are trimmed in a copy, so the caller's record keeps its own text.
    PrinterSettings written = printer;
    written.name = written.name.trimmed();
    written.binName = written.binName.trimmed();
    written.paperName = written.paperName.trimmed();
    for (const char* key : kPrinterWriteOrder) {
        // The key is written in the spelling of the write order; the row found only supplies the
        // member. A blank name does not stop the write as it stops the read.
        writeKey(Program().ApplicationFolders.MainIniFile, section, key, placeOf(written, printerKey(key).field));
    }
}

// With an unknown kind or a blank name the other values stay at the record's own initial ones,
// such as 0 copies, not the table's default of 1.
PrinterSettings ReadDocumentPrinterSettings(int32_t documentKind) {
    PrinterSettings printer;
    const QString section = DocumentPrinterSection(documentKind);
    if (!section.isEmpty()) ReadPrinterSettings(section, printer);
    return printer;
}

void WriteDocumentPrinterSettings(int32_t documentKind, const PrinterSettings& printer) {
    const QString section = DocumentPrinterSection(documentKind);
    // Without this test an unknown kind would be written under an empty section name.
    if (!section.isEmpty()) WritePrinterSettings(section, printer);
}

} // namespace shell
