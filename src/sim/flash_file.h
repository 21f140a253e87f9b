#pragma once
// The simulated unit's image file as the system keeps it open: reads and writes at an
// offset, without moving a shared position (flash_file_posix.cpp, flash_file_windows.cpp).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace gpsu::sim {

class FlashFile {
public:
    FlashFile() = default;
    ~FlashFile();
    FlashFile(const FlashFile&) = delete;
    FlashFile& operator=(const FlashFile&) = delete;
    FlashFile(FlashFile&& other) noexcept : handle_(other.handle_) { other.handle_ = NONE; }
    FlashFile& operator=(FlashFile&& other) noexcept;

    // Opens an existing file, read and write; false with the system's reason when it can't.
    bool open(const std::filesystem::path& file, std::string& reason);
    // The size of a regular file; false for anything else.
    bool regularSize(std::uint64_t& size) const;
    // Both false with the system's reason (read only) on failure or at the file's end.
    bool readAll(std::span<std::uint8_t> data, std::string& reason) const;
    bool writeAt(std::span<const std::uint8_t> data, std::uint64_t offset) const;

private:
    static constexpr std::intptr_t NONE = -1;
    void close();
    std::intptr_t handle_ = NONE; // a file descriptor, or a Windows file handle
};

} // namespace gpsu::sim
