// Reading the download index: six fields an entry in the sequential-file
// write format, every field checked before it becomes an entry.

#include "app/documents/downloads/download_index.h"

#include <QFile>
#include <QStringList>
#include <optional>

namespace documents {
namespace index_reading {

constexpr int kFieldsPerEntry = 6;

DownloadResult tooLarge() {
    return {kDownloadTooLarge, QStringLiteral("The download index is larger than %1 bytes.").arg(kDownloadIndexMaxBytes)};
}

DownloadResult damaged(int32_t line, const QString& reason) {
    return {kDownloadBadIndex, QStringLiteral("The download index is damaged at line %1: %2.").arg(line).arg(reason)};
}

// The fields of one line: a quoted text ends at the next quote; a bare one at
// the next comma. Blanks around fields are dropped.
std::optional<QStringList> lineFields(const QString& line, QString& reason) {
    QStringList fields;
    qsizetype at = 0;
    const qsizetype end = line.size();
    while (true) {
        while (at < end && line[at] == u' ') ++at;
        QString field;
        if (at < end && line[at] == u'"') {
            const qsizetype close = line.indexOf(u'"', at + 1);
            if (close < 0) {
                reason = QStringLiteral("a quoted text is not closed");
                return std::nullopt;
            }
            field = line.mid(at + 1, close - at - 1);
            at = close + 1;
            while (at < end && line[at] == u' ') ++at;
            if (at < end && line[at] != u',') {
                reason = QStringLiteral("text follows a quoted text");
                return std::nullopt;
            }
        } else {
            const qsizetype comma = line.indexOf(u',', at);
            const qsizetype stop = comma < 0 ? end : comma;
            field = line.mid(at, stop - at).trimmed();
            at = stop;
        }
        fields.append(field);
        if (at >= end) return fields;
        ++at;  // the comma
    }
}

std::optional<int32_t> fileSize(const QString& text) {
    bool ok = false;
    const qlonglong size = text.toLongLong(&ok);
    if (!ok || size < 0 || size > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(size);
}

// The fields with the line each came from.
struct IndexField {
    QString text;
    int32_t line;
};

DownloadResult readFields(const QString& text, std::vector<IndexField>& fields) {
    const QStringList lines = text.split(u'\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QString line = lines[number];
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        QString reason;
        const auto lineTexts = lineFields(line, reason);
        const auto lineNumber = static_cast<int32_t>(number + 1);
        if (!lineTexts) return damaged(lineNumber, reason);
        for (const QString& field : *lineTexts) fields.push_back({field, lineNumber});
    }
    return {};
}

DownloadResult makeEntry(const IndexField* six, DownloadIndexEntry& entry) {
    const auto size = fileSize(six[2].text);
    if (!size) return damaged(six[2].line, QStringLiteral("the size \"%1\" is not a whole number").arg(six[2].text));
    if (!ReadDownloadStamp(six[3].text).isValid()) {
        return damaged(six[3].line, QStringLiteral("the date \"%1\" does not read").arg(six[3].text));
    }
    entry = {six[1].text, *size, six[3].text, six[0].text, six[5].text};
    return {};
}

} // namespace index_reading

QDateTime ReadDownloadStamp(const QString& stamp) {
    return QDateTime::fromString(stamp.trimmed(), QString::fromLatin1(kDownloadStampFormat));
}

DownloadResult ReadDownloadIndex(const QString& path, std::vector<DownloadIndexEntry>& entries) {
    entries.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {kDownloadFileError, file.errorString()};
    if (file.size() > kDownloadIndexMaxBytes) return index_reading::tooLarge();
    const QByteArray bytes = file.read(kDownloadIndexMaxBytes + 1);
    return ReadDownloadIndexBytes(bytes, entries);
}

DownloadResult ReadDownloadIndexBytes(const QByteArray& bytes, std::vector<DownloadIndexEntry>& entries) {
    entries.clear();
    if (bytes.size() > kDownloadIndexMaxBytes) return index_reading::tooLarge();
    if (bytes.contains('\0')) return {kDownloadBadIndex, QStringLiteral("The download index holds a NUL character.")};
    std::vector<index_reading::IndexField> fields;
    if (auto result = index_reading::readFields(QString::fromUtf8(bytes), fields); !result.succeeded()) return result;
    if (fields.size() % index_reading::kFieldsPerEntry != 0) {
        return index_reading::damaged(fields.back().line, QStringLiteral("the last entry has fewer than six fields"));
    }
    std::vector<DownloadIndexEntry> read(fields.size() / index_reading::kFieldsPerEntry);
    for (size_t index = 0; index < read.size(); ++index) {
        if (auto result = index_reading::makeEntry(&fields[index * index_reading::kFieldsPerEntry], read[index]); !result.succeeded()) return result;
    }
    entries = std::move(read);
    return {};
}

} // namespace documents
