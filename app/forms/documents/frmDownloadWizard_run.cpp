// The download wizard's run: logging on and reading the index, downloading
// the checked files group by group into their folders, and the progress.

#include "app/forms/documents/download_wizard_state.h"
#include "app/forms/documents/frmDownloadWizard.h"

#include "app/base/app_message_box.h"
#include "app/base/events.h"
#include "app/base/data_folders.h"
#include "app/base/file_helpers.h"
#include "app/base/program_state.h"
#include "app/documents/downloads/download_compare.h"
#include "app/documents/downloads/download_list.h"
#include "app/documents/downloads/download_log_lines.h"
#include "app/documents/downloads/download_meter.h"
#include "app/documents/downloads/download_paths.h"
#include "app/documents/help/active_help.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace download_wizard_run {

constexpr char kRule[] = "-----------------------------------------";  // 41 hyphens
constexpr char kSuccess[] = "success.";
constexpr char kCancel[] = "cancel.";
constexpr char kCanceled[] = "The download process was canceled.";
constexpr char kDownloadLogName[] = "Download Log.txt";
constexpr char kHelpGroup[] = "Active Help";
constexpr char kHelpIndexName[] = "Active Help Index.dat";

// The order the categories are fetched in after the upgrades, "Library"
// after the sound libraries; their roots are the download groups' own.
constexpr std::array<const char*, 16> kFetchOrder = {
    "Program Files", "Skins", "Export", "Sound Effect Libraries", "Library", "Symbol Libraries",
    "Ladder Diagrams", "Legends", "Templates", "PLC IO Modules", "Variable Speed Drive Modules",
    "Soft Starter Modules", "Terminal Strips", "Documents", "Wire Label Templates", kHelpGroup,
};
// The category whose downloads are noted in a "Download Log.txt" beside them.
constexpr char kLoggedGroup[] = "Symbol Libraries";

QString presentTime() { return QDateTime::currentDateTime().toString(QLatin1String(documents::kDownloadStampFormat)); }

// The upgrade a run takes: the first whose name starts with the program's own major version.
QString upgradeMatchRule() {
    return QStringLiteral("FIRSTMATCH,Upgrade_%1_").arg(documents::ProgramDownloadVersion().Major);
}

// True when the rule takes the file: "FIRSTFILE"; the subfolder's text, or
// for a direct file its node's text; for a direct file "FIRSTMATCH," and a
// prefix of its node's text. Letter case is ignored.
bool ruleTakes(const QString& rule, const QTreeWidgetItem* subfolder, const QString& fileText) {
    const QString trimmed = rule.trimmed();
    if (trimmed.compare(QLatin1String("FIRSTFILE"), Qt::CaseInsensitive) == 0) return true;
    if (subfolder != nullptr) return trimmed.compare(subfolder->text(0).trimmed(), Qt::CaseInsensitive) == 0;
    if (trimmed.compare(fileText.trimmed(), Qt::CaseInsensitive) == 0) return true;
    const QString prefix = QStringLiteral("FIRSTMATCH,");
    return trimmed.startsWith(prefix, Qt::CaseInsensitive) &&
           fileText.startsWith(trimmed.mid(prefix.size()), Qt::CaseInsensitive);
}

// The topics of the user's help folder, the only ones a removal may take.
QStringList topicFiles() {
    return QDir(shell::UserDataPath(shell::Program().ApplicationFolders.ActiveHelpFolder))
        .entryList({QStringLiteral("*.txw")}, QDir::Files | QDir::System);
}

} // namespace download_wizard_run

using download_wizard_run::kSuccess;

frmDownloadWizard::IndexResult frmDownloadWizard::ConnectAndReadDownloadIndex() {
    using namespace download_wizard_run;
    AddLogText(kRule, true);
    AddLogText(presentTime(), true);
    AddLogText(QStringLiteral("Connecting to the Trellisande web site..."), false);
    m_run->busy = -1;
    IndexResult first;
    const auto remember = [&first](const IndexResult& result) {
        if (first.number == 0) first = result;
    };
    const documents::DownloadResult connected = documents::FtpConnect(m_run->transfer, documents::DownloadServerUrl());
    if (connected.number != 0) {
        AddLogText("ERROR: " + connected.text, true);
        remember({connected.number, connected.text});
    } else {
        m_run->busy = 1;
        AddLogText(kSuccess, true);
        readIndex(remember);
    }
    AddLogText(QStringLiteral("Disconnecting from the Trellisande web site..."), false);
    const documents::DownloadResult disconnected = documents::FtpDisconnect(m_run->transfer);
    AddLogText(disconnected.number != 0 ? "ERROR: " + disconnected.text : QString(kSuccess), true);
    if (disconnected.number != 0) remember({disconnected.number, disconnected.text});
    m_run->busy = 0;
    if (m_run->closeState == documents::kCloseAfterStep) unload(QDialog::Rejected);
    return first;
}

// Fetches the index into a temporary file and reads it; a failure is remembered.
void frmDownloadWizard::readIndex(const std::function<void(const IndexResult&)>& remember) {
    const QString temporary = shell::MakeUniqueTempFileName(shell::Program().ApplicationFolders.TempFolder, "tmp", false);
    AddLogText(QStringLiteral("Reading file information..."), false);
    const QString indexPath = QStringLiteral("/%1/Index.dat").arg(QLatin1String(documents::kDownloadRemoteFolder));
    documents::DownloadResult result =
        documents::FtpGetFile(m_run->transfer, indexPath, temporary, documents::kDownloadIndexMaxBytes);
    if (result.number == 0) result = documents::ReadDownloadIndex(temporary, m_run->entries);
    AddLogText(result.number != 0 ? "ERROR: " + result.text : QString(kSuccess), true);
    if (result.number != 0) remember({result.number, result.text});
    QFile::remove(temporary);
}

void frmDownloadWizard::rebuildList() {
    AddLogText(QStringLiteral("Comparing files and building a list..."), false);
    tvwFiles->clear();
    const documents::DownloadList list = documents::BuildDownloadList(m_run->entries, PRV_UpgradeEXEPath);
    if (!list.RefusedLines.isEmpty()) AddLogText(QString(), true);
    for (const QString& refused : list.RefusedLines) AddLogText(refused, true);
    addListNodes(nullptr, list.TopNodes);
    AddLogText(QStringLiteral("List Completed."), false);
    RestoreNodeStates();
    int64_t total = 0;
    cmdStart->setEnabled(SelectedDownloadSize(total) > 0);
    ShowSelectionCount();
}

void frmDownloadWizard::startClicked() {
    if (m_run->busy != 0) return;
    int64_t total = 0;
    const int64_t selected = SelectedDownloadSize(total);
    if (selected == 0) {
        shell::AppMsgBox(QStringLiteral("Please select something to download."), platform::user::MB_ICONASTERISK,
                         QStringLiteral("Download Wizard"));
        return;
    }
    optFiles->setEnabled(false);
    cmdStart->hide();
    cmdStop->show();
    cmdStop->setEnabled(true);
    m_run->closeState = documents::kNoClose;
    showPage(false);
    for (const QString& line : {QString(), QString(download_wizard_run::kRule), download_wizard_run::presentTime(),
                                QStringLiteral("Starting download:")}) {
        AddLogText(line, true);
    }
    m_run->busy = 1;
    m_run->failedFiles = 0;
    m_run->progress.Reset(selected);
    documents::SetProgressMeter(Meter, -1, QStringLiteral("Downloading Files..."));
    Meter->show();
    const int32_t count = runDownloads();
    Meter->hide();
    AddLogText(QStringLiteral("Downloading finished."), true);
    const QString downloaded = QStringLiteral("Total files downloaded: %1").arg(count);
    // The count alone would pass over the files that failed: they are told too.
    const QString failed = m_run->failedFiles == 0
                               ? QString()
                               : QStringLiteral("Files that failed: %1 (the log tells why).").arg(m_run->failedFiles);
    AddLogText(downloaded, true);
    if (!failed.isEmpty()) AddLogText(failed, true);
    m_run->busy = 0;
    if (m_run->closeState == documents::kCloseAfterStep) {
        unload(QDialog::Rejected);
        return;
    }
    rebuildList();
    optFiles->setEnabled(true);
    cmdStart->show();
    cmdStop->hide();
    shell::AppMsgBox(failed.isEmpty() ? downloaded : downloaded + shell::CrLf2 + failed,
                     failed.isEmpty() ? platform::user::MB_ICONASTERISK : platform::user::MB_ICONEXCLAMATION);
}

// The groups in their order until the user stops; the count of files downloaded.
int32_t frmDownloadWizard::runDownloads() {
    using namespace download_wizard_run;
    int32_t count = 0;
    QString upgrade;
    const documents::DownloadRoots roots = documents::ProgramDownloadRoots();
    // The user's data folder may not be there before its first download; a
    // failure to make it is logged with each file that needs it.
    shell::CreateOwnerOnlyFolder(roots.ApplicationData);
    const documents::DownloadCategory& upgrades = documents::kUpgradeCategory;
    if (DownloadCategoryFiles(roots.Folder(upgrades.Root), upgrades.Name, count, upgradeMatchRule(), upgrade, false) != 0) {
        return count;
    }
    if (!upgrade.isEmpty()) {
        PRV_UpgradeEXEPath = upgrade;
        PRV_UpgradeEXEType = 1;
    }
    for (const char* name : kFetchOrder) {
        const documents::DownloadCategory* group = documents::FindDownloadCategory(name);
        QString found;
        const bool writeLog = QLatin1String(name) == QLatin1String(kLoggedGroup);
        if (DownloadCategoryFiles(roots.Folder(group->Root), name, count, {}, found, writeLog) != 0) break;
        if (QLatin1String(name) == QLatin1String(kHelpGroup)) removeUnusedHelpTopics();
    }
    return count;
}

// Topics the new help index does not name go, only when that index came in
// this run and reads; each removal is logged.
void frmDownloadWizard::removeUnusedHelpTopics() {
    if (!m_run->helpIndexArrived) return;
    const documents::ActiveHelpIndexNames index = documents::ReadActiveHelpIndexNames();
    if (!index.read || index.names.isEmpty()) return;
    const QStringList before = download_wizard_run::topicFiles();
    documents::RemoveUnusedActiveHelpFiles(0);
    const QStringList after = download_wizard_run::topicFiles();
    for (const QString& topic : before) {
        if (!after.contains(topic)) AddLogText("Removed the unused help topic " + topic + ".", true);
    }
}

int32_t frmDownloadWizard::DownloadCategoryFiles(const QString& rootFolder, const QString& group, int32_t& fileCount,
                                                 const QString& matchRule, QString& foundPath, bool writeLog) {
    foundPath.clear();
    QTreeWidgetItem* groupNode = documents::FindTreeNode(*tvwFiles, group);
    if (groupNode == nullptr || !documents::NodeChecked(groupNode)) return 0;
    std::vector<FileDownload> files;
    for (int child = 0; child < groupNode->childCount(); ++child) {
        QTreeWidgetItem* folder = groupNode->child(child);
        if (folder->childCount() == 0 || !documents::NodeChecked(folder)) continue;
        for (int file = 0; file < folder->childCount(); ++file) {
            files.push_back({rootFolder, groupNode, folder, folder->child(file), matchRule, writeLog});
        }
    }
    for (int child = 0; child < groupNode->childCount(); ++child) {
        files.push_back({rootFolder, groupNode, nullptr, groupNode->child(child), matchRule, writeLog});
    }
    for (const FileDownload& download : files) {
        const bool wanted = documents::NodeChecked(download.file) && documents::NodeEntryNumber(download.file) > 0;
        if (wanted && downloadFile(download, fileCount, foundPath) != 0) return -1;
    }
    return 0;
}

// One checked file: into its folder under a temporary name and renamed in
// whole by the transfer, its write time set to the index stamp.
int32_t frmDownloadWizard::downloadFile(const FileDownload& download, int32_t& fileCount, QString& foundPath) {
    using namespace download_wizard_run;
    const documents::DownloadIndexEntry entry = m_run->entries[documents::NodeEntryNumber(download.file) - 1];
    QString folder;
    if (!prepareFolder(download, folder)) return 0;
    const QString destination = QDir(folder).filePath(entry.FileName);
    AddLogText("Downloading " + QFileInfo(entry.FileName).completeBaseName() + "...", false);
    const documents::DownloadResult result = documents::DownloadUrlToFile(
        m_run->transfer, documents::DownloadFileUrl(documents::DownloadServerUrl(), entry), destination, entry.FileSize);
    const bool stopping = m_run->closeState != documents::kNoClose;
    if (result.number != 0) {
        AddLogText(stopping ? QString(kCancel) : "ERROR: " + result.text, true);
        if (!stopping) ++m_run->failedFiles;
    } else {
        // A file that came whole before the stop took effect is kept as downloaded.
        AddLogText(kSuccess, true);
        fileFetched(download, entry, folder);
        ++fileCount;
        if (foundPath.isEmpty() && !download.matchRule.trimmed().isEmpty() &&
            ruleTakes(download.matchRule, download.subfolder, download.file->text(0))) {
            foundPath = destination;
        }
    }
    if (stopping) {
        AddLogText(kCanceled, true);
        return -1;
    }
    shell::ProcessPendingEvents();
    return 0;
}

// The file's times become the index stamp's, so that it then compares as current.
void frmDownloadWizard::fileFetched(const FileDownload& download, const documents::DownloadIndexEntry& entry,
                                    const QString& folder) {
    using namespace download_wizard_run;
    documents::SetFileTimes(QDir(folder).filePath(entry.FileName), presentTime(), entry.DateStamp);
    if (download.writeLog) {
        documents::AppendTextLine(QDir(folder).filePath(kDownloadLogName), documents::DownloadLogLine(entry));
    }
    const bool helpIndex = download.group->text(0) == QLatin1String(kHelpGroup) &&
                           entry.FileName.compare(QLatin1String(kHelpIndexName), Qt::CaseInsensitive) == 0;
    if (helpIndex) m_run->helpIndexArrived = true;
}

void frmDownloadWizard::progressReported(const QString& name, int64_t size, int64_t bytes) {
    if (m_run->closeState != documents::kNoClose) return;
    const int32_t percent = m_run->progress.Report(name, size, bytes);
    if (percent > 0) documents::SetProgressMeter(Meter, percent, QString());
}

void frmDownloadWizard::abortTransfer() { m_run->transfer.Abort(); }

// The group's folder, then the subfolder's, made below the root without
// following links; a failure is logged and the file passed over.
bool frmDownloadWizard::prepareFolder(const FileDownload& download, QString& folder) {
    const QString group = download.group->text(0);
    for (const QTreeWidgetItem* node : {download.group, download.subfolder}) {
        if (node == nullptr) continue;
        const QString subfolder = node == download.group ? QString() : node->text(0);
        const documents::DownloadResult made = documents::PrepareDownloadFolder(download.root, group, subfolder, folder);
        if (made.number == 0) continue;
        AddLogText("Error creating the " + node->text(0).toUpper() + " folder. ERROR: " + made.text, true);
        return false;
    }
    return true;
}

void frmDownloadWizard::addListNodes(QTreeWidgetItem* parent, const std::vector<documents::DownloadListNode>& nodes) {
    for (const documents::DownloadListNode& node : nodes) {
        QTreeWidgetItem* item =
            documents::AddTreeNode(*tvwFiles, parent, node.Text, node.IsGroup(), node.Checked, node.EntryNumber,
                                   static_cast<documents::DownloadNodePicture>(node.Picture));
        addListNodes(item, node.Children);
    }
}
