/*
 * Checks how printer settings travel between a PrinterSettings record and a section of the main
 * ini file. A document kind from 0 to 3 selects the section, and the diagram printer is read by
 * naming its section directly. Reading depends on the printer name: a blank one leaves the record
 * alone, otherwise absent keys get defaults and numbers are held to limits. The fixture points the
 * program at an ini file in a temporary folder, which must happen before a read or write.
 */
#include "app/base/printer_settings.h"

#include "app/base/program_state.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;
using testing_support::readBytes;
using testing_support::TemporaryFolder;
using testing_support::writeBytes;

class PrinterSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Program().ApplicationFolders.MainIniFile = QString::fromStdString(mainIni); }

    TemporaryFolder folder;
    std::string mainIni = folder.file("Trellisande.ini");
};

TEST_F(PrinterSettingsTest, ABlankNameLeavesTheRecordAsPassed) {
    // The other keys hold usable values, so copies staying at 0 instead of 5 shows that a blank
    // name stops the read.
    writeBytes(mainIni, "[Diagram Printer]\nName=  \nCopies=5\nOrientation=2\nPaper Name=A4\n");
    PrinterSettings printer;
    ReadPrinterSettings(DiagramPrinterSection, printer);
    EXPECT_EQ(printer.name, "");
    EXPECT_EQ(printer.copies, 0);
    EXPECT_EQ(printer.orientation, 0);
    EXPECT_EQ(printer.paperName, "");
}

TEST_F(PrinterSettingsTest, ANamedPrinterIsReadWithDefaultsAndLimits) {
    // Copies 500 is cut to 99, quality -9 is raised to -4 and height 30 is cut to 22. Colour mode,
    // orientation and bin index are absent and take 2, 1 and 0. The lower-case paper width key
    // must be found as well.
    writeBytes(mainIni, "[Labels Printer]\nName=Office Laser\nCopies=500\nPrint Quality=-9\nPaper Index=12\n"
                        "paper width=8.5\nPaper Height=30\nBin Name=Tray 2\n");
    const PrinterSettings printer = ReadDocumentPrinterSettings(1);
    EXPECT_EQ(printer.name, "Office Laser");
    EXPECT_EQ(printer.colorMode, 2);
    EXPECT_EQ(printer.copies, 99);
    EXPECT_EQ(printer.orientation, 1);
    EXPECT_EQ(printer.binIndex, 0);
    EXPECT_EQ(printer.binName, "Tray 2");
    EXPECT_EQ(printer.printQuality, -4);
    EXPECT_EQ(printer.paperIndex, 12);
    EXPECT_EQ(printer.paperWidth, 8.5f);
    EXPECT_EQ(printer.paperHeight, 22.0f);
}

TEST_F(PrinterSettingsTest, WrittenSettingsReadBack) {
    PrinterSettings printer;
    printer.name = " Plotter ";
    printer.port = "lpt1";
    printer.binIndex = 3;
    printer.binName = " Roll ";
    printer.printQuality = 300;
    printer.orientation = 2;
    printer.colorMode = 1;
    printer.copies = 4;
    printer.paperIndex = 256;
    printer.paperName = "A1 ";
    printer.paperWidth = 21.5f;
    printer.paperHeight = 0.25f;
    WriteDocumentPrinterSettings(3, printer);
    // Names are written without their outer blanks. The port has no key, so lpt1 is not there to
    // be read back.
    EXPECT_EQ(readBytes(mainIni), "[Notes Printer]\r\nColorMode=1\r\nCopies=4\r\nOrientation=2\r\nName=Plotter\r\n"
                                  "Bin Index=3\r\nBin Name=Roll\r\nPrint Quality=300\r\nPaper Index=256\r\n"
                                  "Paper Name=A1\r\nPaper width=21.5\r\nPaper Height=0.25\r\n");
    const PrinterSettings read = ReadDocumentPrinterSettings(3);
    EXPECT_EQ(read.name, "Plotter");
    EXPECT_EQ(read.port, "");
    EXPECT_EQ(read.binName, "Roll");
    EXPECT_EQ(read.paperWidth, 21.5f);
    EXPECT_EQ(read.paperHeight, 0.25f);
    EXPECT_EQ(read.copies, 4);
}

TEST_F(PrinterSettingsTest, DocumentKindsHaveTheirSections) {
    EXPECT_EQ(DocumentPrinterSection(0), "Document Printer");
    EXPECT_EQ(DocumentPrinterSection(1), "Labels Printer");
    EXPECT_EQ(DocumentPrinterSection(2), "Workbook Printer");
    EXPECT_EQ(DocumentPrinterSection(3), "Notes Printer");
    EXPECT_EQ(DocumentPrinterSection(4), "");
    EXPECT_EQ(DocumentPrinterSection(-1), "");
    PrinterSettings printer;
    printer.name = "Any";
    // Kind 4 has no section, so the write must do nothing, not even create the ini file.
    WriteDocumentPrinterSettings(4, printer);
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_EQ(ReadDocumentPrinterSettings(-1).name, "");
}

} // namespace
