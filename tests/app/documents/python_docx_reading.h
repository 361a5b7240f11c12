// Test support: a written Word package read by python-docx, a second reader
// of our exports, as the JSON its script prints.
#pragma once

#include "tests/support/deadline.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace testing_support {

inline QJsonObject readByPythonDocx(const QString& path) {
    QProcess python;
    python.start(QStringLiteral(TRELLISANDE_DEBIAN_PYTHON), {QStringLiteral(TRELLISANDE_DOCX_SECOND_READER), path});
    python.waitForFinished(kOutsideProgramDeadlineMs);
    const QByteArray output = python.readAllStandardOutput();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(output).object();
}

} // namespace testing_support
