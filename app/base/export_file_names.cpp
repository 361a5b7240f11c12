// Export-symbol picture names: made from an id and parsed back.

#include "app/base/export_file_names.h"

#include "app/base/file_io.h"

#include <QStringList>
#include <cmath>

namespace shell {

QString GetExportFileName(int32_t n) { return n > 0 ? QStringLiteral("Export_%1.vdf").arg(n) : QString(); }

int32_t ParseExportFileNumber(const QString& path) {
    const QStringList parts = cFileIO().GetBaseName(path).split('_');
    if (parts.size() < 2 || parts[0].toUpper() != "EXPORT") return 0;
    bool numeric = false;
    const double value = parts[1].trimmed().toDouble(&numeric);
    if (!numeric || !std::isfinite(value)) return 0;
    const double rounded = std::round(value);
    return rounded >= 1 && rounded <= INT32_MAX ? static_cast<int32_t>(rounded) : 0;
}

} // namespace shell
