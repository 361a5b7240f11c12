// Finding the default printer's name from the environment and the CUPS
// options files.

#include "app/output/default_printer.h"

#include "app/base/program_state.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace output {
namespace {

// The printer of a "Default NAME[/INSTANCE]" line of an lpoptions file.
QString defaultInOptionsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QStringList words = lines.readLine().simplified().split(QLatin1Char(' '));
        if (words.size() >= 2 && words[0].compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0) {
            return words[1].section(QLatin1Char('/'), 0, 0);
        }
    }
    return {};
}

} // namespace

QString DefaultPrinterName() {
    if (const auto& seam = shell::Program().seams.DefaultPrinterName) return seam();
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const QString name = qEnvironmentVariable(variable).trimmed();
        if (!name.isEmpty()) return name;
    }
    for (const QString& path : {QDir::homePath() + "/.cups/lpoptions", QStringLiteral("/etc/cups/lpoptions")}) {
        const QString name = defaultInOptionsFile(path);
        if (!name.isEmpty()) return name;
    }
    return {};
}

} // namespace output
