// Export-symbol picture names: made from an id and parsed back, free of the
// program's other services so that tools name pictures the same way.

#include "app/base/export_file_names.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// The name between the last folder separator (either kind) and the last dot.
QString exportBaseName(const QString& path) {
    const QString name = path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

} // namespace

QString GetExportFileName(int32_t n) { return n > 0 ? QStringLiteral("Export_%1.vdf").arg(n) : QString(); }

int32_t ParseExportFileNumber(const QString& path) {
    const QStringList parts = exportBaseName(path).split('_');
    if (parts.size() < 2 || parts[0].toUpper() != "EXPORT") return 0;
    bool numeric = false;
    const double value = parts[1].trimmed().toDouble(&numeric);
    if (!numeric || !std::isfinite(value)) return 0;
    const double rounded = std::round(value);
    return rounded >= 1 && rounded <= INT32_MAX ? static_cast<int32_t>(rounded) : 0;
}

} // namespace shell
