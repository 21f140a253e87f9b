#include "device/dfu_failure.h"

#include "device/discovery.h"

namespace gpsu {

Failure dfuFailure(DfuError code, std::string text) {
    traceDfu("failed: " + text);
    return {code, std::move(text)};
}

Failure dfuFailureIn(const std::string& what, const Failure& failure) {
    return dfuFailure(DfuError(failure.code), what + failure.text);
}

} // namespace gpsu
