#include "device/dfu_error.h"

#include "device/discovery.h"

namespace gpsu {

namespace {
thread_local std::string lastError;
thread_local DWORD lastCode = DFU_OK;
} // namespace

const std::string& dfuLastError() { return lastError; }

DWORD dfuLastCode() { return lastCode; }

DWORD dfuFail(DWORD code, std::string text) {
    lastError = std::move(text);
    lastCode = code;
    // Failures that the legacy calls report as a bare 0 are seen under -v all the same.
    traceDfu("failed: " + lastError);
    return code;
}

} // namespace gpsu
