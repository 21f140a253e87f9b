#pragma once
// How a program comes to see an emulated bus: umockdev's preload library, loaded before
// anything else, redirects its /sys and /dev to the testbed named by UMOCKDEV_DIR.

#include <string>
#include <vector>

namespace gpsu::usbsim {

inline constexpr const char* PRELOAD_LIBRARY = "libumockdev-preload.so.0";

// Whether the preload library is loaded into this process.
bool preloadActive();

// This process's environment as a program started under the testbed needs it: the
// preload library first in LD_PRELOAD, and a sanitizer build told not to mind that it
// is not first itself. UMOCKDEV_DIR is what the testbed set.
std::vector<std::string> environmentForEmulatedUsb();

// This process's environment without the emulated bus: for programs that make a testbed
// of their own.
std::vector<std::string> environmentWithoutEmulatedUsb();

// Starts this program again with the preload library, unless it is loaded already.
// Returns only when it did not: true if the library is loaded, else false with the
// reason (the library could not be loaded, or the program could not be started again).
bool restartWithPreload(char** argv, std::string* why);

} // namespace gpsu::usbsim
