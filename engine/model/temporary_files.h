// Where the engine keeps its temporary files: the folder the program gave it,
// and the picture file of each legend-bitmap slot in that folder.
#pragma once

#include <cstdint>
#include <string>

namespace tr10::model {

// The folder given by SETDLLPATHS, trimmed of blanks, else this running
// instance's private temporary folder. Empty when neither exists.
std::string temporaryFolder();

// The name of a legend picture slot's temporary file: "bitmap_3.tmp" for slot 3.
std::string bitmapObjectFileName(int32_t slot);

// That file of slot 1..9 in the temporary folder; empty for another slot or
// when there is no temporary folder, so no caller ever reaches another path.
std::string legendPictureFilePath(int32_t slot);

} // namespace tr10::model
