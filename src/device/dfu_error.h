#pragma once
// The sentence that explains the last failure of a library call on this thread.
// Calls return only a status word, as the library's callers expect; the text is for
// the command line's messages, verbose logs and tests.

#include <string>

#include "dfu_types.h"

namespace gpsu {

const std::string& dfuLastError();
// The code of that failure (DFU_ERR_...), DFU_OK when none was recorded on this thread.
DWORD dfuLastCode();

// Records text as this thread's last error and returns code, so a failing call can
// end with `return dfuFail(DFU_ERR_..., "...")`.
DWORD dfuFail(DWORD code, std::string text);

} // namespace gpsu
