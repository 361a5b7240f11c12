/*
 * Checks how a current printer is read, selected from saved settings, and replaced when it
 * disappears. The tests share one process-wide current printer, which the fixture clears around
 * each test, and two PDF printers with different papers, so that a fallback or a refused paper
 * shows in the result. Saved records go in through SelectSavedPrinter and are read back through
 * the platform's getters. The order in which printers are added matters, because the first one is
 * the last resort when no usable default exists. The paper and bin lookups and the remembered
 * printer state are tested on the same printers.
 */
#include "app/output/printer_selection.h"

#include "app/output/paper_names.h"
#include "tests/app/output/printer_fixture.h"

namespace {

namespace print = platform::print;
using output::EnsureCurrentPrinter;
using output::ReadCurrentPrinter;
using output::SelectSavedPrinter;
using shell::PrinterSettings;
using testing_support::PrinterTest;

using testing_support::kA3;
using testing_support::kA4;
using testing_support::kLetter;

class PrinterSelectionTest : public PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        usePrinters({{"Office PDF", {kLetter, kA4}}, {"Plotter", {kA3}}});
    }
};

// Orientation, colour mode, quality and copies all differ from what a freshly read printer reports
// (1, 2, -4 and 1), and A4 is not the first paper of "Office PDF". A setting that fails to arrive
// therefore shows up as the printer's own value.
PrinterSettings saved(const QString& name) {
    PrinterSettings printer;
    printer.name = name;
    printer.orientation = 2;
    printer.colorMode = 1;
    printer.paperIndex = kA4;
    printer.binIndex = print::kAutomaticBin;
    printer.printQuality = 300;
    printer.copies = 4;
    return printer;
}

TEST_F(PrinterSelectionTest, ReadingFillsTheRecordFromTheDefaultElseTheFirstPrinter) {
    // An existing default wins. An empty default name and one that matches no printer both lead to
    // the first printer added.
    for (const auto& [defaultName, expected] :
         {std::pair<QString, QString>{"Plotter", "Plotter"}, {"", "Office PDF"}, {"Gone", "Office PDF"}}) {
        SCOPED_TRACE(defaultName.toStdString());
        // Each row must start without a current printer, or the choice made in the row before
        // could stand in for the default being tested.
        print::resetCurrentPrinter();
        m_defaultPrinter = defaultName;
        PrinterSettings printer;
        // Reading does not write the paper name or the port, so text placed there beforehand must
        // survive.
        printer.paperName = "kept";
        printer.port = "kept port";
        ASSERT_EQ(ReadCurrentPrinter(printer), -1);
        EXPECT_EQ(printer.name, expected);
        EXPECT_EQ(printer.paperIndex, expected == "Plotter" ? kA3 : kLetter) << "the printer's first paper";
        EXPECT_EQ(printer.orientation, 1);
        EXPECT_EQ(printer.colorMode, 2);
        EXPECT_EQ(printer.copies, 1);
        EXPECT_EQ(printer.binIndex, print::kAutomaticBin);
        EXPECT_EQ(printer.printQuality, -4);
        EXPECT_EQ(printer.paperName, "kept");
        EXPECT_EQ(printer.port, "kept port");
    }
}

TEST_F(PrinterSelectionTest, ReadingWithoutPrintersGivesZeroSilently) {
    removeAllPrinters();
    // The record starts filled, so the checks can tell that a failed read leaves it as it was
    // instead of clearing it.
    PrinterSettings printer = saved("Office PDF");
    EXPECT_EQ(ReadCurrentPrinter(printer), 0);
    EXPECT_EQ(printer.name, "Office PDF");
    EXPECT_EQ(printer.copies, 4);
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(PrinterSelectionTest, ASavedPrinterIsFoundTrimmedAndCaseBlindWithItsSettings) {
    // The result 0 means the printer was found. Outer spaces and letter case do not count in the
    // match, and the device then goes by its listed name, not by the saved spelling.
    ASSERT_EQ(SelectSavedPrinter(saved("  office pdf ")), 0);
    EXPECT_EQ(print::deviceName(), "Office PDF");
    EXPECT_FALSE(print::followsDefault());
    EXPECT_EQ(print::orientation(), 2);
    EXPECT_EQ(print::colorMode(), 1);
    EXPECT_EQ(print::paperSize(), kA4);
    EXPECT_EQ(print::printQuality(), 300);
    EXPECT_EQ(print::copies(), 4);

    // The name has to match as a whole: "Office" is only the beginning of "Office PDF" and gives
    // -1, with the earlier selection still in place.
    EXPECT_EQ(SelectSavedPrinter(saved("Office")), -1);
    EXPECT_EQ(print::deviceName(), "Office PDF") << "an unknown name changes nothing";
}

// Each setting is applied on its own, so a refused one does not stop those after it, and the call
// still returns 0. Here A4 is refused because the plotter lists only A3, while orientation, colour
// mode and quality go through.
TEST_F(PrinterSelectionTest, RefusedSettingsAreSkippedAndTheRestApplied) {
    PrinterSettings printer = saved("Plotter");
    printer.copies = 0;
    ASSERT_EQ(SelectSavedPrinter(printer), 0);
    EXPECT_EQ(print::copies(), 1) << "copies 0 go in as 1";
    EXPECT_EQ(print::paperSize(), kA3) << "A4 is not the plotter's";
    EXPECT_EQ(print::orientation(), 2);
    EXPECT_EQ(print::colorMode(), 1);
    EXPECT_EQ(print::printQuality(), 300);
}

// The result tells what happened: 0 when the current printer still exists, -1 when the default
// took its place, -2 when the first printer did.
TEST_F(PrinterSelectionTest, EnsuringReplacesARemovedPrinterByTheDefaultOrTheFirst) {
    ASSERT_EQ(SelectSavedPrinter(saved("Plotter")), 0);
    EXPECT_EQ(EnsureCurrentPrinter(), 0);

    m_defaultPrinter = "Office PDF";
    print::removePdfPrinter("Plotter");
    EXPECT_EQ(EnsureCurrentPrinter(), -1);
    EXPECT_EQ(print::deviceName(), "Office PDF");
    EXPECT_TRUE(print::followsDefault());

    print::addPdfPrinter("Plotter", {kA3});
    ASSERT_EQ(SelectSavedPrinter(saved("Plotter")), 0);
    print::removePdfPrinter("Plotter");
    // The seam reads this member at each call, so clearing it takes the default away at once and
    // leaves only the first printer to fall back on.
    m_defaultPrinter.clear();
    EXPECT_EQ(EnsureCurrentPrinter(), -2);
    EXPECT_EQ(print::deviceName(), "Office PDF") << "the first printer";
}

// Looking up a single name gives an empty string both for an unknown printer and for a code it
// does not list. The list functions instead return no value at all for an unknown printer.
TEST_F(PrinterSelectionTest, PaperAndBinNamesFollowTheDriversLists) {
    usePrinters({{"One Paper", {kA4}}});
    EXPECT_EQ(output::PaperNameForCode("One Paper", "", kA4), "A4");
    EXPECT_EQ(output::PaperNameForCode("One Paper", "", kLetter), "") << "a code the printer does not list";
    EXPECT_EQ(output::PaperNameForCode("Nobody", "", kA4), "");
    EXPECT_EQ(output::GetPaperCodes("One Paper", ""), std::vector<int16_t>{kA4});
    EXPECT_FALSE(output::GetPaperNames("Nobody", ""));

    EXPECT_EQ(output::GetBinCodes("One Paper", ""), std::vector<int16_t>{print::kAutomaticBin});
    EXPECT_EQ(output::GetBinNames("One Paper", ""), QStringList{"Automatic"});
    EXPECT_EQ(output::BinNameForCode("One Paper", "", print::kAutomaticBin), "Automatic");
    EXPECT_EQ(output::BinNameForCode("One Paper", "", 1), "");
    EXPECT_FALSE(output::GetBinCodes("Nobody", ""));
}

TEST_F(PrinterSelectionTest, AppliedStateBringsBackTheRememberedSettings) {
    ASSERT_EQ(SelectSavedPrinter(saved("Office PDF")), 0);
    output::PrinterState state;
    output::RememberPrinterState(state);
    EXPECT_EQ(state.orientation, 2);
    EXPECT_EQ(state.paperSize, kA4);
    EXPECT_EQ(state.copies, 4);
    EXPECT_EQ(state.colorMode, 1);
    EXPECT_EQ(state.printQuality, 300);

    // All five settings are moved away from the remembered ones, so each has to be put back by the
    // apply call. The paper can go to Letter and back because "Office PDF" lists both.
    print::setOrientation(1);
    print::setPaperSize(kLetter);
    print::setCopies(9);
    print::setColorMode(2);
    print::setPrintQuality(-1);
    output::ApplyPrinterSettings(state);
    output::PrinterState again;
    output::RememberPrinterState(again);
    EXPECT_EQ(std::tie(again.orientation, again.paperSize, again.copies, again.colorMode, again.printQuality),
              std::tie(state.orientation, state.paperSize, state.copies, state.colorMode, state.printQuality));

    print::resetCurrentPrinter();
    // The sevens mark fields that nobody has written. Without a current printer the call must
    // return before touching the state.
    output::PrinterState untouched{7, 7, 7, 7, 7};
    output::RememberPrinterState(untouched);
    EXPECT_EQ(untouched.orientation, 7) << "no printer: nothing read";
}

} // namespace
