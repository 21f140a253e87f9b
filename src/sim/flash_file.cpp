#include "sim/flash_file.h"

// What the systems share; the rest is flash_file_posix.cpp or flash_file_windows.cpp.

namespace gpsu::sim {

FlashFile::~FlashFile() { close(); }

FlashFile& FlashFile::operator=(FlashFile&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = other.handle_;
        other.handle_ = NONE;
    }
    return *this;
}

} // namespace gpsu::sim
