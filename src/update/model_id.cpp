// Which model is attached, from the two identification bytes its external flash keeps.

#include "update/update_sequence.h"

namespace gpsu {

namespace {

constexpr int MODEL_ID_ADDRESS = 0x7F0038;
// The unit's boot loader answers this block as a whole; the model is its first two bytes.
constexpr int MODEL_ID_READ_LENGTH = 40;

} // namespace

int modelFromId(std::uint8_t first, std::uint8_t second) { return first == 0x88 && second == 0x77 ? 1 : 2; }

const char* firmwareTag(int model) { return model == 1 ? "KT408" : "KT306"; }

std::array<std::uint8_t, 2> readModelId(STUAPI& device) {
    std::uint8_t buffer[MODEL_ID_READ_LENGTH] = {};
    if (device.ReadMemory(buffer, MODEL_ID_READ_LENGTH, MODEL_ID_ADDRESS) != 1) return {0, 0};
    return {buffer[0], buffer[1]};
}

} // namespace gpsu
