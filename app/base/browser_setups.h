// What the file browser's setups show and do: the numbered setups and the
// program's uses of the custom setup, as one table, and the reader of the
// file-type filter text.
#pragma once

#include "app/base/file_browser.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace shell {

// One setup: its caption, filter, default extension ("" none), save or open,
// display mode, flags and whether the user's own file operations are allowed.
struct BrowserSetup {
    QString caption;
    QString filter;
    QString defaultExt;
    bool save = false;
    int32_t displayItems = kBrowserFoldersAndFiles;
    int32_t flags = 0;
    bool allowUserActions = true;
    bool mustUseDefaultExt = false;
};

// A numbered setup; none for a number without one (31 included). Setups 1 and
// 2 use the diagram file extension setting for their filter, their preselected
// entry and the extension they append.
std::optional<BrowserSetup> NumberedBrowserSetup(int32_t setupType);

// The custom settings of one of the program's custom uses, found by its
// caption ("Library Path"), with the caller's filter; a use whose default
// filter comes from the caller takes callersDefaultFilter. None for a caption
// the program does not use.
std::optional<BrowserCustomSettings> CustomBrowserUse(const QString& caption, const QString& filter,
                                                      const QString& callersDefaultFilter = QString());

// One entry of the file-type list: its description and its extension.
struct BrowserFileType {
    QString description;
    QString extension;
};

// "Legend Files [*.LEG]|*.LEG|All Files [*.*]|*.*": each description becomes
// an entry whose extension is the text after its last "." up to the next
// "]", trimmed ("LEG", "*"). The pattern halves are not read.
std::vector<BrowserFileType> ParseBrowserFilter(const QString& filter);

// The entry the browser starts on: the first whose extension is the default
// one (without regard to case), else the first; -1 for an empty list.
int32_t PreselectedFileType(const std::vector<BrowserFileType>& types, const QString& defaultExt);

// The name the browser returns, trimmed: with an extension ("" or "*" is
// none), "." + extension is appended to a name without a "." and, when the
// extension must be used, to any name that does not end with it (without
// regard to case). An empty name stays empty.
QString BrowserNameWithExtension(const QString& name, const QString& extension, bool mustUseExtension);

// For a file written in one of several formats, given by their extensions, so
// that the file holds what its name says. The format a name names: the chosen
// one when the name ends with its extension, else the first whose extension
// it ends with, in any case; -1 for none.
int32_t FormatNamedByFile(const QString& name, const QStringList& extensions, int32_t chosen);
// The name to write under: a name with one of the formats' extensions keeps
// it, any other gets the chosen format's extension (none for "").
QString FileNameOfFormat(const QString& name, const QStringList& extensions, const QString& chosenExtension);

} // namespace shell
