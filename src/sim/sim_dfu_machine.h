#pragma once
// The boot loader's DFU class requests: the DFU state machine with ST's DfuSe commands,
// acting on the unit's flash. Not locked: the unit calls it under its own mutex.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "device/dfu_types.h"
#include "sim/sim_folder.h"
#include "sim/sim_unit.h"

namespace gpsu::sim {

class DfuMachine {
public:
    // What one request may use and change besides the machine itself.
    struct Context {
        SimMemories& memories;
        const SimOptions& options;
        const SimFaults& faults;
        SimCounters& counters;
        std::uint64_t nowUs; // when the request arrives
    };

    struct Answer {
        ControlResult result;
        bool leaveDfu = false; // the unit resets into its application after this answer
    };

    DfuMachine(std::uint32_t pointer, SimProfile profile) : behaviour_(behaviourOf(profile)), pointer_(pointer) {}

    // A request to the DFU interface (class, recipient interface 0).
    Answer handle(const SetupPacket& setup, std::span<const std::uint8_t> outData, Context& context);

    // As after a USB reset: alternate 0, dfuIDLE, pointer at `pointer`, moving again.
    void reset(std::uint32_t pointer);
    // SET_INTERFACE: the alternate's memory is now the target; back to dfuIDLE (out of a
    // hang after failed work too).
    void selectAlternate(std::uint8_t alternate, std::uint32_t pointer);
    void forceError(std::uint8_t status);
    // The work in hand never finishes, until resumed or reset.
    void stopMoving() { stopped_ = true; }
    void resumeMoving() { stopped_ = false; }

    std::uint8_t state() const;
    std::uint8_t alternate() const { return alternate_; }

private:
    struct Pending {
        std::uint16_t block = 0;
        std::vector<std::uint8_t> data;
    };
    struct Work {
        std::uint8_t status = STATUS_OK; // or the error the command ends with
        std::uint64_t durationUs = 0;
        bool flashWork = false; // an erase or a program, as opposed to a command
    };

    Answer request(const SetupPacket& setup, std::span<const std::uint8_t> outData, Context& context);
    Answer dnload(const SetupPacket& setup, std::span<const std::uint8_t> data, const Context& context);
    Answer upload(const SetupPacket& setup, Context& context);
    Answer getStatus(const SetupPacket& setup, Context& context);
    Answer clearStatus();
    Answer abort();
    Answer whileStopped(const SetupPacket& setup, const Context& context);
    Answer stall();
    Answer refuse();
    Answer statusAnswer(std::uint32_t pollMs, std::uint8_t state) const;

    Work execute(const Pending& pending, Context& context);
    Work command(std::span<const std::uint8_t> data, Context& context);
    Work program(const Pending& pending, Context& context);
    Work erase(std::uint32_t address, std::uint32_t length, std::uint64_t sectors, Context& context);
    bool touchesErrorRange(std::uint64_t address, std::uint64_t length, const Context& context) const;

    const SimBehaviour behaviour_;
    std::uint8_t state_ = dfuIDLE;
    std::uint8_t status_ = STATUS_OK;
    std::uint8_t alternate_ = 0;
    std::uint32_t pointer_ = 0;
    std::optional<Pending> pending_;
    std::uint64_t busyUntilUs_ = 0;
    std::uint8_t workStatus_ = STATUS_OK;
    bool stopped_ = false;
    bool hung_ = false; // failed work left the firmware in dfuDNBUSY (failedWorkHangs)
};

} // namespace gpsu::sim
