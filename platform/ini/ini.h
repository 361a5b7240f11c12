// Private-profile INI files with the classic semantics: section and key names
// are case-insensitive, keys may hold spaces, a missing file or key reads as
// the default, and writing one key leaves every other line as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::ini {

// The value of key in section, trimmed of surrounding blanks; the default when
// the file, the section or the key does not exist.
std::string readString(const std::string& file, const std::string& section,
                       const std::string& key, const std::string& defaultValue);

// Sets key in section to value, creating the file, the section or the key when
// missing. Returns false when the file cannot be written.
bool writeString(const std::string& file, const std::string& section,
                 const std::string& key, const std::string& value);

// One key's value for writeStrings.
struct KeyValue {
    std::string section;
    std::string key;
    std::string value;
};

// Sets each key to its value in one rewrite of the file, in order (a key
// given twice takes the last value); writes nothing when any of them cannot
// be written. Returns false when the file cannot be written.
bool writeStrings(const std::string& file, const std::vector<KeyValue>& values);

// Removes one key; removes nothing else.
bool deleteKey(const std::string& file, const std::string& section, const std::string& key);

// Removes a section with all its keys.
bool deleteSection(const std::string& file, const std::string& section);

// Section names in file order; key names of one section in file order.
std::vector<std::string> sectionNames(const std::string& file);
std::vector<std::string> keyNames(const std::string& file, const std::string& section);

} // namespace platform::ini
