#include "device/dfu_error.h"

namespace gpsu {

namespace {
thread_local std::string lastError;
}

const std::string& dfuLastError() { return lastError; }

DWORD dfuFail(DWORD code, std::string text) {
    lastError = std::move(text);
    return code;
}

} // namespace gpsu
