// The download wizard opened from the Help menu against the local test
// server: a folder tree for the program's folders and the server's files, a
// driver that runs steps on the open wizard once each is ready, and the
// messages it shows.
#pragma once

#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/forms/documents/frmDownloadWizard.h"
#include "app/shell/options_commands.h"
#include "platform/kernel/clock.h"
#include "platform/user/message_box.h"
#include "tests/support/deadline.h"
#include "tests/support/download_server.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace download_wizard_fixture {

// Steps on the open wizard, each run once its condition holds, from a
// repeating timer that never runs two at once; a step must not wait, so
// clicks that start long work are posted. A wizard still open 30 s after the
// last step ran, or when a step never became ready, is rejected as a failure.
class WizardDriver {
public:
    using Ready = std::function<bool(frmDownloadWizard&)>;
    using Act = std::function<void(frmDownloadWizard&)>;

    WizardDriver() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(10);
        m_sinceStep.start();
    }
    void then(const Ready& ready, const Act& act) { m_steps.push_back({ready, act}); }
    bool done() const { return m_steps.empty(); }

private:
    void tick() {
        auto* wizard = qobject_cast<frmDownloadWizard*>(QApplication::activeModalWidget());
        if (wizard == nullptr || m_running) return;
        if (m_sinceStep.elapsed() > kMostWaitMs) {
            ADD_FAILURE() << "the wizard was left open";
            m_steps.clear();
            wizard->hide();
            wizard->QDialog::done(QDialog::Rejected);
            return;
        }
        if (m_steps.empty() || !m_steps.front().first(*wizard)) return;
        m_running = true;
        const Act act = m_steps.front().second;
        m_steps.pop_front();
        act(*wizard);
        m_sinceStep.restart();
        m_running = false;
    }

    static constexpr qint64 kMostWaitMs = testing_support::kWaitDeadlineMs;
    QTimer m_timer;
    QElapsedTimer m_sinceStep;
    std::deque<std::pair<Ready, Act>> m_steps;
    bool m_running = false;
};

// The server's list has been read and shown on the "Files" page.
inline bool listShown(frmDownloadWizard& wizard) { return wizard.optFiles->isEnabled() && wizard.optFiles->isChecked(); }
// A run has ended and the list is built again.
inline bool runEnded(frmDownloadWizard& wizard) {
    return wizard.optFiles->isEnabled() && wizard.cmdStop->isHidden() &&
           wizard.txtLog->toPlainText().contains(QLatin1String("Total files downloaded: "));
}
inline void post(QPushButton* button) { QTimer::singleShot(0, button, &QPushButton::click); }

class DownloadWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        auto& folders = shell::Program().ApplicationFolders;
        // The shared data folder, which the program only reads, and the
        // user's own, which takes the downloads and the log.
        folders.ApplicationDataFolder = path("appdata");
        folders.UserDataFolder = path("user");
        folders.DocumentsDataFolder = path("documents");
        folders.ProgramFilesFolder = path("appdata/Program Files");
        folders.ActiveHelpFolder = path("appdata/Active Help");
        folders.TempFolder = path("temp");
        folders.UserProgramFilesFolder = path("documents/Program Files");
        folders.DownloadWizardIniFile = path("documents/Program Files/Download Wizard.ini");
        folders.MainIniFile = path("documents/Program Files/Trellisande.ini");
        for (const QString& folder : {folders.ApplicationDataFolder, folders.DocumentsDataFolder, folders.TempFolder,
                                      folders.UserProgramFilesFolder, path("server/T10W")}) {
            QDir().mkpath(folder);
        }
        // Waits count on a manual clock that each pass of events moves on.
        platform::kernel::useManualClock(0, {});
        shell::Program().seams.ProcessEvents = [] {
            QCoreApplication::processEvents();
            platform::kernel::advanceManualClock(5);
        };
        shell::Program().seams.ShellOpen = [this](const QString& opened) {
            m_opened.append(opened);
            return 0;
        };
    }
    void TearDown() override {
        shell::Program().reset();
        platform::kernel::useSystemClock();
    }

    QString path(const QString& relative) const { return QDir(QString::fromStdString(m_folder.path())).filePath(relative); }

    // Starts the server on the folder "server" and names it in the settings.
    void startServer(const testing_support::DownloadServer::Options& options = {}) {
        m_server = std::make_unique<testing_support::DownloadServer>(path("server"), path("requests.log"), options);
        ASSERT_TRUE(m_server->running());
        shell::WriteINIValue(shell::Program().ApplicationFolders.DownloadWizardIniFile, "Download Wizard",
                             "Server URL", m_server->url());
    }
    // A file on the server below T10W, in a remote folder written with backslashes.
    void serve(const QString& remoteFolder, const QString& name, const QByteArray& bytes) {
        const QString folder = path("server/T10W/" + QString(remoteFolder).replace('\\', '/'));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // An index line; size -1 is the bytes' own size.
    void index(const QString& remoteFolder, const QString& name, qsizetype size, const QString& stamp = kStamp) {
        m_index += QStringLiteral("\"%1\",\"%2\",%3,\"%4\",0,\"\"\r\n").arg(remoteFolder, name).arg(size).arg(stamp);
    }
    // Serves the file and names it in the index.
    void offer(const QString& remoteFolder, const QString& name, const QByteArray& bytes) {
        serve(remoteFolder, name, bytes);
        index(remoteFolder, name, bytes.size());
    }
    void publishIndex() { serve(QString(), "Index.dat", m_index.toUtf8()); }

    // Opens the wizard from the Help menu while the driver runs its steps.
    void openFromHelpMenu(WizardDriver& driver) {
        shell::HelpMenuCommand(2);
        EXPECT_TRUE(driver.done()) << "not every step ran";
    }
    // The wizard opened, its list started as it is offered and the window
    // closed once the run has ended: the selection it offered, and the log.
    void runAsOffered(QString& selection, QStringList& log) {
        WizardDriver driver;
        driver.then(listShown, [&selection](frmDownloadWizard& wizard) {
            selection = wizard.lblSelection->text();
            post(wizard.cmdStart);
        });
        driver.then(runEnded, [&log](frmDownloadWizard& wizard) {
            log = logLines(wizard);
            post(wizard.cmdClose);
        });
        openFromHelpMenu(driver);
    }
    QString setting(const QString& key) const {
        int32_t type = shell::kIniTextType;
        return shell::IniText(shell::ReadINIValue(shell::Program().ApplicationFolders.DownloadWizardIniFile,
                                                  "Download Wizard", key, QStringLiteral("(unset)"), type));
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& request : m_messages.requests()) texts << QString::fromStdString(request.text);
        return texts;
    }
    static QStringList logLines(frmDownloadWizard& wizard) { return wizard.txtLog->toPlainText().split('\n'); }

    static constexpr char kStamp[] = "2026-03-01 14:05:00";

    testing_support::TemporaryFolder m_folder;
    platform::user::MessageBoxRecorder m_messages;
    std::unique_ptr<testing_support::DownloadServer> m_server;
    QString m_index;
    QStringList m_opened;
};

} // namespace download_wizard_fixture
