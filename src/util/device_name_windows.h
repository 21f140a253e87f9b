#pragma once
// Names Windows keeps for its devices. "NUL", "com1.txt" or "\\.\COM1" open a device
// wherever they are written, whatever the folder: a file of that name cannot be made, and
// renaming one over it would fail half way or reach the device.

#include <filesystem>
#include <string>

namespace gpsu {

// Why path names a Windows device and not a file ("NUL is a Windows device name, not a
// file"), or empty when it names a file. Only the last name counts: a folder of such a
// name is refused by Windows itself when it is opened.
std::string windowsDeviceReason(const std::filesystem::path& path);

} // namespace gpsu
