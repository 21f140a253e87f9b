#include "session/unit_session.h"

#include <utility>

namespace gpsu {

UnitSession::UnitSession(std::string fixedPath) : fixedPath_(std::move(fixedPath)) {
    if (!fixedPath_.empty()) device_.setDevicePath(fixedPath_);
}

std::string usbPortPath(const std::string& interfacePath) {
    const std::string prefix = "USB:";
    if (interfacePath.compare(0, prefix.size(), prefix) != 0) return {};
    const std::size_t end = interfacePath.find(':', prefix.size());
    return interfacePath.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
}

PresenceChange UnitSession::poll() {
    UnitIdentity seen;
    bool found = false;
    if (fixedPath_.empty()) {
        found = device_.findDevice(DFU_DEVICE_DESCRIPTION);
        seen = {device_.devicePath(), device_.deviceName(), device_.deviceSerial(), {}};
    } else if (std::optional<DfuInterfaceInfo> info = device_.attachedInterface()) {
        found = true;
        seen = {
            device_.devicePath(), info->description.empty() ? UNNAMED_DFU_DEVICE : info->description, info->serial, {}};
    }
    seen.portPath = usbPortPath(seen.path);
    std::lock_guard lock(mutex_);
    if (found) identity_ = std::move(seen);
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

UnitIdentity UnitSession::identity() const {
    std::lock_guard lock(mutex_);
    return identity_;
}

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
