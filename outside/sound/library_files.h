// What the library answers about library files without loading a channel:
// record headers, sound counts, writing a sound out as a WAV file, and
// whether a record suits a list of symbol class types.
#pragma once

#include "tr10se.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tr10se {

// The symbol class types that take sounds.
inline constexpr const char* kSoundClassTypes = "2,3,4,7,9,14,18,19,20";

// The numbers of a comma-separated list, each read from its leading digits
// (blanks around them allowed, a sign allowed); items without a number are
// left out.
std::vector<int32_t> classTypeItems(std::string_view list);

// The folder and the file name joined with exactly one '/'; an empty folder
// leaves the name as it is.
std::string joinPath(const std::string& folder, const std::string& name);

std::string recordHeader(const std::string& path, int32_t record, SoundLibraryRecordHeader& header);

// The record's number of sounds, or -1 for a bad library or record.
int32_t wavFilesInRecord(const std::string& path, int32_t record);

// Writes sound n of the record to a WAV file; a file name without a folder
// goes beside the library. "" or an error text; on success bufferBytes is the
// sound's sample length and writtenPath the file written.
std::string extractWavFile(const std::string& path, int32_t record, int32_t n, const std::string& fileName,
                           int32_t& bufferBytes, std::string& writtenPath);

// True when one class type of the list is among the record's class types.
bool soundSupportsClass(std::string_view classList, const std::string& path, int32_t record);

} // namespace tr10se
