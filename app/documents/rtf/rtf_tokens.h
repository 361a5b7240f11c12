// The tokens of an RTF file: group braces, control words with their
// parameter, control symbols, \'hh bytes, \bin data and plain text bytes.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace documents::rtf {

struct RtfToken {
    enum class Kind { Open, Close, Word, Symbol, Text, Binary, End, Damaged };
    Kind kind = Kind::End;
    // A control word's letters; a control symbol's character; a text byte or \'hh byte in `byte`.
    QByteArray word;
    bool hasParameter = false;
    int32_t parameter = 0;
    char byte = 0;
    // A \'hh byte comes as Text with this set: it never is a brace or a line end.
    bool escaped = false;
    // The data of \bin.
    QByteArray binary;
};

// Reads the tokens one by one; line ends between them mean nothing and are
// passed over. A backslash at the end, a bad \'hh or \bin past the end is Damaged.
class RtfTokens {
public:
    explicit RtfTokens(const QByteArray& bytes) : m_bytes(bytes) {}
    RtfToken next();
    // How far into the bytes the tokens have come, 0 to 1.
    double readFraction() const { return m_bytes.isEmpty() ? 1.0 : double(m_at) / double(m_bytes.size()); }

private:
    RtfToken controlWord();
    RtfToken controlSymbol();
    RtfToken binaryData(int32_t length);

    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

} // namespace documents::rtf
