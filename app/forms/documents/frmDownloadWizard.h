// The download wizard: reads the server's download index, offers the missing
// and newer files as a tree with check boxes, downloads the checked ones with
// progress, a stop and a log, and hands an upgrade program back to its caller.
#pragma once

#include "app/base/form_dialog.h"
#include "app/forms/documents/download_tree.h"
#include "app/forms/documents/download_wizard_log.h"

#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace documents {
class FileTransfer;
struct DownloadIndexEntry;
struct DownloadListNode;
} // namespace documents

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Controls (their object names are the member names):
//   picStrip      the top strip with the two option buttons, the selection label and the meter
//   optFiles      "Files": shows the tree
//   optLog        "Log": shows the log box
//   lblSelection  "(n) Items Selected For Download"
//   Meter         the progress meter, hidden until a download runs
//   tvwFiles      the tree of offered files with check boxes
//   txtLog        the read-only log, newest line first
//   cmdStart      "Start" (disabled at first); cmdStop "Stop" (hidden, in Start's place); cmdClose "Close"
class frmDownloadWizard : public FormDialog {
    Q_OBJECT
public:
    explicit frmDownloadWizard(QWidget* parent = nullptr);
    ~frmDownloadWizard() override;

    void ApplySkin() override;

    // An upgrade program to offer, trimmed when the window unloads; empty when none.
    QString PRV_UpgradeEXEPath;
    // 1 when the upgrade was downloaded while the window was open, else 0.
    int32_t PRV_UpgradeEXEType = 0;

    QWidget* picStrip = nullptr;
    QRadioButton* optFiles = nullptr;
    QRadioButton* optLog = nullptr;
    QLabel* lblSelection = nullptr;
    QProgressBar* Meter = nullptr;
    documents::DownloadTreeWidget* tvwFiles = nullptr;
    QPlainTextEdit* txtLog = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdClose = nullptr;

    // The log: with finish the unfinished line plus the text becomes the
    // newest finished line, else the text becomes the unfinished line.
    void AddLogText(const QString& text, bool finish);
    int32_t CountSelectedItems() const;
    // The size of the selected files; total gets the size of all offered files.
    int64_t SelectedDownloadSize(int64_t& total) const;
    void ShowSelectionCount();
    void RestoreNodeStates();
    // The window's transfer session: the addresses it asked for.
    const documents::FileTransfer& Transfer() const;

protected:
    void QueryUnloadByCloseBox() override {}
    void Activated() override;
    void done(int result) override;

private:
    struct RunState;

    void placeControls();
    void colourTree();
    void showPage(bool files);
    void timerFired();
    void warnIndexFailed(const QString& text);
    void offerList();
    void rebuildList();
    void addListNodes(QTreeWidgetItem* parent, const std::vector<documents::DownloadListNode>& nodes);
    void treeCheckClicked(QTreeWidgetItem* node);
    void startClicked();
    void stopClicked();
    void closeClicked();
    bool askToStop();
    void unload(int result);

    // The download run (frmDownloadWizard_run.cpp).
    struct IndexResult {
        int32_t number = 0;
        QString text;
    };
    // One checked file of a group, directly in it or in a subfolder node.
    struct FileDownload {
        QString root;
        QTreeWidgetItem* group = nullptr;
        QTreeWidgetItem* subfolder = nullptr;
        QTreeWidgetItem* file = nullptr;
        QString matchRule;
        bool writeLog = false;
    };
    IndexResult ConnectAndReadDownloadIndex();
    void readIndex(const std::function<void(const IndexResult&)>& remember);
    int32_t runDownloads();
    int32_t DownloadCategoryFiles(const QString& rootFolder, const QString& group, int32_t& fileCount,
                                  const QString& matchRule, QString& foundPath, bool writeLog);
    int32_t downloadFile(const FileDownload& download, int32_t& fileCount, QString& foundPath);
    bool prepareFolder(const FileDownload& download, QString& folder);
    void fileFetched(const FileDownload& download, const documents::DownloadIndexEntry& entry, const QString& folder);
    void removeUnusedHelpTopics();
    void progressReported(const QString& name, int64_t size, int64_t bytes);
    void abortTransfer();

    std::unique_ptr<RunState> m_run;
    documents::DownloadWizardLog m_log;
    QTimer m_timer;
    bool m_activatedOnce = false;
};
