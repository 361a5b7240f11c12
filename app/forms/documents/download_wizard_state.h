// What the download wizard keeps while it is open, beside its controls: the
// close and busy states, the index entries and the progress of a run.
#pragma once

#include "app/documents/downloads/download_index.h"
#include "app/documents/downloads/download_transfer.h"
#include "app/forms/documents/download_progress.h"
#include "app/forms/documents/frmDownloadWizard.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace documents {

// The close state: nothing asked, a stop or close was asked, close as soon as the running step ends.
enum DownloadCloseState : int32_t { kNoClose = 0, kStopAsked = 1, kCloseAfterStep = 2 };

} // namespace documents

struct frmDownloadWizard::RunState {
    int32_t closeState = documents::kNoClose;
    // 0 idle, -1 logging on, 1 reading or downloading.
    int32_t busy = 0;
    std::vector<documents::DownloadIndexEntry> entries;
    documents::DownloadRunProgress progress;
    documents::FileTransfer transfer;
    // "Active Help Index.dat" came in this run.
    bool helpIndexArrived = false;
    // Checked files of this run that did not come.
    int32_t failedFiles = 0;
};
