/*
 * Keeps the file behind one Win32 handle, opened for synchronous use. Each transfer is a loop that
 * gives the call an offset of its own and goes on from the byte count it reports. Failures of open
 * and read become text from the thread's last error.
 */
#include "sim/flash_file.h"

#include <windows.h>

#include <system_error>

#include "util/translation.h"

namespace gpsu::sim {

namespace {

HANDLE native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Has to run before any other Win32 call, which could replace the thread's last error.
std::string systemReason() { return std::system_category().message(int(GetLastError())); }

// Positioned transfers: the OVERLAPPED offset on a synchronous handle, so no shared file
// position moves.
OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED overlapped{};
    // 0x180000000 splits into Offset 0x80000000 and OffsetHigh 1.
    overlapped.Offset = DWORD(offset & 0xFFFFFFFFu);
    overlapped.OffsetHigh = DWORD(offset >> 32);
    return overlapped;
}

// ReadFile and WriteFile take a 32-bit count, so a larger span goes in pieces of 1 GiB at most:
// 2.5 GiB needs at least three calls.
constexpr DWORD MAX_CHUNK = 0x40000000u;

} // namespace

void FlashFile::close() {
    if (handle_ != NONE) CloseHandle(native(handle_));
    handle_ = NONE;
}

bool FlashFile::open(const std::filesystem::path& file, std::string& reason) {
    close();
    // Others may read, rename or delete the file meanwhile, but opening it elsewhere for writing
    // fails, as does this call if a writer already has it.
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        reason = systemReason();
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    return true;
}

bool FlashFile::regularSize(std::uint64_t& size) const {
    LARGE_INTEGER length{};
    if (GetFileType(native(handle_)) != FILE_TYPE_DISK || !GetFileSizeEx(native(handle_), &length)) return false;
    size = static_cast<std::uint64_t>(length.QuadPart);
    return true;
}

bool FlashFile::readAll(std::span<std::uint8_t> data, std::string& reason) const {
    std::uint64_t offset = 0;
    while (!data.empty()) {
        OVERLAPPED overlapped = at(offset);
        DWORD n = 0;
        const DWORD chunk = data.size() > MAX_CHUNK ? MAX_CHUNK : DWORD(data.size());
        if (!ReadFile(native(handle_), data.data(), chunk, &n, &overlapped)) {
            reason = systemReason();
            return false;
        }
        // A successful call that moved nothing would repeat forever, and it leaves no last error
        // to report.
        if (n == 0) {
            reason = translate("FlashFile", "the file ends early");
            return false;
        }
        data = data.subspan(n);
        offset += n;
    }
    return true;
}

bool FlashFile::writeAt(std::span<const std::uint8_t> data, std::uint64_t offset) const {
    while (!data.empty()) {
        OVERLAPPED overlapped = at(offset);
        DWORD n = 0;
        const DWORD chunk = data.size() > MAX_CHUNK ? MAX_CHUNK : DWORD(data.size());
        if (!WriteFile(native(handle_), data.data(), chunk, &n, &overlapped) || n == 0) return false;
        data = data.subspan(n);
        offset += n;
    }
    return true;
}

} // namespace gpsu::sim
