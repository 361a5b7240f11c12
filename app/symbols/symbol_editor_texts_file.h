// SYMEDIT.DAT, the symbol editor's frame captions and connection-point tips:
// one reader and one writer of its bytes. Integers are little-endian:
//   0   4    a 32-bit value, read and not used
//   4   6    three 16-bit values, read and not used
//   10  ...  520 frame captions, then 390 connection-point tips, each an
//            unsigned 16-bit length n and n single-byte characters
//   then 4   the check value 12345.543, single precision
// Both tables run class-fastest: all classes' frame (or point) 1, then 2.
#pragma once

#include "app/symbols/symbol_editor_limits.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace symbols {

inline constexpr int32_t kSymbolFrameRows = 8;      // frames 1..8
inline constexpr int32_t kConnectionPointRows = 6;  // points 1..6
inline constexpr float kSymbolEditorCheckValue = 12345.543f;

// Entry (row - 1) x FrameTableEntries + class of a table, counted from 1; a
// row is a frame or a connection point.
int32_t SymbolEditorTextEntry(int32_t symbolClass, int32_t row);

struct SymbolEditorTexts {
    // Element entry - 1 holds entry `entry`.
    std::array<QString, kSymbolFrameRows * FrameTableEntries> frameCaptions;
    std::array<QString, kConnectionPointRows * FrameTableEntries> pointTips;

    // Empty for a class, frame or point outside the tables.
    QString frameCaption(int32_t symbolClass, int32_t frame) const;
    QString pointTip(int32_t symbolClass, int32_t point) const;
    void setFrameCaption(int32_t symbolClass, int32_t frame, const QString& caption);
    void setPointTip(int32_t symbolClass, int32_t point, const QString& tip);

    bool operator==(const SymbolEditorTexts&) const = default;
};

struct SymbolEditorTextsFile {
    int32_t unusedHead = 0;
    std::array<int16_t, 3> unusedValues{};
    SymbolEditorTexts texts;
    float checkValue = kSymbolEditorCheckValue;
};

// Reads the file's bytes front to back. A text or value that runs past the
// end stops the read: what comes after it stays empty and the check value
// 0, so a cut file is known by its check value like a wrong one.
SymbolEditorTextsFile ParseSymbolEditorTexts(std::string_view bytes);

// The file's bytes; texts in Windows-1252. False, with nothing written, when
// a text is too long for its 16-bit length.
bool SymbolEditorTextsBytes(const SymbolEditorTextsFile& contents, std::string& bytes);

// Writes the file whole, never leaving it half-written: 0 or an error number.
int32_t WriteSymbolEditorTextsFile(const QString& path, const SymbolEditorTextsFile& contents);

} // namespace symbols
