// The install (cmake --install) as an ordinary user runs it: the installed
// program starts from its prefix read-only, fills the user's new documents
// folder, keeps its settings there, and changes nothing under the prefix.

#include "tests/app/shell/program_runs.h"
#include "tests/support/deadline.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/tree_state.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

using testing_support::kLearningCenterQuestion;

void setWritable(const QString& folder, bool writable) {
    QProcess chmod;
    chmod.start("chmod", {"-R", writable ? "u+w" : "a-w", folder});
    ASSERT_TRUE(chmod.waitForFinished(testing_support::kOutsideProgramDeadlineMs));
    ASSERT_EQ(chmod.exitCode(), 0);
}

// The prefix made writable again, so that its temporary folder can go.
class InstallTest : public ::testing::Test {
protected:
    void TearDown() override { setWritable(prefix(), true); }
    QString prefix() const { return QString::fromStdString(m_folder.file("prefix")); }
    QString home() const { return QString::fromStdString(m_folder.file("home")); }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(InstallTest, RunsForANewUserFromAReadOnlyPrefixAndWritesOnlyTheUsersFolders) {
    testing_support::ensureWidgetApplication();
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(CMAKE_COMMAND_PATH, {"--install", TRELLISANDE_BUILD_FOLDER, "--prefix", prefix()});
    ASSERT_TRUE(install.waitForFinished(testing_support::kOutsideProgramDeadlineMs));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    for (const char* installed : {"bin/trellisande", "lib/trellisande/libtr10.so", "lib/trellisande/TLXGLB.DAT",
                                  "share/VEK Software/Trellisande/Library/SYS_LIB.SLB",
                                  "share/VEK Software/Trellisande/Shipped Documents/Symbol Libraries/Default Library.SLB"}) {
        EXPECT_TRUE(QFileInfo::exists(prefix() + '/' + installed)) << installed;
    }
    setWritable(prefix(), false);
    const QStringList installed = testing_support::treeState(prefix());
    ASSERT_TRUE(QDir().mkpath(home()));

    // A user whose desktop names no folders: the system's data folders hold
    // nothing of the program's, so it finds its own beside its lib folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DOCUMENTS_DIR", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
        environment.remove(name);
    }
    environment.insert("XDG_DATA_DIRS", QString::fromStdString(m_folder.file("system share")));
    environment.insert("HOME", home());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    const testing_support::ProgramPlaces places{prefix() + "/bin/trellisande", home() + "/messages.log",
                                                home() + "/pane.png", home()};
    const testing_support::ProgramRun run = testing_support::runProgramAt(places, environment, "7", true);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.log.size(), 2) << run.log.join('\n').toStdString();
    EXPECT_TRUE(run.log[0].contains(kLearningCenterQuestion)) << "and no word of a missing library or folder";

    const QString documents = home() + "/Documents/VEK Software/Trellisande";
    for (const char* put : {"Symbol Libraries/Default Library.SLB", "Project Wizard Templates/Default.tpw",
                            "Program Files/Trellisande.ini"}) {
        EXPECT_TRUE(QFileInfo::exists(documents + '/' + put)) << put;
    }
    EXPECT_TRUE(QDir(home() + "/.local/state/VEK Software/Trellisande/Temp").exists());
    EXPECT_EQ(testing_support::treeState(prefix()), installed) << "nothing under the prefix was created or changed";
}

} // namespace
