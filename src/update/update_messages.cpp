#include "update/update_messages.h"

#include "update/update_sequence.h"

namespace gpsu {

std::string operationFailedMessage(ImageOperation operation, int slot, const std::string& reason) {
    const char* verb = operation == ImageOperation::Write ? "Writing" : "Erasing";
    const char* name = slot >= 0 && slot < SLOT_COUNT ? SLOT_NAMES[std::size_t(slot)] : "?";
    return std::string(verb) + " \"" + name + "\" failed: " + reason;
}

} // namespace gpsu
