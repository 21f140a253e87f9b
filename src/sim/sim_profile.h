#pragma once
// Which boot loader the simulated unit stands for. Boot loaders that speak DfuSe differ
// in the corners of the protocol; a host has to get along with all of them, so the
// simulation can play more than one.

#include <optional>
#include <string>

namespace gpsu::sim {

enum class SimProfile {
    Default, // the unit's own ROM boot loader: every refused request leaves dfuERROR
    StStack, // a boot loader built on ST's USB device stack, with its older releases' ways
};

// The ways a profile departs from the default one, as switches the DFU machine reads.
struct SimBehaviour {
    // A DNLOAD or UPLOAD the state does not take stalls and leaves dfuERROR; without it,
    // the stall is all there is and the state stays as it was.
    bool refusalEntersError = true;
    // An erase leaves the address pointer at the address it erased, so the host has to
    // set it again before programming.
    bool eraseMovesPointer = false;
    // One-byte commands other than Get Commands (mass erase, read unprotect) are taken,
    // report OK and do nothing.
    bool ignoresOneByteCommands = false;
    // A failed erase or program leaves the firmware in dfuDNBUSY until a USB reset; the
    // default reports it as dfuERROR.
    bool failedWorkHangs = false;
};

constexpr SimBehaviour behaviourOf(SimProfile profile) {
    switch (profile) {
    case SimProfile::StStack:
        return {.refusalEntersError = false,
                .eraseMovesPointer = true,
                .ignoresOneByteCommands = true,
                .failedWorkHangs = true};
    case SimProfile::Default: break;
    }
    return {};
}

// The profile's name on the command lines ("default", "st-stack") and back.
const char* simProfileName(SimProfile profile);
std::optional<SimProfile> simProfileNamed(const std::string& name);
inline constexpr const char* SIM_PROFILE_NAMES = "default, st-stack";

} // namespace gpsu::sim
