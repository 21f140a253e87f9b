#pragma once
// The texts the update shows in its message boxes. The first six are the window's own
// and must stay exactly as they are; the others explain the failures it mends. The
// constants are the English texts, which code may compare with; what is shown to people
// comes from the functions below, in their language.

#include <string>

#include "device/dfu_types.h"

namespace gpsu {

inline constexpr const char* MSG_SELECT_FILE = "Select the file to update...";
inline constexpr const char* MSG_CONNECT_CABLE = "Please connect the cable!!";
inline constexpr const char* MSG_FW_FILE_ERROR = "FW file error";
inline constexpr const char* MSG_LOADING_ERROR = "DFU File Loading Error!!";
inline constexpr const char* MSG_NOT_MATCH = "DFU File is not match!! Please, Check file type";

// A unit that stops moving is tried again from the first slot a few times; this ends it.
inline constexpr const char* MSG_STALLED =
    "The update stopped: the unit did not make progress. Check the unit and the cable, then press Update again.";

// Exit or the close box while the unit is worked on.
inline constexpr const char* MSG_EXIT_WHILE_WORKING =
    "The unit is being worked on. If you exit now, that work stops and a memory area being "
    "written is left incomplete until it is written again. Exit anyway?";

// The messages above in the reader's language.
std::string selectFileMessage();
std::string connectCableMessage();
std::string fwFileErrorMessage();
std::string loadingErrorMessage();
std::string notMatchMessage();
std::string stalledMessage();
std::string exitWhileWorkingMessage();

// A slot's name (SLOT_NAMES) as the update page and its messages show it; "?" for no slot.
std::string slotNameText(int slot);

// "Erasing \"DB\" failed: <reason>" or "Writing \"DB\" failed: <reason>".
std::string operationFailedMessage(ImageOperation operation, int slot, const std::string& reason);

} // namespace gpsu
