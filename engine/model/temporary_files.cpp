// The engine's temporary folder and the legend pictures' files in it.

#include "engine/model/temporary_files.h"

#include "engine/model/legend.h"
#include "engine/state/fixed_values.h"
#include "engine/state/vocabulary.h"
#include "platform/kernel/files.h"
#include "platform/kernel/temp_folder.h"
#include "platform/text/blanks.h"

namespace tr10::model {

std::string temporaryFolder() {
    const std::string_view folder = platform::text::trimBlanks(state::tempFolder());
    // trimBlanks yields only a view, so the folder is copied into a string of the caller's own.
    return folder.empty() ? platform::kernel::privateTempFolder() : std::string(folder);
}

std::string bitmapObjectFileName(int32_t slot) { return "bitmap_" + std::to_string(slot) + ".tmp"; }

// The folder is looked up on each call, so the path follows the setting of that moment.
std::string legendPictureFilePath(int32_t slot) {
    const std::string folder = temporaryFolder();
    // bitmapObjectFileName checks no range, so slot 0 must be stopped here.
    if (folder.empty() || slot < 1 || slot > kLastLegendBitmapSlot) return {};
    return platform::kernel::makeFullPath(folder, bitmapObjectFileName(slot));
}

} // namespace tr10::model
