// Looking up the support address on the download server, with the last
// known one in the main INI file as the fallback.

#include "app/documents/support_email.h"

#include "app/base/file_helpers.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/wait_pointer.h"
#include "app/documents/downloads/download_index.h"
#include "app/documents/downloads/download_log_lines.h"
#include "app/documents/downloads/download_transfer.h"

#include <QFile>
#include <QStringList>
#include <QWidget>

namespace documents {
namespace support_address {

constexpr char kAddressSection[] = "Email Address";

// The main window disabled while the lookup lets events run, as it was after.
class MainWindowHold {
public:
    MainWindowHold() {
        if (shell::MainWindowSkinning* main = shell::Program().windows.MainSkinning) m_window = main->Window();
        if (m_window == nullptr) return;
        m_wasEnabled = m_window->isEnabled();
        m_window->setEnabled(false);
    }
    ~MainWindowHold() {
        if (m_window != nullptr) m_window->setEnabled(m_wasEnabled);
    }
    MainWindowHold(const MainWindowHold&) = delete;
    MainWindowHold& operator=(const MainWindowHold&) = delete;

private:
    QWidget* m_window = nullptr;
    bool m_wasEnabled = true;
};

// The address of the first line "key, address" of the address file whose
// key matches; "" when none.
QString addressOfKey(const QStringList& lines, const QString& key) {
    for (const QString& line : lines) {
        const QStringList parts = line.split(u',');
        if (parts.size() == 2 && parts[0].trimmed().toUpper() == key) return parts[1].trimmed();
    }
    return {};
}

// The address the server gives for the key; "" when there is no server, the
// file does not come or has no plain address for the key.
QString serverAddress(const QString& key) {
    FileTransfer transfer;
    if (!FtpConnect(transfer, DownloadServerUrl()).succeeded()) return {};
    const QString temporary = shell::MakeUniqueTempFileName(shell::Program().ApplicationFolders.TempFolder, QString(), true);
    if (temporary.isEmpty()) return {};
    const QString serverPath = QStringLiteral("/%1/%2").arg(QLatin1String(kDownloadRemoteFolder), QLatin1String(kSupportAddressFile));
    QStringList lines;
    if (FtpGetFile(transfer, serverPath, temporary, kSupportAddressFileMaxBytes).succeeded()) {
        FtpDisconnect(transfer);
        ReadTextLines(temporary, lines);
    }
    FtpDisconnect(transfer);
    QFile::remove(temporary);
    const QString address = addressOfKey(lines, key);
    return IsPlainEmailAddress(address) ? address : QString();
}

} // namespace support_address

QString LookupSupportEmail(const QString& key, const QString& defaultAddress) {
    const QString upperKey = key.trimmed().toUpper();
    QString address;
    {
        shell::WaitPointer waiting;
        support_address::MainWindowHold hold;
        address = support_address::serverAddress(upperKey);
    }
    const QString iniFile = shell::Program().ApplicationFolders.MainIniFile;
    const QString section = QString::fromLatin1(support_address::kAddressSection);
    if (address.isEmpty()) {
        int32_t type = shell::kIniTextType;
        address = shell::IniText(shell::ReadINIValue(iniFile, section, upperKey, defaultAddress, type));
    }
    address = address.trimmed();
    shell::WriteINIValue(iniFile, section, upperKey, address);
    return address;
}

bool IsPlainEmailAddress(const QString& address) {
    if (address.count(u'@') != 1 || address.startsWith(u'@') || address.endsWith(u'@')) return false;
    for (const QChar character : address) {
        if (character.isSpace() || character.unicode() < 0x20 || QStringLiteral("?&#%\"'<>").contains(character)) {
            return false;
        }
    }
    return true;
}

} // namespace documents
