#include "tests/app/shell/program_runs.h"
#include "tests/support/deadline.h"
#include "tests/support/file_bytes.h"
#include "tests/support/run_tree.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <cctype>
#include <csignal>
#include <string>

namespace {

using testing_support::endsCleanlyOn;
using testing_support::endsWithCode;
using testing_support::instanceFolders;
using testing_support::LastRunEnded;
using testing_support::nextStartLoadsTheCopyLeft;
using testing_support::kLearningCenterQuestion;
using testing_support::RunTree;
using testing_support::startAutosavingRun;

// Told to end by the system while its diagram has changes no copy holds yet
// (a second wire after the autosave), a run ends by itself at once, asking
// nothing, and leaves the changes as its copy: the next start offers them.
// A signal a test, so that the shards share them.
class EndsOnASignal : public ::testing::TestWithParam<int> {};

TEST_P(EndsOnASignal, AndKeepsTheChangesForTheNextStart) {
    testing_support::ensureWidgetApplication();
    const int signal = GetParam();
    RunTree tree;
    QProcess ended;
    startAutosavingRun(ended, tree, {tree.path("autosaved.png"), tree.path("changed.png")});
    ASSERT_EQ(ended.state(), QProcess::Running) << "exit code " << ended.exitCode();
    EXPECT_TRUE(endsCleanlyOn(ended, signal));
    ASSERT_EQ(instanceFolders(tree).size(), 1) << "the run's folder stays with its copy";

    ASSERT_TRUE(nextStartLoadsTheCopyLeft(tree, LastRunEnded::OnTheSystemsWord));
    const QImage changed(tree.path("changed.png"));
    ASSERT_FALSE(changed.isNull());
    EXPECT_NE(changed, QImage(tree.path("autosaved.png")));
    EXPECT_EQ(QImage(tree.path("pane.png")), changed) << "the copy holds the change made after the autosave";
}

INSTANTIATE_TEST_SUITE_P(TheProgram, EndsOnASignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "signal_" + std::to_string(info.param);
                         });

// Told to end while a message box waits for its answer over a window, a run
// closes the box (and a modal window under it), lets the code that raised
// the message finish with its window still there, then ends by itself and
// keeps its changes for the next start, whatever window the box belongs to:
// a tool window unloaded at the end deletes the windows it owns. A window a
// test, so that the shards share them.
class EndsOnASignalOverAMessageBox : public ::testing::TestWithParam<const char*> {};

TEST_P(EndsOnASignalOverAMessageBox, OfTheWindowAndKeepsTheChanges) {
    testing_support::ensureWidgetApplication();
    const char* owner = GetParam();
    RunTree tree;
    QProcess ended;
    ASSERT_TRUE(startAutosavingRun(
        ended, tree, {tree.path("autosaved.png"), tree.path("changed.png"), "--message-over", owner}))
        << "exit code " << ended.exitCode();
    EXPECT_TRUE(endsCleanlyOn(ended, SIGTERM));

    ASSERT_TRUE(nextStartLoadsTheCopyLeft(tree, LastRunEnded::OnTheSystemsWord));
    const QImage changed(tree.path("changed.png"));
    ASSERT_FALSE(changed.isNull());
    EXPECT_EQ(QImage(tree.path("pane.png")), changed) << "the copy holds the change made after the autosave";
}

// A name GoogleTest takes for a case: its text with every other character an underscore.
std::string caseName(const std::string& text) {
    std::string name = text;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(TheProgram, EndsOnASignalOverAMessageBox,
                         ::testing::Values("main window", "modal window", "symbol library", "panel buttons",
                                           "sound volume", "drawing options", "symbol editor"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return caseName(info.param); });

// The program ends by itself on each end signal, asking nothing and leaving no
// temporary folder, whether the signal comes while a message of the start-up
// waits for its answer (answer 0 shows the box) or once the start-up is over.
// A moment a test, so that the shards share them.
struct EndMoment {
    const char* name;
    bool dataFolderMissing;
    const char* answers;
    // The program is signalled once the log holds this.
    QString logged;
};

class EndsOnASignalWithoutAsking : public ::testing::TestWithParam<EndMoment> {};

TEST_P(EndsOnASignalWithoutAsking, AndLeavesNoTemporaryFolder) {
    testing_support::ensureWidgetApplication();
    const EndMoment& moment = GetParam();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE("signal " + std::to_string(signal));
        RunTree tree;
        QProcessEnvironment environment = tree.environment();
        if (moment.dataFolderMissing) environment.insert("XDG_DATA_DIRS", tree.path("nowhere"));
        environment.insert("TRELLISANDE_MESSAGE_LOG", tree.path("messages.log"));
        environment.insert("TRELLISANDE_MESSAGE_ANSWERS", moment.answers);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(tree.path("home"));
        program.start(tree.program(), {});
        QString logged;
        QElapsedTimer clock;
        clock.start();
        while (!logged.contains(moment.logged) && program.state() != QProcess::NotRunning &&
               clock.elapsed() < testing_support::kProgramRunDeadlineMs) {
            program.waitForFinished(20);
            logged = QString::fromUtf8(testing_support::fileBytes(tree.path("messages.log")));
        }
        ASSERT_EQ(program.state(), QProcess::Running) << logged.toStdString();
        EXPECT_TRUE(endsCleanlyOn(program, signal));
        EXPECT_TRUE(instanceFolders(tree).isEmpty());
        EXPECT_FALSE(QString::fromUtf8(testing_support::fileBytes(tree.path("messages.log"))).contains("save the changes"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TheProgram, EndsOnASignalWithoutAsking,
    ::testing::Values(EndMoment{"the start-up's fatal message shown", true, "0",
                                " does not exist. The program cannot run without this folder."},
                      EndMoment{"the learning-centre question shown", false, "0", kLearningCenterQuestion},
                      EndMoment{"the start-up over", false, "7", "answer 7"}),
    [](const ::testing::TestParamInfo<EndMoment>& info) { return caseName(info.param.name); });

// Every file below the folder, by its path there, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), testing_support::fileBytes(path));
    }
    return files;
}

// The symbol libraries, the user's and the shipped ones.
QMap<QString, QByteArray> libraries(const RunTree& tree) {
    QMap<QString, QByteArray> files = filesBelow(tree.documentsFolder() + "/Symbol Libraries");
    const QMap<QString, QByteArray> shipped = filesBelow(tree.dataFolder() + "/Library");
    for (auto it = shipped.begin(); it != shipped.end(); ++it) files.insert("shipped/" + it.key(), it.value());
    return files;
}

// A window's state in which its close would ask something, and the signal.
struct EndOverCase {
    const char* state;
    int signal;
};

// Told to end while a window would ask something on its close (save the
// changed symbol? the option box's own check? stop the download?), or while
// a window refuses every close, a run asks nothing and writes nothing of the
// user's: it leaves every loop in order before anything is unloaded (a window
// deleted beneath its own loop ends the run with code 6), ends by itself,
// leaves the libraries as they were and keeps the diagram's changes for the
// next start. A case a test, so that the shards share them.
class EndsOnASignalOverAWindowThatWouldAsk : public ::testing::TestWithParam<EndOverCase> {};

TEST_P(EndsOnASignalOverAWindowThatWouldAsk, AndKeepsTheChanges) {
    testing_support::ensureWidgetApplication();
    const EndOverCase& c = GetParam();
    RunTree tree;
    QProcess ended;
    ASSERT_TRUE(
        startAutosavingRun(ended, tree, {tree.path("autosaved.png"), tree.path("changed.png"), "--end-over", c.state}))
        << "exit code " << ended.exitCode() << '\n' << ended.readAllStandardError().toStdString();
    const QMap<QString, QByteArray> librariesBefore = libraries(tree);
    EXPECT_TRUE(endsCleanlyOn(ended, c.signal));
    EXPECT_TRUE(libraries(tree) == librariesBefore) << "a library was written";

    ASSERT_TRUE(nextStartLoadsTheCopyLeft(tree, LastRunEnded::OnTheSystemsWord));
    const QImage changed(tree.path("changed.png"));
    ASSERT_FALSE(changed.isNull());
    EXPECT_EQ(QImage(tree.path("pane.png")), changed) << "the copy holds the change made after the autosave";
}

INSTANTIATE_TEST_SUITE_P(TheProgram, EndsOnASignalOverAWindowThatWouldAsk,
                         ::testing::Values(EndOverCase{"changed symbol editor", SIGTERM},
                                           EndOverCase{"changed symbol editor", SIGHUP},
                                           EndOverCase{"changed symbol editor asking", SIGTERM},
                                           EndOverCase{"changed symbol editor asking", SIGINT},
                                           EndOverCase{"environment options check", SIGTERM},
                                           EndOverCase{"download wizard waiting", SIGTERM},
                                           EndOverCase{"refusing window", SIGTERM}),
                         [](const ::testing::TestParamInfo<EndOverCase>& info) {
                             QString name = QString::fromLatin1(info.param.state) + " " +
                                            QString::number(info.param.signal);
                             return name.replace(' ', '_').toStdString();
                         });

// Told to end from inside a wait of the program for a release or for input
// (a drawing drag, the arc's points, a press on the diagram, a held key)
// while a modal window opened over it waits and the button is still held, a
// run leaves the loop and ends by itself. Before, the run saw the same loop
// end when that modal window closed (by Escape, its close waiting for a
// release of its own), the release dropped and never heard. A loop a test,
// so that the shards share them.
class EndsOnASignalInsideAWaitLoop : public ::testing::TestWithParam<const char*> {};

TEST_P(EndsOnASignalInsideAWaitLoop, WithAModalWindowOverIt) {
    testing_support::ensureWidgetApplication();
    RunTree tree;
    QProcess ended;
    ASSERT_TRUE(startAutosavingRun(ended, tree, {tree.path("autosaved.png"), "--end-over", GetParam()}))
        << "the loop did not end when its modal window closed; exit code " << ended.exitCode() << '\n'
        << ended.readAllStandardError().toStdString();
    EXPECT_TRUE(endsCleanlyOn(ended, SIGTERM));
    EXPECT_TRUE(ended.readAllStandardOutput().contains("loop ended")) << "the loop ended before the run";
}

INSTANTIATE_TEST_SUITE_P(TheProgram, EndsOnASignalInsideAWaitLoop,
                         ::testing::Values("symbol editor drawing", "symbol editor arc points", "diagram press",
                                           "diagram key"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return caseName(info.param); });

// An X server of the test's own (Xvfb), which picks a free display itself.
class XServer {
public:
    XServer() {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QElapsedTimer clock;
        clock.start();
        QByteArray said;
        while (!said.contains('\n') && m_server.state() != QProcess::NotRunning &&
               clock.elapsed() < testing_support::kOutsideProgramDeadlineMs) {
            m_server.waitForReadyRead(testing_support::kOutsideProgramDeadlineMs - static_cast<int>(clock.elapsed()));
            said += m_server.readAllStandardOutput();
        }
        if (said.contains('\n')) m_display = ":" + QString::fromUtf8(said).trimmed();
    }
    ~XServer() { stop(); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":<n>", or "" when the server did not start.
    const QString& display() const { return m_display; }
    void stop() {
        if (m_server.state() == QProcess::NotRunning) return;
        m_server.kill();
        m_server.waitForFinished(testing_support::kOutsideProgramDeadlineMs);
    }

private:
    QProcess m_server;
    QString m_display;
};

// The autosave copy a run keeps in its temporary folder; "" when there is none.
QString autosaveCopy(const RunTree& tree) {
    const QStringList folders = instanceFolders(tree);
    return folders.size() == 1 ? tree.instancesFolder() + "/" + folders[0] + "/autosave.tmp" : QString();
}

// A run whose display goes away (its X server ends) is ended by the window
// system's library, not by the program; the diagram's changes no copy held
// yet (the second wire) are kept on the way out, and the next start offers them.
TEST(TheProgram, KeepsTheChangesWhenItsDisplayGoesAway) {
    testing_support::ensureWidgetApplication();
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    RunTree tree;
    QProcessEnvironment environment = tree.environment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", server.display());
    QProcess ended;
    ASSERT_TRUE(startAutosavingRun(ended, tree, {tree.path("autosaved.png"), tree.path("changed.png")}, environment))
        << "exit code " << ended.exitCode() << '\n' << ended.readAllStandardError().toStdString();
    const QByteArray autosaved = testing_support::fileBytes(autosaveCopy(tree));
    ASSERT_FALSE(autosaved.isEmpty());
    server.stop();
    EXPECT_TRUE(endsWithCode(ended, 1)) << "the window system's library ends the process with code 1";
    const QByteArray kept = testing_support::fileBytes(autosaveCopy(tree));
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_TRUE(kept != autosaved) << "the copy holds the change made after the autosave";

    ASSERT_TRUE(nextStartLoadsTheCopyLeft(tree, LastRunEnded::OnTheSystemsWord));
}

} // namespace
