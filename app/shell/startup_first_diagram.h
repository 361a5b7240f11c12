// Which diagram the program starts with: an accepted autosave copy, a
// diagram named on the command line, the last diagram, or a new one.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

struct FirstDiagramRequest {
    QString recoveryFile;     // the autosave copy accepted at start; "" when none
    QStringList arguments;    // the command line's arguments
    QString startFolder;      // where the command line's relative paths lie; "" the current folder
};

// Loads the first diagram; the grid and drawing layers end shown unless the
// opened diagram hides them.
void LoadFirstDiagram(const FirstDiagramRequest& request);

// Releases the main window's button of each layer the opened diagram hides,
// without the button acting on it, and brings the layer buttons into line.
void SyncLayerButtons();

} // namespace shell
