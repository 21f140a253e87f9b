#pragma once
// Which model a unit is: the two identification bytes its external flash keeps, and the
// firmware files each model takes.

#include <array>
#include <cstdint>
#include <string>

#include "unit/unit_access.h"

namespace gpsu {

// The two bytes at 0x7F0038 tell the model: 0x88 0x77 is model 1, anything else 2.
int modelFromId(std::uint8_t first, std::uint8_t second);
// The text a firmware file's path must contain for a model ("KT408", "KT306").
const char* firmwareTag(int model);

// What a read of the identification bytes came to.
struct ModelIdRead {
    enum class Outcome {
        Read,      // the bytes were read
        Refused,   // the unit answered, but not with the bytes (units of model 2 may not answer)
        Lost,      // the unit went away during the read
        Dismissed, // the user sent the wait box away before the read ended
    };
    Outcome outcome = Outcome::Refused;
    std::array<std::uint8_t, 2> id{}; // 0, 0 unless read
    std::string reason;               // why, unless read

    // The model by the rule: the bytes decide, and a read the unit refused is model 2.
    // 0 (unknown) for a read that never finished: the next Update or Apply reads again.
    int model() const;
};

// Reads the identification bytes (40 bytes at 0x7F0038 through readMemory).
ModelIdRead readModelId(UnitAccess& device);

} // namespace gpsu
