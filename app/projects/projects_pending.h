// Pending: the services of the projects and diagram-files subsystem that the
// shell calls. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// The press that takes a diagram clip of the pane; pending, it only waits for the release.
void GrabDiagramClip(int32_t pane);

// Reads a legend file into the engine's legend: status 0 loaded, else not
// (1 failed, 2 not a legend file, 4 missing, 5 newer), with the legend's
// left, top, width and height. Pending: the answer a test set, else 1, and
// nothing is read.
struct LegendLoadResult {
    int32_t status = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};
LegendLoadResult LoadLegendFile(const QString& path);

} // namespace projects
