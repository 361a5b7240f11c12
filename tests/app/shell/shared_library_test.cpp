// Two running copies of the program on one symbol library: the real program
// started as a process shows the library its settings name, and this
// process acts as the other copy through the library store.

#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/base/shown_library.h"
#include "app/base/symbol_library_files.h"
#include "platform/kernel/file_claims.h"
#include "platform/user/message_box.h"
#include "tests/app/shell/program_runs.h"
#include "tests/support/deadline.h"
#include "tests/support/file_bytes.h"
#include "tests/support/library_builder.h"
#include "tests/support/run_tree.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

using testing_support::RunTree;

const QString kShown = QString::fromUtf8("Motoren \u00fcbersicht");
const QString kRenamed = QStringLiteral("Antriebe 2");
constexpr char kFileName[] = "MOTOREN";
// The library's description lies after its 133-byte header, 50 bytes long.
constexpr qint64 kDescriptionAt = 133;
constexpr int kDescriptionLength = 50;

// Whether another claimant holds a claim on the file, asked without claiming
// it: a probe that took a claim, however briefly, would make a copy's own
// claim fail if it came at that moment, and the copy would then show the
// library unclaimed.
bool claimedElsewhere(const QString& path) {
    const int descriptor = ::open(path.toStdString().c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct flock wholeFile {};
    wholeFile.l_type = F_WRLCK;
    wholeFile.l_whence = SEEK_SET;
    const bool held = ::fcntl(descriptor, F_OFD_GETLK, &wholeFile) == 0 && wholeFile.l_type != F_UNLCK;
    ::close(descriptor);
    return held;
}

class SharedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        testing_support::writeLibrary(libraryPath().toStdString(), {{"K1"}}, kShown.toStdString());
        shell::WriteINIValue(iniPath(), "Symbol Library", "Library Name", kShown);
        // The other copy shows its library window, as it was when it last ended.
        shell::WriteINIValue(iniPath(), "Windows", "Symbol Library", "True");
        shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].extra = kShown;
    }
    void TearDown() override {
        if (m_copy.state() != QProcess::NotRunning) m_copy.kill();
        m_copy.waitForFinished();
        shell::Program().reset();
    }

    QString libraryFolder() const { return m_tree.documentsFolder() + "/Symbol Libraries"; }
    QString libraryPath() const { return libraryFolder() + "/" + kFileName + shell::kLibraryExtension; }
    QString iniPath() const { return m_tree.documentsFolder() + "/Program Files/Trellisande.ini"; }
    QString savedLibraryName() const { return shell::ReadFixedINIText(iniPath(), "Symbol Library", "Library Name"); }

    // The library's description as its file holds it.
    QString description() const {
        const QByteArray bytes = testing_support::fileBytes(libraryPath()).mid(kDescriptionAt, kDescriptionLength);
        return QString::fromLatin1(bytes).trimmed();
    }

    // Starts the other copy and waits until it shows the library.
    ::testing::AssertionResult startOtherCopy() {
        QProcessEnvironment environment = m_tree.environment();
        environment.insert("TRELLISANDE_MESSAGE_LOG", m_tree.path("messages.log"));
        environment.insert("TRELLISANDE_MESSAGE_ANSWERS", "7");
        m_copy.setProcessEnvironment(environment);
        m_copy.setWorkingDirectory(m_tree.path("home"));
        m_copy.start(m_tree.program(), {});
        const bool shows = testing_support::waitUntil(
            [this] { return m_copy.state() == QProcess::NotRunning || claimedElsewhere(libraryPath()); },
            testing_support::kProgramRunDeadlineMs);
        if (shows && m_copy.state() == QProcess::Running) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the other copy does not show the library; it said:\n"
               << testing_support::fileBytes(m_tree.path("messages.log")).toStdString();
    }

    RunTree m_tree;
    QProcess m_copy;
    platform::user::MessageBoxRecorder m_messages;
};

// A library the other copy shows is renamed in neither: the rename says why
// and the library keeps its name in the file and in the settings; once the
// other copy has ended, the rename goes through.
TEST_F(SharedLibraryTest, ALibraryShownInAnotherCopyIsNotRenamed) {
    ASSERT_TRUE(startOtherCopy());
    shell::ClaimShownLibrary(libraryPath());
    shell::SetLibraryWindowShown(true);
    EXPECT_FALSE(shell::SetLibraryDescription(libraryFolder(), kFileName, kRenamed));
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(QString::fromStdString(m_messages.requests()[0].text),
              "The library '" + kShown +
                  "' is shown in another Trellisande window and cannot be renamed while it is shown there.");
    EXPECT_EQ(description(), kShown);
    ASSERT_TRUE(testing_support::endsCleanlyOn(m_copy, SIGTERM));
    EXPECT_EQ(savedLibraryName(), kShown);

    EXPECT_TRUE(shell::SetLibraryDescription(libraryFolder(), kFileName, kRenamed));
    EXPECT_EQ(description(), kRenamed);
    platform::kernel::FileClaim probe;
    EXPECT_EQ(probe.take(libraryPath().toStdString(), platform::kernel::ClaimKind::Exclusive),
              platform::kernel::ClaimResult::ClaimedElsewhere)
        << "this copy shows the library again after its rename";
}

} // namespace
