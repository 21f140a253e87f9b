// Reading the unit's memory: the window's block read (ReadMemory) and the range read the
// command line uses, against simulated units with either transfer size a boot loader
// may report, and against units that misbehave.

#include <gtest/gtest.h>

#include <algorithm>

#include "device/dfu_device.h"
#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "device/memory_reader.h"
#include "support/crafted_unit.h"
#include "support/sim_fixture.h"
#include "support/sim_profiles.h"
#include "support/test_images.h"
#include "unit/unit_access.h"

using namespace gpsu;
using gpsu::test::noErrorStates;
using gpsu::test::SimFixture;

namespace {

struct UnitKind {
    std::uint16_t transferSize;
    std::uint32_t pollMs;
};

sim::SimOptions optionsFor(const UnitKind& kind) {
    sim::SimOptions o;
    o.transferSize = kind.transferSize;
    o.minPollTimeoutMs = kind.pollMs;
    o.timing = sim::SimTiming::realistic(); // modelled time: no wall time passes
    return o;
}

class ReadMemoryTest : public ::testing::Test, public test::CaseAndProfileParam<UnitKind> {
protected:
    SimFixture sim{unitOptions(optionsFor(theCase()))};
    UnitAccess device;
    void SetUp() override { ASSERT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION)); }
    // Every read here is one a working unit answers, so it never meets dfuERROR.
    void TearDown() override { EXPECT_TRUE(noErrorStates(sim.unit())); }
};

TEST_P(ReadMemoryTest, ReadsTheModelBytesOfANewUnit) {
    std::uint8_t buffer[40];
    ASSERT_TRUE(device.readMemory(std::span(buffer, std::size_t(40)), std::uint32_t(0x7F0038)).ok());
    EXPECT_EQ(buffer[0], 0x88);
    EXPECT_EQ(buffer[1], 0x77);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 40), sim.flash(1, 0x7F0038, 40));
}

TEST_P(ReadMemoryTest, BlocksMatchTheFlashAtAnyAddress) {
    for (std::uint32_t address : {20u, 20u + 680u * 3, 400000u, 0x60000u - 7, 0x7FFFFFu - 679}) {
        std::vector<std::uint8_t> buffer(680);
        ASSERT_TRUE(device.readMemory(std::span(buffer.data(), std::size_t(680)), std::uint32_t(int(address))).ok())
            << address;
        EXPECT_EQ(buffer, sim.flash(1, address, 680)) << address;
    }
}

TEST_P(ReadMemoryTest, AShortLengthStillHasRoomForTheCommand) {
    std::uint8_t buffer[5] = {9, 9, 9, 9, 9};
    ASSERT_TRUE(device.readMemory(std::span(buffer, std::size_t(2)), std::uint32_t(0x7F0038)).ok());
    EXPECT_EQ(buffer[0], 0x88);
    EXPECT_EQ(buffer[1], 0x77);
}

TEST_P(ReadMemoryTest, UnitStartingInErrorIsClearedFirst) {
    sim.unit().forceError(errUNKNOWN);
    std::uint8_t buffer[40];
    EXPECT_TRUE(device.readMemory(std::span(buffer, std::size_t(40)), std::uint32_t(0x7F0038)).ok());
    EXPECT_EQ(buffer[0], 0x88);
}

TEST_P(ReadMemoryTest, RangeReadGivesTheFolderBytesForAnyLength) {
    const std::uint32_t ts = theCase().transferSize;
    for (std::uint32_t length : {1u, 40u, ts - 1, ts, ts + 1, 3 * ts + 17, 70000u}) {
        std::vector<std::uint8_t> bytes;
        const Status read = readMemoryRange(sim.path(), 1, 0x7E0000 - 1000, length, bytes);
        ASSERT_TRUE(read.ok()) << read.text();
        EXPECT_EQ(bytes, sim.flash(1, 0x7E0000 - 1000, length)) << length;
    }
    std::vector<std::uint8_t> firmware;
    const Status read = readMemoryRange(sim.path(), 0, 0x08000000, 5000, firmware);
    ASSERT_TRUE(read.ok()) << read.text();
    EXPECT_EQ(firmware, sim.flash(0, 0x08000000, 5000));
}

TEST_P(ReadMemoryTest, RangeReadPastTheEndOfMemoryFails) {
    std::vector<std::uint8_t> bytes;
    const Status read = readMemoryRange(sim.path(), 1, 0x7FFF00, 0x200, bytes);
    EXPECT_EQ(read.code(), DFU_ERR_OUT_OF_RANGE);
    EXPECT_NE(read.text().find("ends at 0x00800000"), std::string::npos) << read.text();
}

// The unit's memory description says where its memories end, so a range beyond them
// is refused before the unit is asked for a byte.
TEST_P(ReadMemoryTest, RangeReadOutsideReadableMemoryIsRefusedUnasked) {
    struct Case {
        std::uint8_t alternate;
        std::uint32_t address, length;
        const char* says;
    };
    for (const Case& c : {Case{1, 0, 0xC0000000,
                               "External Flash ends at 0x00800000; the range asked for goes on "
                               "to 0xC0000000."},
                          Case{1, 0x7FFFFF, 2, "External Flash ends at 0x00800000"},
                          Case{0, 0x08000000, 0xF7FFFFFF, "Internal Flash ends at 0x08100000"},
                          Case{0, 0, 16, "Internal Flash has no readable memory at 0x00000000."},
                          Case{1, 0x00800000, 1, "External Flash has no readable memory at 0x00800000."}}) {
        std::vector<std::uint8_t> bytes{1, 2, 3};
        const auto before = sim.unit().counters().controlTransfers;
        const Status read = readMemoryRange(sim.path(), c.alternate, c.address, c.length, bytes);
        EXPECT_EQ(read.code(), DFU_ERR_OUT_OF_RANGE);
        EXPECT_NE(read.text().find(c.says), std::string::npos) << read.text();
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(sim.unit().counters().controlTransfers, before) << c.says;
    }
}

// Without the check of the memory description (the database reader's way), the bytes
// held after a failure are those the unit sent: nothing is set aside for what it never
// had.
TEST_P(ReadMemoryTest, ADeviceReadPastTheEndHoldsOnlyWhatArrived) {
    auto transport = openDfuInterface(sim.path());
    ASSERT_TRUE(transport.ok()) << transport.text();
    DfuDevice unit(std::move(*transport));
    std::vector<std::uint8_t> bytes;
    const Status read = readMemoryRange(unit, 1, 0x7FF000, 64u << 20, bytes);
    EXPECT_EQ(read.code(), DFU_ERR_OUT_OF_RANGE);
    EXPECT_NE(read.text().find("ends at 0x00800000"), std::string::npos) << read.text();
    EXPECT_EQ(bytes, sim.flash(1, 0x7FF000, 0x1000));
    EXPECT_LT(bytes.capacity(), 1u << 20);
}

// A range costs one upload per block and a fixed few requests around them: the pointer is
// set once and no status is asked between uploads, however long the range.
TEST_P(ReadMemoryTest, ARangeReadAsksNothingBetweenItsUploads) {
    const std::uint32_t ts = theCase().transferSize;
    auto requestsFor = [&](std::uint32_t blocks) {
        const sim::SimCounters before = sim.unit().counters();
        std::vector<std::uint8_t> bytes;
        const Status read = readMemoryRange(sim.path(), 1, 0x1000, blocks * ts, bytes);
        EXPECT_TRUE(read.ok()) << read.text();
        EXPECT_EQ(sim.unit().counters().uploads - before.uploads, blocks);
        return sim.unit().counters().controlTransfers - before.controlTransfers;
    };
    const std::uint64_t oneBlock = requestsFor(1);
    EXPECT_EQ(requestsFor(40), oneBlock + 39);
    // Around the upload: SET_INTERFACE, the status the unit starts in, Set Address Pointer
    // and its two statuses (busy, then done) and an ABORT; after it, an ABORT and the
    // status that shows the unit back in dfuIDLE.
    EXPECT_EQ(oneBlock, 1u + 8u);
}

INSTANTIATE_TEST_SUITE_P(TransferSizes, ReadMemoryTest,
                         ::testing::Combine(::testing::Values(UnitKind{2048, 5}, UnitKind{1024, 5}, UnitKind{1024, 50},
                                                              UnitKind{2048, 0}),
                                            ::testing::ValuesIn(test::SIM_PROFILES)),
                         [](const auto& info) {
                             const UnitKind& kind = std::get<0>(info.param);
                             return "ts" + std::to_string(kind.transferSize) + "_poll" + std::to_string(kind.pollMs) +
                                    "_" + test::profileTestName(std::get<1>(info.param));
                         });

// Block numbers have 16 bits: a range longer than the blocks from 2 to 0xFFFF has its
// pointer set again where the read has got to, and the unit is brought out of the upload
// first (it takes no command in dfuUPLOAD-IDLE).
class ReadMemoryBlockNumbersTest : public ::testing::Test, public test::ProfileParam {};

TEST_P(ReadMemoryBlockNumbersTest, ARangePastTheLastBlockNumberGoesOnWhereItGotTo) {
    sim::SimOptions options;
    options.transferSize = 16; // 65534 blocks are then 1 MiB
    options.timing = sim::SimTiming::realistic();
    const std::vector<std::uint8_t> flash = test::pattern(sim::SIM_ALT1_SIZE, 3);
    test::CraftedUnit unit(flash, unitOptions(options));
    constexpr std::uint32_t ADDRESS = 0x20003, LENGTH = 0xFFFEu * 16 + 100;
    std::vector<std::uint8_t> bytes;
    const Status read = readMemoryRange(unit.path(), 1, ADDRESS, LENGTH, bytes);
    ASSERT_TRUE(read.ok()) << read.text();
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), flash.begin() + ADDRESS, flash.begin() + ADDRESS + LENGTH));
    EXPECT_EQ(bytes.size(), LENGTH);
    EXPECT_TRUE(noErrorStates(unit.unit()));
}

INSTANTIATE_ON_EACH_PROFILE(ReadMemoryBlockNumbersTest);

// A unit that fails mid-way never makes ReadMemory hang or report data it did not send.
struct Misbehaviour {
    const char* name;
    sim::SimFaults faults;
};

class ReadMemoryFaultTest : public ::testing::Test, public test::CaseAndProfileParam<Misbehaviour> {};

TEST_P(ReadMemoryFaultTest, EndsInZeroWithinItsBound) {
    SimFixture sim{unitOptions()};
    UnitAccess device;
    ASSERT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
    sim.unit().setFaults(theCase().faults);
    std::uint8_t buffer[680];
    const std::uint64_t before = sim.unit().clock().nowMs();
    EXPECT_FALSE(device.readMemory(std::span(buffer, std::size_t(680)), std::uint32_t(20)).ok());
    // The bound is a few seconds of the unit's time, not minutes.
    EXPECT_LT(sim.unit().clock().nowMs() - before, 60000u);
}

sim::SimFaults vanishAt(sim::SimPhase phase) {
    sim::SimFaults f;
    f.vanish = sim::SimFaults::Vanish{phase, 1};
    return f;
}

sim::SimFaults stopMovingAtSetAddress() {
    sim::SimFaults f;
    f.stopMoving = sim::SimFaults::StopMoving{sim::SimPhase::SetAddress, 1};
    return f;
}

sim::SimFaults unresponsive() {
    sim::SimFaults f;
    f.unresponsive = sim::SimFaults::Unresponsive{sim::SimPhase::GetStatus, 2};
    return f;
}

sim::SimFaults failedUpload() {
    sim::SimFaults f;
    f.failUploads.push_back({1, 0, 100});
    return f;
}

sim::SimFaults shortUpload() {
    sim::SimFaults f;
    f.shortUploadBytes = 100;
    return f;
}

sim::SimFaults badAddress() {
    sim::SimFaults f;
    f.errorRanges.push_back({1, 0, 100});
    return f;
}

INSTANTIATE_CASES_ON_EACH_PROFILE(
    Faults, ReadMemoryFaultTest,
    ::testing::Values(Misbehaviour{"VanishesAtOnce", vanishAt(sim::SimPhase::AnyTransfer)},
                      Misbehaviour{"VanishesAtTheUpload", vanishAt(sim::SimPhase::Upload)},
                      Misbehaviour{"StaysBusy", stopMovingAtSetAddress()},
                      Misbehaviour{"StopsAnswering", unresponsive()}, Misbehaviour{"UploadFails", failedUpload()},
                      Misbehaviour{"UploadIsShort", shortUpload()}, Misbehaviour{"AddressRefused", badAddress()}));

// What went wrong comes back in the one value the read returns: the kind of failure for
// the caller to act on, and the words for the user, from the request that failed.
TEST(ReadMemory, AFailureCarriesItsCodeAndItsText) {
    struct Case {
        const char* name;
        sim::SimFaults faults;
        DfuError code;
        const char* says;
    };
    const Case cases[] = {
        {"unplugged", vanishAt(sim::SimPhase::Upload), DFU_ERR_NO_DEVICE,
         "UPLOAD failed: the unit is no longer connected."},
        {"address refused", badAddress(), DFU_ERR_DEVICE_ERROR,
         "Set address 0x00000014: The unit reported an error: errTARGET."},
        {"short answer", shortUpload(), DFU_ERR_OUT_OF_RANGE, "The unit sent 100 of the 680 bytes asked for."},
        {"stays busy", stopMovingAtSetAddress(), DFU_ERR_TIMEOUT, "stayed busy too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimFixture sim;
        UnitAccess device;
        ASSERT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
        sim.unit().setFaults(c.faults);
        std::uint8_t buffer[680];
        const Status read = device.readMemory(buffer, 20);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.code(), c.code) << read.text();
        EXPECT_NE(read.text().find(c.says), std::string::npos) << read.text();
    }
}

TEST(ReadMemory, WithoutADeviceFailsAtOnce) {
    UnitAccess device;
    std::uint8_t buffer[40];
    EXPECT_FALSE(device.readMemory(std::span(buffer, std::size_t(40)), std::uint32_t(0x7F0038)).ok());
}

} // namespace
