#pragma once
// Writing an output file so that it is either complete or absent, without harming what
// the path names:
// - a symbolic link is followed: the file it leads to is replaced in its own folder, and
//   the link stays a link;
// - a path naming something other than a regular file (a device such as /dev/null, a FIFO)
//   is written in place, never replaced: no temporary file, nothing renamed over it;
//   on Windows such a path (NUL, COM1 or "nul.txt", a "\\.\" name, a link to a device) is
//   refused instead, with nothing written or made;
// - a regular file is replaced by a temporary file (".gpsu-XXXXXX" beside it, short so
//   that names up to the file system's limit work) renamed over it once complete and
//   synced. The new file keeps the old one's permission bits (and, where the system lets
//   us, its owner and group). A file with other hard links is replaced the same way: its
//   other names keep the previous, complete contents. Writing in place would keep the link
//   but could leave a half-written file under every name, and would rewrite the copies that
//   snapshot backups keep as hard links.
// - a new file gets the permissions 0666 less the umask, as any program's new file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace gpsu {

struct FileWriteResult {
    enum class Failure {
        None,
        Create, // the file (or its temporary) could not be opened: nothing was written
        Write,  // writing, syncing or putting it in place failed: the target is as it was
    };
    Failure failure = Failure::None;
    std::string error; // "Cannot write PATH: reason." unless None
    bool ok() const { return failure == Failure::None; }
};

// The same file written a piece at a time, so that the writing goes on while the bytes
// still arrive (a read of the unit, block after block) and none of them need be held
// together in memory. Until commit() the target is as it was, except a device or FIFO,
// which takes each piece as it comes; an OutputFile given up or destroyed uncommitted
// removes its temporary file. After a failure it is closed and refuses more.
class OutputFile {
public:
    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Makes the temporary file (or opens the device) for path; Failure::Create when it cannot.
    FileWriteResult open(const std::filesystem::path& path);
    FileWriteResult append(std::span<const std::uint8_t> bytes);
    // Syncs the file and puts it in place of the target.
    FileWriteResult commit();
    // Removes the temporary file, leaving the target as it was.
    void abandon();
    bool isOpen() const { return file_ != nullptr; }

private:
    struct Open; // the system's: atomic_file_posix.cpp, atomic_file_windows.cpp
    std::unique_ptr<Open> file_;
};

FileWriteResult writeOutputFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// writeOutputFile for callers that need only a yes and the reason of a no.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

// writeFileAtomically for text: why it failed, empty when the file was written.
std::string writeTextAtomically(const std::filesystem::path& path, std::string_view text);

} // namespace gpsu
