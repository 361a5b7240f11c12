// The diagram clip: after "&Grab A Diagram Clip" the next press in a pane
// stretches a band, and the band's pixels are saved as a bitmap file.
#pragma once

#include <QString>
#include <cstdint>

namespace editing {

// The press in pane 0 or 1 that takes the clip: the band, the file browser
// and the save; the tool windows the clip mode hid come back.
void GrabDiagramClip(int32_t pane);

// Saves the pixels of the pane's back buffer inside x1..x2, y1..y2 (client
// pixels, inclusive) as a bitmap file, with the light grey of the diagram
// background changed to the start-up's bitmap background colour when one was
// given. On failure errorNumber and errorText tell why.
void SaveClipBitmap(int32_t& errorNumber, QString& errorText, const QString& path, int32_t pane, int32_t x1,
                    int32_t y1, int32_t x2, int32_t y2);

} // namespace editing
