// Pending: what opening a diagram needs of the legend. Until they are built each routine notes its call
// (shell::NotePendingCall); the reader reads nothing and says so.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// Loads legend picture slot (1..9) from the picture file the engine wrote.
void LoadLegendBitmap(int32_t slot, const QString& path);

} // namespace projects
