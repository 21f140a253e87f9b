#pragma once
// Finds the DFU functional descriptor among the extra descriptor bytes that follow an
// interface descriptor.

#include <optional>
#include <span>

#include "device/dfu_types.h"

namespace gpsu {

std::optional<DfuFunctionalDescriptor> findFunctionalDescriptor(std::span<const std::uint8_t> extra);

} // namespace gpsu
