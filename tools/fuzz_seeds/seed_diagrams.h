// Build tool part: small diagrams of several shapes, each built from a shipped
// project template as the program builds a new diagram, saved as a diagram
// file and copied as diagram copy data and as a template file.
#pragma once

#include <QString>
#include <string>

namespace fuzz_seeds {

// The build's folders the diagrams are built from.
struct BuiltFolders {
    QString data;       // the engine data file, the system library, the multi-cell data files
    QString documents;  // the project templates, diagram templates, legends and the Default Library
    QString legend;     // a legend with a picture, loaded into one diagram
};

// Writes the diagram files into diagramFolder and the copy-data and template
// files into copyDataFolder; throws std::runtime_error on the first failure.
void WriteSeedDiagrams(const BuiltFolders& folders, const std::string& diagramFolder,
                       const std::string& copyDataFolder);

} // namespace fuzz_seeds
