// The download wizard as a window test shows it in passing: its log and
// settings go to a folder of the test's own, and it never starts reading the
// server's index, however slowly the machine runs before the test closes it.
#pragma once

#include "app/base/program_state.h"
#include "app/forms/documents/frmDownloadWizard.h"
#include "tests/support/temporary_folder.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>

namespace testing_support {

// While it lives, the wizard's files are in a temporary folder (the shared
// and the user's data folder alike) and the wizard's activation, which
// starts the timed index step, never reaches it; the folders are restored
// afterwards.
class IdleDownloadWizard : public QObject {
public:
    IdleDownloadWizard()
        : m_dataFolder(shell::Program().ApplicationFolders.ApplicationDataFolder),
          m_userDataFolder(shell::Program().ApplicationFolders.UserDataFolder),
          m_iniFile(shell::Program().ApplicationFolders.DownloadWizardIniFile) {
        auto& folders = shell::Program().ApplicationFolders;
        folders.ApplicationDataFolder = QString::fromStdString(m_folder.path());
        folders.UserDataFolder = folders.ApplicationDataFolder;
        folders.DownloadWizardIniFile = QString::fromStdString(m_folder.file("Download Wizard.ini"));
        QApplication::instance()->installEventFilter(this);
    }
    ~IdleDownloadWizard() override {
        QApplication::instance()->removeEventFilter(this);
        auto& folders = shell::Program().ApplicationFolders;
        folders.ApplicationDataFolder = m_dataFolder;
        folders.UserDataFolder = m_userDataFolder;
        folders.DownloadWizardIniFile = m_iniFile;
    }
    IdleDownloadWizard(const IdleDownloadWizard&) = delete;
    IdleDownloadWizard& operator=(const IdleDownloadWizard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::WindowActivate && qobject_cast<frmDownloadWizard*>(watched) != nullptr;
    }

private:
    TemporaryFolder m_folder;
    QString m_dataFolder;
    QString m_userDataFolder;
    QString m_iniFile;
};

} // namespace testing_support
