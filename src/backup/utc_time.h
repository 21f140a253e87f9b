#pragma once
// A moment as UTC in ISO 8601, to the second: "2026-12-17T20:14:44Z".

#include <chrono>
#include <string>

namespace gpsu {

std::string utcIso8601(std::chrono::system_clock::time_point when);

} // namespace gpsu
