// A new diagram, built from the current project template: its grid, spacing,
// system symbols, rung numbers, power points, diagram template, legend,
// documents, wire-label sheet and sound channels; and the reset of every
// diagram table that comes first.
#pragma once

#include "app/base/project_template.h"

#include <QString>
#include <cstdint>

namespace projects {

// Builds a new diagram from the current project template while the panes'
// paint is suspended and the main window disabled; with askToSave the
// user's Cancel at the save question leaves the current diagram as it is.
void NewDiagram(bool askToSave, bool redraw);
// Builds the diagram from the template, shown under the title. A diagram
// template or legend that cannot be used is blanked in the template.
void InitializeDiagram(ProjectTemplate& projectTemplate, const QString& title, bool askToSave);
// Empties the protection, every engine table, the legend and the wire labels.
void ResetDiagramData();
// New drawing objects' text: the default diagram font at 10 points in the
// print scheme's first standard colour.
void ResetDrawingTextStyle();
// Loads the file into document 0..3's text control by its extension: 0
// loaded, -2 an unsupported type, -1 a failed load; each failure reported.
int32_t LoadDocumentFile(int32_t documentKind, const QString& path);

// Grid and drawing layers shown and unlocked, page outlines on.
void SetLayerDefaults();

} // namespace projects
