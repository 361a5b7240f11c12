// Reads a DXF file with ezdxf through Debian's own interpreter (the absolute
// path found at configuration) and gives back what dxf_check.py reports.
#pragma once

#include "tests/support/deadline.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace testing_support {

// Runs an outside Python script on a DXF file and turns the JSON it prints into containers a test
// can compare. checkDxfWithEzdxf starts the process, waits within a deadline and fills a DxfCheck
// through the two list helpers. A failed run takes failure from the error stream and leaves the
// other fields empty, so look at failure before reading an empty list as a result.
struct DxfCheck {
    QString failure;  // the checker itself could not run
    QString readError;
    QString acadVersion;
    QStringList auditErrors;
    QStringList auditFixes;  // what the reader had to repair
    std::map<QString, QStringList> layers;  // entity types per layer
    std::map<QString, QStringList> blocks;
    QStringList texts;
    std::vector<QStringList> extendedTexts;
};

// A value that is not an array gives an empty list; an item that is not a string becomes an empty
// string and keeps its place.
inline QStringList dxfCheckStrings(const QJsonValue& value) {
    QStringList strings;
    for (const QJsonValue& item : value.toArray()) strings << item.toString();
    return strings;
}

inline std::map<QString, QStringList> dxfCheckLists(const QJsonValue& value) {
    std::map<QString, QStringList> lists;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) lists[it.key()] = dxfCheckStrings(it.value());
    return lists;
}

inline DxfCheck checkDxfWithEzdxf(const QString& path) {
    DxfCheck check;
    QProcess process;
    process.start(QStringLiteral(TRELLISANDE_DEBIAN_PYTHON), {QStringLiteral(TRELLISANDE_DXF_CHECK_SCRIPT), path});
    // A timeout, a program that did not start and a nonzero exit code all end here; a process
    // still running is killed as the local QProcess is destroyed.
    if (!process.waitForFinished(kOutsideProgramDeadlineMs) || process.exitCode() != 0) {
        check.failure = QString::fromUtf8(process.readAllStandardError());
        return check;
    }
    const QJsonObject report = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // A key absent from the report leaves its field empty.
    check.readError = report.value(QStringLiteral("read_error")).toString();
    check.acadVersion = report.value(QStringLiteral("acadver")).toString();
    check.auditErrors = dxfCheckStrings(report.value(QStringLiteral("audit_errors")));
    check.auditFixes = dxfCheckStrings(report.value(QStringLiteral("audit_fixes")));
    check.layers = dxfCheckLists(report.value(QStringLiteral("layers")));
    check.blocks = dxfCheckLists(report.value(QStringLiteral("blocks")));
    check.texts = dxfCheckStrings(report.value(QStringLiteral("texts")));
    for (const QJsonValue& item : report.value(QStringLiteral("xdata")).toArray())
        check.extendedTexts.push_back(dxfCheckStrings(item));
    return check;
}

} // namespace testing_support
