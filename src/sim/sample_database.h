#pragma once
// What a new simulated unit holds in its external flash: a small camera database
// around Lyon, a few user points and the model identification, so that a first read of
// a new unit shows real rows.

#include <cstdint>
#include <span>

namespace gpsu::sim {

// Where the unit's firmware keeps things in the external flash.
inline constexpr std::uint32_t SAMPLE_HEADER_ADDRESS = 0;
inline constexpr std::uint32_t SAMPLE_RECORDS_ADDRESS = 20;
inline constexpr std::uint32_t SAMPLE_RECORD_SIZE = 17;
inline constexpr std::uint32_t SAMPLE_USER_POINTS_ADDRESS = 400000;
inline constexpr std::uint32_t SAMPLE_USER_POINT_SIZE = 11;

// Model identification bytes for model 1 or 2; false for any other model.
bool modelIdentification(int model, std::uint8_t out[2]);

// Writes the sample database, the user points and the model bytes into an erased image
// of the external flash (whose first byte is address 0).
void writeSampleContents(std::span<std::uint8_t> external, int model);

} // namespace gpsu::sim
