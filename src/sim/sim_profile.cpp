/*
 * Converts boot loader profiles to their command-line names and back; the reverse lookup compares
 * against the forward one, so spellings cannot differ.
 */
#include "sim/sim_profile.h"

namespace gpsu::sim {

const char* simProfileName(SimProfile profile) { return profile == SimProfile::StStack ? "st-stack" : "default"; }

std::optional<SimProfile> simProfileNamed(const std::string& name) {
    for (SimProfile profile : {SimProfile::Default, SimProfile::StStack})
        if (name == simProfileName(profile)) return profile;
    return std::nullopt;
}

} // namespace gpsu::sim
