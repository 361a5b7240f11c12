// Legends the legend tests write and read: a title block with two text boxes
// (one blank), two pictures, a page-count field and a frame, and the test
// pictures they hold.
#pragma once

#include "app/base/pane_buffers.h"
#include "app/base/picture_files.h"
#include "app/base/scratch_picture.h"
#include "app/projects/legend_file.h"

#include <QColor>
#include <QImage>
#include <cstring>
#include <string>

namespace testing_support {

// A picture of stripes, different for each seed.
inline QImage legendTestPicture(int width, int height, int seed) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb((x * 37 + seed * 80) % 256, (y * 53) % 256, seed * 60));
    }
    return picture;
}

inline DrawingObject legendObject(int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DrawingObject object{};
    object.kind = kind;
    object.lookFlags = 7;
    object.values[0] = x1;
    object.values[1] = y1;
    object.values[2] = x2;
    object.values[3] = y2;
    return object;
}

// Text box "Drawn by", a blank text box, picture 1, a page-count field,
// picture 2 and a rectangle; one font, "Arial " with a blank to trim.
inline projects::LegendEditorState sampleLegendState(bool withPictures) {
    projects::LegendEditorState state;
    DrawingObject text = legendObject(10, 5, 6, 120, 30);
    text.values[4] = 1;
    text.values[5] = 10;
    text.values[6] = 0x11;
    text.color1 = 0x0000FF;
    DrawingObject blank = text;
    blank.values[1] = 40;
    blank.values[3] = 60;
    DrawingObject pageCount = legendObject(14, 130, 6, 200, 30);
    pageCount.values[4] = 1;
    pageCount.values[5] = 8;
    state.objects = {text, blank, legendObject(13, 210, 6, 229, 15), pageCount, legendObject(13, 240, 6, 251, 13),
                     legendObject(3, 5, 6, 300, 120)};
    state.texts = {"Drawn by", "   "};
    state.fontNames = {"Arial "};
    state.sizes = {5, 6, 296, 115};
    if (withPictures) {
        state.pictures[0] = shell::BitmapFromPicture(legendTestPicture(20, 10, 1), -1).value_or(BitmapObject{});
        state.pictures[1] = shell::BitmapFromPicture(legendTestPicture(12, 8, 2), -1).value_or(BitmapObject{});
    }
    return state;
}

inline void freeLegendPictures(projects::LegendEditorState& state) {
    for (BitmapObject& picture : state.pictures) shell::FreeObjectBuffer(picture);
}

inline int32_t legendInt16At(const std::string& bytes, size_t offset) {
    int16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

inline int32_t legendInt32At(const std::string& bytes, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

} // namespace testing_support
