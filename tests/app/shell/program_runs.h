// The real program, and the run that autosaves (autosave_crash_program),
// started as processes on a run tree of their own, as a user or the system
// starts and ends them.
#pragma once

#include "tests/support/deadline.h"
#include "tests/support/run_tree.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <csignal>
#include <string>
#include <sys/types.h>

namespace testing_support {

// The first start's question.
inline const QString kLearningCenterQuestion =
    QStringLiteral("Would you like to visit the VEK Software Learning Center web site?");

// The program's end code, -1 when it did not end by itself, and the messages it logged.
struct ProgramRun {
    int exitCode = -1;
    QStringList log;
};

// Where a run of the program keeps what it leaves for the test.
struct ProgramPlaces {
    QString program;
    QString log;         // the messages and their answers
    QString picture;     // the main pane's picture when it quits after its start
    QString startFolder;
};

// Runs the program, its messages answered from `answers`. Closed: the main
// window is closed once start-up is over, else the program saves its
// pictures and quits.
inline ProgramRun runProgramAt(const ProgramPlaces& places, const QProcessEnvironment& environment,
                               const QString& answers = {}, bool closed = false, const QStringList& arguments = {}) {
    QProcessEnvironment run = environment;
    const QString& log = places.log;
    QFile::remove(log);
    run.insert("TRELLISANDE_MESSAGE_LOG", log);
    run.insert("TRELLISANDE_MESSAGE_ANSWERS", answers);
    if (closed) {
        run.insert("TRELLISANDE_CLOSE_AFTER_START", "1");
    } else {
        run.insert("TRELLISANDE_QUIT_AFTER_START", places.picture);
    }
    QProcess program;
    program.setProcessEnvironment(run);
    program.setWorkingDirectory(places.startFolder);
    program.start(places.program, arguments);
    // A run still going at the deadline, or ended by a signal, counts as failed.
    const bool finished = program.waitForFinished(kProgramRunDeadlineMs);
    ProgramRun result{finished && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, {}};
    QFile file(log);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.log = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return result;
}

// Runs the program on the tree (see runProgramAt), started in its home folder
// unless another folder is given.
inline ProgramRun runProgram(const RunTree& tree, const QProcessEnvironment& environment, const QString& answers = {},
                             bool closed = false, const QStringList& arguments = {}, const QString& startFolder = {}) {
    const ProgramPlaces places{tree.program(), tree.path("messages.log"), tree.path("pane.png"),
                               startFolder.isEmpty() ? tree.path("home") : startFolder};
    return runProgramAt(places, environment, answers, closed, arguments);
}

// Whether the started process says "ready" on its output by the deadline.
inline bool saysReady(QProcess& run) {
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    while (run.state() != QProcess::NotRunning && !said.contains("ready") && clock.elapsed() < kProgramRunDeadlineMs) {
        run.waitForReadyRead(kProgramRunDeadlineMs - static_cast<int>(clock.elapsed()));
        said += run.readAllStandardOutput();
    }
    return said.contains("ready");
}

// The run that autosaves started on the tree with its arguments (picture
// paths, a window to raise a message over or to end over) and the
// environment, once it says it is ready; false when it has not by the deadline.
inline bool startAutosavingRun(QProcess& run, const RunTree& tree, const QStringList& arguments,
                               QProcessEnvironment environment) {
    environment.insert("TRELLISANDE_MESSAGE_LOG", tree.path("crash-messages.log"));
    environment.insert("TRELLISANDE_MESSAGE_ANSWERS", "7");
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(tree.path("home"));
    run.start(AUTOSAVE_CRASH_PROGRAM, arguments);
    return saysReady(run);
}

inline bool startAutosavingRun(QProcess& run, const RunTree& tree, const QStringList& arguments) {
    return startAutosavingRun(run, tree, arguments, tree.environment());
}

// Whether the process ended by itself (not by a signal) with the code, by
// the deadline; what it wrote to its error output tells why not (a sanitizer's report).
inline ::testing::AssertionResult endsWithCode(QProcess& run, int code) {
    if (!run.waitForFinished(kProgramRunDeadlineMs)) return ::testing::AssertionFailure() << "still running";
    const std::string errors = run.readAllStandardError().toStdString();
    if (run.exitStatus() != QProcess::NormalExit) return ::testing::AssertionFailure() << "killed\n" << errors;
    if (run.exitCode() != code) return ::testing::AssertionFailure() << "exit code " << run.exitCode() << '\n' << errors;
    // A sanitizer's exit code may be the one expected.
    if (errors.find("Sanitizer") != std::string::npos) return ::testing::AssertionFailure() << errors;
    return ::testing::AssertionSuccess();
}

// Whether the process, sent the signal, ended by itself with code 0.
inline ::testing::AssertionResult endsCleanlyOn(QProcess& run, int signal) {
    ::kill(static_cast<pid_t>(run.processId()), signal);
    return endsWithCode(run, 0);
}

inline QStringList instanceFolders(const RunTree& tree) {
    return QDir(tree.instancesFolder()).entryList({"instance-*"}, QDir::Dirs);
}

// The next start on the tree offers the copy a run left, and loads it on Yes
// (its pane picture is then the copy's diagram).
// How the next start's question says the last run ended.
enum class LastRunEnded { WithoutClosing, OnTheSystemsWord };

inline ::testing::AssertionResult nextStartLoadsTheCopyLeft(const RunTree& tree, LastRunEnded ended) {
    const ProgramRun recovered = runProgram(tree, tree.environment(), "6,7");
    if (recovered.exitCode != 0) return ::testing::AssertionFailure() << "exit code " << recovered.exitCode;
    const QString question = ended == LastRunEnded::WithoutClosing
                                 ? QStringLiteral("Due to an unknown error or problem")
                                 : QStringLiteral("The Trellisande program was ended by the system");
    if (recovered.log.size() < 2 || !recovered.log[0].contains(question)) {
        return ::testing::AssertionFailure() << recovered.log.join('\n').toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
