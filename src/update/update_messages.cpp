#include "update/update_messages.h"

#include "update/update_sequence.h"
#include "util/translation.h"

namespace gpsu {

std::string selectFileMessage() { return translate("UpdateMessages", "Select the file to update..."); }

//: The unit is not connected (or was pulled out).
std::string connectCableMessage() { return translate("UpdateMessages", "Please connect the cable!!"); }

//: The firmware file chosen is not for the attached unit's model.
std::string fwFileErrorMessage() { return translate("UpdateMessages", "FW file error"); }

std::string loadingErrorMessage() { return translate("UpdateMessages", "DFU File Loading Error!!"); }

//: The .dfu file does not fit the unit's memory.
std::string notMatchMessage() { return translate("UpdateMessages", "DFU File is not match!! Please, Check file type"); }

std::string stalledMessage() {
    return translate("UpdateMessages", "The update stopped: the unit did not make progress. Check the unit and the "
                                       "cable, then press Update again.");
}

std::string exitWhileWorkingMessage() {
    return translate("UpdateMessages", "The unit is being worked on. If you exit now, that work stops and a memory "
                                       "area being written is left incomplete until it is written again. Exit anyway?");
}

std::string slotNameText(int slot) {
    switch (slot) {
    //: The camera database's slot on the update page.
    case 0: return translate("UpdateSlot", "DB");
    //: The voice files' slot on the update page.
    case 1: return translate("UpdateSlot", "Voice");
    //: The firmware's slot on the update page.
    case 2: return translate("UpdateSlot", "FW");
    //: The slot for any other file of the unit's external flash.
    case 3: return translate("UpdateSlot", "Other External flash Data");
    }
    return "?";
}

std::string operationFailedMessage(ImageOperation operation, int slot, const std::string& reason) {
    const std::string name = slotNameText(slot);
    if (operation == ImageOperation::Write)
        return fillIn(translate("UpdateMessages", "Writing \"%1\" failed: %2"), name, reason);
    return fillIn(translate("UpdateMessages", "Erasing \"%1\" failed: %2"), name, reason);
}

} // namespace gpsu
