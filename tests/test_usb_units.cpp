// Two units on the emulated bus, as a dealer's hub has them: both give the same serial, so
// the port path tells them apart; dfu-util lists both, and our command line tool chooses
// one by its port, refuses to guess, and updates both at once over libusb.

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "usb_support/bus_programs.h"

using namespace gpsu;
using gpsu::test::ProcessResult;
using gpsu::test::readBytes;

namespace {

std::string shown(const ProcessResult& r) { return "exit " + std::to_string(r.exitCode) + "\n" + r.out + r.err; }

class UsbUnits : public ::testing::Test {
protected:
    // Both units on the bus, the second of model 2, with command run among them.
    ProcessResult onBus(const std::vector<std::string>& command) {
        return test::runOnOwnBus({"--sim", (dir / "a").string(), "--sim", (dir / "b").string(), "--sim-model", "2"},
                                 command);
    }
    test::TempDir dir;
};

TEST_F(UsbUnits, DfuUtilListsBothOnTheirOwnPorts) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(dfuUtil, dfuUtilProgram);
    const ProcessResult r = onBus({dfuUtil, "-l"});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_NE(r.out.find("path=\"1-1\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("path=\"1-2\""), std::string::npos) << r.out;
}

TEST_F(UsbUnits, OurToolChoosesByPortAndNeverGuesses) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(cli, cliProgram);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"--device", "1-1", "model"}, 0, "1 88 77\n", ""},
        {{"--device", "1-2", "model"}, 0, "2 30 06\n", ""},
        {{"--device", "USB:1-2:1.0", "model"}, 0, "2 30 06\n", ""},
        {{"model"}, 2, "", "2 units are attached; choose one with --device (see: devices)"},
        {{"--device", "3276365D3430", "model"}, 2, "", "2 units have the serial 3276365D3430"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command = {cli};
        command.insert(command.end(), c.args.begin(), c.args.end());
        const ProcessResult r = onBus(command);
        EXPECT_EQ(r.exitCode, c.exitCode) << shown(r);
        EXPECT_EQ(r.out, c.out);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

TEST_F(UsbUnits, AllUpdatesEveryUnit) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(cli, cliProgram);
    const std::vector<std::uint8_t> data = test::pattern(6000, 9);
    const std::string db = test::writeDfu(dir / "db.dfu", 1, {{0x3000, data}});
    const ProcessResult r = onBus({cli, "--all", "update", "--db", db, "--verify"});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_EQ(r.out, "1-1\tdone\n1-2\tdone\n2 of 2 units done\n");
    for (const char* unit : {"a", "b"}) {
        const auto flash = readBytes(dir / unit / "alt1.bin");
        ASSERT_GE(flash.size(), 0x3000u + data.size());
        EXPECT_TRUE(std::equal(data.begin(), data.end(), flash.begin() + 0x3000)) << unit;
    }
}

} // namespace
