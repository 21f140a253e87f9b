#pragma once
// A device's strings as ASCII, one request each. Reading a string needs a language, which
// the device lists in string 0; that list is asked once per device for the whole process
// rather than before every string (libusb's own reader asks it each time), so that opening
// a unit costs one request less on top of the listing's.

#include <libusb.h>

#include <cstdint>
#include <optional>
#include <string>

namespace gpsu {

// The string at index on the device, non-ASCII characters as '?'; nothing when the device
// gives none (index 0, a refused request).
std::optional<std::string> readUsbString(libusb_device_handle* handle, std::uint8_t index);

} // namespace gpsu
