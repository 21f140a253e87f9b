// Writing output files on Windows: links are followed to the file they lead to and stay
// links, devices are refused with nothing made.
//
// Links are made as the system at hand allows. Windows makes its own (in developer mode or
// for an administrator). Wine 8 makes none: CreateSymbolicLinkW reports success and makes
// nothing, and it cannot set reparse points, so junctions cannot be made either. Its files
// can be POSIX links, made from the Linux side, which Wine follows as Windows follows its
// own; a POSIX link that leads nowhere is hidden from Windows programs altogether.

#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "util/atomic_file.h"
#include "util/link_target_windows.h"
#include "util/utf8_path.h"

using namespace gpsu;
using gpsu::test::readAll;
using gpsu::test::TempDir;
namespace fs = std::filesystem;

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(utf8Of(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// The name of the file path leads to, every link followed; empty when it cannot be opened.
fs::path finalPathOf(const fs::path& path) {
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::wstring name(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file, name.data(), DWORD(name.size()), FILE_NAME_NORMALIZED);
    CloseHandle(file);
    return length > 0 && length < name.size() ? fs::path(name.substr(0, length)) : fs::path();
}

template <typename Function>
Function wineFunction(const wchar_t* module, const char* name) {
    const FARPROC function = GetProcAddress(GetModuleHandleW(module), name);
    return reinterpret_cast<Function>(reinterpret_cast<void*>(function));
}

bool underWine() { return wineFunction<void (*)()>(L"ntdll.dll", "wine_get_version") != nullptr; }

// The Linux name of a file under Wine.
std::string linuxPathOf(const fs::path& path) {
    const auto convert = wineFunction<char*(CDECL*)(LPCWSTR)>(L"kernel32.dll", "wine_get_unix_file_name");
    char* name = convert ? convert(path.c_str()) : nullptr;
    const std::string text = name ? name : "";
    if (name) HeapFree(GetProcessHeap(), 0, name);
    return text;
}

// Runs a Linux program from Wine, which starts one as it starts its own, to add or take
// away a name in folder. Wine can neither wait for such a process nor hand it a pipe whose
// end would tell; the folder's change does (Wine watches folders through the Linux side).
void runLinux(const fs::path& folder, const std::vector<std::string>& words) {
    constexpr DWORD MOST_MILLISECONDS = 20000;
    std::wstring command;
    for (const std::string& word : words) command += L"\"" + pathFromUtf8(word).wstring() + L"\" ";
    const HANDLE change =
        FindFirstChangeNotificationW(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME);
    if (change == INVALID_HANDLE_VALUE) return;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const fs::path program = L"Z:" + pathFromUtf8(words[0]).wstring();
    if (CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
        WaitForSingleObject(change, MOST_MILLISECONDS);
        if (process.hThread) CloseHandle(process.hThread);
        if (process.hProcess) CloseHandle(process.hProcess);
    }
    FindCloseChangeNotification(change);
}

// Whether a name is there; Wine shows no attributes for a FIFO, but opens it.
bool isThere(const fs::path& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ||
           GetLastError() == ERROR_CANT_RESOLVE_FILENAME || !finalPathOf(path).empty();
}

// Names made for one test, each taken away before the folder that holds it, by the side
// that made it: emptying the folder from Windows would not see a POSIX link that leads
// nowhere, and would go round in circles over it.
class MadeNames {
public:
    MadeNames() = default;
    MadeNames(const MadeNames&) = delete;
    MadeNames& operator=(const MadeNames&) = delete;
    ~MadeNames() {
        for (auto name = names_.rbegin(); name != names_.rend(); ++name) {
            if (underWine()) runLinux(name->parent_path(), {"/bin/rm", "-f", linuxPathOf(*name)});
            else if (!RemoveDirectoryW(name->c_str())) DeleteFileW(name->c_str());
        }
    }

    // A symbolic link at link holding target ('/' between names; relative to the link's
    // folder unless absolute); false when this system cannot make one.
    bool link(const fs::path& link, const fs::path& target, bool folder) {
        if (underWine()) {
            const std::string linked = target.is_absolute() ? linuxPathOf(target) : utf8Of(target.generic_u8string());
            runLinux(link.parent_path(), {"/bin/ln", "-s", linked, linuxPathOf(link)});
            names_.push_back(link);
            return isThere(link);
        }
        fs::path windowsTarget = target;
        windowsTarget.make_preferred();
        const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
        if (CreateSymbolicLinkW(link.c_str(), windowsTarget.c_str(), flags)) names_.push_back(link);
        const DWORD attributes = GetFileAttributesW(link.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    }

    // A FIFO at path: only Wine shows one in a folder (from the Linux side).
    bool fifo(const fs::path& path) {
        if (!underWine()) return false;
        runLinux(path.parent_path(), {"/usr/bin/mkfifo", linuxPathOf(path)});
        names_.push_back(path);
        return isThere(path);
    }

private:
    std::vector<fs::path> names_;
};

// A link stays a link; the file it leads to is replaced in its own folder, atomically.
TEST(OutputFileWindows, LinksAreFollowedAndStayLinks) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name in "here", what it holds
    };
    const Case cases[] = {
        {"relative link into another folder", {{"out", "../there/file"}}},
        {"absolute link", {{"out", "@there/file"}}},
        {"link to a link", {{"out", "step"}, {"step", "../there/file"}}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        MadeNames made;
        fs::create_directory(dir / "here");
        fs::create_directory(dir / "there");
        test::writeAll(dir / "there" / "file", "old");
        // The last link first: each link is made once what it leads to exists.
        for (auto link = c.links.rbegin(); link != c.links.rend(); ++link) {
            const std::string& target = link->second;
            if (!made.link(dir / "here" / link->first, target[0] == '@' ? dir / target.substr(1) : fs::path(target),
                           false))
                GTEST_SKIP() << "this system makes no symbolic links";
        }
        const fs::path file = finalPathOf(dir / "there" / "file");

        std::string error;
        ASSERT_TRUE(writeFileAtomically(dir / "here" / "out", bytesOf("new"), &error)) << c.what << error;
        EXPECT_EQ(readAll(dir / "there" / "file"), "new") << c.what;
        // Replaced by a file, a link would lead to itself.
        for (const auto& [name, target] : c.links) EXPECT_EQ(finalPathOf(dir / "here" / name), file) << c.what;
        EXPECT_EQ(namesIn(dir / "there"), std::vector<std::string>{"file"}) << c.what;
        EXPECT_EQ(namesIn(dir / "here").size(), c.links.size()) << c.what;
    }
}

// Through a linked folder the file is written in the folder it leads to; the folder link
// itself is no file to write.
TEST(OutputFileWindows, ALinkedFolderLeadsToItsFolder) {
    TempDir dir;
    fs::create_directory(dir / "there");
    MadeNames made;
    const fs::path here = dir / "here";
    if (!made.link(here, "there", true)) GTEST_SKIP() << "this system makes no symbolic links";
    const fs::path there = finalPathOf(dir / "there");

    std::string error;
    for (const char* text : {"new", "newer"}) {
        ASSERT_TRUE(writeFileAtomically(here / "out.txt", bytesOf(text), &error)) << error;
        EXPECT_EQ(readAll(dir / "there" / "out.txt"), text);
        EXPECT_EQ(namesIn(dir / "there"), std::vector<std::string>{"out.txt"});
    }
    EXPECT_FALSE(writeFileAtomically(here, bytesOf("lost"), &error));
    EXPECT_EQ(error, "Cannot write " + utf8Of(here) + ": it is a folder, not a file.");
    EXPECT_EQ(finalPathOf(here), there);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"here", "there"}));
}

TEST(OutputFileWindows, ALinkThatLeadsNowhereIsRefused) {
    TempDir dir;
    MadeNames made;
    if (!made.link(dir / "loop", "loop", false)) GTEST_SKIP() << "this system makes no symbolic links";
    std::string error;
    EXPECT_FALSE(writeFileAtomically(dir / "loop", bytesOf("new"), &error));
    EXPECT_EQ(error.rfind("Cannot write " + utf8Of(dir / "loop") + ": ", 0), 0u) << error;
    // Still a link that cannot be resolved, and nothing beside it (Wine lists no link that
    // leads nowhere; Windows does).
    EXPECT_EQ(GetFileAttributesW((dir / "loop").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CANT_RESOLVE_FILENAME));
    for (const std::string& name : namesIn(dir.path())) EXPECT_EQ(name, "loop");
}

// What is no file on a disk (a pipe here: Windows keeps its devices out of folders, but
// Wine shows the Linux side's FIFOs and device nodes) is refused, reached directly or
// through a link, and left as it was.
TEST(OutputFileWindows, APipeIsRefusedAndLeftInPlace) {
    TempDir dir;
    MadeNames made;
    if (!made.fifo(dir / "pipe") || !made.link(dir / "out", "pipe", false)) GTEST_SKIP() << "no FIFOs in folders here";
    for (const char* name : {"pipe", "out"}) {
        std::string error;
        EXPECT_FALSE(writeFileAtomically(dir / name, bytesOf("new"), &error)) << name;
        EXPECT_EQ(error, "Cannot write " + utf8Of(dir / name) + ": it is a device or a pipe, not a file.");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"out", "pipe"}));
        EXPECT_EQ(finalPathOf(dir / "out"), finalPathOf(dir / "pipe"));
    }
}

// Windows opens its devices by these names in any folder, with any extension: refused,
// and nothing made. Names that only look alike are files.
TEST(OutputFileWindows, DeviceNamesAreRefusedAndNothingIsMade) {
    const std::pair<std::wstring, std::string> cases[] = {
        {L"NUL", "NUL is a Windows device name, not a file"},
        {L"nul", "NUL is a Windows device name, not a file"},
        {L"Con", "CON is a Windows device name, not a file"},
        {L"PRN.", "PRN is a Windows device name, not a file"},
        {L"aux  ", "AUX is a Windows device name, not a file"},
        {L"CONOUT$", "CONOUT$ is a Windows device name, not a file"},
        {L"COM1", "COM1 is a Windows device name, not a file"},
        {L"lpt9", "LPT9 is a Windows device name, not a file"},
        {L"COM\u00B2", "COM\u00B2 is a Windows device name, not a file"},
        {L"nul.txt", "nul.txt names the Windows device NUL, not a file"},
        {L"Com3.tar.gz", "Com3.tar.gz names the Windows device COM3, not a file"},
        {L"NUL .txt", "NUL .txt names the Windows device NUL, not a file"},
        {L"lpt1:", "lpt1: names the Windows device LPT1, not a file"},
        {L"NULL", ""},
        {L"CONSOLE.txt", ""},
        {L"COM10", ""},
        {L"LPT", ""},
        {L"xNUL", ""},
        {L"nul_1.txt", ""},
        {L"AUX-1.txt", ""},
        {L"my.nul", ""},
    };
    TempDir dir;
    for (const auto& [name, reason] : cases) {
        const fs::path path = dir / name;
        const FileWriteResult result = writeOutputFile(path, bytesOf("new"));
        if (reason.empty()) {
            EXPECT_TRUE(result.ok()) << utf8Of(path) << ": " << result.error;
            EXPECT_EQ(readAll(path), "new");
            fs::remove(path);
        } else {
            EXPECT_EQ(result.failure, FileWriteResult::Failure::Create) << utf8Of(path);
            EXPECT_EQ(result.error, "Cannot write " + utf8Of(path) + ": " + reason + ".");
        }
        EXPECT_TRUE(namesIn(dir.path()).empty()) << utf8Of(path);
    }
}

// Paths that name a device whatever their last name: the device namespace, and a device
// name on a drive's current folder.
TEST(OutputFileWindows, DevicePathsAreRefused) {
    const std::pair<std::wstring, std::string> cases[] = {
        {L"\\\\.\\COM1", "\\\\.\\ names a Windows device, not a file"},
        {L"//./NUL", "\\\\.\\ names a Windows device, not a file"},
        {L"\\\\.\\pipe\\gpsu-output", "\\\\.\\ names a Windows device, not a file"},
        {L"C:nul", "NUL is a Windows device name, not a file"},
    };
    for (const auto& [path, reason] : cases) {
        const FileWriteResult result = writeOutputFile(path, bytesOf("new"));
        EXPECT_EQ(result.failure, FileWriteResult::Failure::Create) << utf8Of(path);
        EXPECT_EQ(result.error, "Cannot write " + utf8Of(path) + ": " + reason + ".");
    }
}

// Reparse data as NTFS keeps it: tag, length, then the names' offsets and lengths (and a
// symbolic link's flags) before the names themselves.
std::vector<std::uint8_t> reparseData(std::uint32_t tag, const std::wstring& name, std::uint32_t flags = 0) {
    const bool symbolicLink = tag == 0xA000000C;
    std::vector<std::uint8_t> data;
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) data.push_back(std::uint8_t(value >> (8 * i)));
    };
    const std::size_t names = 2 * name.size() * 2; // the name to follow, then the name to show
    put(tag, 4);
    put(std::uint32_t(8 + (symbolicLink ? 4 : 0) + names), 2);
    put(0, 2);
    put(0, 2);
    put(std::uint32_t(name.size() * 2), 2);
    put(std::uint32_t(name.size() * 2), 2);
    put(std::uint32_t(name.size() * 2), 2);
    if (symbolicLink) put(flags, 4);
    for (int copy = 0; copy < 2; ++copy)
        for (wchar_t c : name) put(std::uint32_t(c), 2);
    return data;
}

// A link that leads nowhere is followed by the name in its reparse data, read as Windows
// reads it.
TEST(OutputFileWindows, ALinksTargetIsReadFromItsReparseData) {
    constexpr std::uint32_t SYMBOLIC_LINK = 0xA000000C, JUNCTION = 0xA0000003, DEDUPLICATED = 0x80000013;
    struct Case {
        std::vector<std::uint8_t> data;
        std::wstring target; // empty: no link
    };
    std::vector<std::uint8_t> truncated = reparseData(SYMBOLIC_LINK, L"\\??\\C:\\there\\file");
    truncated.resize(truncated.size() - 2);
    std::vector<std::uint8_t> overlong = reparseData(JUNCTION, L"\\??\\D:\\data");
    overlong[10] = 0xF0; // the name's length past the data's end
    const Case cases[] = {
        {reparseData(SYMBOLIC_LINK, L"\\??\\C:\\there\\file"), L"C:\\there\\file"},
        {reparseData(SYMBOLIC_LINK, L"..\\there\\file", 1), L"C:\\a\\there\\file"},
        {reparseData(SYMBOLIC_LINK, L"step", 1), L"C:\\a\\here\\step"},
        {reparseData(SYMBOLIC_LINK, L"\\there\\file", 1), L"C:\\there\\file"},
        {reparseData(SYMBOLIC_LINK, L"\\??\\UNC\\server\\share\\file"), L"\\\\server\\share\\file"},
        {reparseData(JUNCTION, L"\\??\\D:\\data"), L"D:\\data"},
        {reparseData(JUNCTION, L"\\??\\Volume{0a1b}\\data"), L"\\\\?\\Volume{0a1b}\\data"},
        {reparseData(DEDUPLICATED, L"\\??\\C:\\there\\file"), L""},
        {truncated, L""},
        {overlong, L""},
        {{}, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linkTargetOf(L"C:\\a\\here\\out", c.data).wstring(), c.target) << utf8Of(fs::path(c.target));
}

} // namespace
