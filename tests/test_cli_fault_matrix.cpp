// Every job of gps-update-cli against a simulated unit put into each fault from the
// command line (--sim-fault): the unit vanishes, stops moving, stops answering or refuses
// with dfuERROR while the model is read, memory or the database is read, an image is
// erased or written, or the settings are written. Each run must end with a message that
// names the failure and a non-zero status, leave no output file that looks complete, and
// change no byte of the unit outside the sectors the command was writing.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "device/dfu_file.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

using gpsu::test::runCli;
using gpsu::test::TempDir;

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An external-flash range the command may change (inclusive-exclusive).
struct Span {
    std::uint32_t first = 0, end = 0;
};

struct Scenario {
    const char* name;
    const char* fault;             // the --sim-fault SPEC
    std::vector<std::string> args; // the command; OUT stands for the output file
    int exitCode;                  // 1, or 0 where the job skips what the unit refuses
    const char* says;              // a part of the message on stderr
    Span writes;                   // what the command writes, empty for a read
    const char* out = "";          // what it prints on stdout
};

// The image the erase and write scenarios write: three 4 KiB sectors from 0x100000.
constexpr std::uint32_t IMAGE_ADDRESS = 0x100000;
constexpr std::uint32_t IMAGE_SIZE = 3 * 4096;
constexpr Span IMAGE_SECTORS{IMAGE_ADDRESS, IMAGE_ADDRESS + IMAGE_SIZE};
constexpr Span SETTINGS_SECTOR{0x60000, 0x61000};

class CliFaultMatrix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        const auto r = runCli({"--sim", pristine().string(), "devices"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::uint8_t> data(IMAGE_SIZE);
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = std::uint8_t(i * 7 + (i >> 9));
        gpsu::DfuFile file;
        gpsu::DfuImage image;
        image.alternate = 1;
        image.elements.push_back({IMAGE_ADDRESS, data});
        file.images.push_back(image);
        std::string error;
        ASSERT_TRUE(gpsu::writeDfuFile(imagePath(), file, &error)) << error;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static fs::path pristine() { return *dir_ / "pristine"; }
    static std::string imagePath() { return (*dir_ / "db.dfu").string(); }

    static TempDir* dir_;
};

TempDir* CliFaultMatrix::dir_ = nullptr;

// What survived means for one run; empty when it did.
std::string check(const Scenario& s, const gpsu::test::ProcessResult& r, const fs::path& unit,
                  const std::vector<std::uint8_t>& alt0, const std::vector<std::uint8_t>& alt1,
                  const fs::path& output) {
    std::string why;
    if (r.exitCode != s.exitCode) why += "exit " + std::to_string(r.exitCode) + "; ";
    if (s.exitCode != 0 && r.out != s.out) why += "stdout \"" + r.out + "\"; ";
    if (r.err.find(s.says) == std::string::npos) why += "stderr lacks \"" + std::string(s.says) + "\"; ";
    if (s.exitCode != 0 && fs::exists(output)) why += "an output file was left; ";
    if (readFile(unit / "alt0.bin") != alt0) why += "the internal flash changed; ";
    const auto after = readFile(unit / "alt1.bin");
    if (after.size() != alt1.size()) return why + "the external flash changed size";
    for (std::size_t a = 0; a < after.size(); ++a) {
        if (after[a] == alt1[a] || (a >= s.writes.first && a < s.writes.end)) continue;
        char text[64];
        std::snprintf(text, sizeof text, "the external flash changed at 0x%06zX; ", a);
        why += text;
        break;
    }
    return why;
}

TEST_F(CliFaultMatrix, EveryJobSurvivesEveryFaultOfTheUnit) {
    const std::string image = imagePath();
    const std::vector<std::string> memoryRead = {"memory", "read", "--address", "0", "--length", "0x2000", "-o", "OUT"};
    const std::vector<std::string> dbRead = {"db", "read", "--db", "--user", "-o", "OUT"};
    const std::vector<std::string> update = {"update", "--db", image};
    const std::vector<std::string> apply = {"settings", "apply"};
    const char* LOST = "Please connect the cable!!";
    const char* STALLED = "the unit did not make progress";
    const char* SILENT = "the unit did not answer in time";
    // settings apply shows the block before it writes it
    const char* APPLIED =
        "00 0A 06 FF FF 06 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 01 00 04 FF\n";
    const Scenario scenarios[] = {
        // The model read: 40 bytes at 0x7F0038.
        {"model/vanish", "vanish:upload", {"model"}, 1, "lost while its model was read", {}},
        {"model/stop",
         "stop:set-address",
         {"model"},
         1,
         "could not be read (Set address 0x007F0038: The unit stayed busy",
         {},
         "2\n"},
        {"model/silent", "silent:upload", {"model"}, 1, "could not be read (UPLOAD failed", {}, "2\n"},
        {"model/dfuERROR", "error:1:0x7F0038-0x7F0038", {"model"}, 1, "could not be read (Set address", {}, "2\n"},
        // A memory read of four transfers.
        {"memory/vanish", "vanish:upload:2", memoryRead, 1, "Reading 2048 bytes at 0x00000800 failed", {}},
        {"memory/stop", "stop:set-address", memoryRead, 1, "stayed busy", {}},
        {"memory/silent", "silent:upload:3", memoryRead, 1, "Reading 2048 bytes at 0x00001000 failed", {}},
        {"memory/dfuERROR", "fail-upload:1:0x1800-0x1800", memoryRead, 1, "at 0x00001800 failed", {}},
        // The database read; a block the unit refuses is left out, as the window does.
        {"database/vanish", "vanish:upload:2", dbRead, 1, "the unit could not be read", {}},
        {"database/stop", "stop:set-address:2", dbRead, 1, "the unit could not be read", {}},
        {"database/silent", "silent:upload:2", dbRead, 1, "the unit could not be read", {}},
        {"database/dfuERROR", "fail-upload:1:20-20", dbRead, 0, "1 blocks of 40 records could not be read", {}},
        // The update's erase and write of one image.
        {"erase/vanish", "vanish:erase:2", update, 1, LOST, IMAGE_SECTORS},
        {"erase/stop", "stop:erase:2", update, 1, STALLED, IMAGE_SECTORS},
        {"erase/silent", "silent:erase:2", update, 1, SILENT, IMAGE_SECTORS},
        {"erase/dfuERROR", "error:1:0x101000-0x101000", update, 1, "Erasing \"DB\" failed", IMAGE_SECTORS},
        {"program/vanish", "vanish:program:2", update, 1, LOST, IMAGE_SECTORS},
        {"program/stop", "stop:program:2", update, 1, STALLED, IMAGE_SECTORS},
        {"program/silent", "silent:program:2", update, 1, SILENT, IMAGE_SECTORS},
        // The settings write: erase, address, one block.
        {"settings/vanish", "vanish:erase", apply, 1,
         "SetOption Failed! (Erase at 0x00060000: DNLOAD failed: the unit is no longer connected.)", SETTINGS_SECTOR,
         APPLIED},
        {"settings/stop", "stop:erase", apply, 1, "SetOption Failed! (", SETTINGS_SECTOR, APPLIED},
        {"settings/silent", "silent:program", apply, 1, "SetOption Failed! (", SETTINGS_SECTOR, APPLIED},
        {"settings/dfuERROR", "error:1:0x60000-0x60000", apply, 1, "SetOption Failed! (", SETTINGS_SECTOR, APPLIED},
    };

    const auto alt0 = readFile(pristine() / "alt0.bin");
    const auto alt1 = readFile(pristine() / "alt1.bin");
    int survived = 0;
    int index = 0;
    for (const Scenario& s : scenarios) {
        const fs::path unit = *dir_ / ("unit" + std::to_string(index));
        const fs::path output = *dir_ / ("out" + std::to_string(index++));
        fs::copy(pristine(), unit);
        std::vector<std::string> args = {"--sim", unit.string(), "--sim-fault", s.fault};
        for (const std::string& a : s.args) args.push_back(a == "OUT" ? output.string() : a);
        const auto r = runCli(args);
        const std::string why = check(s, r, unit, alt0, alt1, output);
        EXPECT_TRUE(why.empty()) << s.name << ": " << why << "\nstderr: " << r.err;
        if (why.empty()) ++survived;
        fs::remove_all(unit);
    }
    std::printf("fault matrix through the command line: %zu scenarios, %d survived\n", std::size(scenarios), survived);
}

// Units built on ST's device stack take a clear outside dfuERROR for an error: a run
// without faults must never bring the unit there, which -v shows on every status answer.
TEST_F(CliFaultMatrix, NoJobBringsAnStStackUnitIntoDfuError) {
    const fs::path unit = *dir_ / "st-stack";
    fs::copy(pristine(), unit);
    const fs::path out = *dir_ / "st-stack-out";
    const std::vector<std::vector<std::string>> jobs = {
        {"model"},
        {"memory", "read", "--address", "0x7F0000", "--length", "0x1000", "-o", (out / "memory.bin").string()},
        {"db", "read", "--db", "--user", "-o", (out / "db.txt").string()},
        {"settings", "read"},
        {"settings", "apply", "--set", "20=5"},
        {"update", "--db", imagePath(), "--verify", "--auto-apply", "--leave"},
    };
    fs::create_directories(out);
    for (const auto& job : jobs) {
        std::vector<std::string> args = {"--sim", unit.string(), "--sim-profile", "st-stack", "-v"};
        args.insert(args.end(), job.begin(), job.end());
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << job[0] << ": " << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
        EXPECT_NE(r.err.find("GETSTATUS"), std::string::npos) << job[0] << ": the trace is on";
        EXPECT_EQ(r.err.find("dfuERROR"), std::string::npos) << job[0];
        EXPECT_EQ(r.err.find("CLRSTATUS"), std::string::npos) << job[0];
    }
}

} // namespace
