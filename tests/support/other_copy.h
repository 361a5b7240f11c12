// Another running copy of the program changing a symbol library, played by
// library_other_copy in a process of its own (see there for its changes).
// The caller's event loop does not run meanwhile: a window of the caller's
// takes in the change only when it next processes events.
#pragma once

#include "tests/support/deadline.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing_support {

inline ::testing::AssertionResult otherCopyChanges(const QString& change, const QString& library,
                                                   const QString& name) {
    QProcess run;
    run.start(LIBRARY_OTHER_COPY_PROGRAM, {change, library, name});
    if (run.waitForFinished(kProgramRunDeadlineMs) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the other copy's " << change.toStdString() << " of "
                                         << name.toStdString() << " failed: "
                                         << run.readAllStandardError().toStdString();
}

} // namespace testing_support
