/*
 * Prepares an environment that loads the preload library, one that does not, and a restart of the
 * running program under the former. The dynamic loader reads LD_PRELOAD at program start, so a
 * running process has to execute itself again; RESTART_MARK survives into the new image and limits
 * this to one attempt. The two list builders leave the process's own environment alone, while
 * restartWithPreload() changes it before execv.
 */
#include "usbsim/preload_environment.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

extern char** environ;

namespace gpsu::usbsim {

namespace {

// Set before starting again, so that a library that cannot be loaded is not tried for
// ever.
constexpr const char* RESTART_MARK = "GPSU_USBSIM_PRELOAD_TRIED";
// ASan insists on coming first among the libraries; with the preload library first it
// still works, but only if told not to check.
constexpr const char* ASAN_ORDER = "verify_asan_link_order=0";

// A value that names the library already comes back unchanged; otherwise the library goes in
// front, so "a.so" becomes "libumockdev-preload.so.0:a.so".
std::string withPreload(const char* current) {
    std::string value = current ? current : "";
    if (value.find("libumockdev-preload") != std::string::npos) return value;
    return value.empty() ? PRELOAD_LIBRARY : std::string(PRELOAD_LIBRARY) + ":" + value;
}

std::string withAsanOrder(const char* current) {
    std::string value = current ? current : "";
    if (value.find("verify_asan_link_order") != std::string::npos) return value;
    return value.empty() ? ASAN_ORDER : value + ":" + ASAN_ORDER;
}

std::string withoutPreload(const std::string& value) {
    std::string out;
    std::size_t start = 0;
    while (start <= value.size()) {
        std::size_t end = value.find_first_of(": ", start);
        if (end == std::string::npos) end = value.size();
        const std::string item = value.substr(start, end - start);
        if (!item.empty() && item.find("libumockdev-preload") == std::string::npos)
            out += (out.empty() ? "" : ":") + item;
        start = end + 1;
    }
    return out;
}

bool named(const char* entry, const char* name) {
    const std::size_t n = std::strlen(name);
    // The '=' must follow directly, or LD_PRELOAD would also match a longer name that begins the
    // same way.
    return std::strncmp(entry, name, n) == 0 && entry[n] == '=';
}

} // namespace

bool preloadActive() {
    // The mapped files show whether the library was really loaded; LD_PRELOAD would show merely
    // that it was asked for.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libumockdev-preload") != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> environmentForEmulatedUsb() {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        // Two of these are added again below with new values; leaving the old entries in would
        // give the program two of one name.
        if (named(*e, "LD_PRELOAD") || named(*e, "ASAN_OPTIONS") || named(*e, RESTART_MARK)) continue;
        out.emplace_back(*e);
    }
    out.push_back("LD_PRELOAD=" + withPreload(std::getenv("LD_PRELOAD")));
    out.push_back("ASAN_OPTIONS=" + withAsanOrder(std::getenv("ASAN_OPTIONS")));
    return out;
}

std::vector<std::string> environmentWithoutEmulatedUsb() {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        if (named(*e, "UMOCKDEV_DIR") || named(*e, RESTART_MARK)) continue;
        if (named(*e, "LD_PRELOAD")) {
            const std::string rest = withoutPreload(*e + std::strlen("LD_PRELOAD="));
            if (!rest.empty()) out.push_back("LD_PRELOAD=" + rest);
            continue;
        }
        out.emplace_back(*e);
    }
    return out;
}

bool restartWithPreload(char** argv, std::string* why) {
    if (preloadActive()) return true;
    // The mark without the library means that the restart has already happened and did not help.
    if (std::getenv(RESTART_MARK)) {
        if (why) *why = std::string(PRELOAD_LIBRARY) + " could not be loaded (is umockdev installed?)";
        return false;
    }
    ::setenv("LD_PRELOAD", withPreload(std::getenv("LD_PRELOAD")).c_str(), 1);
    ::setenv("ASAN_OPTIONS", withAsanOrder(std::getenv("ASAN_OPTIONS")).c_str(), 1);
    ::setenv(RESTART_MARK, "1", 1);
    ::execv("/proc/self/exe", argv);
    // Reached when execv failed, since it does not return on success; errno still holds its
    // reason.
    if (why)
        *why = std::string("cannot start this program again with ") + PRELOAD_LIBRARY + ": " + std::strerror(errno);
    return false;
}

} // namespace gpsu::usbsim
