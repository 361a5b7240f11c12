/*
 * Runs loading and saving of project templates through real files and checks what ends up in
 * Program().CurrentProjectTemplate. A load has three outcomes: a file that can't be read whole
 * gives the defaults at version 1.0, a readable one with a value out of range gives the defaults
 * but keeps its own version, and a good one is taken with its soundless channels emptied. Records
 * are compared by their file bytes, which covers all the written fields at once. Saving returns
 * the bare file name, or an empty string when cancelled or failed. The program state is shared, so
 * the fixture resets it around each test.
 */
#include "app/projects/project_templates.h"

#include "app/base/program_state.h"
#include "app/projects/project_template_checks.h"
#include "app/projects/project_template_file.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace projects;
using shell::Program;

class ProjectTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        LIBMAIN(0, 1, 0);
        Program().reset();
        // Set after the reset, which would otherwise wipe it.
        Program().ApplicationFolders.SoundLibraryFolder = SOUND_LIBRARY_FOLDER;
        const SymbolSizeStructure reference{31, 37, 37, 15};
        SETDLLSYMBOLSIZESTRUCTURE(&reference, 2);
    }
    void TearDown() override { Program().reset(); }

    // The file name is the same each time, so a second call replaces the first file. A test that
    // needs several files has to load each before writing the next.
    QString write(const std::string& bytes) {
        const std::string path = m_folder.file("Plant.tpw");
        testing_support::writeNewFile(path, bytes);
        return QString::fromStdString(path);
    }
    QString write(const ProjectTemplate& record) { return write(ProjectTemplateFileBytes(record)); }
    static std::string current() { return ProjectTemplateFileBytes(Program().CurrentProjectTemplate); }
    // A template with the default channels as a load takes it: the channels that name no sound at volume 0.
    static std::string asLoaded(ProjectTemplate record) {
        // The default channels 16 to 20 already have a blank name, so the volume, 100 by default,
        // is all that a load changes. This fits only records that leave the sounds of the other
        // channels at their defaults.
        for (int32_t channel = 16; channel <= 20; ++channel) record.soundChannels.channel(channel).volume = 0;
        return ProjectTemplateFileBytes(record);
    }
    static std::string defaults(float version) { return ProjectTemplateFileBytes(ProjectTemplateDefaults(version)); }
    // Something else in the current template, so that a load is seen to replace it.
    static void spoilCurrent() {
        // Version 7.0 and 3 rungs differ from the defaults of 1.0 and 50, so a load that did
        // nothing can't pass for one that gave the defaults.
        Program().CurrentProjectTemplate = ProjectTemplateDefaults(7.0f);
        Program().CurrentProjectTemplate.grid.rungs = 3;
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(ProjectTemplatesTest, TheDefaultsReadBackWhole) {
    spoilCurrent();
    LoadProjectTemplate(write(ProjectTemplateDefaults()));
    // Not quite the bytes that were written: the volumes of the five soundless channels come back
    // as 0.
    EXPECT_EQ(current(), asLoaded(ProjectTemplateDefaults()));
}

using Change = std::function<void(ProjectTemplate&)>;

// Each case spoils a single field of an otherwise good record. The version of 1.25 must survive,
// which sets this outcome apart from that of an unreadable file.
TEST_F(ProjectTemplatesTest, OneFieldOutOfItsRangeGivesEveryDefaultButTheVersion) {
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"horizontal spacing 100.5", [](ProjectTemplate& t) { t.grid.horizontalSpacing = 100.5f; }},
        {"text layout 2", [](ProjectTemplate& t) { t.grid.textLayout = 2; }},
        {"no columns", [](ProjectTemplate& t) { t.grid.columns = 0; }},
        {"power type 4", [](ProjectTemplate& t) { t.grid.powerType = 4; }},
        {"rung numbers 2", [](ProjectTemplate& t) { t.grid.rungNumbers = 2; }},
        {"a margin of -1 twip", [](ProjectTemplate& t) { t.documents.workbook.topMargin = -1; }},
        {"view mode 1", [](ProjectTemplate& t) { t.documents.notes.viewMode = 1; }},
        {"a page 31,681 twips wide", [](ProjectTemplate& t) { t.documents.wireLabels.pageWidth = 31681; }},
        {"a breaker sound on a symbol channel", [](ProjectTemplate& t) { t.soundChannels.channel(3).recordNumber = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectTemplate record = ProjectTemplateDefaults(1.25f);
        // A valid value that isn't the default. Its return to 50 shows that one bad field throws
        // away the good ones too, rather than being corrected alone.
        record.grid.rungs = 20;
        c.change(record);
        spoilCurrent();
        platform::user::MessageBoxRecorder messages;
        LoadProjectTemplate(write(record));
        EXPECT_EQ(current(), defaults(1.25f));
        // The fallback is silent; the user gets no message about the bad field.
        EXPECT_TRUE(messages.requests().empty());
    }
}

TEST_F(ProjectTemplatesTest, AFileThatCannotBeReadWholeGivesTheDefaults) {
    const std::string intact = ProjectTemplateFileBytes(ProjectTemplateDefaults(1.0f));
    std::string overPromised = intact;
    // One more than the 21 records held, written over the count at offset 30, so the file ends
    // before the promised channels do.
    const int32_t moreRecords = 22;
    std::memcpy(overPromised.data() + 30, &moreRecords, sizeof moreRecords);
    const struct {
        const char* name;
        // Functions rather than ready paths, because both written cases use Plant.tpw. Made up
        // front, the second file would have replaced the short one before it was loaded.
        std::function<QString()> path;
    } cases[] = {
        {"a short file", [&] { return write(intact.substr(0, 9000)); }},
        {"more records promised than held", [&] { return write(overPromised); }},
        {"an empty path", [] { return QString(); }},
        {"a folder", [&] { return QString::fromStdString(m_folder.path()); }},
        {"a missing file", [&] { return QString::fromStdString(m_folder.file("none.tpw")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spoilCurrent();
        LoadProjectTemplate(c.path());
        EXPECT_EQ(current(), defaults(1.0f));
    }
}

// Pairs values at a limit with values one step past it. Lengths are in twips, 1440 to the inch: a
// width of 1440 with margins of 720 and 360 leaves 360, just the quarter inch needed, while a left
// margin of 721 leaves 359 and fails.
TEST_F(ProjectTemplatesTest, PagesAndSizesAtTheirLimitsPassAndOneStepBeyondFails) {
    const int32_t columnLimit = TemplateColumnLimit(22.0f);
    // The case with a spacing of 30 reuses the column limit for 22 and expects a refusal, which
    // makes sense only if the limit really drops. Hence a fatal check before the table.
    ASSERT_LT(TemplateColumnLimit(30.0f), columnLimit) << "a larger spacing lowers the limit";
    const struct {
        const char* name;
        Change change;
        bool passes;
    } cases[] = {
        {"1 x 1 inch without margins",
         [](ProjectTemplate& t) { t.documents.mainDocument = {{}, 1440, 1440, 0, 0, 0, 0, 0, 2}; }, true},
        {"22 x 48 inches", [](ProjectTemplate& t) { t.documents.notes.pageWidth = 31680, t.documents.notes.pageHeight = 69120; }, true},
        {"a quarter inch left across",
         [](ProjectTemplate& t) { t.documents.workbook.pageWidth = 1440, t.documents.workbook.leftMargin = 720, t.documents.workbook.rightMargin = 360; },
         true},
        {"a twip less than a quarter inch across",
         [](ProjectTemplate& t) { t.documents.workbook.pageWidth = 1440, t.documents.workbook.leftMargin = 721, t.documents.workbook.rightMargin = 360; },
         false},
        {"columns at the limit", [&](ProjectTemplate& t) { t.grid.columns = columnLimit; }, true},
        {"one column more", [&](ProjectTemplate& t) { t.grid.columns = columnLimit + 1; }, false},
        {"the limit at a larger spacing",
         [&](ProjectTemplate& t) { t.grid.columns = columnLimit, t.grid.horizontalSpacing = 30.0f; }, false},
        {"rungs at the limit", [](ProjectTemplate& t) { t.grid.rungs = TemplateRungLimit(22.0f); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectTemplate record = ProjectTemplateDefaults();
        c.change(record);
        LoadProjectTemplate(write(record));
        EXPECT_EQ(current(), c.passes ? asLoaded(record) : defaults(1.0f));
    }
}

// A blank name (channel 4) or record number 0 (channel 5) marks a channel as soundless, and the
// load clears its name and volume. A negative record number doesn't count as soundless, so channel
// 6 keeps its name, volume and number.
TEST_F(ProjectTemplatesTest, AChannelNamingNoSoundIsEmptiedAndANegativeRecordLeftAlone) {
    ProjectTemplate record = ProjectTemplateDefaults();
    SetTemplateText(record.soundChannels.channel(4).libraryName, "");
    record.soundChannels.channel(4).recordNumber = 5;
    record.soundChannels.channel(5).recordNumber = 0;
    record.soundChannels.channel(6).recordNumber = -3;
    SetTemplateText(record.soundChannels.channel(6).libraryName, "Gone.sel");
    LoadProjectTemplate(write(record));
    // Refers to the live program state, so it shows whatever was loaded last.
    const SoundChannelArray& read = Program().CurrentProjectTemplate.soundChannels;
    for (const int32_t emptied : {4, 5}) {
        EXPECT_EQ(TemplateText(read.channel(emptied).libraryName), "") << emptied;
        EXPECT_EQ(read.channel(emptied).volume, 0) << emptied;
    }
    // Emptying leaves the record number as the file had it.
    EXPECT_EQ(read.channel(4).recordNumber, 5);
    EXPECT_EQ(TemplateText(read.channel(6).libraryName), "Gone.sel");
    EXPECT_EQ(read.channel(6).volume, 100);
    EXPECT_EQ(read.channel(6).recordNumber, -3);
}

TEST_F(ProjectTemplatesTest, ABlankFolderAsksForTheFileAndCancelWritesNothing) {
    testing_support::BrowserScript browser;
    testing_support::installScriptedFileBrowser(browser);
    Program().CurrentProjectTemplate = ProjectTemplateDefaults();
    // A folder of one space counts as blank. With no answer queued, the scripted browser acts as a
    // cancel: the result is empty and no file is made.
    EXPECT_EQ(SaveProjectTemplate(" ", "Plant.tpw"), "");
    ASSERT_EQ(browser.customSettings.size(), 1u);
    EXPECT_EQ(browser.customSettings[0].caption, "Save A Project Wizard Template");
    EXPECT_EQ(browser.customSettings[0].filterString, "Project Wizard Template Files [*.tpw]|*.tpw");
    EXPECT_EQ(browser.customSettings[0].defaultFilter, "tpw");
    EXPECT_TRUE(browser.customSettings[0].mustUseDefaultExt);
    ASSERT_EQ(browser.runs.size(), 1u);
    EXPECT_EQ(browser.runs[0].setupType, shell::kCustomBrowserSetup);
    EXPECT_EQ(browser.runs[0].proposedName, "Plant.tpw");
    EXPECT_TRUE(m_folder.entries().empty());

    // Queues the path that the next browser run returns. Its folder doesn't exist yet, so the save
    // has to create it, and the result is just "Mill.tpw" without the folder.
    browser.answer(QString::fromStdString(m_folder.file("New/Mill.tpw")));
    EXPECT_EQ(SaveProjectTemplate("", ""), "Mill.tpw");
    EXPECT_EQ(testing_support::readBytes(m_folder.file("New/Mill.tpw")), current()) << "the folder is made";
}

TEST_F(ProjectTemplatesTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    testing_support::writeBytes(m_folder.file("Plant.tpw"), "old");
    Program().CurrentProjectTemplate = ProjectTemplateDefaults();
    platform::user::MessageBoxRecorder messages;
    platform::kernel::failWritesAfter(0, 1);
    const QString saved = SaveProjectTemplate(QString::fromStdString(m_folder.path()), "Plant.tpw");
    // Turned off before the checks, since a failing ASSERT would leave the test at once and writes
    // would go on failing for later tests.
    platform::kernel::failWritesAfter(0, 0);
    EXPECT_EQ(saved, "");
    // Fatal, because the lines below index the first message.
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "The following error has occurred while trying to save the project template to '" +
                                               m_folder.file("Plant.tpw") + "':\r\n\r\nDevice I/O error");
    // The style can carry other bits, such as the buttons, so only the icon part is compared.
    EXPECT_EQ(messages.requests()[0].style & platform::user::kIconMask, platform::user::MB_ICONEXCLAMATION);
    EXPECT_EQ(testing_support::readBytes(m_folder.file("Plant.tpw")), "old");

    EXPECT_EQ(SaveProjectTemplate(QString::fromStdString(m_folder.path()), "Plant.tpw"), "Plant.tpw");
    // The full size of a usual template shows that the three bytes of "old" were replaced once
    // writing worked again.
    EXPECT_EQ(testing_support::readBytes(m_folder.file("Plant.tpw")).size(), 9358u);
}

} // namespace
