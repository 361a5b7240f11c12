// Making bitmaps through the scratch picture and reading their pictures.

#include "app/base/scratch_picture.h"

#include "app/base/pane_buffers.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/surfaces.h"

namespace shell {

// Uses the hidden picture box as a staging place: the picture is set there, copied by a blit into
// a new bitmap buffer, and the box is emptied again. The way back needs no box, since the image is
// taken straight from the bitmap behind the handle.
std::optional<BitmapObject> BitmapFromPicture(const QImage& picture, int32_t slot) {
    PictureBox* scratch = Program().windows.ScratchPicture;
    if (scratch == nullptr || picture.isNull()) return std::nullopt;
    scratch->SetPicture(picture);
    BitmapObject buffer{};
    std::optional<BitmapObject> made;
    // The bitmap is registered only once it holds the picture.
    if (CreateObjectBuffer(buffer, -1)) {
        namespace gdi = platform::gdi;
        gdi::bitBlt(buffer.memoryDc, 0, 0, picture.width(), picture.height(), scratch->hDC(), 0, 0, gdi::SRCCOPY);
        if (slot >= 0) SETDLLBITMAPOBJECTARRAY(slot, &buffer);
        made = buffer;
    }
    // Runs whether or not the buffer was made, so a failure also leaves the box at rest.
    ResetScratchPicture();
    return made;
}

std::optional<QImage> BitmapObjectPicture(const BitmapObject& object) {
    const auto* bitmap = platform::handles().find<platform::gdi::Bitmap>(object.bitmap);
    if (bitmap == nullptr || bitmap->image.isNull()) return std::nullopt;
    // A deep copy, so later drawing on the bitmap does not show in the result.
    return bitmap->image.copy();
}

void ResetScratchPicture() {
    PictureBox* scratch = Program().windows.ScratchPicture;
    if (scratch == nullptr) return;
    scratch->Cls();
    scratch->resize(kScratchSide, kScratchSide);
}

} // namespace shell
