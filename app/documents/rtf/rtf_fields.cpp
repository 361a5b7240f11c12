// The fields of RTF files that stand for text of their own: a SYMBOL field's
// letter and an EQ field's ruby, shown as the Word reader shows them.

#include "app/documents/rtf/rtf_fields.h"

#include "app/documents/exchange/symbol_fonts.h"
#include "platform/text/cp1252.h"

#include <QRegularExpression>
#include <utility>

namespace documents::rtf {
namespace {

// Word's ruby: \o\ad(\s\up 9(reading),base), the alignment switch any of \ad, \al, \ac, \ar.
const QRegularExpression kRuby(QStringLiteral(R"(\\o\s*\\a[dlcr]?\s*\(\s*\\s\s*\\up\s*-?\d+\s*\((.*)\)\s*,(.*)\)\s*$)"),
                               QRegularExpression::DotMatchesEverythingOption);

bool isField(const QStringList& words, QLatin1String name) {
    return !words.isEmpty() && words[0].compare(name, Qt::CaseInsensitive) == 0;
}

// SYMBOL code [\f font] [\u]: the code in the font, or a Unicode letter with \u.
std::optional<QString> symbolLetter(const QStringList& words) {
    bool number = false;
    const uint code = words.size() > 1 ? words[1].toUInt(&number, 0) : 0;
    if (!number || code == 0 || code > 0xFFFF) return std::nullopt;
    QString font;
    bool unicode = false;
    for (qsizetype at = 2; at < words.size(); ++at) {
        if (words[at].compare(QLatin1String("\\f"), Qt::CaseInsensitive) == 0 && at + 1 < words.size()) font = words[++at];
        if (words[at].compare(QLatin1String("\\u"), Qt::CaseInsensitive) == 0) unicode = true;
    }
    if (unicode || code > 0xFF) return QString(QChar(char16_t(code)));
    if (IsSymbolFont(font)) return SymbolFontText(font, QString(QChar(char16_t(code))));
    return QString(platform::text::cp1252Character(static_cast<uint8_t>(code)));
}

std::optional<QString> rubyText(const QString& instruction) {
    const QRegularExpressionMatch match = kRuby.match(instruction);
    if (!match.hasMatch()) return std::nullopt;
    const QString base = match.captured(2).trimmed();
    const QString reading = match.captured(1).trimmed();
    if (base.isEmpty()) return std::nullopt;
    return reading.isEmpty() ? base : base + u'(' + reading + u')';
}

} // namespace

QStringList InstructionWords(const QString& instruction) {
    QStringList words;
    QString current;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype at = 0; at < instruction.size(); ++at) {
        const QChar c = instruction[at];
        if (quoted && c == u'\\' && at + 1 < instruction.size()) {
            current.append(instruction[++at]);
        } else if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && c.isSpace()) {
            if (inWord) words.append(std::exchange(current, QString()));
            inWord = false;
        } else {
            current.append(c);
            inWord = true;
        }
    }
    if (inWord) words.append(current);
    return words;
}

std::optional<QString> ShownTextOfField(const QString& instruction) {
    const QStringList words = InstructionWords(instruction);
    if (isField(words, QLatin1String("SYMBOL"))) return symbolLetter(words);
    if (isField(words, QLatin1String("EQ"))) return rubyText(instruction);
    return std::nullopt;
}

} // namespace documents::rtf
