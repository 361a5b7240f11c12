// Test support for printing: PDF printers of the test's own names and papers
// (the system's printers stay off), a chosen default printer, the program
// state and the current printer fresh for each test.
#pragma once

#include "app/base/program_state.h"
#include "platform/print/current_printer.h"
#include "platform/print/printers.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace testing_support {

// Paper codes: Letter, A3, A4.
inline constexpr int16_t kLetter = 1;
inline constexpr int16_t kA3 = 8;
inline constexpr int16_t kA4 = 9;

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::Program().reset();
        shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
        shell::Program().seams.DefaultPrinterName = [this] { return m_defaultPrinter; };
        resetPrinters();
    }
    void TearDown() override {
        resetPrinters();
        shell::Program().reset();
    }

    // Exactly these PDF printers, each with its paper codes.
    void usePrinters(std::initializer_list<std::pair<QString, std::vector<int16_t>>> printers) {
        platform::print::resetPdfPrinters();
        platform::print::removePdfPrinter(platform::print::kPdfPrinterName);
        for (const auto& printer : printers) platform::print::addPdfPrinter(printer.first, printer.second);
    }
    void removeAllPrinters() { usePrinters({}); }

    QString m_defaultPrinter;
    TemporaryFolder m_folder;
    platform::user::MessageBoxRecorder m_messages;

private:
    static void resetPrinters() {
        platform::print::resetPdfPrinters();
        platform::print::resetCurrentPrinter();
    }
};

} // namespace testing_support
