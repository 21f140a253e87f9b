// Reading, erasing and writing a unit through libusb and the emulated bus: the bytes must
// be exactly the folder's, the flash must end as it does in process, and the ways a USB
// unit refuses to be used (claimed elsewhere, no permission, pulled out, silent) must
// end in clear failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "device/memory_reader.h"
#include "sim/sim_backend.h"
#include "unit/unit_access.h"
#include "usb_support/file_override.h"
#include "usb_support/operation_runner.h"
#include "usb_support/usb_bus.h"

using namespace gpsu;
using gpsu::test::Element;
using gpsu::test::PluggedUnit;

namespace {

// Copies part of a flash image. The offset counts from the start of the image, so callers first
// subtract the memory's base address, and offset plus length must not exceed the image's size.
std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& image, std::uint32_t offset, std::uint32_t length) {
    return {image.begin() + offset, image.begin() + offset + length};
}

struct ReadCase {
    const char* name;
    // readMemory is given no alternate setting, so in rows that set this the alternate only picks
    // the image to compare with.
    bool throughReadMemory; // UnitAccess::readMemory, else readMemoryRange
    std::uint8_t alternate;
    // An address in the unit's memory, not an offset into the image; the test subtracts the base.
    std::uint32_t address;
    std::uint32_t length;
    std::uint16_t transferSize;
};

class UsbRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(UsbRead, GivesTheFoldersBytesExactly) {
    GPSU_NEED_USB_BUS();
    const ReadCase& c = GetParam();
    sim::SimOptions options;
    options.transferSize = c.transferSize;
    PluggedUnit plugged(options);
    std::vector<std::uint8_t> bytes;
    if (c.throughReadMemory) {
        UnitAccess device;
        // The unit is looked up by its description here, whereas the other branch names it by its
        // path.
        ASSERT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
        // The buffer holds at least five bytes, but the span covers just the requested length, and
        // the resize after the read trims the buffer to it before the comparison.
        bytes.resize(std::max<std::uint32_t>(c.length, 5));
        ASSERT_TRUE(
            device.readMemory(std::span(bytes.data(), std::size_t(int(c.length))), std::uint32_t(int(c.address))).ok());
        bytes.resize(c.length);
    } else {
        const Status read = readMemoryRange(plugged.path(), c.alternate, c.address, c.length, bytes);
        ASSERT_TRUE(read.ok()) << read.text();
    }
    const std::uint32_t base = c.alternate == 0 ? sim::SIM_ALT0_BASE : sim::SIM_ALT1_BASE;
    EXPECT_EQ(bytes, slice(plugged.image(c.alternate), c.address - base, c.length));
}

// The rows vary start, length and block size. UnalignedSmallTransfers starts at offset 5 and needs
// at least 47 transfers for 3000 bytes at 64 each; LastBytesOfExternalFlash ends exactly at the
// end of the memory; Firmware subtracts its base and compares from image offset 123.
INSTANTIATE_TEST_SUITE_P(Ranges, UsbRead,
                         ::testing::Values(ReadCase{"ModelBytes", true, 1, sim::SIM_MODEL_ADDRESS, 40, 2048},
                                           ReadCase{"DatabaseBlock", true, 1, 20 + 680 * 3, 680, 2048},
                                           ReadCase{"QuarterMegabyte", false, 1, 0, 256 * 1024, 2048},
                                           ReadCase{"UnalignedSmallTransfers", false, 1, 5, 3000, 64},
                                           ReadCase{"LastBytesOfExternalFlash", false, 1, sim::SIM_ALT1_SIZE - 300, 300,
                                                    2048},
                                           ReadCase{"Firmware", false, 0, sim::SIM_ALT0_BASE + 123, 70000, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    std::uint8_t alternate;
    std::vector<Element> elements;
    std::uint16_t transferSize;
};

class UsbEraseWrite : public ::testing::TestWithParam<WriteCase> {};

// One model, two front ends: the same operations through USB and in process leave the
// same bytes in both folders, and the elements are there.
TEST_P(UsbEraseWrite, LeavesTheSameFlashAsInProcess) {
    GPSU_NEED_USB_BUS();
    const WriteCase& c = GetParam();
    sim::SimOptions options;
    options.transferSize = c.transferSize;
    PluggedUnit usb(options);

    test::TempDir inProcessDir;
    // Whole images are compared at the end, so both folders must hold the same bytes before the
    // writes, also where no element lies.
    test::writePatternedUnit(inProcessDir / "unit");
    // The copy keeps the transfer size equal on both sides; only the folder differs.
    sim::SimOptions inProcessOptions = options;
    inProcessOptions.folder = inProcessDir / "unit";
    std::string error;
    auto inProcessUnit = sim::SimUnit::open(inProcessOptions, &error);
    ASSERT_TRUE(inProcessUnit) << error;
    // Registering the unit gives it a path, so the same eraseAndWrite call can serve both sides.
    const std::string simPath = addSimulatedUnit(inProcessUnit);

    ASSERT_TRUE(test::eraseAndWrite(usb.path(), c.alternate, c.elements));
    ASSERT_TRUE(test::eraseAndWrite(simPath, c.alternate, c.elements));
    removeSimulatedUnit(simPath);

    const std::uint32_t base = c.alternate == 0 ? sim::SIM_ALT0_BASE : sim::SIM_ALT1_BASE;
    // Both memories are compared, not just the one written, so a write that strays into the other
    // alternate setting shows up.
    for (std::uint8_t alt : {0, 1}) {
        const auto viaUsb = usb.image(alt);
        const auto inProcess = test::folderImage(inProcessDir / "unit", alt);
        // std::mismatch below takes no end for the second image, so the sizes must be known to be
        // equal first.
        ASSERT_EQ(viaUsb.size(), inProcess.size());
        const auto diff = std::mismatch(viaUsb.begin(), viaUsb.end(), inProcess.begin());
        EXPECT_TRUE(diff.first == viaUsb.end())
            << "alt" << int(alt) << " differs at offset " << (diff.first - viaUsb.begin());
    }
    // Two equal images could both be wrong, for instance if neither write did anything, so the
    // elements are also looked for in the image itself.
    const auto image = usb.image(c.alternate);
    for (const Element& e : c.elements) EXPECT_EQ(slice(image, e.address - base, std::uint32_t(e.data.size())), e.data);
}

// In the first row the elements cover 0x1100 to 0x2487 and 0x4010 to 0x413B, leaving a gap that
// belongs to neither. In the last, 5000 bytes make 19 full blocks of 256 and a rest of 136, ending
// at the last byte of the memory.
INSTANTIATE_TEST_SUITE_P(
    Images, UsbEraseWrite,
    ::testing::Values(
        WriteCase{"ExternalElementsOverThreeSectors",
                  1,
                  {{0x1100, test::elementBytes(5000, 1)}, {0x4010, test::elementBytes(300, 2)}},
                  2048},
        WriteCase{"FirmwareInTheInternalFlash", 0, {{sim::SIM_ALT0_BASE, test::elementBytes(40000, 3)}}, 2048},
        WriteCase{
            "EndOfExternalFlashInSmallBlocks", 1, {{sim::SIM_ALT1_SIZE - 5000, test::elementBytes(5000, 4)}}, 256}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UsbRefusal, AUnitClaimedByAnotherProgramIsBusy) {
    GPSU_NEED_USB_BUS();
    PluggedUnit plugged;
    // Another program (here: another open file descriptor) has the interface.
    auto holder = openDfuInterface(plugged.path());
    ASSERT_TRUE(holder.ok()) << holder.text();

    std::vector<std::uint8_t> bytes;
    const Status refused = readMemoryRange(plugged.path(), 1, 0, 64, bytes);
    EXPECT_EQ(refused.code(), DFU_ERR_BUSY);
    EXPECT_NE(refused.text().find("in use by another program"), std::string::npos) << refused.text();
    UnitAccess device;
    // Finding the unit must still work while its interface is held; only the read that follows is
    // refused.
    ASSERT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
    std::uint8_t buffer[40];
    EXPECT_FALSE(device.readMemory(std::span(buffer, std::size_t(40)), std::uint32_t(sim::SIM_MODEL_ADDRESS)).ok());

    // Once the other program lets go, the unit is ours.
    holder->reset();
    const Status read = readMemoryRange(plugged.path(), 1, 0, 64, bytes);
    ASSERT_TRUE(read.ok()) << read.text();
    EXPECT_EQ(bytes, slice(plugged.image(1), 0, 64));
}

TEST(UsbRefusal, AnUnreadableNodeIsPermissionDenied) {
    GPSU_NEED_USB_BUS();
    PluggedUnit plugged;
    ASSERT_TRUE(test::usbBus()->setNodeReadable(plugged.port(), false));
    // Declared outside the block so that the message can be examined after the file override is
    // back.
    Status refused;
    {
        // A privileged user can open a node whatever its mode says, so the open would succeed and
        // prove nothing. The override is given up for this block only; where that cannot be done
        // the test is skipped.
        test::WithoutFileOverride asUser;
        if (!asUser.active()) GTEST_SKIP() << "cannot open files as a user without privileges would: " << asUser.why();
        refused = openDfuInterface(plugged.path()).status();
        EXPECT_FALSE(refused.ok());
    }
    EXPECT_EQ(refused.code(), DFU_ERR_ACCESS);
    EXPECT_NE(refused.text().find("Permission denied"), std::string::npos) << refused.text();
    EXPECT_NE(refused.text().find("udev rule"), std::string::npos) << refused.text();

    // The node is made readable again while the override is in force, and the second open then
    // runs without it, so success shows that the mode alone caused the refusal.
    ASSERT_TRUE(test::usbBus()->setNodeReadable(plugged.port(), true));
    test::WithoutFileOverride asUser;
    const auto opened = openDfuInterface(plugged.path());
    EXPECT_TRUE(opened.ok()) << opened.text();
}

TEST(UsbFailure, AUnitPulledOutMidWriteEndsTheWriteInFailure) {
    GPSU_NEED_USB_BUS();
    PluggedUnit plugged;
    const std::vector<Element> elements = {{0x30000, test::elementBytes(8 * 2048, 9)}};
    // The image is prepared before the faults are set, so the unit is still sound while this is
    // done.
    test::PreparedImage image(plugged.path(), 1, elements, ImageOperation::Write);
    ASSERT_TRUE(image.ok());
    sim::SimFaults faults;
    // The element is 16384 bytes, eight blocks at 2048 bytes each, so a count of 4 in the
    // programming phase falls in the middle of the write.
    faults.vanish = sim::SimFaults::Vanish{sim::SimPhase::Program, 4};
    plugged.unit().setFaults(faults);

    const test::OperationOutcome outcome = test::runOperation(plugged.path(), image);
    // The operation has to come to an end by itself and report the failure, without ever having
    // shown 100 percent.
    EXPECT_TRUE(outcome.ended);
    EXPECT_FALSE(outcome.status.ok());
    EXPECT_FALSE(outcome.errorText.empty());
    EXPECT_LT(outcome.highestPercent, 100);
    // And it is gone from the bus, as a unit pulled out is.
    EXPECT_TRUE(test::usbBus()->settle());
    // The listing may lag behind the unplugging, so it is polled instead of checked once.
    EXPECT_TRUE(test::eventually([&] { return !test::listed(plugged.path()); }));
}

struct SilenceCase {
    const char* name;
    sim::SimPhase from; // the first request left unanswered
};

class UsbSilence : public ::testing::TestWithParam<SilenceCase> {};

// Whether the request left unanswered is a transfer (an URB libusb gives up on) or one
// the kernel sends itself (selecting the alternate setting), the read ends after that
// one time-out (5 s), with room to spare, and says so.
TEST_P(UsbSilence, EndsTheReadAfterOneTimeOut) {
    GPSU_NEED_USB_BUS();
    PluggedUnit plugged;
    sim::SimFaults faults;
    faults.unresponsive = sim::SimFaults::Unresponsive{GetParam().from, 1};
    plugged.unit().setFaults(faults);
    std::vector<std::uint8_t> bytes;
    // A steady clock keeps changes of the system time out of the measurement.
    const auto start = std::chrono::steady_clock::now();
    const Status read = readMemoryRange(plugged.path(), 1, 0, 4096, bytes);
    EXPECT_FALSE(read.ok());
    const auto took = std::chrono::steady_clock::now() - start;
    // With 5 s for each time-out, a read that waited out six of them in a row would miss this
    // limit.
    EXPECT_LT(took, std::chrono::seconds(30));
    EXPECT_FALSE(read.text().empty());
}

// Upload leaves the setup answered and falls silent at the first data block; AnyTransfer falls
// silent at the first request that counts as a transfer.
INSTANTIATE_TEST_SUITE_P(Requests, UsbSilence,
                         ::testing::Values(SilenceCase{"DataTransfer", sim::SimPhase::Upload},
                                           SilenceCase{"SelectingTheAlternateSetting", sim::SimPhase::AnyTransfer}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
