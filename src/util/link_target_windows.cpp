#include "util/link_target_windows.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winioctl.h>

#include <string>
#include <string_view>
#include <vector>

namespace gpsu {

namespace {

namespace fs = std::filesystem;

// The tags of the two reparse points that are links, and the flag of a relative one.
constexpr std::uint32_t SYMBOLIC_LINK_TAG = 0xA000000C;
constexpr std::uint32_t JUNCTION_TAG = 0xA0000003;
constexpr std::uint32_t RELATIVE_LINK = 1;
// The reparse data's header (tag, length, reserved) and the name fields after it.
constexpr std::size_t HEADER_SIZE = 8;
constexpr std::size_t NAMES_SIZE = 8;
constexpr std::size_t FLAGS_SIZE = 4;
constexpr std::size_t MOST_REPARSE_DATA = 16 * 1024;

std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

// The kernel's own form of a path ("\??\C:\x", "\??\UNC\server\share\x") as Win32 takes it.
fs::path win32Path(std::wstring_view name) {
    if (!name.starts_with(L"\\??\\")) return fs::path(std::wstring(name));
    name.remove_prefix(4);
    if (name.starts_with(L"UNC\\")) return fs::path(L"\\\\" + std::wstring(name.substr(4)));
    if (name.size() >= 2 && name[1] == L':') return fs::path(std::wstring(name));
    return fs::path(L"\\\\?\\" + std::wstring(name)); // a volume's own name, "Volume{...}\x"
}

} // namespace

fs::path linkTargetOf(const fs::path& link, std::span<const std::uint8_t> data) {
    if (data.size() < HEADER_SIZE + NAMES_SIZE) return {};
    const std::uint32_t tag = littleEndian(data, 0, 4);
    if (tag != SYMBOLIC_LINK_TAG && tag != JUNCTION_TAG) return {};
    const std::size_t length = littleEndian(data, 4, 2);
    if (HEADER_SIZE + length > data.size()) return {};
    const std::size_t fields = HEADER_SIZE + NAMES_SIZE + (tag == SYMBOLIC_LINK_TAG ? FLAGS_SIZE : 0);
    if (HEADER_SIZE + length < fields) return {};
    const std::span<const std::uint8_t> names = data.subspan(fields, HEADER_SIZE + length - fields);
    const std::size_t offset = littleEndian(data, HEADER_SIZE, 2);
    const std::size_t size = littleEndian(data, HEADER_SIZE + 2, 2);
    if (size == 0 || size % 2 != 0 || offset + size > names.size()) return {};
    std::wstring name(size / 2, L'\0');
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = wchar_t(littleEndian(names, offset + 2 * i, 2));
    const bool relative = tag == SYMBOLIC_LINK_TAG && (littleEndian(data, HEADER_SIZE + NAMES_SIZE, 4) & RELATIVE_LINK);
    // Windows joins a relative link to the link's folder by the names alone: "..\x" leaves
    // that folder even when the folder is itself reached through a link.
    if (relative) return (link.parent_path() / name).lexically_normal();
    return win32Path(name);
}

fs::path readLinkTarget(const fs::path& link, std::uint32_t& code) {
    const HANDLE handle =
        CreateFileW(link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        code = GetLastError();
        return {};
    }
    std::vector<std::uint8_t> data(MOST_REPARSE_DATA);
    DWORD size = 0;
    const bool read =
        DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), DWORD(data.size()), &size, nullptr);
    code = read ? 0 : GetLastError();
    CloseHandle(handle);
    if (!read) return {};
    fs::path target = linkTargetOf(link, std::span(data).first(size));
    if (target.empty()) code = ERROR_NOT_A_REPARSE_POINT;
    return target;
}

} // namespace gpsu
