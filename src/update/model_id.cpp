// Which model is attached, from the two identification bytes its external flash keeps.

#include "device/dfu_error.h"
#include "update/update_sequence.h"

namespace gpsu {

namespace {

constexpr int MODEL_ID_ADDRESS = 0x7F0038;
// The unit's boot loader answers this block as a whole; the model is its first two bytes.
constexpr int MODEL_ID_READ_LENGTH = 40;

} // namespace

int modelFromId(std::uint8_t first, std::uint8_t second) { return first == 0x88 && second == 0x77 ? 1 : 2; }

const char* firmwareTag(int model) { return model == 1 ? "KT408" : "KT306"; }

int ModelIdRead::model() const {
    switch (outcome) {
    case Outcome::Read: return modelFromId(id[0], id[1]);
    case Outcome::Refused: return 2;
    case Outcome::Lost:
    case Outcome::Dismissed: break;
    }
    return 0;
}

ModelIdRead readModelId(STUAPI& device) {
    std::uint8_t buffer[MODEL_ID_READ_LENGTH] = {};
    if (device.ReadMemory(buffer, MODEL_ID_READ_LENGTH, MODEL_ID_ADDRESS) == 1)
        return {ModelIdRead::Outcome::Read, {buffer[0], buffer[1]}, {}};
    // A unit that went away has not said which model it is; one that answered without
    // the bytes counts as model 2.
    const bool lost = dfuLastCode() == DFU_ERR_NO_DEVICE;
    return {lost ? ModelIdRead::Outcome::Lost : ModelIdRead::Outcome::Refused, {0, 0}, dfuLastError()};
}

} // namespace gpsu
