#include "session/unit_session.h"

#include <utility>

namespace gpsu {

UnitSession::UnitSession(std::string fixedPath) : fixedPath_(std::move(fixedPath)) {
    if (!fixedPath_.empty()) device_.setDevicePath(fixedPath_);
}

PresenceChange UnitSession::poll() {
    const bool found = fixedPath_.empty() ? device_.findDevice(DFU_DEVICE_DESCRIPTION) : device_.isAttached();
    std::lock_guard lock(mutex_);
    if (!found) {
        deviceState_ = DS_NODEVICE;
        if (!attached_.exchange(false)) return PresenceChange::None;
        model_ = 0;
        modelId_ = {0, 0};
        return PresenceChange::Lost;
    }
    // Only "no unit" becomes "ready": the update sequence's states are never overwritten.
    std::int32_t expected = DS_NODEVICE;
    deviceState_.compare_exchange_strong(expected, DS_READY);
    if (attached_.exchange(true)) return PresenceChange::None;
    return std::exchange(everAttached_, true) ? PresenceChange::Back : PresenceChange::Attached;
}

UnitIdentity UnitSession::identity() const { return {device_.devicePath(), device_.deviceName()}; }

int UnitSession::model() const {
    std::lock_guard lock(mutex_);
    return model_;
}

std::array<std::uint8_t, 2> UnitSession::modelId() const {
    std::lock_guard lock(mutex_);
    return modelId_;
}

void UnitSession::keepModelRead(const ModelIdRead& read) {
    std::lock_guard lock(mutex_);
    modelId_ = read.id;
    model_ = read.model();
}

void UnitSession::forgetModel() {
    std::lock_guard lock(mutex_);
    model_ = 0;
    modelId_ = {0, 0};
}

ModelIdRead UnitSession::readModel() {
    {
        std::lock_guard lock(mutex_);
        if (model_ != 0) return {ModelIdRead::Outcome::Read, modelId_, {}};
    }
    std::string refusal;
    std::optional<UnitJobLease> lease = begin(UnitJob::ModelRead, &refusal);
    if (!lease) return {ModelIdRead::Outcome::Dismissed, {0, 0}, refusal};
    const ModelIdRead read = readModelId(device_);
    keepModelRead(read);
    return read;
}

std::optional<UnitJobLease> UnitSession::begin(UnitJob job, std::string* refusal) { return job_.take(job, refusal); }

} // namespace gpsu
