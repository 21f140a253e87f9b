#pragma once
// A backup's or a restore's progress carried from its worker to the wait box: a queued
// call only when the line or the whole percent changes, not one per block read.

#include <cstddef>

#include "app/wait_dlg.h"
#include "backup/backup_progress.h"

namespace gpsu::app {

class WaitBoxProgress {
public:
    // box outlives the worker (the window waits for its workers before it goes).
    explicit WaitBoxProgress(CWaitDlg& box) : box_(&box) {}
    // On the worker's thread, after each block.
    void operator()(const AreaProgress& progress);

private:
    CWaitDlg* box_;
    BackupStage stage_ = BackupStage::Reading;
    std::size_t area_ = 0;
    int percent_ = -1; // none shown yet
};

} // namespace gpsu::app
