// The switches of the program's command line and the diagram path it names.
//
// The arguments are joined with one blank. A switch counts only where it
// fills whole arguments (letter case ignored), so "/load" is never found
// inside a path such as "/home/u/loads/a.lad". Its value runs to the next
// known switch, trimmed, its case kept: Linux paths hold "/" and differ in case.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace shell {

inline constexpr std::array<const char*, 7> CommandLineSwitches = {
    "/load",                         // a diagram to open at start
    "/noautoload",                   // do not reopen the last diagram
    "/nofontcheck",                  // skip the font warnings; "0" gives the TrueType one
    "/ChangeBitmapBackgroundColor",  // colour painted over light grey in exported pictures
    "Export Folder Path",            // replaces the default export folder
    "Debug Active Help",             // above 0, the help pane shows the topic it reads
    "Label Alignment",               // not 0: wire-label frames are printed
};

// The value of a switch: "" when absent, "1" when it has no value.
QString CommandLineSwitch(const QStringList& arguments, const QString& name);
// The same for the arguments the program was started with.
QString CommandLineSwitch(const QString& name);

// The diagram to open named by the first argument: that argument when it is
// an existing file (a relative one in startFolder, "" the current folder) or
// no known switch begins at it; else "".
QString CommandLineDiagramPath(const QStringList& arguments, const QString& startFolder = {});
QString CommandLineDiagramPath();

} // namespace shell
