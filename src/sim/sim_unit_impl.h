#pragma once
// The simulated unit's insides. Everything below `mutex` is guarded by it.

#include <mutex>
#include <vector>

#include "sim/sim_dfu_machine.h"
#include "sim/sim_fault_tracker.h"
#include "sim/sim_folder.h"
#include "sim/sim_unit.h"

namespace gpsu::sim {

struct SimUnit::Impl {
    Impl(const SimOptions& options, SimMemories memories);

    // Standard USB requests: the part of the device the USB stack answers.
    ControlResult standardRequest(const SetupPacket& setup);
    bool selectAlternate(std::uint8_t alternate);
    std::uint32_t baseOf(std::uint8_t alternate) const { return memories[alternate]->base(); }

    const SimOptions options;
    const std::vector<std::uint8_t> deviceDescriptor;
    const std::vector<std::uint8_t> configDescriptor;
    SimClock clock;

    mutable std::mutex mutex;
    SimMemories memories;
    DfuMachine dfu;
    FaultTracker faults;
    SimCounters counters;
    std::uint8_t configuration = 1; // the host configures the unit as soon as it sees it
    bool vanished = false;
    bool unresponsive = false;
};

} // namespace gpsu::sim
