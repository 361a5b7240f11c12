// The built-in project template built into a new diagram.

#include "tests/support/new_diagram_fixture.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_template_file.h"
#include "tr10.h"

namespace testing_support {

QString BuiltDataFolder() { return QStringLiteral(TRELLISANDE_DATA_FOLDER); }

void BuildNewDiagram(int32_t powerType) {
    shell::ProgramState& program = shell::Program();
    const QString dataFolder = program.ApplicationFolders.ApplicationDataFolder;
    program.ApplicationFolders.ApplicationDataFolder = BuiltDataFolder();
    // The symbol classes and the fonts, which start-up reads before the first diagram.
    LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT");
    if (program.fonts.FontList.size() <= 1) shell::BuildFontList();
    if (program.fonts.DiagramDefaultFont.isEmpty()) program.fonts.DiagramDefaultFont = "Arial";
    program.CurrentProjectTemplate = projects::ProjectTemplateDefaults();
    program.CurrentProjectTemplate.grid.powerType = powerType;
    // Both panes at 100 %, as start-up leaves them.
    SETSCREENZOOMVALUE(0, 1.0f);
    SETSCREENZOOMVALUE(1, 1.0f);
    projects::NewDiagram(false, false);
    program.ApplicationFolders.ApplicationDataFolder = dataFolder;
}

} // namespace testing_support
