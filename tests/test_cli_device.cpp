// gps-update-cli as a newcomer runs it: listing devices, reading memory, describing
// .dfu files, and saying clearly what went wrong.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "device/dfu_file.h"
#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

using gpsu::test::runCli;
using gpsu::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector and no error, so a caller should check the size before it indexes the result.
std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CliDevices, ListsTheSimulatedUnit) {
    TempDir dir;
    auto r = runCli({"--sim", (dir / "unit").string(), "devices"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The fields are separated by tabs, and the first is the name that --device is matched
    // against: SIM:9 in a later test is refused as not connected.
    EXPECT_NE(r.out.find("SIM:1\tSTM Device in DFU Mode\t"), std::string::npos) << r.out;
}

// A command line that must be put right exits 2 with CLI11's reason, whatever kind of
// mistake it is; asking for help or the version is no mistake.
TEST(CliUsage, AMistakenCommandLineExitsTwo) {
    // These are mistakes the parser finds: an unknown option, a required one left out, a word
    // where a number belongs, an option without the one it needs. An address such as 12z does not
    // belong here: it is refused with exit code 1, as a failure of the command.
    const std::vector<std::vector<std::string>> mistakes = {
        {"--bogus"},
        {"memory", "read", "--alt", "1", "--address", "0"},
        {"memory", "read", "--alt", "x", "--address", "0", "--length", "4"},
        {"db", "map", "a.txt", "-o", "a.png", "--tile-url", "http://h/{z}/{x}/{y}.png"},
        {"backup"},
    };
    for (const auto& args : mistakes) {
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << ": " << r.err;
        EXPECT_FALSE(r.err.empty()) << args[0];
    }
    for (const char* asking : {"--help", "--version"}) EXPECT_EQ(runCli({asking}).exitCode, 0) << asking;
}

TEST(CliMemory, ReadsWhatTheFolderHolds) {
    TempDir dir;
    const auto unit = (dir / "unit").string();
    // The address is hexadecimal and the length decimal, so 40 bytes are asked for, 0x7F0038 to
    // 0x7F005F.
    auto r = runCli({"--sim", unit, "memory", "read", "--alt", "1", "--address", "0x7F0038", "--length", "40", "-o",
                     (dir / "m.bin").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto model = readFile(dir / "m.bin");
    // Must stop the test on a mismatch, since the next lines index into the vector.
    ASSERT_EQ(model.size(), 40u);
    EXPECT_EQ(model[0], 0x88);
    EXPECT_EQ(model[1], 0x77);

    // Read only after the first run: the test never creates the unit's folder itself, the
    // simulated unit does.
    const auto flash = readFile(dir / "unit" / "alt1.bin");
    // The same range twice: as the text given on the command line, and as the offset and count
    // used to cut the expected bytes out of the flash.
    struct Range {
        const char* address;
        const char* length;
        std::size_t a, n;
    };
    // With transfers of 1024 bytes these cover a short read from an odd start, a read of 4 × 1024
    // + 1 bytes that leaves one byte for the last transfer, a read that stops exactly at the end
    // of the flash (0x7FFF00 + 0x100 = 0x800000), and a single byte.
    for (Range range : {Range{"20", "680", 20, 680}, Range{"400000", "4097", 400000, 4097},
                        Range{"0x7FFF00", "0x100", 0x7FFF00, 0x100}, Range{"0", "1", 0, 1}}) {
        // No --alt is given, yet the bytes are compared with alt1.bin, so this also holds the
        // default alternate to 1.
        r = runCli({"--sim", unit, "--sim-transfer-size", "1024", "memory", "read", "--address", range.address,
                    "--length", range.length, "-o", (dir / "r.bin").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(readFile(dir / "r.bin"),
                  std::vector<std::uint8_t>(flash.begin() + range.a, flash.begin() + range.a + range.n))
            << range.address;
    }
}

TEST(CliMemory, FailuresAreOneClearLineAndLeaveNoFile) {
    TempDir dir;
    const auto unit = (dir / "unit").string();
    const auto out = (dir / "x.bin").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The first range ends at 0x7FFFF0 + 64 = 0x800030, which is 0x30 past the flash. The length
    // 0x100000000 is 2^32, one more than 32 bits can hold.
    for (const Case& c : {
             Case{{"--sim", unit, "memory", "read", "--address", "0x7FFFF0", "--length", "64", "-o", out}, "ends at"},
             Case{{"--sim", unit, "memory", "read", "--address", "12z", "--length", "64", "-o", out}, "bad address"},
             Case{{"--sim", unit, "memory", "read", "--address", "0", "--length", "0x100000000", "-o", out}, "32 bits"},
             Case{{"memory", "read", "--address", "0", "--length", "4", "-o", out}, "No unit found"},
             Case{{"--sim", unit, "--device", "SIM:9", "memory", "read", "--address", "0", "--length", "4", "-o", out},
                  "not connected"},
         }) {
        auto r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Exactly one newline: a second line fails this, and so does a message without its line
        // end.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// The command line tool with about 500 MB of memory.
gpsu::test::ProcessResult runCliInLittleMemory(const std::vector<std::string>& args) {
    // The namespace must be spelled out: an unqualified call would find only this one-argument
    // wrapper and would not compile.
    return gpsu::test::runCliInLittleMemory(args, 512'000'000);
}

TEST(CliMemory, ALengthBeyondTheMemoryIsRefusedBeforeAnythingIsSetAside) {
    TempDir dir;
    const auto unit = (dir / "unit").string();
    const auto out = (dir / "x.bin").string();
    struct Case {
        const char* alternate;
        const char* address;
        const char* length;
        const char* says;
    };
    // Each length is 2.5 GiB or more, far over the limit, so a buffer allocated before the range
    // check would fail with some other message. Address plus length still fits in 32 bits each
    // time (0x08000000 + 0xF0000000 = 0xF8000000), so it is the unit's memory map that refuses,
    // not the 32-bit check.
    for (const Case& c : {Case{"1", "0", "0xC0000000", "External Flash ends at 0x00800000"},
                          Case{"0", "0x08000000", "0xF0000000", "Internal Flash ends at 0x08100000"},
                          Case{"1", "0x10000000", "0xA0000000", "no readable memory at 0x10000000"}}) {
        auto r = runCliInLittleMemory({"--sim", unit, "memory", "read", "--alt", c.alternate, "--address", c.address,
                                       "--length", c.length, "-o", out});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // In the same little memory a read of what the unit has is as it always was.
    auto r = runCliInLittleMemory(
        {"--sim", unit, "memory", "read", "--address", "0x7F0000", "--length", "0x10000", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto flash = readFile(dir / "unit" / "alt1.bin");
    // 0x7F0000 + 0x10000 is 0x800000, the end of the flash, hence flash.end().
    EXPECT_EQ(readFile(out), std::vector<std::uint8_t>(flash.begin() + 0x7F0000, flash.end()));
}

// The file takes the blocks as they come: a read cut short leaves whatever the path held
// as it was, and nothing of the half-read bytes beside it.
TEST(CliMemory, AReadCutShortLeavesTheFileItWouldHaveReplacedAsItWas) {
    TempDir dir;
    const auto unit = (dir / "unit").string();
    // A folder apart from the unit's, so that the count of its entries at the end sees only the
    // output.
    const fs::path folder = dir / "out";
    fs::create_directories(folder);
    const fs::path out = folder / "x.bin";
    gpsu::test::writeAll(out, "old");
    auto r = runCli({"--sim", unit, "--sim-fault", "vanish:upload:9", "memory", "read", "--address", "0", "--length",
                     "0x8000", "-o", out.string()});
    EXPECT_EQ(r.exitCode, 1);
    // The read is made in blocks of 2048 bytes. The ninth starts at 8 × 2048 = 0x4000, so eight
    // blocks had already arrived when the unit vanished.
    EXPECT_NE(r.err.find("Reading 2048 bytes at 0x00004000 failed"), std::string::npos) << r.err;
    EXPECT_EQ(gpsu::test::readAll(out), "old");
    // One entry is the old file itself; a leftover partial file would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A file that cannot be made is said before the unit is asked for anything.
TEST(CliMemory, AnOutputThatCannotBeMadeIsRefusedBeforeTheRead) {
    TempDir dir;
    const auto unit = (dir / "unit").string();
    // The fault is set on the very first upload, so a command that tried to read before opening
    // its output would report a failed read instead.
    auto r = runCli({"--sim", unit, "--sim-fault", "vanish:upload:1", "memory", "read", "--address", "0", "--length",
                     "0x800", "-o", (dir / "no folder" / "x.bin").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Cannot write"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Reading"), std::string::npos) << r.err;
}

TEST(CliDfuInfo, DescribesImagesAndElements) {
    TempDir dir;
    gpsu::DfuFile file;
    file.vendor = 0x0483;
    file.product = 0xDF11;
    file.images.push_back({0, true, "Internal Flash", {{0x08000000, std::vector<std::uint8_t>(100, 1)}}, {}});
    // A name from someone else's file may hold control characters: they are escaped.
    file.images.push_back({1, true, "ST\x1B[2J...", {{0, std::vector<std::uint8_t>(565, 2)}, {0x1000, {3}}}, {}});
    ASSERT_TRUE(gpsu::writeDfuFile(dir / "x.dfu", file));
    auto r = runCli({"dfu", "info", (dir / "x.dfu").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The device number was never set above and shows as zero. The doubled backslash expects the
    // escape character as the four visible characters \x1B, not as the raw byte.
    EXPECT_EQ(r.out, "vendor 0x0483 product 0xDF11 device 0x0000\n"
                     "images 2\n"
                     "image 0 alternate 0 name \"Internal Flash\" elements 1\n"
                     "  element 0 address 0x08000000 size 100\n"
                     "image 1 alternate 1 name \"ST\\x1B[2J...\" elements 2\n"
                     "  element 0 address 0x00000000 size 565\n"
                     "  element 1 address 0x00001000 size 1\n");

    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the command runs.
    std::ofstream(dir / "bad.dfu") << "not a dfu file at all";
    r = runCli({"dfu", "info", (dir / "bad.dfu").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("bad.dfu"), std::string::npos) << r.err;
}

} // namespace
