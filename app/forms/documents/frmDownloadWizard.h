// Pending: the download wizard. Until the downloads are built, showing it
// notes the call and returns at once without showing anything; its results
// say that nothing was downloaded, unless a test gave them
// (Program().pendingWindows.DownloadedUpgrade).
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class frmDownloadWizard : public QDialog {
    Q_OBJECT
public:
    explicit frmDownloadWizard(QWidget* parent = nullptr);

    int exec() override;

    // A downloaded upgrade program; empty when none.
    QString PRV_UpgradeEXEPath;
    // Not 0 when this run of the wizard downloaded the upgrade.
    int32_t PRV_UpgradeEXEType = 0;
};
