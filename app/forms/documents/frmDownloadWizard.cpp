// The pending download wizard.

#include "app/forms/documents/frmDownloadWizard.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

frmDownloadWizard::frmDownloadWizard(QWidget* parent) : QDialog(parent) { setObjectName("frmDownloadWizard"); }

int frmDownloadWizard::exec() {
    shell::NotePendingCall("frmDownloadWizard.Show");
    if (const auto& upgrade = shell::Program().pendingWindows.DownloadedUpgrade) {
        PRV_UpgradeEXEPath = upgrade->first;
        PRV_UpgradeEXEType = upgrade->second;
    }
    return QDialog::Rejected;
}
