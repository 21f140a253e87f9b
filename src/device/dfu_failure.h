#pragma once
// How the DfuSe library fails: a code of its own with the sentence that explains it, told
// to the request trace (-v) as it happens, so that a failure a caller only passes on is
// seen there all the same.

#include <string>

#include "device/dfu_types.h"
#include "util/result.h"

namespace gpsu {

Failure dfuFailure(DfuError code, std::string text);

// The same failure with what was being done put before its text ("Block 2: ..."); what
// names the step alone, without the colon.
Failure dfuFailureIn(const std::string& what, const Failure& failure);

} // namespace gpsu
