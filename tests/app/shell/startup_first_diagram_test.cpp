#include "app/shell/startup_first_diagram.h"

#include "app/base/application_folders.h"
#include "app/base/ini_values.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace shell;
using Calls = std::vector<std::string>;

TEST(LoadFirstDiagram, ChoosesRecoveryThenCommandLineThenLastDiagramElseANewOne) {
    LIBMAIN(0, 1, 0);
    testing_support::TemporaryFolder folder;
    const QString existing = QString::fromStdString(folder.file("plant.lad"));
    // An empty file is there for the choice and refused by the open, whose message names it.
    std::ofstream{existing.toStdString()};
    Program().reset();
    ApplicationFolderPaths& folders = Program().ApplicationFolders;
    folders.MainIniFile = QString::fromStdString(folder.file("Trellisande.ini"));
    folders.ProjectWizardFolder = "/docs/Project Wizard Templates";
    const auto opened = [](const QString& path) { return path; };
    const Calls fresh = {"LoadProjectTemplate(\"/docs/Project Wizard Templates/Default.tpw\")",
                         "NewDiagram(false, false)"};
    const QString last = opened("/d/last.lad");
    const struct {
        const char* name;
        QString recovery;
        QStringList arguments;
        QString lastDiagram;
        bool reload;
        QString opens;  // "" for a new diagram
    } cases[] = {
        {"an accepted recovery copy first", "/tmp/autosave.tmp", {existing}, "/d/last.lad", true,
         opened("/tmp/autosave.tmp")},
        {"a bare diagram name", {}, {"plant.lad"}, "/d/last.lad", true, opened("plant.lad")},
        {"an existing diagram path", {}, {existing}, {}, false, opened(existing)},
        {"the load switch", {}, {"/load", existing}, "/d/last.lad", true, opened(existing)},
        {"no automatic load", {}, {"/noautoload"}, "/d/last.lad", true, {}},
        {"no last diagram", {}, {}, {}, true, {}},
        {"reload switched off", {}, {}, "/d/last.lad", false, {}},
        {"the last diagram", {}, {}, "/d/last.lad", true, last},
    };
    for (const auto& c : cases) {
        ClearPendingCalls();
        platform::user::MessageBoxRecorder messages;
        Program().Settings.lastDiagramName = c.lastDiagram;
        Program().Settings.loadLastDiagram = c.reload;
        WriteINIValue(folders.MainIniFile, "Files", "Last Diagram Name", c.lastDiagram);
        LoadFirstDiagram({c.recovery, c.arguments});
        if (c.opens.isEmpty()) {
            EXPECT_EQ(PendingCalls(), fresh) << c.name;
            EXPECT_TRUE(messages.requests().empty()) << c.name;
        } else {
            EXPECT_EQ(PendingCalls().front(), "NewDiagram(false, false)") << c.name;
            ASSERT_EQ(messages.requests().size(), 1u) << c.name;
            EXPECT_EQ(messages.requests()[0].text, ("The file '" + c.opens + "' could not be found.").toStdString())
                << c.name;
        }
        EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1) << c.name;
        EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1) << c.name;
    }
    Program().reset();
}

} // namespace
