#include "app/shell/startup_first_diagram.h"

#include "app/base/application_folders.h"
#include "app/base/ini_values.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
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
    std::ofstream(existing.toStdString()) << "x";
    Program().reset();
    ApplicationFolderPaths& folders = Program().ApplicationFolders;
    folders.MainIniFile = QString::fromStdString(folder.file("Trellisande.ini"));
    folders.ProjectWizardFolder = "/docs/Project Wizard Templates";
    const auto opened = [](const QString& path) {
        return Calls{"NewDiagram(false, false)", "OpenDiagram(\"" + path.toStdString() + "\")"};
    };
    const Calls fresh = {"LoadProjectTemplate(\"/docs/Project Wizard Templates/Default.tpw\")",
                         "NewDiagram(false, false)"};
    const Calls last = opened("/d/last.lad");
    const struct {
        const char* name;
        QString recovery;
        QStringList arguments;
        QString lastDiagram;
        bool reload;
        Calls expected;
    } cases[] = {
        {"an accepted recovery copy first", "/tmp/autosave.tmp", {existing}, "/d/last.lad", true,
         opened("/tmp/autosave.tmp")},
        {"a bare diagram name", {}, {"plant.lad"}, "/d/last.lad", true, opened("plant.lad")},
        {"an existing diagram path", {}, {existing}, {}, false, opened(existing)},
        {"the load switch", {}, {"/load", existing}, "/d/last.lad", true, opened(existing)},
        {"no automatic load", {}, {"/noautoload"}, "/d/last.lad", true, fresh},
        {"no last diagram", {}, {}, {}, true, fresh},
        {"reload switched off", {}, {}, "/d/last.lad", false, fresh},
        {"the last diagram", {}, {}, "/d/last.lad", true, last},
    };
    for (const auto& c : cases) {
        ClearPendingCalls();
        Program().Settings.lastDiagramName = c.lastDiagram;
        Program().Settings.loadLastDiagram = c.reload;
        WriteINIValue(folders.MainIniFile, "Files", "Last Diagram Name", c.lastDiagram);
        LoadFirstDiagram({c.recovery, c.arguments});
        EXPECT_EQ(PendingCalls(), c.expected) << c.name;
        EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1) << c.name;
        EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1) << c.name;
    }
    Program().reset();
}

} // namespace
