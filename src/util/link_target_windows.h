#pragma once
// Where a Windows link leads, read from the link itself: a symbolic link or a junction
// keeps the name it stands for in its reparse data. Opening a path follows links already;
// this is for a link that leads nowhere, whose target the system cannot open for us.

#include <cstdint>
#include <filesystem>
#include <span>

namespace gpsu {

// The name the reparse data of link holds, as Windows follows it (a relative link from
// the link's folder), or empty when the data is no symbolic link's or junction's.
std::filesystem::path linkTargetOf(const std::filesystem::path& link, std::span<const std::uint8_t> reparseData);

// linkTargetOf the reparse data read from link; empty with the system's error code in
// code when it cannot be read or is no link's.
std::filesystem::path readLinkTarget(const std::filesystem::path& link, std::uint32_t& code);

} // namespace gpsu
