// Reading the current printer into a saved choice, selecting a saved choice
// and keeping the current printer one of the installed printers.

#include "app/output/printer_selection.h"

#include "app/output/default_printer.h"
#include "platform/print/current_printer.h"
#include "platform/print/printers.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace output {
namespace {

namespace print = platform::print;

// A value the printer cannot give leaves the field as it was.
template <typename Field>
void readInto(Field& field, const std::optional<int16_t>& value) {
    if (value) field = *value;
}

bool hasName() { return !print::deviceName().trimmed().isEmpty(); }

bool chooseFirstPrinter() {
    const auto printers = print::installedPrinters();
    // The empty test must come first, as front() on an empty list is undefined.
    return !printers.empty() && print::choosePrinter(printers.front().deviceName);
}

// The driver's 16-bit value; one out of its range becomes the nearest end,
// which the printer then refuses.
int16_t narrow(int32_t value) {
    // Clamping keeps the sign: 40000 becomes 32767, where a plain cast would wrap to a negative
    // number.
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

} // namespace

QString InstalledPrinterNamed(const QString& name) {
    for (const print::InstalledPrinter& printer : print::installedPrinters()) {
        if (printer.deviceName.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            // Returns the installed spelling, not the one asked for, so that later lookups by
            // exact name succeed.
            return printer.deviceName;
        }
    }
    return {};
}

void FollowDefaultPrinter() { print::followDefault(DefaultPrinterName()); }

void FollowDefaultOrFirstPrinter() {
    FollowDefaultPrinter();
    // The first printer is taken only if following the default left the name blank, so an existing
    // default wins.
    if (!hasName()) chooseFirstPrinter();
}

int32_t ReadCurrentPrinter(shell::PrinterSettings& printer) {
    if (print::installedPrinters().empty()) return 0;
    if (!hasName()) FollowDefaultOrFirstPrinter();
    // Following the default and choosing the first printer can both fail, so the name is tested
    // again. The record is written only after this, and a result of 0 leaves it untouched.
    if (!hasName()) return 0;
    printer.name = print::deviceName();
    readInto(printer.printQuality, print::printQuality());
    readInto(printer.colorMode, print::colorMode());
    readInto(printer.paperIndex, print::paperSize());
    readInto(printer.binIndex, print::paperBin());
    readInto(printer.orientation, print::orientation());
    readInto(printer.copies, print::copies());
    return -1;
}

int32_t SelectSavedPrinter(const shell::PrinterSettings& printer) {
    const QString name = InstalledPrinterNamed(printer.name);
    if (name.isEmpty()) return -1;
    // The setters below name no printer and act on the current one, so the switch has to come
    // first. Their outcome is not looked at: 0 means the printer was switched, not that it took
    // every setting.
    if (!print::choosePrinter(name)) return -2;
    print::setColorMode(narrow(printer.colorMode));
    print::setOrientation(narrow(printer.orientation));
    print::setPaperBin(narrow(printer.binIndex));
    print::setPaperSize(narrow(printer.paperIndex));
    print::setPrintQuality(narrow(printer.printQuality));
    // Copies of 0 become 1, and 40000 becomes 32767.
    print::setCopies(printer.copies <= 0 ? int16_t{1} : narrow(printer.copies));
    return 0;
}

int32_t EnsureCurrentPrinter() {
    if (print::findInstalledPrinter(print::installedPrinters(), print::deviceName())) return 0;
    FollowDefaultPrinter();
    if (hasName()) return -1;
    // The outcome of this choice is not looked at, so -2 alone does not prove that there is a
    // printer. HasCurrentPrinter tests the name for that reason.
    chooseFirstPrinter();
    return -2;
}

bool HasCurrentPrinter() {
    EnsureCurrentPrinter();
    return hasName();
}

void RememberPrinterState(PrinterState& state) {
    // A setting the printer cannot give keeps the value already in the state, 0 in a fresh one,
    // and ApplyPrinterSettings later sends that value too.
    readInto(state.orientation, print::orientation());
    readInto(state.copies, print::copies());
    readInto(state.paperSize, print::paperSize());
    readInto(state.colorMode, print::colorMode());
    readInto(state.printQuality, print::printQuality());
}

void ApplyPrinterSettings(const PrinterState& state) {
    print::setPrintQuality(state.printQuality);
    print::setPaperSize(state.paperSize);
    print::setOrientation(state.orientation);
    print::setCopies(state.copies);
    print::setColorMode(state.colorMode);
}

} // namespace output
