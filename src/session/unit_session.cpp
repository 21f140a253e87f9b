/*
 * Follows one unit through repeated looks and lends its device to one job at a time. A look copies
 * the choice, matches it against the listing without holding the lock, then locks again to store
 * identity and presence, unless the choice changed meanwhile. The model is kept once read, until
 * the unit is lost, another is chosen or it is forgotten. mutex_ guards the choice, identity and
 * model, while the job slot keeps jobs apart.
 */
#include "session/unit_session.h"

#include <utility>

#include "device/discovery.h"

namespace gpsu {

UnitSession::UnitSession(std::string fixedPath) : fixedPath_(std::move(fixedPath)) {
    if (!fixedPath_.empty()) device_.setDevicePath(fixedPath_);
}

void UnitSession::choose(const std::string& path) {
    std::lock_guard lock(mutex_);
    fixedPath_ = path;
    // Makes a poll() already under way discard what it saw, since its copy of the count no longer
    // matches.
    ++choices_;
    device_.setDevicePath(path);
    attached_ = false;
    deviceState_ = DS_NODEVICE;
    model_ = 0;
    modelId_ = {0, 0};
    identity_ = {};
}

void UnitSession::pin() {
    std::lock_guard lock(mutex_);
    // From the next look on, poll() takes the branch for a chosen path, so losing this unit no
    // longer lets another be picked.
    if (fixedPath_.empty() && attached_) fixedPath_ = identity_.path;
}

std::string UnitSession::chosenPath() const {
    std::lock_guard lock(mutex_);
    return fixedPath_;
}

PresenceChange UnitSession::poll() { return poll(listDfuInterfaces()); }

PresenceChange UnitSession::poll(const std::vector<DfuInterfaceInfo>& interfaces) {
    UnitIdentity seen;
    bool found = false;
    std::string fixedPath;
    std::uint64_t choice = 0;
    {
        std::lock_guard lock(mutex_);
        fixedPath = fixedPath_;
        // Copied under the same lock as the path, so that the two belong together when compared
        // after the look.
        choice = choices_;
    }
    if (fixedPath.empty() && attached_) {
        // The unit found stays the one worked on while it is there, however many others
        // come; when it goes it is lost, and only the next look takes another.
        if (std::optional<DfuInterfaceInfo> info = device_.attachedInterface(interfaces);
            info && info->description == DFU_DEVICE_DESCRIPTION) {
            found = true;
            seen = {device_.devicePath(), info->description, info->serial, info->portPath};
        }
    } else if (fixedPath.empty()) {
        found = device_.findDevice(DFU_DEVICE_DESCRIPTION, interfaces);
        // Filled in even when nothing was found; seen is used only when found is set.
        seen = {device_.devicePath(), device_.deviceName(), device_.deviceSerial(), device_.devicePortPath()};
    } else if (std::optional<DfuInterfaceInfo> info = device_.attachedInterface(interfaces)) {
        found = true;
        seen = {device_.devicePath(), info->description.empty() ? UNNAMED_DFU_DEVICE : info->description, info->serial,
                info->portPath};
    }
    std::lock_guard lock(mutex_);
    // A look at the unit chosen before says nothing of the one chosen since (and may have
    // pointed the device at the unit listed last meanwhile).
    if (choice != choices_) {
        if (!fixedPath_.empty()) device_.setDevicePath(fixedPath_);
        return PresenceChange::None;
    }
    // Not cleared on a loss, so identity() still names the unit that went.
    if (found) identity_ = std::move(seen);
    if (!found) {
        deviceState_ = DS_NODEVICE;
        // exchange returns the earlier value, so a loss is reported once and further empty looks
        // give None.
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
        // A known model is answered without a lease, so this works even while another job runs.
        // The lock ends with this block: keepModelRead() takes the same mutex, which is not
        // recursive, and would deadlock.
        if (model_ != 0) return {ModelIdRead::Outcome::Read, modelId_, {}};
    }
    std::string refusal;
    std::optional<UnitJobLease> lease = begin(UnitJob::ModelRead, &refusal);
    if (!lease) return {ModelIdRead::Outcome::Dismissed, {0, 0}, refusal};
    const ModelIdRead read = readModelId(device_);
    // Stored before the lease ends on return, so the model is in place by the time another job can
    // start.
    keepModelRead(read);
    return read;
}

std::optional<UnitJobLease> UnitSession::begin(UnitJob job, std::string* refusal) { return job_.take(job, refusal); }

} // namespace gpsu
