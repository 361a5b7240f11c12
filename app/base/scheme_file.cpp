// Reading and writing the colour-scheme file record by record.

#include "app/base/scheme_file.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace shell {
namespace {

namespace kernel = platform::kernel;
using platform::text::trimBlanks;

// Treats a scheme file as an array of equal records and serves one question per call. Each reading
// call opens its own reader, which takes the file's length once and then seeks to records by
// number, so nothing is kept between calls. The name and the two reals lie inside the colour array
// and are therefore reached as raw bytes. Writing goes to a replacing file that counts only once
// it is committed.
std::string_view nameField(const SchemeInfo& scheme) {
    return {reinterpret_cast<const char*>(scheme.colors), static_cast<size_t>(kSchemeNameBytes)};
}

// The trimmed name in capitals, for comparing names without regard to case.
std::string comparableName(std::string_view name) {
    // Trimming comes first so that the padding does not count: "Night" padded to 48 bytes equals a
    // plain "NIGHT".
    std::string folded(trimBlanks(name));
    std::transform(folded.begin(), folded.end(), folded.begin(), platform::text::upperCaseCp1252);
    return folded;
}

// The scheme file opened for reading only, so that looking for it never creates it.
class SchemeReader {
public:
    // A failed open returns before the length is taken, so m_length stays -1 and isOpen is false.
    explicit SchemeReader(const std::string& path) {
        if (m_file.open(path, kernel::FileMode::Read) != kernel::kNoError) return;
        m_length = kernel::fileLength(m_file.handle());
    }
    bool isOpen() const { return m_length >= 0; }
    int64_t length() const { return m_length; }
    // An unopened reader's -1 becomes 0 records. A file of 600 bytes has 2, and its last 88 bytes
    // are ignored.
    int64_t wholeRecords() const { return std::max<int64_t>(m_length, 0) / kSchemeRecordBytes; }

    std::optional<SchemeInfo> record(int64_t number) {
        if (number < 1 || number > wholeRecords()) return std::nullopt;
        SchemeInfo scheme{};
        // Each read seeks first, so records can be asked for in any order; record 3 starts at 2 *
        // 256 = 512.
        if (kernel::seekFile(m_file.handle(), (number - 1) * kSchemeRecordBytes) != kernel::kNoError ||
            kernel::readFile(m_file.handle(), &scheme, kSchemeRecordBytes) != kernel::kNoError) {
            return std::nullopt;
        }
        return scheme;
    }

private:
    kernel::ScopedFile m_file;
    int64_t m_length = -1;
};

} // namespace

QString SchemeName(const SchemeInfo& scheme) { return platform::text::fromCp1252(nameField(scheme)); }

void SetSchemeName(SchemeInfo& scheme, const QString& name) {
    std::string field = platform::text::toCp1252(name.left(kSchemeNameBytes));
    // Makes the field exactly 48 bytes, the number memcpy takes from it.
    field.resize(kSchemeNameBytes, ' ');
    std::memcpy(scheme.colors, field.data(), kSchemeNameBytes);
}

// Copies the bits without converting the number. The entry is not checked, so the caller must keep
// it within 0 to 63.
float SchemeReal(const SchemeInfo& scheme, int32_t entry) {
    float value = 0.0f;
    std::memcpy(&value, &scheme.colors[entry], sizeof value);
    return value;
}

void SetSchemeReal(SchemeInfo& scheme, int32_t entry, float value) {
    std::memcpy(&scheme.colors[entry], &value, sizeof value);
}

bool IsListedScheme(const SchemeInfo& scheme) {
    return SchemeReal(scheme, kSchemeCheckEntry) == kSchemeCheckValue && !trimBlanks(nameField(scheme)).empty();
}

int64_t SchemeRecordCount(const std::string& path) {
    const SchemeReader reader(path);
    if (!reader.isOpen()) return -1;
    // 640 bytes are 2.5 records and give 2, while 700 bytes give 3, although record 3 is not whole
    // and cannot be read.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(reader.length()) / kSchemeRecordBytes));
}

std::optional<SchemeInfo> ReadSchemeRecord(const std::string& path, int64_t record) {
    SchemeReader reader(path);
    return reader.record(record);
}

int32_t FindSchemeRecord(const std::string& path, const QString& name) {
    SchemeReader reader(path);
    if (!reader.isOpen()) return -1;
    const std::string wanted = comparableName(platform::text::toCp1252(name));
    for (int64_t number = 1; number <= reader.wholeRecords() && number <= INT32_MAX; ++number) {
        const std::optional<SchemeInfo> scheme = reader.record(number);
        // A failed read must not pass for 0, which means that the name is not there.
        if (!scheme) return -1;
        if (comparableName(nameField(*scheme)) == wanted) return static_cast<int32_t>(number);
    }
    return 0;
}

int32_t ReadSchemeRecordNames(const std::string& path, QStringList& names) {
    names.clear();
    SchemeReader reader(path);
    if (!reader.isOpen()) return -1;
    for (int64_t number = 1; number <= reader.wholeRecords(); ++number) {
        const std::optional<SchemeInfo> scheme = reader.record(number);
        if (!scheme) {
            // Drops the names gathered so far, so a failure never hands out part of the list.
            names.clear();
            return -1;
        }
        if (IsListedScheme(*scheme)) names.append(platform::text::fromCp1252(trimBlanks(nameField(*scheme))));
    }
    return static_cast<int32_t>(names.size());
}

int32_t WriteSchemeFile(const std::string& path, const std::vector<SchemeInfo>& schemes) {
    kernel::ReplacingFile file(path);
    if (const int32_t error = file.open(); error != kernel::kNoError) return error;
    for (const SchemeInfo& scheme : schemes) {
        if (const int32_t error = kernel::writeFile(file.handle(), &scheme, kSchemeRecordBytes);
            error != kernel::kNoError) {
            return error;
        }
    }
    // Reached only when every record was written; an error above returns without committing.
    return file.commit();
}

} // namespace shell
