// The printer-setup dialog on Qt's print dialog (or the test's seam), and
// the setup and selection sequences of the print previews.

#include "app/output/printer_setup.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "app/output/printer_selection.h"
#include "platform/print/current_printer.h"
#include "platform/print/papers.h"
#include "platform/print/printers.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace output {
namespace {

namespace print = platform::print;
using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;

// Orientation is 2 for landscape and 1 for portrait; colour mode is 1 for monochrome and 2 for
// colour. On the way into the dialog, a value other than these two constants counts as portrait or
// colour.
constexpr int32_t kLandscape = 2;
constexpr int32_t kMonochrome = 1;

// A printer for the dialog: the PDF printers print to a file, the others are
// the system's printer of that name.
void presetPrinter(QPrinter& printer, const shell::PrinterSettings& values) {
    // The list stays in a local because the entry found in it is still used after the lookup.
    const auto installed = print::installedPrinters();
    const print::InstalledPrinter* chosen = print::findInstalledPrinter(installed, values.name);
    if (chosen != nullptr && chosen->pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setPrinterName(values.name);
    }
    // A paper number without a matching page size leaves the QPrinter's own default page size in
    // place.
    if (const auto size = print::pageSizeOfPaper(static_cast<int16_t>(values.paperIndex))) {
        printer.setPageSize(QPageSize(*size));
    }
    printer.setPageOrientation(values.orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setColorMode(values.colorMode == kMonochrome ? QPrinter::GrayScale : QPrinter::Color);
    printer.setCopyCount(std::max(values.copies, 1));
}

void takeChosen(const QPrinter& printer, shell::PrinterSettings& values) {
    // A preset PDF printer is set up by output format and not by name, so its name in the values
    // is kept rather than read back from Qt.
    if (printer.outputFormat() == QPrinter::NativeFormat) values.name = printer.printerName();
    // A page size without a paper number leaves the previous paper index.
    if (const auto paper = print::paperOfPageSize(printer.pageLayout().pageSize().id())) values.paperIndex = *paper;
    values.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : 1;
    values.colorMode = printer.colorMode() == QPrinter::GrayScale ? kMonochrome : 2;
    values.copies = printer.copyCount();
}

QString portOf(const QString& name) {
    const auto installed = print::installedPrinters();
    const print::InstalledPrinter* printer = print::findInstalledPrinter(installed, name);
    return printer != nullptr ? printer->port : QString();
}

bool showQtPrintDialog(shell::PrinterSettings& values, QWidget* owner) {
    QPrinter printer(QPrinter::HighResolution);
    presetPrinter(printer, values);
    QPrintDialog dialog(&printer, owner);
    // Cancelling returns before anything is copied back, so the values stay as they were passed
    // in.
    if (dialog.exec() != QDialog::Accepted) return false;
    takeChosen(printer, values);
    return true;
}

bool showDialog(shell::PrinterSettings& values, QWidget* owner) {
    // A seam that is set replaces the Qt dialog completely: it edits the values itself, and its
    // result counts as the confirmation.
    if (const auto& seam = shell::Program().seams.PrinterSetupDialog) return seam(values, owner);
    return showQtPrintDialog(values, owner);
}

// The installed printer the record names, else (said when it named one) the default.
QString dialogPrinter(const shell::PrinterSettings& printer) {
    const QString matched = InstalledPrinterNamed(printer.name);
    if (!matched.isEmpty()) return matched;
    // A record without a name goes on to the default silently; only a name that no longer matches
    // a printer is reported.
    if (!printer.name.trimmed().isEmpty()) {
        shell::AppMsgBox("The printer that was previously selected; '" + printer.name +
                             "', could not be found. The default printer will be used in it's place.",
                         MB_OK | MB_ICONASTERISK, "Printer Selection");
    }
    // This changes the current printer before the dialog is shown, and cancelling the dialog does
    // not change it back.
    FollowDefaultOrFirstPrinter();
    return print::deviceName();
}

void reportSelectionFailure(int32_t failure, const QString& name) {
    const QString text = failure == -1 ? "The printer that was previously selected; '" + name +
                                             ", could not be found. The default printer will be used instead."
                                       : "An error occurred while accessing the printer '" + name +
                                             "'. The default printer will be used instead.";
    shell::AppMsgBox(text, MB_OK | MB_ICONASTERISK, "Printer Error");
}

// The current printer into a record without a name; false without a printer.
bool readDefaultWhenUnnamed(shell::PrinterSettings& printer) {
    if (!printer.name.isEmpty()) return true;
    // ReadCurrentPrinter accepts any current printer that has a name, even one no longer
    // installed, so that case is replaced here first.
    EnsureCurrentPrinter();
    return ReadCurrentPrinter(printer) != 0;
}

} // namespace

bool ShowPrinterSetupDialog(shell::PrinterSettings& printer, QWidget* owner) {
    if (print::installedPrinters().empty()) {
        shell::AppMsgBox("You do not have any printers installed on this computer.", MB_OK | MB_ICONEXCLAMATION,
                         "No Printers Found");
        return false;
    }
    // This is written to the caller's record itself, so it stays even when the dialog is
    // cancelled.
    if (printer.orientation != kLandscape) printer.orientation = 1;
    // The dialog works on a copy, so cancelling leaves the printer, paper, colour and copies of
    // the record alone.
    shell::PrinterSettings values = printer;
    values.name = dialogPrinter(printer);
    values.port = portOf(values.name);
    if (!showDialog(values, owner)) return false;
    // Bin and quality come from the record again, so a change the dialog made to them is dropped
    // before the copy replaces the record.
    values.binIndex = printer.binIndex;
    values.printQuality = printer.printQuality;
    printer = values;
    return true;
}

bool RunPrinterSetupSequence(const QString& section, shell::PrinterSettings& printer, QWidget* owner) {
    // The result can be ignored, because the dialog call itself reports that no printers are
    // installed and returns false.
    readDefaultWhenUnnamed(printer);
    if (!ShowPrinterSetupDialog(printer, owner)) return false;
    // Saved before it is selected, so the choice is kept in the section even if switching to it
    // fails. True means only that the dialog was confirmed.
    shell::WritePrinterSettings(section, printer);
    SelectSavedPrinter(printer);
    return true;
}

bool SelectPreviewPrinter(const QString& section, shell::PrinterSettings& printer) {
    printer = {};
    shell::ReadPrinterSettings(section, printer);
    // The first round tries the section's printer, the second the current one. If the saved
    // printer A is gone, round 1 gets -1, reports it and clears the name; round 2 then reads the
    // current printer B into the record and selects it. A failure in round 2 is not reported
    // again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (!readDefaultWhenUnnamed(printer)) return false;
        const int32_t selected = SelectSavedPrinter(printer);
        if (selected == 0) return true;
        if (attempt == 1) reportSelectionFailure(selected, printer.name);
        // The empty name is what makes readDefaultWhenUnnamed fill the record in the next round;
        // without this the same printer would be tried twice.
        printer.name.clear();
    }
    return false;
}

} // namespace output
