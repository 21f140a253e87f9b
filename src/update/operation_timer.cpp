// The operation timer: each tick follows the running erase or write of the current slot,
// draws its percent, turns a finished erase into the write and a finished write into the
// next slot, and watches for a unit that stopped moving or went away.

#include "device/dfu_types.h"
#include "unit/presence.h"
#include "update/update_messages.h"
#include "update/update_sequence.h"
#include "update/update_sequence_impl.h"
#include "util/translation.h"

namespace gpsu {

void UpdateSequence::tick() {
    Impl& s = *impl_;
    // A tick that was already queued when the sequence let go of its operation.
    const BackgroundOperation* operation = s.device.operation();
    if (s.loadInFlight || !operation) return;
    if (const Status status = operation->status(); !status) return s.operationFailed(*operation, status);
    switch (operation->operation()) {
    case ImageOperation::Erase: return s.eraseTick();
    case ImageOperation::Write: return s.writeTick();
    }
}

bool UpdateSequence::Impl::followOperation(std::int32_t running, UpdatePhase phase) {
    if (state == DS_NODEVICE) {
        lose();
        return false;
    }
    setUnlessGone(running);
    seq.phase_ = phase;
    const std::uint8_t percent = device.operation()->percent();
    seq.percent_ = percent;
    host.progress(phase, seq.slot_, percent);
    if (percent < 100) {
        stallWatch(percent);
        return false;
    }
    return true;
}

void UpdateSequence::Impl::eraseTick() {
    if (!followOperation(DS_ERASING, UpdatePhase::Erasing)) return;
    if (!device.writeImage()) {
        device.endOperation();
        return stallStop();
    }
    if (const Status launched = device.launchWrite(); !launched) {
        if (unitGone(launched.code())) return lose();
        return fail(operationFailedMessage(ImageOperation::Write, seq.slot_, launched.text()));
    }
    seq.phase_ = UpdatePhase::Writing;
}

void UpdateSequence::Impl::writeTick() {
    if (!followOperation(DS_WRITING, UpdatePhase::Writing)) return;
    device.endOperation();
    bool kept = true;
    if (const auto image = device.writeImage()) kept = host.slotWritten(seq.slot_, *image);
    releaseOperation();
    stopTimer();
    if (!kept) {
        // The host has said why; no further slot is started.
        endSequence();
        setUnlessGone(DS_READY);
        return report({{}, translate("UpdateSequence", "the written image was refused"), false});
    }
    seq.slot_ += 1;
    setUnlessGone(DS_SLOTDONE);
    seq.advanceToNextSlot();
}

void UpdateSequence::Impl::operationFailed(const BackgroundOperation& operation, const Status& status) {
    // The operation has ended in an error: never a finished write.
    if (unitGone(status.code())) return lose();
    // A unit that stays busy past the library's bound has stopped moving: the stall watch
    // decides, as it would while the operation was still waiting on it. (On a real unit
    // the library's bound is far longer than the watch, so the watch always comes first.)
    if (status.code() == DFU_ERR_TIMEOUT) return stallWatch(operation.percent());
    fail(operationFailedMessage(operation.operation(), seq.slot_, status.text()));
}

bool UpdateSequence::Impl::unitGone(std::uint32_t code) {
    if (state == DS_NODEVICE) return true;
    if (code == DFU_ERR_NO_DEVICE || !device.isAttached()) {
        // Pulled out: an unplug may first surface as an I/O or pipe error, before the
        // presence poll has looked. The poll would find the same.
        state = DS_NODEVICE;
        return true;
    }
    return false;
}

void UpdateSequence::Impl::stallWatch(std::uint8_t percent) {
    if (percent != seq.lastPercent_) {
        seq.lastPercent_ = percent;
        seq.stallTicks_ = 0;
        return;
    }
    if (seq.stallTicks_ > STALL_TICK_LIMIT) return stallStop();
    ++seq.stallTicks_;
}

void UpdateSequence::Impl::stallStop() {
    releaseOperation();
    stopTimer();
    host.resetProgress();
    // Each restart begins the whole sequence again; a unit that keeps stopping is given
    // up on instead of being restarted for ever.
    if (seq.restarts_ >= STALL_RESTART_LIMIT) {
        endSequence();
        setUnlessGone(DS_READY);
        return report({stalledMessage(), {}, true});
    }
    ++seq.restarts_;
    setUpdating(true);
    seq.slot_ = 0;
    setUnlessGone(DS_READY);
    seq.advanceToNextSlot();
}

void UpdateSequence::Impl::lose() {
    releaseOperation();
    stopTimer();
    host.resetProgress();
    endSequence();
    // The operation may have met the unit gone before the presence poll did; the poll
    // sets 0 if it is really gone, and a unit still there is ready for the next Update.
    setUnlessGone(DS_READY);
    report({connectCableMessage(), {}, false});
}

void UpdateSequence::Impl::fail(const std::string& message) {
    releaseOperation();
    stopTimer();
    endSequence();
    setUnlessGone(DS_READY);
    report({message, {}, true});
}

} // namespace gpsu
