// writeOutputFile on Windows: a complete temporary file beside the target, flushed to the
// disk, then moved over it in one step. Windows keeps no owner or mode bits of ours to
// carry over; the new file takes the folder's inherited permissions.
#include "util/atomic_file.h"
#include "util/utf8_path.h"

#include <windows.h>

#include <random>
#include <string>

namespace gpsu {

namespace {

namespace fs = std::filesystem;

constexpr int TEMPORARY_NAME_TRIES = 100;

// The system's own words for code, without the full stop and line end it ends with.
std::string reason(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out;
    if (length > 0 && text) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
        out.resize(std::size_t(bytes));
        WideCharToMultiByte(CP_UTF8, 0, text, int(length), out.data(), bytes, nullptr, nullptr);
    }
    if (text) LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    return out.empty() ? "error " + std::to_string(code) : out;
}

struct Writer {
    const fs::path& path;
    FileWriteResult fail(FileWriteResult::Failure failure, DWORD code) const {
        return {failure, "Cannot write " + utf8Of(path) + ": " + reason(code) + "."};
    }
};

bool writeAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : DWORD(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes = bytes.subspan(written);
    }
    return true;
}

// Devices (NUL, CON) and the like are written as they are: there is nothing to replace.
FileWriteResult writeInPlace(const Writer& writer, const fs::path& target, std::span<const std::uint8_t> bytes) {
    const HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return writer.fail(FileWriteResult::Failure::Create, GetLastError());
    if (!writeAll(file, bytes)) {
        const DWORD code = GetLastError();
        CloseHandle(file);
        return writer.fail(FileWriteResult::Failure::Write, code);
    }
    CloseHandle(file);
    return {};
}

HANDLE createTemporary(const fs::path& folder, fs::path& name) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random(std::random_device{}() ^ std::uint32_t(GetCurrentProcessId()));
    std::uniform_int_distribution<std::size_t> letter(0, sizeof LETTERS - 2);
    for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
        std::string file = ".gpsu-XXXXXX";
        for (std::size_t i = 6; i < file.size(); ++i) file[i] = LETTERS[letter(random)];
        name = folder / file;
        const HANDLE handle =
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return handle;
    }
    return INVALID_HANDLE_VALUE; // the last error is ERROR_FILE_EXISTS
}

FileWriteResult replaceRegular(const Writer& writer, const fs::path& target, std::span<const std::uint8_t> bytes) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temporary;
    const HANDLE file = createTemporary(folder, temporary);
    if (file == INVALID_HANDLE_VALUE) return writer.fail(FileWriteResult::Failure::Create, GetLastError());
    auto abandon = [&](DWORD code) {
        DeleteFileW(temporary.c_str());
        return writer.fail(FileWriteResult::Failure::Write, code);
    };
    if (!writeAll(file, bytes) || !FlushFileBuffers(file)) {
        const DWORD code = GetLastError();
        CloseHandle(file);
        return abandon(code);
    }
    if (!CloseHandle(file)) return abandon(GetLastError());
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return abandon(GetLastError());
    return {};
}

} // namespace

FileWriteResult writeOutputFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const Writer writer{path};
    // A link is followed to the file it leads to, which is replaced in its own folder.
    std::error_code error;
    fs::path target = fs::is_symlink(fs::symlink_status(path, error)) ? fs::canonical(path, error) : path;
    if (error) target = path;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) return replaceRegular(writer, target, bytes);
    if (fs::is_directory(status)) return writer.fail(FileWriteResult::Failure::Create, ERROR_ACCESS_DENIED);
    return writeInPlace(writer, target, bytes);
}

} // namespace gpsu
