// Reading and writing legend files: into the engine's legend for a new
// diagram, and for the legend editor as one record of its state.
#pragma once

#include "app/projects/legend_file_format.h"
#include "tr10.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace projects {

// A legend file's status: 0 loaded, 1 failed, 2 not a legend file, 4 missing,
// 5 newer; with the legend's left, top, width and height.
struct LegendLoadResult {
    int32_t status = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Reads a legend file into the engine's legend, which the caller has emptied
// (ClearLegend), and its pictures into the slots and their files. Every
// failure is told in a message; on any status but 0 nothing is stored.
LegendLoadResult LoadLegendFile(const QString& path);

// A picture rectangle's left (and every side) while its picture box does not exist.
inline constexpr int32_t kNoPictureBox = -99999;

// The legend editor's state as the reader fills it and the writer takes it.
struct LegendEditorState {
    // The objects in table order.
    std::vector<DrawingObject> objects;
    // The text of each text box (kind 10) in object order; "" for none.
    std::vector<QString> texts;
    std::vector<QString> fontNames;
    LegendSizes sizes;
    // The pictures of picture boxes 1..9 at 0..8; a bitmap 0 for none. The
    // reader makes new bitmaps, which belong to the caller (FreeObjectBuffer).
    std::array<BitmapObject, kLegendPictureSlots> pictures{};
    // The picture boxes' rectangles on the canvas; kNoPictureBox for none.
    std::array<PaneRect, kLegendPictureSlots> pictureRects{};
};

// Reads a legend file into the state: "" on success. On failure the error's
// text, and the state is left as it was. The slot files are not touched.
QString ReadLegendFile(const QString& path, LegendEditorState& state);

// Writes the state as a legend file, replacing the file whole: "" on success,
// else the error's text. The text boxes' and picture objects' p8 are
// renumbered in the state as they are written. The slot files are not touched.
QString WriteLegendFile(const QString& path, LegendEditorState& state);

} // namespace projects
