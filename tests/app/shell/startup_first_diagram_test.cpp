#include "app/base/program_state.h"
#include "app/shell/startup_first_diagram.h"

#include "app/base/application_folders.h"
#include "app/base/ini_values.h"
#include "app/base/pending_calls.h"
#include "app/base/settings.h"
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
    Program().ApplicationFolders.MainIniFile = QString::fromStdString(folder.file("Trellisande.ini"));
    const Calls opened = {"NewDiagram", "OpenDiagram"};
    const Calls fresh = {"LoadProjectTemplate", "NewDiagram"};
    const Calls last = {"NewDiagram", "OpenDiagram", "SyncLayerButtons"};
    const struct {
        const char* name;
        QString recovery;
        QStringList arguments;
        QString lastDiagram;
        bool reload;
        Calls expected;
    } cases[] = {
        {"an accepted recovery copy first", "/tmp/autosave.tmp", {existing}, "/d/last.lad", true, opened},
        {"a bare diagram name", {}, {"plant.lad"}, "/d/last.lad", true, opened},
        {"an existing diagram path", {}, {existing}, {}, false, opened},
        {"the load switch", {}, {"/load", existing}, "/d/last.lad", true, opened},
        {"no automatic load", {}, {"/noautoload"}, "/d/last.lad", true, fresh},
        {"no last diagram", {}, {}, {}, true, fresh},
        {"reload switched off", {}, {}, "/d/last.lad", false, fresh},
        {"the last diagram", {}, {}, "/d/last.lad", true, last},
    };
    for (const auto& c : cases) {
        ClearPendingCalls();
        Program().Settings.lastDiagramName = c.lastDiagram;
        Program().Settings.loadLastDiagram = c.reload;
        WriteINIValue(Program().ApplicationFolders.MainIniFile, "Files", "Last Diagram Name", c.lastDiagram);
        LoadFirstDiagram({c.recovery, c.arguments});
        Calls calls = PendingCalls();
        std::erase(calls, "UpdateDiagramTitle");
        EXPECT_EQ(calls, c.expected) << c.name;
        EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1) << c.name;
        EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1) << c.name;
    }
}

} // namespace
