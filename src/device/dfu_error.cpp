#include "device/dfu_error.h"

namespace gpsu {

namespace {
thread_local std::string lastError;
thread_local DWORD lastCode = DFU_OK;
}

const std::string& dfuLastError() { return lastError; }

DWORD dfuLastCode() { return lastCode; }

DWORD dfuFail(DWORD code, std::string text) {
    lastError = std::move(text);
    lastCode = code;
    return code;
}

} // namespace gpsu
