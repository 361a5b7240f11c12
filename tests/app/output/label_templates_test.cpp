// The wire-label template file, the page styles the page window offers, the
// custom page in the INI file, the units of its fields, its preview and
// saving a template.

#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/output/label_page_preview.h"
#include "app/output/label_page_styles.h"
#include "app/output/label_page_units.h"
#include "app/output/label_template_file.h"
#include "app/output/label_template_save.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace output;
using testing_support::readBytes;
using testing_support::writeBytes;

// The page used throughout: "Generic Labels" with a name and view mode that
// a template file never keeps.
LabelDocument samplePage() {
    LabelDocument page = documents::DefaultLabelTemplate();
    // Any value but zero would do: it lets the save test show that the view mode is cleared on the
    // way to the file.
    page.viewMode = 3;
    return page;
}

// A template file's bytes written out by hand: the blank-padded name, then
// the sixteen values as 32-bit little-endian numbers.
std::string templateBytes(const std::string& name, std::initializer_list<int32_t> values) {
    // The name must not exceed 48 characters, or the unsigned subtraction wraps. With sixteen
    // values of four bytes the result is 112 bytes long.
    std::string bytes = name + std::string(48 - name.size(), ' ');
    for (const int32_t value : values) {
        // Lowest byte first: 881 is 0x371 and gives 71 03 00 00. Shifting keeps the expected bytes
        // independent of the machine's own byte order.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    return bytes;
}

// The raw memory of the record, which the tests hold equal to the file's bytes; a new field or
// padding in LabelDocument would therefore show up as a changed file format.
std::string fileBytes(const LabelDocument& page) {
    return std::string(reinterpret_cast<const char*>(&page), sizeof page);
}

class LabelTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::Program().reset();
        // Set after the reset, so the path belongs to the fresh state, and inside the temporary
        // folder, so no test touches real settings.
        shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
    }
    // The program state is global; without this the next test would inherit a path into this
    // test's folder.
    void TearDown() override { shell::Program().reset(); }

    QString folder() const { return QString::fromStdString(m_folder.path()); }
    void writeTemplate(const std::string& name, const LabelDocument& page) {
        writeBytes(m_folder.file(name), fileBytes(page));
    }

    testing_support::TemporaryFolder m_folder;
    // Collects the message boxes raised during a test. It is built anew for each test, so the
    // request counts start at zero.
    platform::user::MessageBoxRecorder m_messages;
};

// The name inside the file comes from the file name without its extension, replacing the one the
// page carried.
TEST_F(LabelTemplatesTest, ASavedTemplateIsTheRecordsBytesNamedByItsFileWithViewModeZero) {
    ASSERT_EQ(SaveLabelTemplateAs(folder(), "Mill Sheet.twt", samplePage()), "Mill Sheet.twt");
    // The bytes are spelled out by hand rather than taken from the record, so a writer and reader
    // that were wrong in the same way would still fail here.
    EXPECT_EQ(readBytes(m_folder.file("Mill Sheet.twt")),
              templateBytes("Mill Sheet", {12240, 15840, 0, 881, 720, 720, 720, 1440, 720, 360, 360, 0, 720, 0, 0, 0}));
    LabelDocument read{};
    EXPECT_EQ(ReadLabelTemplateFile(m_folder.file("Mill Sheet.twt"), read), 0);
    EXPECT_EQ(std::memcmp(&read, readBytes(m_folder.file("Mill Sheet.twt")).data(), sizeof read), 0);
}

TEST_F(LabelTemplatesTest, OnlyAFileOfExactlyOneRecordReads) {
    const std::string whole = fileBytes(samplePage());
    // One record is 112 bytes: these are an empty file, one byte short and one byte over.
    for (const size_t length : {size_t{0}, size_t{111}, size_t{113}}) {
        writeBytes(m_folder.file("t.twt"), (whole + "x").substr(0, length));
        // Filled beforehand, so that a failed read that had partly overwritten the page would be
        // noticed.
        LabelDocument read = samplePage();
        EXPECT_EQ(ReadLabelTemplateFile(m_folder.file("t.twt"), read), -1) << length;
        EXPECT_EQ(fileBytes(read), whole) << "the page is left alone";
    }
    LabelDocument read{};
    EXPECT_EQ(ReadLabelTemplateFile(m_folder.file("missing.twt"), read), -1);
}

// Of the six files only two are listed: .twt has no name, narrow fails the page check, long is a
// byte too big and other.txt has the wrong extension. B.TWT shows that the case of the extension
// does not matter.
TEST_F(LabelTemplatesTest, TheListTakesReadableTemplatesThatPassTheCheckSortedThenCustom) {
    LabelDocument narrow = samplePage();
    narrow.labelWidth = 300;
    LabelDocument wide = samplePage();
    wide.pageWidth = 15840;
    wide.orientation = 7;
    writeTemplate("B.TWT", wide);
    writeTemplate("a.twt", samplePage());
    writeTemplate(".twt", samplePage());
    writeTemplate("narrow.twt", narrow);
    writeBytes(m_folder.file("long.twt"), fileBytes(samplePage()) + "x");
    writeTemplate("other.txt", samplePage());
    const LabelPageStyles styles = LoadPageStyles(folder(), 0);
    // The order ignores case, since by character code B would come before a. Custom stands last
    // regardless of the alphabet.
    EXPECT_EQ(styles.names, (QStringList{"a", "B", "Custom"}));
    ASSERT_EQ(styles.pages.size(), 3u);
    // The unary plus hands the macro a plain number instead of the field itself.
    EXPECT_EQ(+styles.pages[1].pageWidth, 15840);
    EXPECT_EQ(+styles.pages[1].orientation, 0) << "an orientation the window does not know is portrait";
    EXPECT_EQ(LabelPageName(styles.pages[2]), "") << "the custom page has no name";
}

// The custom defaults are not the default template: the left margin is 720 rather than 881, for
// instance.
TEST_F(LabelTemplatesTest, AnEmptySectionGivesTheCustomDefaultsAndStoredValuesAreHeldToTheirLimits) {
    const LabelDocument empty = LoadCustomSettings();
    EXPECT_EQ(fileBytes(empty),
              templateBytes("", {12240, 15840, 0, 720, 720, 720, 720, 1440, 720, 360, 360, 0, 0, 0, 0, 0}));
    writeBytes(m_folder.file("Trellisande.ini"),
               "[Label Document Custom Settings]\nPage Width=99999\nLabel Width=10\nPage Orientation=-4\n"
               "Right Tape Width=250\n");
    const LabelDocument held = LoadCustomSettings();
    // 99999 is cut to the upper limit of 31680 twips, 22 inches at 1440 to the inch; 10 is raised
    // to the lower limit of 360. The 250 lies within its limits and stays.
    EXPECT_EQ(+held.pageWidth, 31680);
    EXPECT_EQ(+held.labelWidth, 360);
    EXPECT_EQ(+held.orientation, 0);
    EXPECT_EQ(+held.rightTape, 250);
}

// The page is 1440 wide, but a left margin of 881 and a label of 1440 already need 2321. Saving
// writes it as it is; the replacement happens when the styles are loaded.
TEST_F(LabelTemplatesTest, TheCustomPageIsWrittenAsPlainDecimalsAndAFailingOneListsGenericLabels) {
    LabelDocument page = samplePage();
    page.pageWidth = 1440;
    SaveCustomSettings(page);
    const std::string ini = readBytes(m_folder.file("Trellisande.ini"));
    // Including the line end makes sure the whole value is matched, not just its first digits.
    EXPECT_NE(ini.find("Page Width=1440\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Left Margin=881\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Right Tape Width=0\r\n"), std::string::npos) << ini;
    const LabelPageStyles styles = LoadPageStyles(folder(), 1);
    EXPECT_EQ(styles.names, QStringList{"Custom"});
    EXPECT_EQ(fileBytes(styles.pages.back()), fileBytes(documents::DefaultLabelTemplate()))
        << "the custom margins leave no room: the default page with its name";
}

// With two templates in the folder, index 0 is a, 1 is b and 2 is Custom, which is also the answer
// when nothing matches.
TEST_F(LabelTemplatesTest, AStyleMatchesOnItsLengthsAndOrientationOnly) {
    writeTemplate("a.twt", samplePage());
    writeTemplate("b.twt", samplePage());
    const LabelPageStyles styles = LoadPageStyles(folder(), 0);
    LabelDocument typed = samplePage();
    SetLabelPageName(typed, "Other");
    typed.viewMode = 2;
    EXPECT_EQ(FindMatchingPageStyle(styles, typed), 0) << "the first of two equal templates";
    typed.orientation = 1;
    EXPECT_EQ(FindMatchingPageStyle(styles, typed), 2);
    // Put back first, so that the tape width is the only difference in the last check.
    typed.orientation = 0;
    typed.rightTape = 1;
    EXPECT_EQ(FindMatchingPageStyle(styles, typed), 2);
}

// An inch is 1440 twips. One millimetre is 56.69 twips and reads as 56, so fractions are cut, not
// rounded; yet 215.9 mm must give exactly 12240 and not 12239.
TEST(LabelPageUnits, LengthsShowAndReadBackInInchesAndMillimetres) {
    struct Case {
        const char* name;
        int32_t scale;
        double shown;
        int32_t twips;
    };
    const Case cases[] = {
        {"letter width in mm", 1, 215.9, 12240}, {"one mm", 1, 1.0, 56}, {"an inch in mm", 1, 25.4, 1440},
        {"letter width in inches", 0, 8.5, 12240}, {"a thousandth of an inch", 0, 0.001, 1},
        {"a negative inch", 0, -1.0, -1440},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelUnitsToTwips(c.scale, c.shown), c.twips) << c.name;
    }
    // Shown lengths are rounded to three decimals: 881 / 1440 is 0.6118. Reading 0.612 back gives
    // 881.28 and so 881 again, so showing a value does not alter it.
    EXPECT_DOUBLE_EQ(TwipsToLabelUnits(0, 881), 0.612);
    EXPECT_DOUBLE_EQ(TwipsToLabelUnits(1, 881), 15.540);
    EXPECT_DOUBLE_EQ(TwipsToLabelUnits(1, 12240), 215.9);
    // The product is far beyond 32 bits, and converting such a double to an integer directly would
    // be undefined.
    EXPECT_EQ(LabelUnitsToTwips(0, 1e12), 2147483647) << "held at the 32-bit end";
    EXPECT_EQ(LabelUnitCaption(1), "Millimeters");
    EXPECT_EQ(LabelUnitCaption(0), "Inches");
}

// The width decides the scale: 200 of the 206 pixels hold 12240 twips, while the height would
// allow more. The page is then 259 high and centred, with (406 - 259) / 2 cut to 73.
TEST(LabelPagePreview, ThePageIsScaledIntoTheAreaWithItsShadowAndAShapeForEveryCell) {
    const LabelDocument page = documents::DefaultLabelTemplate();
    const LabelPagePreview preview = LabelPagePreviewLayout(page, 206, 406);
    EXPECT_DOUBLE_EQ(preview.scale, 200.0 / 12240);
    EXPECT_EQ(preview.page, QRect(3, 73, 200, 259));
    EXPECT_EQ(preview.shadow, preview.page.translated(6, 6));
    // Six columns by eight rows. Cells repeat every 1800 twips both ways: 1440 + 360 across, and
    // 720 + 720 of tape + 360 down.
    ASSERT_EQ(preview.labels.size(), 48u);
    ASSERT_EQ(preview.tapes.size(), 48u) << "the bottom tape shows every cell";
    const auto at = [&](int64_t twips) { return static_cast<int>(std::lround(preview.scale * twips)); };
    // Cell positions count from the page's corner, not the area's, so the page's own offset of 3
    // and 73 does not appear.
    EXPECT_EQ(preview.labels[0], QRect(at(881), at(720), at(1440), at(720)));
    // The tape shape covers the label as well: it starts at the same corner and is 720 + 720 high.
    EXPECT_EQ(preview.tapes[0], QRect(at(881), at(720), at(1440), at(1440)));
    // Index 7 is the second cell of the second row, as cells are numbered row by row with six in
    // each.
    EXPECT_EQ(preview.labels[7].topLeft(), QPoint(at(881 + 1800), at(720 + 1800)));

    LabelDocument untaped = page;
    untaped.bottomTape = 0;
    EXPECT_TRUE(LabelPagePreviewLayout(untaped, 206, 406).tapes.empty());
    LabelDocument empty = page;
    // A page without width has no usable scale, so the layout must come back empty instead of
    // dividing by zero.
    empty.pageWidth = 0;
    EXPECT_TRUE(LabelPagePreviewLayout(empty, 206, 406).labels.empty());
}

// A browser script without an answer acts as a cancel, which the first call relies on; the answer
// queued later serves the second call.
TEST_F(LabelTemplatesTest, ABlankNameAsksForTheFileAndCancelWritesNothing) {
    testing_support::BrowserScript browser;
    testing_support::installScriptedFileBrowser(browser);
    EXPECT_EQ(SaveLabelTemplateAs(folder(), "", samplePage()), "");
    ASSERT_EQ(browser.customSettings.size(), 1u);
    EXPECT_EQ(browser.customSettings[0].caption, "Save A Wire Label Template");
    EXPECT_EQ(browser.customSettings[0].filterString, "Wire Label Template Files [*.twt]|*.twt");
    EXPECT_EQ(browser.customSettings[0].defaultFilter, "twt");
    ASSERT_EQ(browser.runs.size(), 1u);
    EXPECT_EQ(browser.runs[0].setupType, shell::kCustomBrowserSetup);
    EXPECT_EQ(browser.runs[0].startFolder, folder());
    EXPECT_EQ(m_folder.entries(), std::set<std::string>{});

    browser.answer(QString::fromStdString(m_folder.file("New/Tape.twt")));
    // The caller gets only the file name back, although the file went into the subfolder that was
    // picked.
    EXPECT_EQ(SaveLabelTemplateAs(folder(), "", samplePage()), "Tape.twt");
    EXPECT_EQ(readBytes(m_folder.file("New/Tape.twt")).substr(0, 5), "Tape ") << "the folder is made";
}

// The template keeps its file's name as Windows-1252: a name with a letter
// that encoding cannot hold is refused with a message naming it, and nothing
// is written; a Latin-1 name is stored as Windows-1252.
TEST_F(LabelTemplatesTest, ANameTheFileCannotHoldIsRefusedAndALatinOneNameIsStored) {
    // The first of the two Chinese characters is the one the message reports, and the quoted name
    // has no extension.
    EXPECT_EQ(SaveLabelTemplateAs(folder(), QString::fromUtf8("Etiketten-\u00e4 \u6807\u7b7e.twt"), samplePage()), "");
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              QString::fromUtf8("The template cannot be named 'Etiketten-\u00e4 \u6807\u7b7e'. ")
                      .toStdString() +
                  shell::SingleByteRefusal(U'\u6807').toStdString());
    EXPECT_EQ(m_folder.entries(), std::set<std::string>{});
    const QString german = QString::fromUtf8("Etiketten-\u00e4.twt");
    ASSERT_EQ(SaveLabelTemplateAs(folder(), german, samplePage()), german);
    // Ten ASCII characters, one byte for the umlaut and the first padding blank. In UTF-8 the
    // umlaut would take two bytes and the comparison would fail.
    EXPECT_EQ(readBytes(m_folder.file(german.toStdString())).substr(0, 12), "Etiketten-\xE4 ");
}

TEST_F(LabelTemplatesTest, AFailedSaveIsReportedAndKeepsTheOldFileWhole) {
    const std::string old = fileBytes(samplePage());
    writeBytes(m_folder.file("Plant.twt"), old);
    LabelDocument changed = samplePage();
    changed.labelWidth = 2000;
    platform::kernel::failWritesAfter(0, 1);
    const QString saved = SaveLabelTemplateAs(folder(), "Plant.twt", changed);
    // Switched off before the first assertion: a failing ASSERT leaves the test at once, and later
    // tests would then inherit the failing writes.
    platform::kernel::failWritesAfter(0, 0);
    EXPECT_EQ(saved, "");
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "The following error has occurred while trying to save the project template to '" +
                  m_folder.file("Plant.twt") + "':\r\n\r\nDevice I/O error");
    // The style also holds other flags, so only the icon bits are compared.
    EXPECT_EQ(m_messages.requests()[0].style & platform::user::kIconMask, platform::user::MB_ICONEXCLAMATION);
    // The old bytes must survive completely, with the label width still 1440 and not 2000.
    EXPECT_EQ(readBytes(m_folder.file("Plant.twt")), old);
}

// Stands outside the fixture, so it resets the state and redirects the INI file itself. The list
// is exact: adding or renaming a shipped template means changing it here too.
TEST(ShippedLabelTemplates, EveryShippedTemplatePassesThePageCheckAndIsListed) {
    shell::Program().reset();
    testing_support::TemporaryFolder settings;
    shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(settings.file("Trellisande.ini"));
    for (const int32_t scale : {0, 1}) {
        const LabelPageStyles styles = LoadPageStyles(QString::fromUtf8(LABEL_TEMPLATE_FOLDER), scale);
        EXPECT_EQ(styles.names, (QStringList{"A4 Taped Wire Markers", "Letter 4 x 10 Labels", "Custom"}));
    }
    shell::Program().reset();
}

} // namespace
