#pragma once
// The jobs that talk to the unit, and the slot that lets one of them run at a time. A
// second job is refused with a reason that names the one running, instead of each caller
// checking flags of its own.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace gpsu {

// The failure code of a job refused because another one holds the unit.
inline constexpr std::uint32_t UNIT_BUSY = 0x12340201;

enum class UnitJob { None, ModelRead, MemoryRead, DatabaseRead, SettingsWrite, Update, Backup, Restore };

// "reading the model", "reading memory", "reading the database", "writing the settings",
// "updating", "backing up", "restoring a backup"; "" for None.
const char* unitJobName(UnitJob job);

class UnitJobSlot;

// The unit taken for a job; given back when the lease ends.
class UnitJobLease {
public:
    UnitJobLease(UnitJobLease&& other) noexcept;
    UnitJobLease& operator=(UnitJobLease&& other) noexcept;
    UnitJobLease(const UnitJobLease&) = delete;
    UnitJobLease& operator=(const UnitJobLease&) = delete;
    ~UnitJobLease();
    UnitJob job() const { return job_; }
    // Gives the unit back before the lease ends.
    void release();

private:
    friend class UnitJobSlot;
    UnitJobLease(UnitJobSlot* slot, UnitJob job) : slot_(slot), job_(job) {}
    UnitJobSlot* slot_;
    UnitJob job_;
};

class UnitJobSlot {
public:
    // Takes the slot for job; null with refusal ("the unit is busy reading the database")
    // while another job holds it.
    std::optional<UnitJobLease> take(UnitJob job, std::string* refusal);
    UnitJob running() const { return running_; }

private:
    friend class UnitJobLease;
    void give(UnitJob job);
    std::atomic<UnitJob> running_{UnitJob::None};
};

// The refusal for a job while `running` holds the unit.
std::string busyRefusal(UnitJob running);

} // namespace gpsu
