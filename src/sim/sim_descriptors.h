#pragma once
// The USB descriptors the simulated boot loader sends.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_unit.h"

namespace gpsu::sim {

// The indexes of the unit's strings, from 1 (0 asks for the list of languages).
enum SimString : std::uint8_t {
    SIM_STRING_MANUFACTURER = 1,
    SIM_STRING_PRODUCT,
    SIM_STRING_SERIAL,
    SIM_STRING_ALT0,
    SIM_STRING_ALT1,
};
inline constexpr std::uint16_t SIM_LANGUAGE_ID = 0x0409;

std::vector<std::uint8_t> buildDeviceDescriptor(const SimIdentity& identity = {});
std::vector<std::uint8_t> buildConfigDescriptor(std::uint16_t transferSize);

// The text of string `index` (1 and up) as the unit sends it; nothing for 0 (the
// language list), an unknown index, or a string the unit cannot give.
std::optional<std::string> stringText(std::uint8_t index, const SimOptions& options);

// String descriptor `index` as sent: the language list for 0, else UTF-16LE text.
std::optional<std::vector<std::uint8_t>> buildStringDescriptor(std::uint8_t index, const SimOptions& options);

} // namespace gpsu::sim
