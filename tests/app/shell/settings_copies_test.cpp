// Copies of the program running on one documents folder: each copy's change
// of a setting survives the other's exit, whichever ends first.

#include "app/base/ini_values.h"
#include "tests/app/shell/program_runs.h"
#include "tests/support/deadline.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/run_tree.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <csignal>

namespace {

using testing_support::endsCleanlyOn;
using testing_support::kWaitDeadlineMs;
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
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    while (copy.state() != QProcess::NotRunning && !said.contains("ready") && clock.elapsed() < kWaitDeadlineMs) {
        copy.waitForReadyRead(kWaitDeadlineMs - static_cast<int>(clock.elapsed()));
        said += copy.readAllStandardOutput();
    }
    return said.contains("ready");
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

    const struct {
        const QString& file;
        const char* section;
        const char* key;
        QString held;
    } keys[] = {
        {mainIni, "Power Switch", "Label Type", "-1"},
        {mainIni, "Power Switch", "Indicator Type", "-1"},
        {mainIni, "Wire Connection", "Dot", "0"},
        {generalIni, "Auto Save", "Delay", "5"},
    };
    for (const auto& key : keys) {
        EXPECT_EQ(shell::ReadFixedINIText(key.file, key.section, key.key), key.held) << key.section << "/" << key.key;
    }
}

INSTANTIATE_TEST_SUITE_P(TheProgram, SettingsCopiesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LabelCopyEndsFirst" : "IndicatorCopyEndsFirst";
                         });

} // namespace
