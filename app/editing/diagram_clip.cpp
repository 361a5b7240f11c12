// The diagram clip's press mode: the band the press stretches, saved as a bitmap file.

#include "app/editing/diagram_clip.h"

#include "app/base/app_message_box.h"
#include "app/base/design_input.h"
#include "app/base/events.h"
#include "app/base/file_browser.h"
#include "app/base/file_helpers.h"
#include "app/base/global_tables.h"
#include "app/base/key_state.h"
#include "app/base/paths.h"
#include "app/base/picture_files.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "app/base/status_texts.h"
#include "app/editing/rubber_band.h"
#include "app/editing/symbol_commands.h"
#include "platform/gdi/basics.h"
#include "platform/kernel/errors.h"

#include <QWidget>
#include <algorithm>

namespace editing {
namespace {

using shell::Program;

// Turns one press in a diagram pane into a bitmap file. GrabDiagramClip has the band tracked in
// client pixels and, if it has width and height, asks for a path through the file browser.
// SaveClipBitmap then cuts the band out of the pane's back buffer, recolours the grey background
// if a colour is set, and hands failures back through its two error parameters for the message
// box.
constexpr int32_t kSaveBitmapSetup = 20;
constexpr int32_t kClipFileSlot = 13;
constexpr int32_t kSavingFileStatus = 5;
constexpr int32_t kNoSnap = 0;
constexpr int32_t kNoAutoScroll = 0;
// Standard colour 7, the diagram's light grey background.
constexpr QRgb kLightGrey = qRgb(192, 192, 192);

// The band's corners in the pane's client pixels, top left first.
PaneRect trackClipBand(int32_t pane, shell::DiagramInputWindow& window) {
    QWidget* picture = window.DiagramPicture(pane);
    const QPoint start = picture->mapFromGlobal(shell::CursorAndWindowUnderIt().screen);
    const int32_t overlap = GETDISPLAYOVERLAPSIZE(pane);
    PanePoint first{}, second{};
    // The limits keep the overlap off all four sides: with an overlap of 4 and a picture 300 wide,
    // x runs from 4 to 295.
    TrackRubberBand(pane, kNoSnap, start, kNoAutoScroll, overlap, overlap, picture->width() - overlap - 1,
                             picture->height() - overlap - 1, first, second);
    // The tracked points include the scroll, while the back buffer is cut in client pixels: x 350
    // at a scroll of 300 becomes 50.
    const QPoint scroll = window.PaneScroll(pane);
    first = {first.x - scroll.x(), first.y - scroll.y()};
    second = {second.x - scroll.x(), second.y - scroll.y()};
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
            std::max(first.y, second.y)};
}

void saveClipThroughBrowser(int32_t pane, const PaneRect& band) {
    shell::RecentFile& slot = Program().tables.RecentFileSlot[kClipFileSlot];
    const std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    browser->Setup(shell::kNoOwnerHandle, kSaveBitmapSetup, slot.folder, slot.name, true, false);
    if (browser->PRV_Cancel) return;
    shell::SetStatusText(kSavingFileStatus);
    // Replaced only after an uncancelled browser, so a cancel keeps the earlier folder and name; a
    // save that fails later does not bring them back.
    slot = {browser->PRV_RetName, browser->PRV_RetPath, QString()};
    shell::ProcessPendingEvents();
    // Must start at 0, because SaveClipBitmap leaves both error values untouched on success.
    int32_t errorNumber = 0;
    QString errorText;
    SaveClipBitmap(errorNumber, errorText, shell::CombinePath(browser->PRV_RetPath, browser->PRV_RetName), pane,
                   band.left, band.top, band.right, band.bottom);
    if (errorNumber != 0) {
        shell::AppMsgBox("The error '" + errorText + "' has occured while saving the bitmap file.",
                         platform::user::MB_ICONEXCLAMATION);
    }
    shell::SetStatusText(0);
}

// Needs 32-bit pixels, since each line is read as QRgb. Alpha is masked out of the comparison, and
// only the exact grey matches: 191,192,192 stays as it is.
void paintBackground(QImage& picture, int32_t colour) {
    const QRgb replacement = platform::gdi::toPixel(static_cast<platform::gdi::ColorRef>(colour));
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((line[x] & RGB_MASK) == (kLightGrey & RGB_MASK)) line[x] = replacement;
        }
    }
}

} // namespace

void GrabDiagramClip(int32_t pane) {
    Program().session.DiagramClipMode = false;
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    if (window != nullptr && (pane == 0 || pane == 1)) {
        const PaneRect band = trackClipBand(pane, *window);
        // A band flat in either direction, such as x 40 to 40, opens no browser.
        if (band.right != band.left && band.bottom != band.top) saveClipThroughBrowser(pane, band);
    }
    EndDiagramClipMode();
}

void SaveClipBitmap(int32_t& errorNumber, QString& errorText, const QString& path, int32_t pane, int32_t x1,
                    int32_t y1, int32_t x2, int32_t y2) {
    namespace kernel = platform::kernel;
    std::optional<QImage> buffer;
    if (pane == 0 || pane == 1) buffer = shell::BitmapObjectPicture(Program().PaneBuffers[pane]);
    // Both corners belong to the rectangle, so x 10 to 19 is 10 pixels wide.
    const QRect band(QPoint(x1, y1), QPoint(x2, y2));
    // Stands unless a save is tried: another pane number, no buffer picture or a band partly
    // outside the buffer all end in this error.
    int32_t error = kernel::kIllegalFunctionCall;
    if (buffer && buffer->rect().contains(band)) {
        QImage clip = buffer->copy(band).convertToFormat(QImage::Format_RGB32);
        const int32_t colour = Program().startUp.BitmapBackgroundColor;
        if (colour >= 0) paintBackground(clip, colour);
        error = shell::SavePictureFile(clip, path);
    }
    if (error == kernel::kNoError) return;
    errorNumber = error;
    errorText = shell::ErrorDescription(error);
}

} // namespace editing
