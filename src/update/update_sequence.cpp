// The start of a sequence, the load of each slot's image, the step to the next slot and
// the automatic settings write. The operation timer's ticks are in operation_timer.cpp.

#include "update/update_sequence.h"

#include <algorithm>

#include "unit/presence.h"
#include "update/update_messages.h"
#include "update/update_sequence_impl.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// The file cells show "..." until a file is chosen; the dots go from every path, so the
// placeholder becomes an empty path.
std::string withoutPlaceholder(std::string text) {
    for (std::size_t at = text.find("..."); at != std::string::npos; at = text.find("...", at)) text.erase(at, 3);
    return text;
}

} // namespace

UpdateSequence::UpdateSequence(UnitSession& unit, UpdateHost& host)
    : impl_(std::make_unique<Impl>(*this, unit, host)) {}

UpdateSequence::~UpdateSequence() {
    // The host has seen any load through before it lets the sequence go; what is left is
    // an operation and its images. The host may already be gone, so it is not called.
    impl_->releaseOperation();
}

void UpdateSequence::start(const std::array<std::string, SLOT_COUNT>& cellTexts) {
    Impl& s = *impl_;
    // A unit lost under a sequence clears updating() before its operation is wound up.
    if (updating_ || s.holdsWork()) return;
    files_ = cellTexts;
    s.host.resetProgress();
    for (std::string& path : files_) path = withoutPlaceholder(path);
    phase_ = UpdatePhase::Idle;
    failure_.reset();
    auto refuse = [&](std::string message) { s.report({std::move(message), {}, true}); };
    if (std::all_of(files_.begin(), files_.end(), [](const std::string& p) { return p.empty(); }))
        return refuse(selectFileMessage());
    if (s.state == DS_NODEVICE) return refuse(connectCableMessage());
    if (s.state == DS_READY) {
        if (s.unit.model() == 0) {
            phase_ = UpdatePhase::ReadingModel;
            const ModelIdRead read = s.host.runModelRead();
            phase_ = UpdatePhase::Idle;
            s.unit.keepModelRead(read);
            // A read that never finished says nothing of the model: no firmware may be
            // checked against a guess, so nothing starts and the next Update reads again.
            if (s.unit.model() == 0) {
                if (read.outcome == ModelIdRead::Outcome::Lost)
                    return s.report({connectCableMessage(), read.reason, true});
                return s.report({{}, read.reason, false}); // sent away by the user
            }
        }
        const std::string& firmware = files_[SLOT_FW];
        if (!firmware.empty() && firmware.find(firmwareTag(s.unit.model())) == std::string::npos)
            return refuse(fwFileErrorMessage());
    }
    if (s.state != DS_READY || slot_ != 0) return;
    if (std::string refusal; !s.setUpdating(true, &refusal)) return s.report({{}, refusal, false});
    restarts_ = 0;
    currentFile_.clear();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (files_[std::size_t(slot)].empty()) continue;
        slot_ = slot;
        currentFile_ = files_[std::size_t(slot)];
        break;
    }
    lastPercent_ = 0;
    stallTicks_ = 0;
    s.startLoad();
}

LoadResult UpdateSequence::loadImage() {
    Impl& s = *impl_;
    const std::string path = currentFile_;
    // Exactly the "FW" cell's path: a file chosen for "FW" and another slot goes to the
    // internal flash in both.
    const int alternate = path == files_[SLOT_FW] ? 0 : 1;
    if (Status checked = s.device.checkImageFile(path); !checked) return {false, loadingErrorMessage(), checked.text()};
    if (Status launched = s.device.launchUpgrade(path, alternate); !launched)
        return {false, notMatchMessage(), launched.text()};
    s.host.sleepMs(400);
    return {true, {}, {}};
}

void UpdateSequence::loadFinished(const LoadResult& result) {
    Impl& s = *impl_;
    s.loadInFlight = false;
    if (!updating_) {
        // Called off while the image loaded (the unit was lost, or the user ended the
        // program): nothing to show, and an erase that started meanwhile must not run on.
        s.releaseOperation();
        s.endSequence();
        if (phase_ != UpdatePhase::Failed) s.report({connectCableMessage(), {}, false});
        return;
    }
    if (!result.ok) {
        s.releaseOperation();
        s.endSequence();
        s.setUnlessGone(DS_READY);
        return s.report({result.message, result.reason, true});
    }
    s.setUnlessGone(DS_ERASING);
    phase_ = UpdatePhase::Erasing;
    s.startTimer();
}

void UpdateSequence::advanceToNextSlot() {
    Impl& s = *impl_;
    if (s.loadInFlight || s.device.operation()) return;
    const std::int32_t state = s.state;
    if (state == DS_NODEVICE) {
        // Slot 0 as well: a later Update starts only from there.
        s.endSequence();
        return s.report({connectCableMessage(), {}, true});
    }
    if (state != DS_READY && state != DS_SLOTDONE) return;
    currentFile_.clear();
    for (int slot = std::max(slot_, 0); slot < SLOT_COUNT; ++slot) {
        if (files_[std::size_t(slot)].empty()) continue;
        slot_ = slot;
        currentFile_ = files_[std::size_t(slot)];
        stallTicks_ = 0;
        lastPercent_ = 0;
        s.startLoad();
        return;
    }
    s.endSequence();
    s.setUnlessGone(DS_READY);
    if (phase_ == UpdatePhase::Failed) return;
    phase_ = UpdatePhase::Done;
    if (autoApply_) s.host.applySettings();
}

bool UpdateSequence::toggleAutoApply() {
    if (!updating_) autoApply_ = !autoApply_;
    return autoApply_;
}

void UpdateSequence::setAutoApply(bool on) {
    if (!updating_) autoApply_ = on;
}

void UpdateSequence::forceUpdating(bool on) { impl_->setUpdating(on); }

void UpdateSequence::deviceLost() {
    Impl& s = *impl_;
    s.setUpdating(false);
    // An operation still running on a unit that is gone is wound up now rather than at
    // the next tick, so a unit plugged in again meets a sequence that has ended.
    if (!s.loadInFlight && (s.device.operation() || s.timerRunning)) s.lose();
}

void UpdateSequence::stop() {
    Impl& s = *impl_;
    if (!updating_ && !s.holdsWork()) return;
    s.releaseOperation();
    s.stopTimer();
    s.endSequence();
    s.setUnlessGone(DS_READY);
    s.report({{}, translate("UpdateSequence", "the program was ended"), false});
}

bool UpdateSequence::Impl::setUpdating(bool on, std::string* refusal) {
    if (!on) {
        lease.reset();
        seq.updating_ = false;
        return true;
    }
    if (!lease) lease = unit.begin(UnitJob::Update, refusal);
    seq.updating_ = lease.has_value();
    return seq.updating_;
}

void UpdateSequence::Impl::startLoad() {
    loadInFlight = true;
    seq.phase_ = UpdatePhase::Loading;
    seq.percent_ = 0;
    host.startLoad();
}

void UpdateSequence::Impl::startTimer() {
    timerRunning = true;
    host.startOperationTimer();
}

void UpdateSequence::Impl::stopTimer() {
    if (!timerRunning) return;
    timerRunning = false;
    host.stopOperationTimer();
}

void UpdateSequence::Impl::releaseOperation() { device.releaseUpgrade(); }

void UpdateSequence::Impl::setUnlessGone(std::int32_t to) {
    std::int32_t now = state.load();
    while (now != DS_NODEVICE && !state.compare_exchange_weak(now, to)) {
    }
}

void UpdateSequence::Impl::endSequence() {
    setUpdating(false);
    seq.slot_ = 0;
    seq.percent_ = 0;
    seq.lastPercent_ = 0;
    seq.stallTicks_ = 0;
}

void UpdateSequence::Impl::report(UpdateFailure failure) {
    seq.phase_ = UpdatePhase::Failed;
    seq.failure_ = std::move(failure);
    host.failed(*seq.failure_);
}

} // namespace gpsu
