// The global data file TLXGLB.DAT: one reader and one writer. The file has
// no record or array headers; integers are little-endian, texts single-byte:
//   0   4    format version, single precision (1.3)
//   4   8    four 16-bit values, read and not used
//   12  ...  22 class types: 16-bit length n, n characters, 16-bit text
//            colour, 16-bit background colour (standard-colour indexes)
//   then 360 12 hot-area names of exactly 30 characters
//   then 10  5 drawing line styles: pen style byte, pen width byte
//   then ... 21 drawing-object kind names: 16-bit length n, n characters
//   then 300 tool-window placements 1 to 5: 40 bytes not used, then left,
//            top, width, height (twips) and visible, 32-bit signed each
//   then 4   the check value 12345.543, single precision
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace shell {

inline constexpr float kGlobalDataFileVersion = 1.3f;
inline constexpr int32_t kHotAreaNameLength = 30;

struct ClassTypeRecord {
    QString name;
    int16_t textColor = 0;        // standard-colour index
    int16_t backgroundColor = 0;  // standard-colour index: the class type's colour
};

struct DrawingLineStyle {
    uint8_t penStyle = 0;
    uint8_t penWidth = 0;
};

struct ToolWindowPlace {
    std::array<uint8_t, 40> unused{};  // kept as read
    int32_t left = 0;                  // twips, as the next three
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t visible = 0;
};

struct GlobalDataFileContents {
    float version = kGlobalDataFileVersion;
    std::array<int16_t, 4> unusedValues{};
    std::array<ClassTypeRecord, 22> classTypes;
    std::array<QString, 12> hotAreaNames;  // 30 characters each
    std::array<DrawingLineStyle, 5> lineStyles;
    std::array<QString, 21> objectTypeNames;
    std::array<ToolWindowPlace, 6> toolWindows;  // 1 to 5; 0 is not in the file
    float checkValue = 0.0f;
};

enum class GlobalDataReadResult {
    Read,         // the check value may still be wrong: the caller tests it
    CannotOpen,   // not there, or locked by another user
    ReadFailed,   // the read itself failed
    Damaged,      // a name length below 0 or beyond the bytes left
};

// Reads the whole file into contents. Fields past the end of a short file
// read as zeros, so a cut file is known by its check value. The file is
// opened for reading with a shared lock; openError receives the open's error
// number for CannotOpen.
GlobalDataReadResult ReadGlobalDataFile(const QString& path, GlobalDataFileContents& contents,
                                        int32_t* openError = nullptr);

// Writes contents to the file, never leaving it half-written: the version
// and the check value as they stand, each hot-area name padded or cut to 30
// characters, names and texts in Windows-1252. 0 or an error number.
int32_t WriteGlobalDataFile(const QString& path, const GlobalDataFileContents& contents);

} // namespace shell
