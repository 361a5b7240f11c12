// Finding switches in the joined arguments at argument boundaries.

#include "app/base/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <optional>

namespace shell {
namespace {

// The arguments joined with one blank, with where each argument starts and ends.
struct JoinedArguments {
    QString text;
    QList<qsizetype> starts;
    QList<qsizetype> ends;

    explicit JoinedArguments(const QStringList& arguments) {
        for (const QString& argument : arguments) {
            if (!starts.isEmpty()) text += ' ';
            starts.append(text.size());
            text += argument;
            ends.append(text.size());
        }
    }

    // The first place at or after `from` where the name fills whole arguments.
    std::optional<qsizetype> find(const QString& name, qsizetype from = 0) const {
        if (name.isEmpty()) return std::nullopt;
        for (qsizetype at = text.indexOf(name, from, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(name, at + 1, Qt::CaseInsensitive)) {
            if (starts.contains(at) && ends.contains(at + name.size())) return at;
        }
        return std::nullopt;
    }

    // Where the next known switch begins at or after `from`; the end when none does.
    qsizetype nextSwitch(qsizetype from) const {
        qsizetype nearest = text.size();
        for (const char* known : CommandLineSwitches) {
            if (const auto at = find(known, from)) nearest = std::min(nearest, *at);
        }
        return nearest;
    }
};

QStringList programArguments() { return QCoreApplication::arguments().mid(1); }

} // namespace

QString CommandLineSwitch(const QStringList& arguments, const QString& name) {
    const JoinedArguments line(arguments);
    const QString wanted = name.trimmed();
    const auto at = line.find(wanted);
    if (!at) return {};
    const qsizetype valueStart = *at + wanted.size();
    const QString value = line.text.mid(valueStart, line.nextSwitch(valueStart) - valueStart).trimmed();
    return value.isEmpty() ? QStringLiteral("1") : value;
}

QString CommandLineSwitch(const QString& name) { return CommandLineSwitch(programArguments(), name); }

QString CommandLineDiagramPath(const QStringList& arguments, const QString& startFolder) {
    if (arguments.isEmpty()) return {};
    const QString& first = arguments.front();
    const bool switchFirst = JoinedArguments(arguments).nextSwitch(0) == 0;
    return QFileInfo(QDir(startFolder), first).isFile() || !switchFirst ? first : QString();
}

QString CommandLineDiagramPath() { return CommandLineDiagramPath(programArguments()); }

} // namespace shell
