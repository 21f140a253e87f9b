#pragma once
// What the update sequence keeps beside its public members, and the steps its command,
// load and timer share.

#include "update/update_sequence.h"

namespace gpsu {

struct UpdateSequence::Impl {
    Impl(UpdateSequence& owner, UnitSession& session, UpdateHost& updateHost)
        : seq(owner), unit(session), device(session.device()), state(session.deviceState()), host(updateHost) {}

    UpdateSequence& seq;
    UnitSession& unit;
    UnitAccess& device;
    std::atomic<std::int32_t>& state;
    UpdateHost& host;
    // The unit, held as the job Update while a sequence runs.
    std::optional<UnitJobLease> lease;

    // The load step launches the operation on its own thread; the driving thread looks at
    // it only once loadFinished() has been handed the load's result.
    bool loadInFlight = false;
    bool timerRunning = false;

    // An operation, or a load that will start one, belongs to the sequence.
    bool holdsWork() const { return loadInFlight || device.operation() || timerRunning; }

    // Marks the sequence running or not, taking the unit for it or giving it back; false
    // (with refusal) when another job holds the unit.
    bool setUpdating(bool on, std::string* refusal = nullptr);
    void startLoad();
    void startTimer();
    void stopTimer();
    // Stops the operation the sequence follows, if any, and lets go of the images it
    // held: the one it works on and the one prepared for the write.
    void releaseOperation();
    // Moves the state to `to` unless the presence poll has found the unit gone (0), which
    // only the poll itself may undo.
    void setUnlessGone(std::int32_t to);
    // Not busy, back at slot 0, the watch cleared. The phase is the caller's to set.
    void endSequence();

    // What an erase tick and a write tick do alike: the unit's loss, the state and the
    // percent shown, the stall watch. true once the operation has reached 100 percent.
    bool followOperation(std::int32_t running, UpdatePhase phase);
    void eraseTick();
    void writeTick();
    void operationFailed(const BackgroundOperation& operation, const Status& status);
    void stallWatch(std::uint8_t percent);
    void stallStop();
    // Whether the unit is gone, checked before a failure is reported: a failure of a
    // unit that was pulled out is the silent loss, not an error of the unit.
    bool unitGone(std::uint32_t code);
    // The unit disappeared under an erase or a write.
    void lose();
    // Ends the sequence with a message; slot's cell keeps what it shows.
    void fail(const std::string& message);
    // The sequence is refused or has ended early: phase Failed, the failure kept and
    // told to the host.
    void report(UpdateFailure failure);
};

} // namespace gpsu
