// Writing output files: complete or not at all, and never at the cost of what the path
// names: links are followed, devices and FIFOs written in place, modes kept.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/temp_dir.h"
#include "util/atomic_file.h"

using namespace gpsu;
using gpsu::test::TempDir;
namespace fs = std::filesystem;

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

mode_t modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the umask for one scope.
struct Umask {
    mode_t previous;
    explicit Umask(mode_t mask) : previous(::umask(mask)) {}
    ~Umask() { ::umask(previous); }
};

TEST(OutputFile, ANewFileGetsTheUsualPermissionsLessTheUmask) {
    const std::pair<mode_t, mode_t> cases[] = {{022, 0644}, {077, 0600}, {0, 0666}, {027, 0640}};
    for (auto [mask, mode] : cases) {
        TempDir dir;
        Umask umask(mask);
        ASSERT_TRUE(writeFileAtomically(dir / "new.txt", bytesOf("new")));
        EXPECT_EQ(modeOf(dir / "new.txt") & 07777, mode) << std::oct << mask;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"new.txt"});
    }
}

TEST(OutputFile, AReplacedFileKeepsItsModeAndOwner) {
    for (mode_t mode : {0600, 0640, 0755, 0400, 0666}) {
        TempDir dir;
        const fs::path path = dir / "out.txt";
        writeText(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        // Only root can give a file away; then the new file belongs to the same owner.
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
        }
        ASSERT_TRUE(writeFileAtomically(path, bytesOf("new")));
        EXPECT_EQ(readAll(path), "new");
        EXPECT_EQ(modeOf(path) & 07777, mode) << std::oct << mode;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        if (root) {
            EXPECT_EQ(std::pair(st.st_uid, st.st_gid), std::pair(uid_t(1234), gid_t(5678)));
        }
    }
}

// A link stays a link; the file it leads to is replaced in its own folder, atomically.
TEST(OutputFile, LinksAreFollowedAndStayLinks) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name in "here", what it holds
        bool targetExists;
    };
    const Case cases[] = {
        {"relative link into another folder", {{"out", "../there/file"}}, true},
        {"absolute link", {{"out", "@there/file"}}, true},
        {"link to a link", {{"out", "step"}, {"step", "../there/file"}}, true},
        {"dangling link: the file it names is made", {{"out", "../there/file"}}, false},
    };
    Umask umask(022);
    for (const Case& c : cases) {
        TempDir dir;
        fs::create_directory(dir / "here");
        fs::create_directory(dir / "there");
        if (c.targetExists) {
            writeText(dir / "there" / "file", "old");
            ::chmod((dir / "there" / "file").c_str(), 0600);
        }
        for (const auto& [name, target] : c.links)
            fs::create_symlink(target[0] == '@' ? (dir / target.substr(1)).string() : target, dir / "here" / name);

        std::string error;
        ASSERT_TRUE(writeFileAtomically(dir / "here" / "out", bytesOf("new"), &error)) << c.what << error;
        EXPECT_EQ(readAll(dir / "there" / "file"), "new") << c.what;
        EXPECT_EQ(modeOf(dir / "there" / "file") & 0777, c.targetExists ? 0600u : 0666u & ~0022u) << c.what;
        for (const auto& [name, target] : c.links) EXPECT_TRUE(fs::is_symlink(dir / "here" / name)) << c.what;
        EXPECT_EQ(namesIn(dir / "there"), std::vector<std::string>{"file"}) << c.what;
        EXPECT_EQ(namesIn(dir / "here").size(), c.links.size()) << c.what;
    }
}

TEST(OutputFile, ALinkThatLeadsNowhereIsRefused) {
    TempDir dir;
    fs::create_symlink("loop", dir / "loop");
    std::string error;
    EXPECT_FALSE(writeFileAtomically(dir / "loop", bytesOf("new"), &error));
    EXPECT_NE(error.find("loop"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "loop"));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"loop"});
}

// Text goes out byte for byte, a NUL or a byte past ASCII included; a failure's reason
// comes back, and success says nothing.
TEST(OutputFile, TextIsWrittenWholeAndAFailureSaysWhy) {
    TempDir dir;
    const std::string text("a\0b\xE9\r\n", 6);
    EXPECT_EQ(writeTextAtomically(dir / "out.txt", text), "");
    EXPECT_EQ(readAll(dir / "out.txt"), text);
    fs::create_symlink("loop", dir / "loop");
    const std::string error = writeTextAtomically(dir / "loop", text);
    EXPECT_NE(error.find("Cannot write"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "loop"));
}

// A FIFO is written, not replaced; with nobody reading it the write fails at once rather
// than waiting for a reader that may never come.
TEST(OutputFile, AFifoIsWrittenInPlace) {
    TempDir dir;
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    std::string error;
    EXPECT_FALSE(writeFileAtomically(fifo, bytesOf("nobody reads"), &error));
    EXPECT_NE(error.find(fifo.string()), std::string::npos) << error;

    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(writeFileAtomically(fifo, bytesOf("through the pipe"), &error)) << error;
    char got[64] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 16);
    ::close(reader);
    EXPECT_EQ(std::string(got), "through the pipe");
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"pipe"});
}

// What "-o /dev/null" meets, on a node of its own: run as root, a rename would have
// replaced the system's null device with a file.
TEST(OutputFile, ADeviceIsWrittenInPlace) {
    TempDir dir;
    const fs::path null = dir / "null";
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "cannot make a device node here";
    const int probe = ::open(null.c_str(), O_WRONLY);
    if (probe < 0) GTEST_SKIP() << "device nodes cannot be opened here";
    ::close(probe);
    std::string error;
    EXPECT_TRUE(writeFileAtomically(null, bytesOf("gone"), &error)) << error;
    EXPECT_TRUE(S_ISCHR(modeOf(null)));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"null"});
}

// A file with other hard links is replaced like any other: the name written gets the new
// contents whole, the other names keep the old ones whole. Written in place, a failure part
// way would leave every name holding half a file.
TEST(OutputFile, AHardLinkedFileIsReplacedAndItsOtherNamesKeepTheOldContents) {
    TempDir dir;
    writeText(dir / "out.txt", "old");
    ::chmod((dir / "out.txt").c_str(), 0640);
    fs::create_hard_link(dir / "out.txt", dir / "backup.txt");
    ASSERT_TRUE(writeFileAtomically(dir / "out.txt", bytesOf("new")));
    EXPECT_EQ(readAll(dir / "out.txt"), "new");
    EXPECT_EQ(readAll(dir / "backup.txt"), "old");
    EXPECT_EQ(modeOf(dir / "out.txt") & 07777, 0640u);
    EXPECT_EQ(fs::hard_link_count(dir / "backup.txt"), 1u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"backup.txt", "out.txt"}));
}

// The temporary name is short: any name the file system takes can be written.
TEST(OutputFile, NamesUpToTheLimitOfTheFileSystemWork) {
    TempDir dir;
    const long limit = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 12);
    for (long length : {limit - 5, limit}) {
        const fs::path path = dir / std::string(std::size_t(length), 'n');
        writeText(path, "old");
        std::string error;
        EXPECT_TRUE(writeFileAtomically(path, bytesOf("new"), &error)) << length << error;
        EXPECT_EQ(readAll(path), "new");
        fs::remove(path);
    }
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

} // namespace
