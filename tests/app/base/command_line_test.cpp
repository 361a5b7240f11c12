/*
 * Checks how switches and a diagram path are read from the program's arguments. A switch is
 * matched on whole arguments, and its value runs on to the next known switch; the diagram path is
 * the first argument when no switch begins there. The tables pair command lines with the expected
 * text, where an empty text means that nothing was found.
 */
#include "app/base/command_line.h"

#include "tests/support/temporary_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace shell;

// Splits at blanks as an unquoted command line would be, so "My Plans" arrives as two arguments;
// an empty line gives no arguments.
QStringList arguments(const char* line) { return QString(line).split(' ', Qt::SkipEmptyParts); }

TEST(CommandLineSwitch, FindsWholeArgumentSwitchesAndKeepsTheValuesCase) {
    struct Case {
        const char* line;
        const char* name;
        const char* value;
    };
    // "My" and "Plans/A.lad" are joined again up to /noautoload. A switch without a value gives
    // "1". /unknown is no known switch and stays in the value, and "/a/Label" is not the argument
    // "Label", so no switch begins there.
    const Case cases[] = {
        {"/load /home/u/My Plans/A.lad /noautoload", "/load", "/home/u/My Plans/A.lad"},
        {"/noautoload /load", "/load", "1"},
        {"/noautoload /load", "/NOAUTOLOAD", "1"},
        {"/home/u/loads/a.lad", "/load", ""},
        {"/LOADER x", "/load", ""},
        {"/LOAD /tmp/X.lad", "/load", "/tmp/X.lad"},
        {"/nofontcheck 0", "/nofontcheck", "0"},
        {"Export Folder Path /srv/Export Debug Active Help 2", "Export Folder Path", "/srv/Export"},
        {"Export Folder Path /srv/Export Debug Active Help 2", "debug active help", "2"},
        {"/ChangeBitmapBackgroundColor 16777215", "/ChangeBitmapBackgroundColor", "16777215"},
        {"/load /a/Label Alignment.lad", "/load", "/a/Label Alignment.lad"},
        {"/load /a/b /unknown", "/load", "/a/b /unknown"},
        {"", "/load", ""},
        {"/load x", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLineSwitch(arguments(c.line), c.name), c.value) << c.line << " | " << c.name;
    }
}

TEST(CommandLineSwitch, AnArgumentWithBlanksCountsAsOne) {
    const QStringList quoted = {"/load", "/home/u/My Plans/A.lad", "/noautoload"};
    EXPECT_EQ(CommandLineSwitch(quoted, "/load"), "/home/u/My Plans/A.lad");
    // A switch name of several words also matches when it comes as one argument.
    EXPECT_EQ(CommandLineSwitch({"Label Alignment"}, "Label Alignment"), "1");
}

TEST(CommandLineDiagramPath, IsTheFirstArgumentUnlessASwitchBeginsThere) {
    struct Case {
        QStringList arguments;
        const char* path;
    };
    const Case cases[] = {
        {{"/home/u/loads/a.lad"}, "/home/u/loads/a.lad"},
        {{"/home/u/a.lad", "/noautoload"}, "/home/u/a.lad"},
        {{"/load", "/home/u/a.lad"}, ""},
        {{"Export", "Folder", "Path", "/srv"}, ""},
        {{"/LOADER"}, "/LOADER"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLineDiagramPath(c.arguments), c.path) << c.arguments.join(' ').toStdString();
}

TEST(CommandLineDiagramPath, AnExistingFileIsThePathEvenWhenNamedLikeASwitch) {
    testing_support::TemporaryFolder folder;
    testing_support::writeBytes(folder.file("Label Alignment"), "x");
    const QString before = QDir::currentPath();
    // The argument is a relative name, so the file has to lie in the current folder.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.path())));
    EXPECT_EQ(CommandLineDiagramPath({"Label Alignment"}), "Label Alignment");
    EXPECT_EQ(CommandLineDiagramPath({"Debug Active Help"}), "") << "no such file";
    // The current folder belongs to the whole process; it is put back before the temporary folder
    // goes away.
    QDir::setCurrent(before);
}

} // namespace
