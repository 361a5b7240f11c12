// The export-symbol id list: the pictures of symbols that name none, by the
// symbol's name and library.

#include "app/output/export_drawing.h"

#include "platform/text/cp1252.h"

#include <QFile>
#include <QStringList>

#include <cmath>

namespace output {

namespace export_symbol_ids {

// Id lists are small; a larger file is not one.
constexpr qint64 kMaxListBytes = 4LL * 1024 * 1024;

// Reads a line such as "<ID>12<NAME>Pump<LIBRARY>Basic" into id 12, name "PUMP" and library
// "BASIC". The first two markers must be in capitals; the library marker may be in any case, as
// the text after the name marker is raised first.
std::optional<ExportSymbolId> parseLine(const QString& line) {
    const QStringList byName = line.split(QStringLiteral("<NAME>"));
    if (byName.size() < 2) return std::nullopt;
    const QString rest = byName[1].trimmed().toUpper();
    if (rest.isEmpty()) return std::nullopt;
    const QStringList byId = byName[0].split(QStringLiteral("<ID>"));
    if (byId.size() < 2) return std::nullopt;
    bool numeric = false;
    const double value = byId[1].trimmed().toDouble(&numeric);
    // The negated comparison also refuses NaN. From 0.5 upwards a value rounds to at least 1,
    // which keeps 0 free to mean "not found" in the lookup.
    if (!numeric || !(value >= 0.5) || value > INT32_MAX) return std::nullopt;
    const QStringList byLibrary = rest.split(QStringLiteral("<LIBRARY>"));
    const QString library = byLibrary.size() >= 2 ? byLibrary[1].trimmed() : QString();
    return ExportSymbolId{static_cast<int32_t>(std::lround(value)), byLibrary[0].trimmed(), library};
}

} // namespace export_symbol_ids

std::vector<ExportSymbolId> ParseExportSymbolIdList(const QString& text) {
    std::vector<ExportSymbolId> entries;
    for (const QString& line : text.split('\n')) {
        if (auto entry = export_symbol_ids::parseLine(QString(line).remove('\r'))) entries.push_back(*entry);
    }
    return entries;
}

int32_t ExportDrawing::LoadExportSymbolIdList(const QString& path) {
    // Cleared before the file is tried, so a failed load leaves an empty list and not the previous
    // one.
    m_symbolIds.clear();
    QFile file(path);
    if (file.size() > export_symbol_ids::kMaxListBytes || !file.open(QIODevice::ReadOnly)) return 0;
    m_symbolIds = ParseExportSymbolIdList(platform::text::fromCp1252(file.readAll().toStdString()));
    return static_cast<int32_t>(m_symbolIds.size());
}

int32_t ExportDrawing::LookupExportSymbolId(const QString& name, const QString& library) const {
    const QString wantedName = name.trimmed().toUpper();
    const QString wantedLibrary = library.trimmed().toUpper();
    for (const ExportSymbolId& entry : m_symbolIds) {
        // The first match in file order wins, and an entry without a library fits every library.
        // An entry for one library must therefore stand before a general one of the same name.
        if (entry.name == wantedName && (entry.library.isEmpty() || entry.library == wantedLibrary)) return entry.id;
    }
    return 0;
}

} // namespace output
