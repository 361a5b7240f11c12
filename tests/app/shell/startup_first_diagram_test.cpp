/*
 * Checks which diagram the program opens first, by calling the choice directly with a recovery
 * file, command-line arguments and a start folder. None of the candidate files can really be
 * opened, so the refusal message names the file that was chosen, and no message means a new
 * diagram was made. The rung count tells the two outcomes apart a second time. The setup has an
 * order: the engine, template file, folders and fonts must be ready before the first row runs.
 */
#include "app/shell/startup_first_diagram.h"

#include "app/base/application_folders.h"
#include "app/base/fonts.h"
#include "app/base/ini_values.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/projects/project_template_file.h"
#include "platform/user/message_box.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace shell;

// Rows that offer several sources at once show the precedence. In the first, a recovery copy, an
// argument and a last diagram compete and the recovery copy wins.
TEST(LoadFirstDiagram, ChoosesRecoveryThenCommandLineThenLastDiagramElseANewOne) {
    // The fonts are looked up in the font database, which needs the application.
    testing_support::ensureWidgetApplication();
    LIBMAIN(0, 1, 0);
    testing_support::TemporaryFolder folder;
    const QString existing = QString::fromStdString(folder.file("plant.lad"));
    // An empty file is there for the choice and refused by the open as damaged; a
    // missing one is not found. Either message names the file.
    std::ofstream{existing.toStdString()};
    // The default project template of 12 rungs: a fresh diagram is built from it.
    ProjectTemplate defaultTemplate = projects::ProjectTemplateDefaults();
    // Differs from the 50 rungs of the built-in defaults, so the count read back from the engine
    // shows whether the template file was used.
    defaultTemplate.grid.rungs = 12;
    ASSERT_EQ(projects::WriteProjectTemplateFile(folder.file("Default.tpw"), defaultTemplate), 0);
    Program().reset();
    ApplicationFolderPaths& folders = Program().ApplicationFolders;
    folders.MainIniFile = QString::fromStdString(folder.file("Trellisande.ini"));
    folders.ProjectWizardFolder = QString::fromStdString(folder.path());
    folders.ApplicationDataFolder = testing_support::BuiltDataFolder();
    folders.SoundLibraryFolder = testing_support::BuiltDataFolder() + "/Sound Effect Libraries";
    // The fonts, which start-up finds before the first diagram.
    BuildFontList();
    Program().fonts.DiagramDefaultFont = "Arial";
    const QString startFolder = QString::fromStdString(folder.path());
    const struct {
        const char* name;
        QString recovery;
        QStringList arguments;
        QString lastDiagram;
        // Switches off only the reopening of the last diagram; a path on the command line still
        // opens with it false.
        bool reload;
        QString opens;  // "" for a new diagram
        QString startFolder = {};
    } cases[] = {
        {"an accepted recovery copy first", "/tmp/autosave.tmp", {existing}, "/d/last.lad", true, "/tmp/autosave.tmp"},
        {"a bare diagram name", {}, {"plant.lad"}, "/d/last.lad", true, "plant.lad"},
        {"a name in the folder it started in", {}, {"plant.lad"}, {}, true, existing, startFolder},
        {"the load switch's name there", {}, {"/load", "./plant.lad"}, {}, true, existing, startFolder},
        {"an existing diagram path", {}, {existing}, {}, false, existing},
        {"the load switch", {}, {"/load", existing}, "/d/last.lad", true, existing},
        {"no automatic load", {}, {"/noautoload"}, "/d/last.lad", true, {}},
        {"no last diagram", {}, {}, {}, true, {}},
        {"reload switched off", {}, {}, "/d/last.lad", false, {}},
        {"the last diagram", {}, {}, "/d/last.lad", true, "/d/last.lad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPendingCalls();
        platform::user::MessageBoxRecorder messages;
        // Puts the 50-rung defaults back. Without this, the 12-rung template loaded by an earlier
        // row could still be in hand, and the check for 50 below would mean nothing.
        Program().CurrentProjectTemplate = projects::ProjectTemplateDefaults();
        Program().Settings.lastDiagramName = c.lastDiagram;
        Program().Settings.loadLastDiagram = c.reload;
        // The name goes into the file as well as into the settings above, so both sources agree in
        // each row.
        WriteINIValue(folders.MainIniFile, "Files", "Last Diagram Name", c.lastDiagram);
        LoadFirstDiagram({c.recovery, c.arguments, c.startFolder});
        DiagramSize size{};
        GETDLLDIAGRAMSIZESTRUCTURE(&size);
        if (c.opens.isEmpty()) {
            EXPECT_TRUE(messages.requests().empty());
            EXPECT_EQ(size.rungs, 12) << "a new diagram of the default template";
        } else {
            ASSERT_EQ(messages.requests().size(), 1u);
            // The empty file exists and fails while it is read; the other names lead nowhere and
            // are not found. The bare plant.lad without a start folder is reported as not found,
            // while with the start folder the same argument reaches the existing file.
            const QString refusal =
                c.opens == existing ? "The following error has occurred while trying to access the file 'plant.lad':"
                                      "\r\n\r\nInput past end: the file is empty."
                                    : "The file '" + c.opens + "' could not be found.";
            EXPECT_EQ(messages.requests()[0].text, refusal.toStdString());
            EXPECT_EQ(size.rungs, 50) << "the refused file leaves the new diagram of the template in hand";
        }
        // Holds after a new diagram and after a refused one alike.
        EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1);
        EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1);
    }
    // The paths set above point into a folder that goes away with this test, so they must not stay
    // in the state other tests share.
    Program().reset();
}

} // namespace
