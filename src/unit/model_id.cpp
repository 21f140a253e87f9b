// Which model is attached, from the two identification bytes its external flash keeps.

#include "unit/model_id.h"
#include "device/dfu_types.h"

namespace gpsu {

namespace {

constexpr std::uint32_t MODEL_ID_ADDRESS = 0x7F0038;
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

ModelIdRead readModelId(UnitAccess& device) {
    std::uint8_t buffer[MODEL_ID_READ_LENGTH] = {};
    const Status read = device.readMemory(buffer, MODEL_ID_ADDRESS);
    if (read) return {ModelIdRead::Outcome::Read, {buffer[0], buffer[1]}, {}};
    // A unit that went away has not said which model it is; one that answered without
    // the bytes counts as model 2.
    const bool lost = read.code() == DFU_ERR_NO_DEVICE;
    return {lost ? ModelIdRead::Outcome::Lost : ModelIdRead::Outcome::Refused, {0, 0}, read.text()};
}

} // namespace gpsu
