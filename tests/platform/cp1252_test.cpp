/*
 * Checks the conversion between Windows-1252 bytes and QString. Reading bytes loses nothing, so
 * all 256 values come back unchanged, while writing replaces each character that has no code with
 * a question mark. firstWithoutCp1252Code names the first character that would be lost that way,
 * so a caller can find out before converting.
 */
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::text::fromCp1252;
using platform::text::toCp1252;

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    const QString text = fromCp1252(all);
    // One UTF-16 unit for each byte, the zero byte included, so the length is taken from the
    // string and not from a terminator.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
}

TEST(Cp1252, BytesAndCharactersMapBothWays) {
    struct Case {
        const char* name;
        unsigned char byte;
        char16_t character;
    };
    // Windows-1252 leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D without a character. They map to the
    // control character of the same number, which is what lets every byte survive the round trip.
    const Case cases[] = {
        {"ascii letter", 0x41, u'A'},
        {"nul", 0x00, 0x0000},
        {"euro sign", 0x80, 0x20AC},
        {"S caron", 0x8A, 0x0160},
        {"Y diaeresis", 0x9F, 0x0178},
        {"undefined 0x81", 0x81, 0x0081},
        {"undefined 0x8D", 0x8D, 0x008D},
        {"undefined 0x8F", 0x8F, 0x008F},
        {"undefined 0x90", 0x90, 0x0090},
        {"undefined 0x9D", 0x9D, 0x009D},
        {"no-break space", 0xA0, 0x00A0},
        {"e acute", 0xE9, 0x00E9},
        {"y diaeresis", 0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built from a count and a character, since a C string would lose the zero byte.
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(fromCp1252(byte), QString(QChar(c.character)));
        EXPECT_EQ(toCp1252(QString(QChar(c.character))), byte);
    }
}

TEST(Cp1252, CharactersWithoutCodeBecomeQuestionMarks) {
    struct Case {
        const char* name;
        QString text;
        std::string bytes;
    };
    // U+0080 has no code because byte 0x80 is the euro sign, unlike U+0081, whose byte is free.
    // The emoji takes two UTF-16 units but leaves one mark, so the output can be shorter than the
    // QString.
    const Case cases[] = {
        {"C1 control whose byte holds the euro sign", QString(QChar(0x0080)), "?"},
        {"latin extended", QString(QChar(0x0100)), "?"},
        {"ideograph among known characters", QString::fromUtf8("a\u20ac\u4e2db"), "a\x80?b"},
        {"character outside the basic plane is one mark", QString::fromUtf8("\U0001F600!"), "?!"},
        {"lone surrogate", QString(QChar(0xD800)), "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toCp1252(c.text), c.bytes);
    }
}

TEST(Cp1252, TheFirstCharacterWithoutCodeIsNamedWhole) {
    struct Case {
        const char* name;
        QString text;
        // A full code point, since a character outside the basic plane would otherwise be reported
        // as half a surrogate pair. No value means the whole text can be written.
        std::optional<char32_t> first;
    };
    // In the third text both the Cyrillic letter and the ideograph lack a code; the earlier one is
    // reported.
    const Case cases[] = {
        {"empty", QString(), std::nullopt},
        {"latin-1 and the bytes 0x80..0x9F", QString::fromUtf8("Motorsch\u00fctz \u20ac\u2013\u0178"), std::nullopt},
        {"cyrillic after latin", QString::fromUtf8("Sch\u00fctze \u0438 \u7ee7"), U'\u0438'},
        {"C1 control whose byte holds the euro sign", QString(QChar(0x0080)), U'\u0080'},
        {"character outside the basic plane", QString::fromUtf8("a\U0001F600"), U'\U0001F600'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::text::firstWithoutCp1252Code(c.text), c.first);
    }
}

} // namespace
