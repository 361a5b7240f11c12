// Formats 1 and 6: a document's text as lines of a plain text file, and a
// plain text file's lines as paragraphs, in the encodings these files use.

#include "app/documents/formats/text_formats.h"

#include "app/documents/tables/blocks_beside_tables.h"
#include "app/documents/text_control/document_errors.h"
#include "platform/text/cp1252.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace documents {
namespace text_formats {
namespace {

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

// The blocks Qt hides beside tables are no lines of the text.
QString plainTextOf(const QTextDocument& text) {
    QString plain;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (IsHiddenBesideTable(block)) continue;
        plain += lineOf(block);
        if (block.next().isValid()) plain += nextCellOfRow(block) ? QStringLiteral("\t") : QStringLiteral("\r\n");
    }
    return plain;
}

FormatRead textRead(const std::optional<QString>& text) {
    if (!text || text->contains(QChar::Null)) return {DocumentStatusOf(kDocumentDamagedFile), nullptr, {}};
    QString lines = *text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    auto read = std::make_unique<QTextDocument>();
    read->setPlainText(lines);
    return {DocumentStatusOf(0), std::move(read), {}};
}

} // namespace
} // namespace text_formats

using namespace text_formats;


std::optional<QString> TextOfUnmarkedBytes(const QByteArray& bytes) {
    if (const auto encoding = markedEncoding(bytes)) return decoded(bytes, *encoding);
    if (auto utf8 = decoded(bytes, QStringConverter::Utf8)) return utf8;
    return platform::text::fromCp1252(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

FormatRead ReadAnsiText(const QByteArray& bytes, const QString&) { return textRead(TextOfUnmarkedBytes(bytes)); }

DocumentFileStatus WriteAnsiText(const FormatSource& source, QByteArray& bytes) {
    bytes = QByteArray::fromStdString(platform::text::toCp1252(plainTextOf(source.text)));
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
