#pragma once
// Faults the simulated unit can be told to show, as a real unit might.

#include <cstdint>
#include <optional>
#include <vector>

namespace gpsu::sim {

// The kinds of request the unit counts, to place a fault in a phase of the work.
enum class SimPhase {
    AnyTransfer, // every control transfer
    SetAddress,  // DfuSe Set Address Pointer commands
    Erase,       // DfuSe erase commands (page or mass)
    Program,     // DNLOAD data blocks (block number >= 2)
    Upload,      // UPLOAD data blocks (block number >= 2)
    GetStatus,   // GETSTATUS requests
};

struct SimAddressRange {
    std::uint8_t alternate = 1;
    std::uint32_t first = 0; // inclusive
    std::uint32_t last = 0;  // inclusive
    bool overlaps(std::uint8_t alt, std::uint32_t addr, std::uint32_t length) const {
        if (alt != alternate || length == 0) return false;
        std::uint64_t end = std::uint64_t(addr) + length - 1;
        return addr <= last && end >= first;
    }
};

struct SimFaults {
    // The unit vanishes (as if unplugged) when the count-th request of the phase
    // arrives, counted from when the faults are set, starting at 1; that request and all
    // later ones fail with no-device, and the unit is no longer listed.
    struct Vanish {
        SimPhase phase = SimPhase::AnyTransfer;
        std::uint64_t count = 1;
    };
    std::optional<Vanish> vanish;

    // From the count-th request of the phase on, the unit stops moving: the command then
    // being executed never finishes and GETSTATUS answers dfuDNBUSY for ever.
    struct StopMoving {
        SimPhase phase = SimPhase::Erase;
        std::uint64_t count = 1;
    };
    std::optional<StopMoving> stopMoving;

    // From the count-th request of the phase on, the unit answers nothing: every
    // transfer times out.
    struct Unresponsive {
        SimPhase phase = SimPhase::AnyTransfer;
        std::uint64_t count = 1;
    };
    std::optional<Unresponsive> unresponsive;

    // Set Address, erase or program commands touching these ranges end in dfuERROR
    // with errTARGET, and change nothing.
    std::vector<SimAddressRange> errorRanges;

    // Uploads whose data range touches these ranges stall (and leave dfuERROR with
    // errSTALLEDPKT), as a failed read does.
    std::vector<SimAddressRange> failUploads;

    // Uploads return at most this many bytes.
    std::optional<std::uint32_t> shortUploadBytes;

    // Read-out protection is on, as an STM32's can be: Set Address and page erase end in
    // dfuERROR with errVENDOR, and uploads stall.
    bool readProtected = false;
};

} // namespace gpsu::sim
