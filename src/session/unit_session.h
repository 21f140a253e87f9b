#pragma once
// One attached unit as the programs work with it: who it is, whether it is there, which
// model it is, and the one job that may talk to it at a time. The window and the command
// line both hold one; neither keeps its own copy of presence, the model or busy flags.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "session/unit_job.h"
#include "unit/model_id.h"
#include "unit/presence.h"
#include "unit/unit_access.h"
#include "util/result.h"

namespace gpsu {

// What a presence look saw change.
enum class PresenceChange {
    None,     // as before
    Attached, // found for the first time
    Lost,     // gone since the look before
    Back,     // found again after it was lost
};

// Who the unit is: the interface's path, the description and serial number it gives, and
// the USB port it hangs on ("<bus>-<port>.<port>..."; empty where it is not on USB).
struct UnitIdentity {
    std::string path;
    std::string description;
    std::string serial;
    std::string portPath;
};

class UnitSession {
public:
    // fixedPath: work on that interface only (the command line's --device); empty: the
    // interface listed last, when it describes itself as the unit, for as long as it stays.
    explicit UnitSession(std::string fixedPath = {});

    // Works on the interface at path from now on (empty: the one listed last again), as if
    // the unit worked on before had gone and this one come: the next look tells it as
    // attached. For when no job runs.
    void choose(const std::string& path);
    // Chooses the unit attached now, if nothing is chosen yet: it stays the one worked on
    // when it goes, whatever other unit is there.
    void pin();
    // The path chosen, or given at the start; empty when none is.
    std::string chosenPath() const;
    UnitSession(const UnitSession&) = delete;
    UnitSession& operator=(const UnitSession&) = delete;

    // One look for the unit, from any thread. A unit that goes takes its model with it:
    // the next one may be of the other model.
    PresenceChange poll();
    // The same on a listing just made (by whoever looks at every unit attached).
    PresenceChange poll(const std::vector<DfuInterfaceInfo>& interfaces);
    bool attached() const { return attached_; }
    UnitIdentity identity() const;

    // The model, 0 until read in this attachment, and the identification bytes of the last
    // read (0, 0 unless read).
    int model() const;
    std::array<std::uint8_t, 2> modelId() const;
    // Keeps what a read of the identification bytes came to: the bytes always, the model
    // when the read said one (a read cut short leaves it unknown, to be read again).
    void keepModelRead(const ModelIdRead& read);
    void forgetModel();
    // The model, read from the unit first when unknown in this attachment (as the job
    // ModelRead). A read refused because another job runs comes back Dismissed with the
    // refusal as its reason.
    ModelIdRead readModel();

    // Takes the unit for a job, or refuses: null with the refusal naming the running job.
    std::optional<UnitJobLease> begin(UnitJob job, std::string* refusal = nullptr);
    // Runs work as job, the unit held for it meanwhile; while another job holds the unit,
    // work does not run and the refusal is the failure (code UNIT_BUSY).
    template <class Work>
    Status run(UnitJob job, Work&& work) {
        std::string refusal;
        std::optional<UnitJobLease> lease = begin(job, &refusal);
        if (!lease) return Failure{UNIT_BUSY, refusal};
        return work(device_);
    }
    UnitJob runningJob() const { return job_.running(); }
    bool busy() const { return runningJob() != UnitJob::None; }

    // What the update sequence and the presence states are kept in.
    UnitAccess& device() { return device_; }
    std::atomic<std::int32_t>& deviceState() { return deviceState_; }

private:
    std::string fixedPath_;     // guarded by mutex_
    std::uint64_t choices_ = 0; // how often choose() was called
    UnitAccess device_;
    std::atomic<std::int32_t> deviceState_{DS_NODEVICE};
    std::atomic<bool> attached_{false};
    mutable std::mutex mutex_; // the model, the identity and the presence history
    bool everAttached_ = false;
    UnitIdentity identity_;
    int model_ = 0;
    std::array<std::uint8_t, 2> modelId_{0, 0};
    UnitJobSlot job_;
};

} // namespace gpsu
