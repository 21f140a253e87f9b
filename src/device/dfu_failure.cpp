#include "device/dfu_failure.h"

#include "device/discovery.h"
#include "util/translation.h"

namespace gpsu {

Failure dfuFailure(DfuError code, std::string text) {
    traceDfu("failed: " + text);
    return {code, std::move(text)};
}

Failure dfuFailureIn(const std::string& what, const Failure& failure) {
    //: %1 is what was being done ("Block 2", "Erase at 0x08000000"), %2 why it failed.
    return dfuFailure(DfuError(failure.code), fillIn(translate("DfuFailure", "%1: %2"), what, failure.text));
}

} // namespace gpsu
