/*
 * Lets one job at a time hold a slot, through a lease that gives the slot back when destroyed.
 * Taking swaps None for the job in a single atomic step, and releasing swaps the job back to None.
 * A lease keeps a plain pointer to its slot, so the slot must outlive it.
 */
#include "session/unit_job.h"

#include <utility>

#include "util/translation.h"

namespace gpsu {

const char* unitJobName(UnitJob job) {
    switch (job) {
    case UnitJob::None: break;
    case UnitJob::ModelRead: return "reading the model";
    case UnitJob::MemoryRead: return "reading memory";
    case UnitJob::DatabaseRead: return "reading the database";
    case UnitJob::SettingsWrite: return "writing the settings";
    case UnitJob::Update: return "updating";
    case UnitJob::Backup: return "backing up";
    case UnitJob::Restore: return "restoring a backup";
    }
    return "";
}

std::string busyRefusal(UnitJob running) {
    // A whole sentence for each job: languages do not all put the job after "busy".
    switch (running) {
    case UnitJob::None: break;
    case UnitJob::ModelRead: return translate("UnitJob", "the unit is busy reading the model");
    case UnitJob::MemoryRead: return translate("UnitJob", "the unit is busy reading memory");
    case UnitJob::DatabaseRead: return translate("UnitJob", "the unit is busy reading the database");
    case UnitJob::SettingsWrite: return translate("UnitJob", "the unit is busy writing the settings");
    case UnitJob::Update: return translate("UnitJob", "the unit is busy updating");
    case UnitJob::Backup: return translate("UnitJob", "the unit is busy backing up");
    case UnitJob::Restore: return translate("UnitJob", "the unit is busy restoring a backup");
    }
    return "the unit is busy ";
}

std::optional<UnitJobLease> UnitJobSlot::take(UnitJob job, std::string* refusal) {
    UnitJob expected = UnitJob::None;
    // Testing and setting together keeps two threads from both finding the slot free. On failure
    // the exchange writes the running job into expected, so the refusal names the job that stood
    // in the way even if it ends meanwhile.
    if (running_.compare_exchange_strong(expected, job)) return UnitJobLease(this, job);
    if (refusal) *refusal = busyRefusal(expected);
    return std::nullopt;
}

void UnitJobSlot::give(UnitJob job) {
    UnitJob expected = job;
    // Clears the slot only while it still shows this job.
    running_.compare_exchange_strong(expected, UnitJob::None);
}

// The source is left without a slot, so its destructor gives nothing back and the job goes on
// under the new lease.
UnitJobLease::UnitJobLease(UnitJobLease&& other) noexcept
    : slot_(std::exchange(other.slot_, nullptr)), job_(other.job_) {}

UnitJobLease& UnitJobLease::operator=(UnitJobLease&& other) noexcept {
    if (this != &other) {
        // The job held so far is given back first; overwriting slot_ would leave its slot busy for
        // good.
        release();
        slot_ = std::exchange(other.slot_, nullptr);
        job_ = other.job_;
    }
    return *this;
}

UnitJobLease::~UnitJobLease() { release(); }

void UnitJobLease::release() {
    // slot_ is emptied as it is used, so a release() followed by the destructor gives back once.
    if (slot_) std::exchange(slot_, nullptr)->give(job_);
}

} // namespace gpsu
