#pragma once
// How the window answers the update sequence: failures as message boxes through the
// prompts seam, each phase as its colour of the progress bars in the update list, the
// model read behind the wait box, the load step on a worker, and the operation timer.

#include <chrono>
#include <thread>

#include "app/oskelt_dlg.h"
#include "ui/ui_prompts.h"
#include "update/update_messages.h"

namespace gpsu::app {

class COskeltDlg::UpdateHostForWindow final : public UpdateHost {
public:
    explicit UpdateHostForWindow(COskeltDlg& window) : w_(window) {}

    // The message box shows the failure's text alone; the reason is for the command line.
    void failed(const UpdateFailure& failure) override {
        if (failure.shown) ui::prompts().message(&w_, QString::fromStdString(failure.text));
    }
    void progress(UpdatePhase phase, int slot, int percent) override {
        w_.m_listUpdate.UpdateProgress(slot, 2, percent, phase == UpdatePhase::Erasing ? COLOUR_ERASE : COLOUR_WRITE);
    }
    void resetProgress() override { w_.resetProgressCells(); }
    ModelIdRead runModelRead() override { return w_.runModelRead(); }
    void startLoad() override {
        auto result = std::make_shared<LoadResult>();
        UpdateSequence* sequence = w_.m_sequence.get();
        w_.m_workers.start(
            [sequence, result] {
                std::string failure;
                if (!runGuarded([&] { *result = sequence->loadImage(); }, failure))
                    *result = {false, MSG_LOADING_ERROR, failure};
            },
            [sequence, result] { sequence->loadFinished(*result); });
    }
    void startOperationTimer() override { w_.m_timerOperation.start(TIMER_PERIOD_MS); }
    void stopOperationTimer() override { w_.m_timerOperation.stop(); }
    // Auto mode: whatever the settings list holds goes to the unit, the page opened or
    // not (never opened in this run, the block is all 0xFF).
    void applySettings() override { w_.OnBnClickedApply(); }
    void sleepMs(unsigned ms) override {
        if (w_.m_bPauses) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

private:
    COskeltDlg& w_;
};

} // namespace gpsu::app
