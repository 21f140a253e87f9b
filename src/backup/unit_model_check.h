#pragma once
// The attached unit's model for a backup or a restore: the session's when it knows it,
// else read from the unit (the job already holds it) and kept in the session.

#include <array>
#include <cstdint>

#include "session/unit_session.h"
#include "util/result.h"

namespace gpsu {

struct UnitModel {
    int model = 0;
    std::array<std::uint8_t, 2> id{};
};

// Call while the job holds the unit. A unit lost during the read is a failure.
Result<UnitModel> attachedModel(UnitSession& session);

} // namespace gpsu
