// A zip package held in memory, on the system's zip library: entries of an
// outside file read under caps on their count and inflated sizes, and a new package written whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

typedef struct zip zip_t;

namespace documents {

// What an outside package may hold before it is refused: zip bombs and
// packages of countless entries are stopped before they cost memory. An entry
// may inflate to `ratio` times its packed size, or to `smallEntryBytes` whatever
// its ratio, and never past `entryBytes`; all entries read together never past
// `inflatedBytes`. Real documents stay far below all of these (XML packs
// some ten to one, a long report's text unpacks to tens of megabytes).
struct ZipLimits {
    int64_t entries = 4096;
    int64_t ratio = 300;
    int64_t smallEntryBytes = 32LL * 1024 * 1024;
    int64_t entryBytes = 256LL * 1024 * 1024;
    int64_t inflatedBytes = 512LL * 1024 * 1024;
};

enum class ZipFault { None, Damaged, TooLarge, Missing };

struct ZipEntryRead {
    ZipFault fault = ZipFault::None;
    QByteArray bytes;
};

class ZipPackageReader {
public:
    // The package is not usable (fault() says why) when the bytes are no zip
    // archive or hold more entries than the limits allow.
    explicit ZipPackageReader(const QByteArray& bytes, ZipLimits limits = {});
    ~ZipPackageReader();
    ZipPackageReader(const ZipPackageReader&) = delete;
    ZipPackageReader& operator=(const ZipPackageReader&) = delete;

    ZipFault fault() const { return m_fault; }
    // The entry's inflated bytes, by its name in any case, read no further
    // than the entry's own limit; every entry read counts towards the limit of inflated bytes.
    ZipEntryRead read(const QString& name);

private:
    int64_t mostBytesOf(int64_t packedBytes) const;

    QByteArray m_bytes;  // the library reads from these while the package is open
    ZipLimits m_limits;
    zip_t* m_zip = nullptr;
    ZipFault m_fault = ZipFault::None;
    int64_t m_inflated = 0;
};

struct ZipEntry {
    QString name;
    QByteArray bytes;
};

// The package of the entries in their order, deflated; false when the library fails.
bool WriteZipPackage(const std::vector<ZipEntry>& entries, QByteArray& package);

} // namespace documents
