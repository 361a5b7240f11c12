// Choosing a file for a document through the program's file browser in one of
// its custom uses, and the folders and types kept under "Paths".
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace documents {

// What the user chose: the folder, the whole path, the file-type entry and its extension.
struct DocumentFileChoice {
    QString folder;
    QString path;
    int32_t entry = 0;
    QString defaultExt;
};

// Opens the browser of the caption's custom use with the filter on the
// folder, its caption following the chosen type when typeCaptions gives one
// per type; none when cancelled. For a file written in the chosen type's
// format, formatExtensions gives each type's extension, so that the file
// holds what its name says: a name with one of them chooses its type, any
// other gets the chosen type's extension before the browser asks about
// overwriting.
std::optional<DocumentFileChoice> ChooseDocumentFile(const QString& caption, const QString& filter, QString folder,
                                                     const QString& defaultFilter = QString(),
                                                     const QStringList& typeCaptions = {},
                                                     const QStringList& formatExtensions = {});

// A text of the main INI file's "Paths" section, the fallback when unset; and writing one.
QString ReadPathsText(const char* key, const QString& fallback);
void WritePathsText(const char* key, const QString& value);

} // namespace documents
