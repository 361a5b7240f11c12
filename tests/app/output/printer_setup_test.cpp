/*
 * Tests the printer setup dialog and the sequences around it, from the saved ini section to the
 * current printer. A seam stands in for the dialog: it records the values it was given and answers
 * with a prepared choice or a cancel, so no window opens except in the one test that removes the
 * seam. Results are then seen in the caller's record, the recorded message boxes, the bytes of the
 * ini file and the platform's current printer. Confirming leads to saving and selecting, while
 * cancelling must leave the ini file untouched.
 */
#include "app/output/printer_setup.h"

#include "app/base/printer_settings.h"
#include "tests/app/output/printer_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QPrintDialog>

namespace {

namespace print = platform::print;
using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;
using shell::PrinterSettings;
using testing_support::PrinterTest;

using testing_support::kA3;
using testing_support::kA4;
using testing_support::kLetter;

class PrinterSetupTest : public PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        usePrinters({{"Office PDF", {kLetter, kA4}}, {"Plotter", {kA3, kA4}}});
        m_defaultPrinter = "Office PDF";
        // The values are copied before the choice overwrites them, so m_shown holds what the
        // dialog was opened with. The return value is true only for a prepared choice, which is
        // how OK is told from Cancel.
        shell::Program().seams.PrinterSetupDialog = [this](PrinterSettings& values, QWidget*) {
            m_shown.push_back(values);
            if (m_chosen) values = *m_chosen;
            return m_chosen.has_value();
        };
    }

    // A file that cannot be opened, such as one not yet written, reads as empty bytes. An empty
    // result therefore serves as the sign that nothing was saved.
    QByteArray iniBytes() const {
        QFile file(shell::Program().ApplicationFolders.MainIniFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::vector<PrinterSettings> m_shown;
    // Empty means the user cancels, and this is the state each test starts in.
    std::optional<PrinterSettings> m_chosen;
};

// The bin 7 and the quality -3 are unusual on purpose: they must come through the dialog
// unchanged, and a default put in their place would be noticed.
PrinterSettings record(const QString& name, int32_t orientation) {
    PrinterSettings printer;
    printer.name = name;
    printer.orientation = orientation;
    printer.colorMode = 2;
    printer.paperIndex = kA4;
    printer.binIndex = 7;
    printer.printQuality = -3;
    printer.copies = 2;
    return printer;
}

// The record names a printer that was once there, yet the missing printers are reported before any
// search for that name, so one message appears and the dialog seam is not called.
TEST_F(PrinterSetupTest, WithoutPrintersTheDialogSaysSoAndIsNotShown) {
    removeAllPrinters();
    PrinterSettings printer = record("Office PDF", 1);
    EXPECT_FALSE(output::ShowPrinterSetupDialog(printer, nullptr));
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "You do not have any printers installed on this computer.");
    EXPECT_EQ(m_messages.requests()[0].caption, "No Printers Found");
    EXPECT_EQ(m_messages.requests()[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(m_shown.empty());
}

TEST_F(PrinterSetupTest, TheDialogShowsTheRecordsPrinterOrTheDefaultInItsPlace) {
    // In the first row the leading space and lower case still find "Plotter". An orientation other
    // than 1 or 2 becomes 1, as with 7 and 0. An empty name quietly takes the default, while a
    // name that is no longer found takes it with a message.
    const struct {
        const char* name;
        QString saved;
        int32_t orientation;
        QString shownPrinter;
        int32_t shownOrientation;
        size_t messages;
    } rows[] = {
        {"saved printer, landscape", " plotter", 2, "Plotter", 2, 0},
        {"orientation 7 goes in as 1", "Plotter", 7, "Plotter", 1, 0},
        {"no printer saved yet", "", 0, "Office PDF", 1, 0},
        {"a saved printer gone", "Old Laser", 1, "Office PDF", 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_shown.clear();
        // A recorder for each row starts its count at zero, so the message of one row cannot be
        // counted in another.
        platform::user::MessageBoxRecorder messages;
        PrinterSettings printer = record(row.saved, row.orientation);
        EXPECT_FALSE(output::ShowPrinterSetupDialog(printer, nullptr)) << "cancelled";
        ASSERT_EQ(m_shown.size(), 1u);
        EXPECT_EQ(m_shown[0].name, row.shownPrinter);
        EXPECT_EQ(m_shown[0].port, "FILE:");
        EXPECT_EQ(m_shown[0].orientation, row.shownOrientation);
        EXPECT_EQ(std::make_tuple(m_shown[0].paperIndex, m_shown[0].copies, m_shown[0].printQuality),
                  std::make_tuple(int32_t{kA4}, 2, -3));
        // The expected record keeps the saved name as it was written, even " plotter" or "Old
        // Laser". The printer found for the dialog goes into the shown values only, and the
        // caller's record gets it after OK.
        PrinterSettings afterStep4 = record(row.saved, row.shownOrientation);
        EXPECT_EQ(std::tie(printer.name, printer.orientation, printer.copies),
                  std::tie(afterStep4.name, afterStep4.orientation, afterStep4.copies))
            << "cancel leaves the record with only its orientation mended";
        ASSERT_EQ(messages.requests().size(), row.messages);
        // Rows without a message stop here, since there is no first request to look at below.
        if (row.messages == 0) continue;
        EXPECT_EQ(messages.requests()[0].text,
                  "The printer that was previously selected; 'Old Laser', could not be found. The default printer "
                  "will be used in it's place.");
        EXPECT_EQ(messages.requests()[0].caption, "Printer Selection");
        EXPECT_EQ(messages.requests()[0].style, MB_OK | MB_ICONASTERISK);
    }
}

TEST_F(PrinterSetupTest, OkReturnsTheChosenPrinterAndSettingsButNotBinAndQuality) {
    // Every field differs from the record passed in, including bin 99 and quality 600, so the
    // checks show which fields are copied back and which are held at 7 and -3.
    PrinterSettings chosen = record("Plotter", 2);
    chosen.colorMode = 1;
    chosen.paperIndex = kA3;
    chosen.copies = 5;
    chosen.binIndex = 99;
    chosen.printQuality = 600;
    m_chosen = chosen;
    PrinterSettings printer = record("Office PDF", 1);
    ASSERT_TRUE(output::ShowPrinterSetupDialog(printer, nullptr));
    EXPECT_EQ(printer.name, "Plotter");
    EXPECT_EQ(printer.colorMode, 1);
    EXPECT_EQ(printer.paperIndex, kA3);
    EXPECT_EQ(printer.orientation, 2);
    EXPECT_EQ(printer.copies, 5);
    EXPECT_EQ(printer.binIndex, 7) << "the dialog has no bins";
    EXPECT_EQ(printer.printQuality, -3) << "nor qualities";
}

TEST_F(PrinterSetupTest, QtsPrintDialogAcceptedGivesBackWhatItWasShown) {
    testing_support::ensureWidgetApplication();
    // Without the seam the call opens Qt's own print dialog, which needs the widget application
    // made above.
    shell::Program().seams.PrinterSetupDialog = nullptr;
    PrinterSettings printer = record("Office PDF", 2);
    printer.colorMode = 1;
    printer.copies = 3;
    bool confirmed = false;
    // The dialog call blocks until it is closed, so the acceptance has to come from the second
    // function while the dialog is up. The result is carried out through the captured flag.
    testing_support::WhileShown<QPrintDialog>([&] { confirmed = output::ShowPrinterSetupDialog(printer, nullptr); },
                                              [](QPrintDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(printer.name, "Office PDF");
    EXPECT_EQ(printer.paperIndex, kA4);
    EXPECT_EQ(printer.orientation, 2);
    EXPECT_EQ(printer.colorMode, 1);
    EXPECT_EQ(printer.copies, 3);
}

// The first run cancels, since m_chosen is still empty: the record gets a printer name, but the
// ini file stays empty. The second run confirms "Plotter", which must then appear both in the
// saved section and as the current printer.
TEST_F(PrinterSetupTest, TheSetupSequenceSavesAndSelectsOnlyWhatWasConfirmed) {
    PrinterSettings printer;
    ASSERT_FALSE(output::RunPrinterSetupSequence(shell::DiagramPrinterSection, printer, nullptr));
    EXPECT_EQ(printer.name, "Office PDF") << "an unnamed record is filled from the current printer first";
    EXPECT_TRUE(iniBytes().isEmpty());

    m_chosen = record("Plotter", 2);
    ASSERT_TRUE(output::RunPrinterSetupSequence(shell::DiagramPrinterSection, printer, nullptr));
    PrinterSettings read;
    shell::ReadPrinterSettings(shell::DiagramPrinterSection, read);
    EXPECT_EQ(read.name, "Plotter");
    EXPECT_EQ(print::deviceName(), "Plotter");
    EXPECT_EQ(print::orientation(), 2);
}

// The first attempt fails on the saved name and gives the message; the second uses the default and
// succeeds. The record then names the default, but the section still names "Old Laser", so that
// printer is looked for again next time.
TEST_F(PrinterSetupTest, TheSelectionSequenceFallsBackToTheDefaultOnceWithoutRewritingTheSection) {
    shell::WritePrinterSettings(shell::DiagramPrinterSection, record("Old Laser", 2));
    const QByteArray before = iniBytes();
    PrinterSettings printer;
    ASSERT_TRUE(output::SelectPreviewPrinter(shell::DiagramPrinterSection, printer));
    EXPECT_EQ(print::deviceName(), "Office PDF");
    EXPECT_EQ(printer.name, "Office PDF");
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "The printer that was previously selected; 'Old Laser, could not be found. The default printer will be "
              "used instead.");
    EXPECT_EQ(m_messages.requests()[0].caption, "Printer Error");
    EXPECT_EQ(m_messages.requests()[0].style, MB_OK | MB_ICONASTERISK);
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(PrinterSetupTest, TheSelectionSequenceWithoutPrintersEndsAfterOneMessage) {
    shell::WritePrinterSettings(shell::DiagramPrinterSection, record("Old Laser", 2));
    // The printers go only after the section is written, so the saved name is there to be tried.
    // The fallback then finds nothing either, and must not add a second message.
    removeAllPrinters();
    PrinterSettings printer;
    EXPECT_FALSE(output::SelectPreviewPrinter(shell::DiagramPrinterSection, printer));
    EXPECT_EQ(print::deviceName(), "");
    EXPECT_EQ(m_messages.requests().size(), 1u) << "the first attempt's message only";
}

// The saved name differs from the listed one in case only, which still counts as found. The saved
// orientation is applied with it and no message appears.
TEST_F(PrinterSetupTest, TheSelectionSequenceSelectsASavedPrinterSilently) {
    shell::WritePrinterSettings(shell::DiagramPrinterSection, record("PLOTTER", 2));
    PrinterSettings printer;
    ASSERT_TRUE(output::SelectPreviewPrinter(shell::DiagramPrinterSection, printer));
    EXPECT_EQ(print::deviceName(), "Plotter");
    EXPECT_EQ(print::orientation(), 2);
    EXPECT_TRUE(m_messages.requests().empty());
}

} // namespace
