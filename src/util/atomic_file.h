#pragma once
// Writing a file so that it is either complete or absent: the bytes go to a temporary
// file in the same folder, which replaces the target only once fully written.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace gpsu {

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

} // namespace gpsu
