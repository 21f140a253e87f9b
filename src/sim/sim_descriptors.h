#pragma once
// The USB descriptors the simulated boot loader sends.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gpsu::sim {

inline constexpr std::uint8_t SIM_STRING_MANUFACTURER = 1;
inline constexpr std::uint8_t SIM_STRING_PRODUCT = 2;
inline constexpr std::uint8_t SIM_STRING_SERIAL = 3;
inline constexpr std::uint8_t SIM_STRING_ALT0 = 4;
inline constexpr std::uint8_t SIM_STRING_ALT1 = 5;
inline constexpr std::uint16_t SIM_LANGUAGE_ID = 0x0409;

std::vector<std::uint8_t> buildDeviceDescriptor();
std::vector<std::uint8_t> buildConfigDescriptor(std::uint16_t transferSize);

// The text of string `index` (1 and up); nothing for 0 (the language list) or an
// unknown index.
std::optional<std::string> stringText(std::uint8_t index, const std::string& serial);

// String descriptor `index` as sent: the language list for 0, else UTF-16LE text.
std::optional<std::vector<std::uint8_t>> buildStringDescriptor(std::uint8_t index,
                                                               const std::string& serial);

} // namespace gpsu::sim
