// Copies of the program running on one documents folder: each copy's change
// of a setting survives the other's exit, whichever ends first, and a copy
// started while another runs opens its main window beside the other's.

#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/program_file_browser.h"
#include "app/shell/startup.h"
#include "platform/user/message_box.h"
#include "tests/app/shell/in_process_startup.h"
#include "tests/app/shell/program_runs.h"
#include "tests/support/deadline.h"
#include "tests/support/held_keys.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/run_tree.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using testing_support::endsCleanlyOn;
using testing_support::RunTree;

QString mainIniOf(const RunTree& tree) { return tree.documentsFolder() + "/Program Files/Trellisande.ini"; }

// Starts a copy that makes the change; true once it says it made it.
bool startCopy(QProcess& copy, const RunTree& tree, const QString& change) {
    QProcessEnvironment environment = tree.environment();
    environment.insert("TRELLISANDE_MESSAGE_LOG", tree.path(change + "-messages.log"));
    environment.insert("TRELLISANDE_MESSAGE_ANSWERS", "7");
    copy.setProcessEnvironment(environment);
    copy.setWorkingDirectory(tree.path("home"));
    copy.start(SETTINGS_COPY_PROGRAM, {change});
    return testing_support::saysReady(copy);
}

// Both copies start on settings files that do not exist yet, as on a new
// install: each changes another setting in Options > Environment Options.
class SettingsCopiesTest : public ::testing::TestWithParam<bool> {};

TEST_P(SettingsCopiesTest, EachCopysChangeSurvivesTheOthersExit) {
    testing_support::ensureWidgetApplication();
    const bool labelCopyEndsFirst = GetParam();
    RunTree tree;
    const QString mainIni = mainIniOf(tree);
    const QString generalIni = tree.documentsFolder() + "/Program Files/General.ini";
    ASSERT_FALSE(QFile::exists(mainIni));
    ASSERT_FALSE(QFile::exists(generalIni));

    QProcess label;
    QProcess indicator;
    ASSERT_TRUE(startCopy(label, tree, "label")) << label.readAllStandardError().toStdString();
    ASSERT_TRUE(startCopy(indicator, tree, "indicator")) << indicator.readAllStandardError().toStdString();
    QProcess& first = labelCopyEndsFirst ? label : indicator;
    QProcess& second = labelCopyEndsFirst ? indicator : label;
    ASSERT_TRUE(endsCleanlyOn(first, SIGTERM));
    ASSERT_TRUE(endsCleanlyOn(second, SIGTERM));

    testing_support::expectKeysHeld({
        {mainIni, "Power Switch", "Label Type", "-1"},
        {mainIni, "Power Switch", "Indicator Type", "-1"},
        {mainIni, "Wire Connection", "Dot", "0"},
        {generalIni, "Auto Save", "Delay", "5"},
    });
}

INSTANTIATE_TEST_SUITE_P(TheProgram, SettingsCopiesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LabelCopyEndsFirst" : "IndicatorCopyEndsFirst";
                         });

// The main window's normal place once the program has started in this
// process, and the exit as File > Exit runs it.
QPoint startedWindowPlace(testing_support::InProcessStartUp& startUp) {
    startUp.reset();
    shell::InstallProgramFileBrowser();
    shell::StartProgram();
    return shell::Program().windows.MainWindow->normalGeometry().topLeft();
}

void exitProgram() {
    shell::Program().seams.EndProcess = [] {};
    bool cancel = false;
    shell::Program().windows.MainWindow->Unload(cancel);
}

// A copy started while another runs (whose folder's lock is held) at the
// place it would take alone opens its window a title bar lower and further
// right; the exit keeps its place only once the user moves it.
TEST(SecondCopy, OpensItsWindowBesideTheFirst) {
    RunTree tree;
    const QString mainIni = mainIniOf(tree);
    const QString place[][2] = {{"State", "0"}, {"Left", "1500"}, {"Top", "1200"}, {"Width", "9000"}, {"Height", "6000"}};
    for (const auto& [key, value] : place) ASSERT_TRUE(shell::WriteINIValue(mainIni, "Main Form", key, value));
    testing_support::InProcessStartUp startUp(tree);
    platform::user::MessageBoxRecorder messages;
    messages.answerNext(platform::user::IDNO);
    const QPoint alone = startedWindowPlace(startUp);
    exitProgram();

    const QString other = tree.instancesFolder() + "/instance-other";
    ASSERT_TRUE(QDir().mkpath(other));
    const int lock = ::open(QFile::encodeName(other + "/instance.lock").constData(), O_CREAT | O_RDWR, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    QFile claim(other + "/window.place");
    ASSERT_TRUE(claim.open(QIODevice::WriteOnly));
    claim.write(QByteArray::number(alone.x()) + ' ' + QByteArray::number(alone.y()));
    claim.close();
    const QPoint beside = startedWindowPlace(startUp);
    exitProgram();
    ::close(lock);
    EXPECT_EQ(beside, alone + QPoint(30, 30));
    EXPECT_EQ(shell::ReadFixedINIText(mainIni, "Main Form", "Left"), "1500");
    EXPECT_EQ(shell::ReadFixedINIText(mainIni, "Main Form", "Top"), "1200");
}

} // namespace
