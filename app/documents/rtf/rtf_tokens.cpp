// Splitting an RTF file into tokens, each count and length checked against
// the bytes that are there.

#include "app/documents/rtf/rtf_tokens.h"

#include <algorithm>
#include <limits>

namespace documents::rtf {
namespace rtf_tokens {
namespace {

// A control word has at most 32 letters and its parameter at most 10 digits.
constexpr qsizetype kMostWordLetters = 32;
constexpr qsizetype kMostParameterDigits = 10;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for a character that is no hex digit, which controlSymbol() tests for before it
// combines two digits.
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

RtfToken tokenOf(RtfToken::Kind kind) {
    RtfToken token;
    token.kind = kind;
    return token;
}

RtfToken damaged() { return tokenOf(RtfToken::Kind::Damaged); }

} // namespace
} // namespace rtf_tokens

using namespace rtf_tokens;

// Takes at least one byte on each call until the bytes run out, so a loop over the tokens comes to
// an end; from then on each call gives End.
RtfToken RtfTokens::next() {
    while (m_at < m_bytes.size() && (m_bytes[m_at] == '\r' || m_bytes[m_at] == '\n')) ++m_at;
    if (m_at >= m_bytes.size()) return tokenOf(RtfToken::Kind::End);
    const char c = m_bytes[m_at++];
    if (c == '{') return tokenOf(RtfToken::Kind::Open);
    if (c == '}') return tokenOf(RtfToken::Kind::Close);
    if (c != '\\') {
        RtfToken text = tokenOf(RtfToken::Kind::Text);
        text.byte = c;
        return text;
    }
    if (m_at >= m_bytes.size()) return damaged();
    return isLetter(m_bytes[m_at]) ? controlWord() : controlSymbol();
}

// Letters, an optional signed number and one space that only ends the word.
RtfToken RtfTokens::controlWord() {
    RtfToken token = tokenOf(RtfToken::Kind::Word);
    const qsizetype start = m_at;
    while (m_at < m_bytes.size() && isLetter(m_bytes[m_at]) && m_at - start < kMostWordLetters) ++m_at;
    // A 33rd letter makes the word Damaged, rather than leaving the rest of it to be read as text.
    if (m_at < m_bytes.size() && isLetter(m_bytes[m_at])) return damaged();
    token.word = m_bytes.mid(start, m_at - start);
    const bool negative = m_at < m_bytes.size() && m_bytes[m_at] == '-';
    if (negative) ++m_at;
    const qsizetype digits = m_at;
    int64_t value = 0;
    while (m_at < m_bytes.size() && isDigit(m_bytes[m_at]) && m_at - digits < kMostParameterDigits) {
        // Ten digits come to 9999999999 at most, which int64_t holds; an eleventh digit stays
        // unread and comes next as text.
        value = value * 10 + (m_bytes[m_at++] - '0');
    }
    token.hasParameter = m_at > digits;
    if (negative && !token.hasParameter) return damaged();
    // Clamped before the cast, so that 9999999999 becomes 2147483647 instead of wrapping round.
    value = std::clamp<int64_t>(negative ? -value : value, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max());
    token.parameter = static_cast<int32_t>(value);
    if (m_at < m_bytes.size() && m_bytes[m_at] == ' ') ++m_at;
    // The space after the number is already passed over here, so the data starts at m_at; a \bin
    // without a number has parameter 0 and gives empty data.
    if (token.word == "bin") return binaryData(token.parameter);
    return token;
}

// \'hh is a byte of text; \ and a line end is a paragraph; any other is a symbol.
RtfToken RtfTokens::controlSymbol() {
    const char symbol = m_bytes[m_at++];
    if (symbol == '\'') {
        if (m_at + 2 > m_bytes.size()) return damaged();
        const int high = hexValue(m_bytes[m_at]);
        const int low = hexValue(m_bytes[m_at + 1]);
        if (high < 0 || low < 0) return damaged();
        m_at += 2;
        RtfToken text = tokenOf(RtfToken::Kind::Text);
        // For \'e9 this is 14 * 16 + 9 = 233, kept as a char, which may be negative where char is
        // signed.
        text.byte = static_cast<char>(high * 16 + low);
        text.escaped = true;
        return text;
    }
    // Of a \r\n pair only the \r is taken here; next() passes over the \n, so the pair makes one
    // paragraph.
    if (symbol == '\r' || symbol == '\n') {
        RtfToken paragraph = tokenOf(RtfToken::Kind::Word);
        paragraph.word = "par";
        return paragraph;
    }
    RtfToken token = tokenOf(RtfToken::Kind::Symbol);
    token.byte = symbol;
    return token;
}

RtfToken RtfTokens::binaryData(int32_t length) {
    // The length is held against the bytes left, and a negative one refused, before mid(), which
    // would cut a longer one short and take a negative one as all the rest.
    if (length < 0 || length > m_bytes.size() - m_at) return damaged();
    RtfToken token = tokenOf(RtfToken::Kind::Binary);
    token.binary = m_bytes.mid(m_at, length);
    // Stepping over the data by its count keeps braces and backslashes within it from being read
    // as tokens.
    m_at += length;
    return token;
}

} // namespace documents::rtf
