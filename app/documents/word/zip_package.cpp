// Reading entries of a zip package under caps and writing a new package, both
// in memory, on libzip.

#include "app/documents/word/zip_package.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>

namespace documents {
namespace zip_package {

constexpr zip_uint64_t kReadChunk = 64 * 1024;

// Reads an open entry in chunks, stopping as soon as it passes `most`: the
// sizes an archive states may lie.
ZipEntryRead inflateEntry(zip_file_t* file, int64_t most) {
    ZipEntryRead entry;
    QByteArray chunk(static_cast<qsizetype>(kReadChunk), Qt::Uninitialized);
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk.data(), kReadChunk);
        if (got < 0) return {ZipFault::Damaged, {}};
        if (got == 0) return entry;
        if (entry.bytes.size() + got > most) return {ZipFault::TooLarge, {}};
        entry.bytes.append(chunk.constData(), static_cast<qsizetype>(got));
    }
}

// The bytes a buffer source holds after the archive on it was closed.
bool takeSourceBytes(zip_source_t* source, QByteArray& bytes) {
    zip_stat_t stat;
    if (zip_source_open(source) < 0) return false;
    const bool sized = zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0;
    bytes.resize(sized ? static_cast<qsizetype>(stat.size) : 0);
    const bool read = sized && zip_source_read(source, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    zip_source_close(source);
    return read;
}

bool addEntries(zip_t* zip, const std::vector<ZipEntry>& entries) {
    for (const ZipEntry& entry : entries) {
        zip_source_t* data = zip_source_buffer(zip, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (data == nullptr) return false;
        if (zip_file_add(zip, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            return false;
        }
    }
    return true;
}

} // namespace zip_package

ZipPackageReader::ZipPackageReader(const QByteArray& bytes, ZipLimits limits) : m_bytes(bytes), m_limits(limits) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
    // Not the library's strictest consistency checks, which refuse some other
    // writers' packages: every entry's checksum is still checked as it is read.
    if (source != nullptr) m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (source != nullptr && m_zip == nullptr) zip_source_free(source);
    zip_error_fini(&error);
    if (m_zip == nullptr) {
        m_fault = ZipFault::Damaged;
    } else if (zip_get_num_entries(m_zip, 0) > m_limits.entries) {
        m_fault = ZipFault::TooLarge;
    }
}

ZipPackageReader::~ZipPackageReader() {
    if (m_zip != nullptr) zip_discard(m_zip);
}

ZipEntryRead ZipPackageReader::read(const QString& name) {
    if (m_fault != ZipFault::None) return {m_fault, {}};
    const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) return {ZipFault::Missing, {}};
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0 || (stat.valid & ZIP_STAT_COMP_SIZE) == 0) {
        return {ZipFault::Damaged, {}};
    }
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (file == nullptr) return {ZipFault::Damaged, {}};
    const int64_t most = mostBytesOf(static_cast<int64_t>(std::min<zip_uint64_t>(stat.comp_size, INT32_MAX)));
    ZipEntryRead entry = zip_package::inflateEntry(file, most);
    if (zip_fclose(file) != 0 && entry.fault == ZipFault::None) entry = {ZipFault::Damaged, {}};
    m_inflated += entry.bytes.size();
    return entry;
}

// The packed size comes from the archive's directory; the inflated bytes are
// counted as they come, so a size the archive states falsely gains nothing.
int64_t ZipPackageReader::mostBytesOf(int64_t packedBytes) const {
    const int64_t byRatio = std::max(m_limits.smallEntryBytes, packedBytes * m_limits.ratio);
    return std::min({byRatio, m_limits.entryBytes, m_limits.inflatedBytes - m_inflated});
}

bool WriteZipPackage(const std::vector<ZipEntry>& entries, QByteArray& package) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (zip == nullptr) {
        if (source != nullptr) zip_source_free(source);
        return false;
    }
    // The source outlives the archive: the package is read from it once closed.
    zip_source_keep(source);
    const bool added = zip_package::addEntries(zip, entries);
    const bool closed = added ? zip_close(zip) == 0 : (zip_discard(zip), false);
    const bool taken = closed && zip_package::takeSourceBytes(source, package);
    zip_source_free(source);
    return taken;
}

} // namespace documents
