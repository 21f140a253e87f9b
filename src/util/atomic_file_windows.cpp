// OutputFile on Windows: a complete temporary file beside the target, flushed to the
// disk, then moved over it in one step. Windows keeps no owner or mode bits of ours to
// carry over; the new file takes the folder's inherited permissions. Links are followed as
// on POSIX systems; devices are refused, as a rename cannot reach them and writing one
// (NUL, a port) is never what writing an output file means here.
#include "util/atomic_file.h"
#include "util/device_name_windows.h"
#include "util/link_target_windows.h"
#include "util/translation.h"
#include "util/utf8_path.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <random>
#include <string>
#include <utility>

namespace gpsu {

namespace {

namespace fs = std::filesystem;

// As many links as Windows itself follows before it gives up with ERROR_CANT_RESOLVE_FILENAME.
constexpr int MAX_LINKS_FOLLOWED = 63;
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
    //: A Windows error that has no text of its own, by its number.
    return out.empty() ? fillIn(translate("AtomicFile", "error %1"), code) : out;
}

struct Writer {
    const fs::path& path;
    FileWriteResult fail(FileWriteResult::Failure failure, DWORD code) const { return refuse(failure, reason(code)); }
    FileWriteResult refuse(FileWriteResult::Failure failure, const std::string& why) const {
        //: %1 is the file's path, %2 the system's reason.
        return {failure, fillIn(translate("AtomicFile", "Cannot write %1: %2."), utf8Of(path), why)};
    }
};

struct OwnedHandle {
    HANDLE handle;
    explicit OwnedHandle(HANDLE opened) : handle(opened) {}
    ~OwnedHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
};

bool isMissing(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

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

// The name of the file an open handle reaches, every link on the way followed ("\\?\C:\x"),
// or empty.
fs::path finalPathOf(HANDLE file) {
    for (const DWORD flags : {DWORD(FILE_NAME_NORMALIZED), DWORD(FILE_NAME_OPENED)}) {
        std::wstring name(MAX_PATH, L'\0');
        DWORD length = GetFinalPathNameByHandleW(file, name.data(), DWORD(name.size()), flags);
        if (length >= name.size()) { // too small: the length asked for counts the terminating zero
            name.resize(length);
            length = GetFinalPathNameByHandleW(file, name.data(), DWORD(name.size()), flags);
        }
        if (length > 0 && length < name.size()) return fs::path(name.substr(0, length));
    }
    return {};
}

// What a link that leads nowhere names, the links after it followed too: the file to make.
// A path that is no link is its own.
fs::path danglingTarget(const fs::path& path, DWORD& code) {
    fs::path target = path;
    for (int followed = 0;; ++followed) {
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            code = GetLastError();
            return isMissing(code) ? target : fs::path();
        }
        if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return target;
        if (followed == MAX_LINKS_FOLLOWED) {
            code = ERROR_CANT_RESOLVE_FILENAME;
            return {};
        }
        std::uint32_t error = 0;
        target = readLinkTarget(target, error);
        if (target.empty()) {
            code = error;
            return {};
        }
    }
}

// The file path leads to, every link followed, in target; a failure when there is none to
// write. Opening follows every link, Windows' own and, under Wine, the POSIX links of the
// files it shows; the handle then names the file they lead to. It is closed on return:
// Windows renames nothing over a file that is open.
FileWriteResult findTarget(const Writer& writer, fs::path& target) {
    const fs::path& path = writer.path;
    const OwnedHandle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.handle == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        if (!isMissing(code)) return writer.fail(FileWriteResult::Failure::Create, code);
        // Nothing there, or a link that leads nowhere: the name it holds is made.
        target = danglingTarget(path, code);
        if (target.empty()) return writer.fail(FileWriteResult::Failure::Create, code);
        return {};
    }
    if (GetFileType(file.handle) != FILE_TYPE_DISK)
        return writer.refuse(FileWriteResult::Failure::Create,
                             translate("AtomicFile", "it is a device or a pipe, not a file"));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.handle, &information))
        return writer.fail(FileWriteResult::Failure::Create, GetLastError());
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return writer.refuse(FileWriteResult::Failure::Create, translate("AtomicFile", "it is a folder, not a file"));
    target = finalPathOf(file.handle);
    if (target.empty()) {
        // Some file systems keep no final name; the path itself then does, unless it is a
        // link, whose target would be lost.
        const DWORD code = GetLastError();
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return writer.fail(FileWriteResult::Failure::Create, code);
        target = path;
    }
    return {};
}

} // namespace

struct OutputFile::Open {
    fs::path path;   // as the caller named it, for messages
    fs::path target; // what it leads to
    fs::path temporary;
    HANDLE file = INVALID_HANDLE_VALUE;

    FileWriteResult fail(FileWriteResult::Failure failure, DWORD code) const {
        return Writer{path}.fail(failure, code);
    }
};

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() { abandon(); }

void OutputFile::abandon() {
    if (!file_) return;
    if (file_->file != INVALID_HANDLE_VALUE) CloseHandle(file_->file);
    DeleteFileW(file_->temporary.c_str());
    file_.reset();
}

FileWriteResult OutputFile::open(const fs::path& path) {
    abandon();
    const Writer writer{path};
    if (const std::string device = windowsDeviceReason(path); !device.empty())
        return writer.refuse(FileWriteResult::Failure::Create, device);
    auto file = std::make_unique<Open>();
    file->path = path;
    if (FileWriteResult found = findTarget(writer, file->target); !found.ok()) return found;
    // A link may name a device too.
    if (file->target != path) {
        if (const std::string device = windowsDeviceReason(file->target); !device.empty())
            return writer.refuse(FileWriteResult::Failure::Create,
                                 fillIn(translate("AtomicFile", "it leads to %1: %2"), utf8Of(file->target), device));
    }
    const fs::path folder = file->target.has_parent_path() ? file->target.parent_path() : fs::path(".");
    file->file = createTemporary(folder, file->temporary);
    if (file->file == INVALID_HANDLE_VALUE) return writer.fail(FileWriteResult::Failure::Create, GetLastError());
    file_ = std::move(file);
    return {};
}

FileWriteResult OutputFile::append(std::span<const std::uint8_t> bytes) {
    if (!file_) return Writer{fs::path()}.fail(FileWriteResult::Failure::Write, ERROR_INVALID_HANDLE);
    if (!writeAll(file_->file, bytes)) {
        const FileWriteResult result = file_->fail(FileWriteResult::Failure::Write, GetLastError());
        abandon();
        return result;
    }
    return {};
}

FileWriteResult OutputFile::commit() {
    if (!file_) return Writer{fs::path()}.fail(FileWriteResult::Failure::Write, ERROR_INVALID_HANDLE);
    Open& file = *file_;
    auto failed = [&](DWORD code) {
        const FileWriteResult result = file.fail(FileWriteResult::Failure::Write, code);
        abandon();
        return result;
    };
    if (!FlushFileBuffers(file.file)) return failed(GetLastError());
    if (!CloseHandle(std::exchange(file.file, INVALID_HANDLE_VALUE))) return failed(GetLastError());
    if (!MoveFileExW(file.temporary.c_str(), file.target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failed(GetLastError());
    file_.reset();
    return {};
}

} // namespace gpsu
