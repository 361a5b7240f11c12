// The colour-scheme file: nothing but 256-byte scheme records, record 1 at
// offset 0, no header. A record holds the scheme's name (48 blank-padded
// single-byte characters, entries 0-11), its version (a single-precision
// 1.0, entry 12), 50 colours (entries 13-62) and a check value (a
// single-precision 12345.543, entry 63). The program only reads the file; the
// writer serves the tool that makes it.
#pragma once

#include "tr10/records.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

inline constexpr int32_t kSchemeRecordBytes = 256;
inline constexpr int32_t kSchemeNameBytes = 48;

// Entries of a scheme record.
enum SchemeEntry : int32_t {
    kSchemeVersionEntry = 12,
    kSchemePaletteEntry = 13,  // standard colour n is drawn as entry 13 + n
    kSchemeBackgroundEntry = 29,
    kSchemeWireEntry = 45,
    kSchemeCheckEntry = 63,
};

inline constexpr float kSchemeVersion = 1.0f;
inline constexpr float kSchemeCheckValue = 12345.543f;

// The name field as it stands, blanks included.
QString SchemeName(const SchemeInfo& scheme);
// Sets the name field: the name's first 48 characters, padded with blanks.
void SetSchemeName(SchemeInfo& scheme, const QString& name);
// Entries that hold a single-precision real instead of a colour.
float SchemeReal(const SchemeInfo& scheme, int32_t entry);
void SetSchemeReal(SchemeInfo& scheme, int32_t entry, float value);

// A record counts as a scheme for the list of names only with the check value
// and a name that is not blank.
bool IsListedScheme(const SchemeInfo& scheme);

// The number of records: the file's length in records, rounded to the nearest
// whole number, an exact half to the even one; -1 when the file cannot be read.
int64_t SchemeRecordCount(const std::string& path);

// Record n (1-based); nothing when the file cannot be read or the record is
// not wholly in it.
std::optional<SchemeInfo> ReadSchemeRecord(const std::string& path, int64_t record);

// The number of the first whole record whose trimmed name equals the trimmed
// name without regard to case, whatever its check value; 0 when none does, -1
// when the file cannot be read.
int32_t FindSchemeRecord(const std::string& path, const QString& name);

// The trimmed names of the whole records that count as schemes, in file order;
// their count, or -1 when the file cannot be read.
int32_t ReadSchemeRecordNames(const std::string& path, QStringList& names);

// Writes the records as a new file that replaces any old one whole; 0 or the
// error number.
int32_t WriteSchemeFile(const std::string& path, const std::vector<SchemeInfo>& schemes);

} // namespace shell
