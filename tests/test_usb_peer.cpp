// The emulated unit as other programs see it, through gps-update-usb-sim: dfu-util (an
// independent DfuSe host) must agree with our library on the unit and on our files, and
// our own command line tool must find and read the unit over USB.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "device/dfu_file.h"
#include "device/dfu_image_edit.h"
#include "sim/sim_unit.h"
#include "support/temp_dir.h"
#include "usb_support/bus_programs.h"
#include "usb_support/operation_runner.h"
#include "usb_support/usb_bus.h"

using namespace gpsu;
using gpsu::test::Element;
using gpsu::test::ProcessResult;

namespace {

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& image, std::uint32_t offset, std::size_t length) {
    return {image.begin() + offset, image.begin() + offset + std::ptrdiff_t(length)};
}

std::string shown(const ProcessResult& r) { return "exit " + std::to_string(r.exitCode) + "\n" + r.out + r.err; }

// A .dfu file made by our library: one image for alternate setting 1.
void writeDfu(const std::filesystem::path& path, const Element& element) {
    DfuImage image;
    image.alternate = 1;
    ASSERT_TRUE(nameImage(image, "External Flash").ok());
    ASSERT_TRUE(putImageElement(image, 0, true, {element.address, element.data}).ok());
    const DfuFile file{sim::SIM_VENDOR_ID, sim::SIM_PRODUCT_ID, 0x2200, {image}};
    std::string error;
    ASSERT_TRUE(writeDfuFile(path, file, &error)) << error;
}

TEST(UsbPeer, DfuUtilListsTheUnitAsAnStDfuSeDevice) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(dfuUtil, dfuUtilProgram);
    test::TempDir dir;
    const ProcessResult r = test::runOnOwnBus({"--sim", (dir / "unit").string()}, {dfuUtil, "-l"});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_NE(r.out.find("Found DFU: [0483:df11]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("path=\"1-1\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(std::string("alt=0, name=\"") + sim::SIM_ALT0_LAYOUT + "\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(std::string("alt=1, name=\"") + sim::SIM_ALT1_LAYOUT + "\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("serial=\"3276365D3430\""), std::string::npos) << r.out;
}

TEST(UsbPeer, DfuUtilDownloadsOurDfuFileAndWeReadItBack) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(cli, cliProgram);
    GPSU_NEED_PROGRAM(dfuUtil, dfuUtilProgram);
    test::TempDir dir;
    const auto folder = dir / "unit";
    test::writePatternedUnit(folder);
    const Element element{0x12340, test::elementBytes(9000, 5)}; // mid-sector to mid-sector
    writeDfu(dir / "image.dfu", element);

    ProcessResult r =
        test::runOnOwnBus({"--sim", folder.string()}, {dfuUtil, "-a", "1", "-D", (dir / "image.dfu").string()});
    ASSERT_EQ(r.exitCode, 0) << shown(r);

    r = test::runOnOwnBus({"--sim", folder.string()},
                          {cli, "memory", "read", "--alt", "1", "--address", hex(element.address), "--length",
                           std::to_string(element.data.size()), "-o", (dir / "back.bin").string()});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_EQ(fileBytes(dir / "back.bin"), element.data);
    EXPECT_EQ(slice(test::folderImage(folder, 1), element.address, element.data.size()), element.data);
}

TEST(UsbPeer, DfuUtilReadsBackWhatOurWriteOperationPut) {
    GPSU_NEED_USB_BUS();
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(dfuUtil, dfuUtilProgram);
    test::TempDir dir;
    const auto folder = dir / "unit";
    const Element element{0x40800, test::elementBytes(12345, 6)};
    {
        sim::SimOptions options;
        options.folder = folder;
        test::PluggedUnit plugged(options);
        ASSERT_TRUE(test::eraseAndWrite(plugged.path(), 1, {element}));
    } // pulled out: the folder is the runner's now

    const auto out = dir / "up.bin";
    const std::string range = hex(element.address) + ":" + std::to_string(element.data.size());
    const ProcessResult r =
        test::runOnOwnBus({"--sim", folder.string()}, {dfuUtil, "-a", "1", "-s", range, "-U", out.string()});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_EQ(fileBytes(out), element.data);
}

TEST(UsbRunner, OurCommandLineToolFindsTheUnitByItsUsbPath) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(cli, cliProgram);
    test::TempDir dir;
    ProcessResult r = test::runOnOwnBus({"--sim", (dir / "unit").string()}, {cli, "devices"});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    // As many boot loaders do, every emulated unit gives the same serial: the port tells
    // them apart.
    EXPECT_EQ(r.out, "USB:1-1:1.0\tSTM Device in DFU Mode\t3276365D3430\t1-1\n");

    // Each folder is a unit on a port of its own; and the bus is the runner's alone.
    r = test::runOnOwnBus({"--sim", (dir / "a").string(), "--sim", (dir / "b").string()}, {cli, "devices"});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_NE(r.out.find("USB:1-1:1.0\tSTM Device in DFU Mode\t3276365D3430\t1-1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("USB:1-2:1.0\tSTM Device in DFU Mode\t3276365D3430\t1-2\n"), std::string::npos) << r.out;
    r = test::runOnOwnBus({}, {cli, "devices"});
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("No DFU device found."), std::string::npos) << r.err;
}

// A read asks for each string it needs once, and for the device's language list once in
// all: the listing's serial and the opened unit's memory description share it. (Asked
// before every string, as libusb's own reader does, it costs a request per string.)
TEST(UsbRunner, AReadAsksTheLanguageListOnce) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(cli, cliProgram);
    test::TempDir dir;
    const ProcessResult r = test::runOnOwnBus({"--trace", "--sim", (dir / "unit").string()},
                                              {cli, "memory", "read", "--alt", "1", "--address", "0x100000", "--length",
                                               "4096", "-o", (dir / "read.bin").string()});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    auto count = [&](const std::string& request) {
        std::size_t n = 0;
        for (std::size_t at = r.err.find(request); at != std::string::npos; at = r.err.find(request, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(": 80 06 0300 "), 1u) << r.err;      // the language list
    EXPECT_EQ(count(": 80 06 0303 0409 "), 1u) << r.err; // the serial
    EXPECT_EQ(count(": 80 06 0305 0409 "), 1u) << r.err; // alternate setting 1's memory
}

// The port paths dfu-util lists ("path=\"1-2\""), once each however many alternate
// settings the unit has.
std::set<std::string> dfuUtilPorts(const std::string& listing) {
    std::set<std::string> ports;
    const std::string key = "path=\"";
    for (std::size_t at = listing.find(key); at != std::string::npos; at = listing.find(key, at)) {
        at += key.size();
        ports.insert(listing.substr(at, listing.find('"', at) - at));
    }
    return ports;
}

// The first column of each line the devices command prints: the interface's path.
std::vector<std::string> pathColumn(const std::string& listing) {
    std::vector<std::string> paths;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) paths.push_back(line.substr(0, line.find('\t')));
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Two units on the runner's bus hang on ports of their own: dfu-util and our tool both
// list them, and each port path leads to the unit plugged in there, not to the other one.
TEST(UsbRunner, TwoUnitsHangOnPortsOfTheirOwn) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(cli, cliProgram);
    GPSU_NEED_PROGRAM(dfuUtil, dfuUtilProgram);
    test::TempDir dir;
    const auto first = dir / "first", second = dir / "second";
    test::writePatternedUnit(first, 1);
    test::writePatternedUnit(second, 2); // other bytes, to tell the units apart
    const std::vector<std::string> bus{"--sim", first.string(), "--sim", second.string()};

    ProcessResult r = test::runOnOwnBus(bus, {dfuUtil, "-l"});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_EQ(dfuUtilPorts(r.out), (std::set<std::string>{"1-1", "1-2"})) << r.out;
    r = test::runOnOwnBus(bus, {cli, "devices"});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_EQ(pathColumn(r.out), (std::vector<std::string>{"USB:1-1:1.0", "USB:1-2:1.0"})) << r.out;

    constexpr std::uint32_t ADDRESS = 0x1000, LENGTH = 300;
    const auto viaDfuUtil = dir / "port1.bin", viaCli = dir / "port2.bin";
    r = test::runOnOwnBus(bus, {dfuUtil, "-p", "1-1", "-a", "1", "-s", hex(ADDRESS) + ":" + std::to_string(LENGTH),
                                "-U", viaDfuUtil.string()});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    r = test::runOnOwnBus(bus, {cli, "--device", "USB:1-2:1.0", "memory", "read", "--alt", "1", "--address",
                                hex(ADDRESS), "--length", std::to_string(LENGTH), "-o", viaCli.string()});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    const auto firstBytes = slice(test::folderImage(first, 1), ADDRESS, LENGTH);
    const auto secondBytes = slice(test::folderImage(second, 1), ADDRESS, LENGTH);
    ASSERT_NE(firstBytes, secondBytes);
    EXPECT_EQ(fileBytes(viaDfuUtil), firstBytes);
    EXPECT_EQ(fileBytes(viaCli), secondBytes);
}

TEST(UsbRunner, UnitOptionsReachTheUnit) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    GPSU_NEED_PROGRAM(cli, cliProgram);
    GPSU_NEED_PROGRAM(dfuUtil, dfuUtilProgram);
    test::TempDir dir;
    ProcessResult r = test::runOnOwnBus(
        {"--sim", (dir / "unit").string(), "--sim-model", "2", "--sim-transfer-size", "1024"},
        {dfuUtil, "-a", "1", "-s", hex(sim::SIM_MODEL_ADDRESS) + ":2", "-U", (dir / "model.bin").string()});
    ASSERT_EQ(r.exitCode, 0) << shown(r);
    EXPECT_NE(r.out.find("transfer size 1024"), std::string::npos) << r.out;
    EXPECT_EQ(fileBytes(dir / "model.bin"), (std::vector<std::uint8_t>{0x30, 0x06}));
}

struct ExitCase {
    const char* name;
    std::vector<std::string> command;
    int status;
};

class UsbRunnerExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(UsbRunnerExit, ReturnsTheCommandsStatus) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    test::TempDir dir;
    const ProcessResult r = test::runOnOwnBus({"--sim", (dir / "unit").string()}, GetParam().command);
    EXPECT_EQ(r.exitCode, GetParam().status) << shown(r);
}

INSTANTIATE_TEST_SUITE_P(Commands, UsbRunnerExit,
                         ::testing::Values(ExitCase{"Success", {"true"}, 0},
                                           ExitCase{"Failure", {"sh", "-c", "exit 7"}, 7},
                                           ExitCase{"EndedBySignal", {"sh", "-c", "kill -TERM $$"}, 128 + 15},
                                           ExitCase{"NotFound", {"gps-update-no-such-program"}, 127}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UsbRunner, RefusesAFolderThatIsNoUnit) {
    GPSU_NEED_PROGRAM(runner, runnerProgram);
    test::TempDir dir;
    std::filesystem::create_directories(dir / "unit");
    std::ofstream(dir / "unit" / "alt1.bin") << "too short";
    const ProcessResult r = test::runOnOwnBus({"--sim", (dir / "unit").string()}, {"true"});
    EXPECT_EQ(r.exitCode, 125) << shown(r);
    EXPECT_NE(r.err.find("cannot open the simulated unit"), std::string::npos) << r.err;
}

} // namespace
