// Formats 1 and 6: a document's text as lines of a plain text file, and a
// plain text file's lines as paragraphs, in the encodings these files use.

#include "app/documents/text_formats.h"

#include "app/documents/document_errors.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <array>

namespace documents {
namespace text_formats {
namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of code page 1252 is
// Latin-1. The unassigned 81, 8D, 8F, 90 and 9D stand for themselves.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char kUnmappable = '?';

char byteOf(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
    for (size_t index = 0; index < kHighControls.size(); ++index) {
        if (kHighControls[index] == character) return static_cast<char>(0x80 + index);
    }
    return kUnmappable;
}

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr char kUtf16LeMark[] = "\xFF\xFE";
constexpr char kUtf16BeMark[] = "\xFE\xFF";

// The encoding a byte-order mark names; none without one.
std::optional<QStringConverter::Encoding> markedEncoding(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark)) return QStringConverter::Utf8;
    if (bytes.startsWith(kUtf16LeMark)) return QStringConverter::Utf16LE;
    if (bytes.startsWith(kUtf16BeMark)) return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The bytes in the encoding (a leading byte-order mark skipped); none when they do not decode.
std::optional<QString> decoded(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    const bool wide = encoding == QStringConverter::Utf16LE || encoding == QStringConverter::Utf16BE;
    if (wide && bytes.size() % 2 != 0) return std::nullopt;
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError() || !text.isValidUtf16()) return std::nullopt;
    return text;
}

// A row's cells go on one line, separated by tabs.
bool nextCellOfRow(const QTextBlock& block) {
    const QTextBlock next = block.next();
    QTextTable* table = QTextCursor(block).currentTable();
    if (table == nullptr || !next.isValid() || QTextCursor(next).currentTable() != table) return false;
    const QTextTableCell here = table->cellAt(block.position());
    const QTextTableCell there = table->cellAt(next.position());
    return here.row() == there.row() && here.column() != there.column();
}

QString lineOf(const QTextBlock& block) {
    QString line = block.text();
    line.remove(QChar::ObjectReplacementCharacter);
    line.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return line;
}

QString plainTextOf(const QTextDocument& text) {
    QString plain;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        plain += lineOf(block);
        if (block.next().isValid()) plain += nextCellOfRow(block) ? QStringLiteral("\t") : QStringLiteral("\r\n");
    }
    return plain;
}

FormatRead textRead(const std::optional<QString>& text) {
    if (!text || text->contains(QChar::Null)) return {DocumentStatusOf(kDocumentDamagedFile), nullptr};
    QString lines = *text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    auto read = std::make_unique<QTextDocument>();
    read->setPlainText(lines);
    return {DocumentStatusOf(0), std::move(read)};
}

} // namespace
} // namespace text_formats

using namespace text_formats;

QString TextOfCodePage1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        text[index] = byte >= 0x80 && byte < 0xA0 ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// A character written as a surrogate pair is one character: one "?".
QByteArray CodePage1252Of(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (!character.isLowSurrogate()) bytes += byteOf(character.unicode());
    }
    return bytes;
}

std::optional<QString> TextOfUnmarkedBytes(const QByteArray& bytes) {
    if (const auto encoding = markedEncoding(bytes)) return decoded(bytes, *encoding);
    if (auto utf8 = decoded(bytes, QStringConverter::Utf8)) return utf8;
    return TextOfCodePage1252(bytes);
}

FormatRead ReadAnsiText(const QByteArray& bytes, const QString&) { return textRead(TextOfUnmarkedBytes(bytes)); }

DocumentFileStatus WriteAnsiText(const FormatSource& source, QByteArray& bytes) {
    bytes = CodePage1252Of(plainTextOf(source.text));
    return {};
}

// Without a byte-order mark the bytes are UTF-16LE all the same.
FormatRead ReadUnicodeText(const QByteArray& bytes, const QString&) {
    return textRead(decoded(bytes, markedEncoding(bytes).value_or(QStringConverter::Utf16LE)));
}

DocumentFileStatus WriteUnicodeText(const FormatSource& source, QByteArray& bytes) {
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    bytes = encoder(plainTextOf(source.text));
    return {};
}

} // namespace documents
