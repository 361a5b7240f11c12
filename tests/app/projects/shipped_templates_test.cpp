// The project templates the build generates into the documents folder.

#include "app/projects/project_templates.h"

#include "app/base/program_state.h"
#include "app/projects/project_template_file.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using namespace projects;
using shell::Program;

// The build passes this folder in as a macro, so the test reads the generated templates and not
// copies of its own.
const QString kShippedFolder = QStringLiteral(PROJECT_TEMPLATE_FOLDER);

TEST(ShippedProjectTemplates, TheDefaultIsWhatSavingTheDefaultsWritesAndEverySampleLoadsAsItIs) {
    testing_support::ensureWidgetApplication();
    // The engine's entry point is called by hand before its other functions are used, here the one
    // that takes the symbol sizes.
    LIBMAIN(0, 1, 0);
    Program().reset();
    Program().ApplicationFolders.SoundLibraryFolder = testing_support::BuiltDataFolder() + "/Sound Effect Libraries";
    const SymbolSizeStructure reference{31, 37, 37, 15};
    SETDLLSYMBOLSIZESTRUCTURE(&reference, 2);

    testing_support::TemporaryFolder folder;
    Program().CurrentProjectTemplate = ProjectTemplateDefaults();
    // The return value is the name of the file written, so a failed save stops the test before the
    // byte comparison.
    ASSERT_EQ(SaveProjectTemplate(QString::fromStdString(folder.path()), "Default.tpw"), "Default.tpw");
    // Comparing bytes means that a change to the defaults or to the file format fails here until
    // the shipped default template is generated again.
    EXPECT_EQ(testing_support::readBytes((kShippedFolder + "/Default.tpw").toStdString()),
              testing_support::readBytes(folder.file("Default.tpw")));

    const QStringList shipped = QDir(kShippedFolder).entryList({"*.tpw"}, QDir::Files);
    EXPECT_EQ(shipped.size(), 3);
    for (const QString& name : shipped) {
        SCOPED_TRACE(name.toStdString());
        const std::string path = (kShippedFolder + "/" + name).toStdString();
        const std::optional<ProjectTemplate> file = ReadProjectTemplateFile(path);
        // The fields are read through the optional below, so an unreadable file has to end the
        // test here.
        ASSERT_TRUE(file);
        LoadProjectTemplate(kShippedFolder + "/" + name);
        // The file is parsed separately and compared with what the loader put into the program
        // state; a loader that fell back to the defaults would show wherever a sample differs from
        // them.
        EXPECT_EQ(Program().CurrentProjectTemplate.grid.powerType, file->grid.powerType) << "taken, not the defaults";
        EXPECT_EQ(Program().CurrentProjectTemplate.grid.rungNumbers, file->grid.rungNumbers);
    }
    // The state is shared by the whole process, so the last sample's template is not left for the
    // next test.
    Program().reset();
}

} // namespace
