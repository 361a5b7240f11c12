// "Symbol Information.dat", the explanatory pictures of the symbol classes:
// one reader of a picture by its id and one writer of the whole file.
// Little-endian, single-byte texts:
//   0   30      the signature "Trellisande Symbol Information"
//   30  4       the version, single precision; 1 <= version < 2
//   34  4       the count n of pictures
//   38  20 x n  the entries (SymbolInformationImageEntry)
//   then        the pictures' bytes (PNG files), each where its entry says
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace symbols {

inline constexpr char kSymbolInformationFileName[] = "Symbol Information.dat";
inline constexpr char kSymbolInformationSignature[] = "Trellisande Symbol Information";
inline constexpr float kSymbolInformationVersion = 1.0f;
// The largest side of a picture, in pixels: the viewer must fit a screen.
inline constexpr int32_t kSymbolInformationMaxSide = 4096;

#pragma pack(push, 1)
struct SymbolInformationHeader {
    char signature[30];
    float version;
    int32_t count;
};
static_assert(sizeof(SymbolInformationHeader) == 38);

struct SymbolInformationImageEntry {
    int32_t id;
    int32_t width;     // pixels
    int32_t height;    // pixels
    int32_t length;    // bytes
    int32_t position;  // 1-based offset of the picture's first byte
};
static_assert(sizeof(SymbolInformationImageEntry) == 20);
#pragma pack(pop)

struct SymbolInformationPicture {
    int32_t id = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string bytes;
};

// A picture looked up by its id: an error text, or the picture when an entry
// has the id (neither when none has it).
struct SymbolInformationLookup {
    QString error;
    std::optional<SymbolInformationPicture> picture;
};

// Reads the picture of the id from the file. The count, the entries and the
// picture's place are checked against the file's length before they are
// read, so a damaged or foreign file gives an error text, never a read past
// its end or an allocation larger than the file.
SymbolInformationLookup ReadSymbolInformationPicture(const QString& path, int32_t id);

// The file's bytes for the pictures, in their order, each entry pointing at
// its picture's bytes.
std::string SymbolInformationBytes(const std::vector<SymbolInformationPicture>& pictures);

// Writes the file whole, never leaving it half-written: 0 or an error number.
int32_t WriteSymbolInformationFile(const QString& path, const std::vector<SymbolInformationPicture>& pictures);

} // namespace symbols
