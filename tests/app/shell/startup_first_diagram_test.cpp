#include "app/shell/startup_first_diagram.h"

#include "app/base/application_folders.h"
#include "app/base/ini_values.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/projects/project_template_file.h"
#include "platform/user/message_box.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace shell;

TEST(LoadFirstDiagram, ChoosesRecoveryThenCommandLineThenLastDiagramElseANewOne) {
    LIBMAIN(0, 1, 0);
    testing_support::TemporaryFolder folder;
    const QString existing = QString::fromStdString(folder.file("plant.lad"));
    std::ofstream(existing.toStdString()) << "x";
    // The default project template of 12 rungs: a diagram of 12 rungs was built from it.
    ProjectTemplate defaultTemplate = projects::ProjectTemplateDefaults();
    defaultTemplate.grid.rungs = 12;
    ASSERT_EQ(projects::WriteProjectTemplateFile(folder.file("Default.tpw"), defaultTemplate), 0);
    Program().reset();
    ApplicationFolderPaths& folders = Program().ApplicationFolders;
    folders.MainIniFile = QString::fromStdString(folder.file("Trellisande.ini"));
    folders.ProjectWizardFolder = QString::fromStdString(folder.path());
    folders.ApplicationDataFolder = testing_support::BuiltDataFolder();
    folders.SoundLibraryFolder = testing_support::BuiltDataFolder() + "/Sound Effect Libraries";
    platform::user::MessageBoxRecorder messages;
    const auto opened = [](const QString& path) { return "OpenDiagram(\"" + path.toStdString() + "\")"; };
    const std::string fresh;
    const struct {
        const char* name;
        QString recovery;
        QStringList arguments;
        QString lastDiagram;
        bool reload;
        std::string opened;
    } cases[] = {
        {"an accepted recovery copy first", "/tmp/autosave.tmp", {existing}, "/d/last.lad", true,
         opened("/tmp/autosave.tmp")},
        {"a bare diagram name", {}, {"plant.lad"}, "/d/last.lad", true, opened("plant.lad")},
        {"an existing diagram path", {}, {existing}, {}, false, opened(existing)},
        {"the load switch", {}, {"/load", existing}, "/d/last.lad", true, opened(existing)},
        {"no automatic load", {}, {"/noautoload"}, "/d/last.lad", true, fresh},
        {"no last diagram", {}, {}, {}, true, fresh},
        {"reload switched off", {}, {}, "/d/last.lad", false, fresh},
        {"the last diagram", {}, {}, "/d/last.lad", true, opened("/d/last.lad")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPendingCalls();
        Program().CurrentProjectTemplate = projects::ProjectTemplateDefaults();
        Program().Settings.lastDiagramName = c.lastDiagram;
        Program().Settings.loadLastDiagram = c.reload;
        WriteINIValue(folders.MainIniFile, "Files", "Last Diagram Name", c.lastDiagram);
        LoadFirstDiagram({c.recovery, c.arguments});
        const std::vector<std::string> openings = {PendingCalls().begin(), PendingCalls().end()};
        const auto opening = std::find_if(openings.begin(), openings.end(),
                                          [](const std::string& call) { return call.starts_with("OpenDiagram("); });
        EXPECT_EQ(opening == openings.end() ? std::string() : *opening, c.opened);
        DiagramSize size{};
        GETDLLDIAGRAMSIZESTRUCTURE(&size);
        EXPECT_EQ(size.rungs, c.opened.empty() ? 12 : 50) << "opened over a new diagram of the template in hand";
        EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1);
        EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1);
    }
    EXPECT_TRUE(messages.requests().empty());
    Program().reset();
}

} // namespace
