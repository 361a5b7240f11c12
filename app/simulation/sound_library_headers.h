// A sound-effect library's header table as the program reads it to list the
// records for a channel's class types, on its own so that it needs no player.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct SoundLibraryRecordHeader;

namespace simulation {

// One listed record: its trimmed sound name and its record number in the file (from 1).
struct SoundLibraryEntry {
    QString soundName;
    int32_t record = 0;
};

// The records a library lists, or the error text that left the list empty.
struct SoundLibraryListing {
    std::vector<SoundLibraryEntry> entries;
    QString error;
};

// Lists the records of the library file whose class-type lists hold one of
// the comma-separated class types, each compared as a number; with an empty
// text every record. The error text is "File not found", "The library is
// empty." or the description of the error that stopped the reading.
SoundLibraryListing ReadSoundLibraryHeaders(const QString& libraryPath, const QString& classTypes);

// True when an item of the header's class-type list, read by its leading
// number, equals the class type.
bool HeaderSuitsClassType(const SoundLibraryRecordHeader& header, double classType);

} // namespace simulation
