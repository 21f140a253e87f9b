// Reading the unit's memory: the window's block read (ReadMemory) and the range read the
// command line uses, against simulated units with either transfer size a boot loader
// may report, and against units that misbehave.

#include <gtest/gtest.h>

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"
#include "device/memory_reader.h"
#include "support/sim_fixture.h"
#include "support/sim_profiles.h"
#include "unit/stuapi.h"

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
    STUAPI device;
    void SetUp() override { ASSERT_EQ(device.FindDevice(DFU_DEVICE_DESCRIPTION), 1); }
    // Every read here is one a working unit answers, so it never meets dfuERROR.
    void TearDown() override { EXPECT_TRUE(noErrorStates(sim.unit())); }
};

TEST_P(ReadMemoryTest, ReadsTheModelBytesOfANewUnit) {
    std::uint8_t buffer[40];
    ASSERT_EQ(device.ReadMemory(buffer, 40, 0x7F0038), 1);
    EXPECT_EQ(buffer[0], 0x88);
    EXPECT_EQ(buffer[1], 0x77);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 40), sim.flash(1, 0x7F0038, 40));
}

TEST_P(ReadMemoryTest, BlocksMatchTheFlashAtAnyAddress) {
    for (std::uint32_t address : {20u, 20u + 680u * 3, 400000u, 0x60000u - 7, 0x7FFFFFu - 679}) {
        std::vector<std::uint8_t> buffer(680);
        ASSERT_EQ(device.ReadMemory(buffer.data(), 680, int(address)), 1) << address;
        EXPECT_EQ(buffer, sim.flash(1, address, 680)) << address;
    }
}

TEST_P(ReadMemoryTest, AShortLengthStillHasRoomForTheCommand) {
    std::uint8_t buffer[5] = {9, 9, 9, 9, 9};
    ASSERT_EQ(device.ReadMemory(buffer, 2, 0x7F0038), 1);
    EXPECT_EQ(buffer[0], 0x88);
    EXPECT_EQ(buffer[1], 0x77);
}

TEST_P(ReadMemoryTest, UnitStartingInErrorIsClearedFirst) {
    sim.unit().forceError(errUNKNOWN);
    std::uint8_t buffer[40];
    EXPECT_EQ(device.ReadMemory(buffer, 40, 0x7F0038), 1);
    EXPECT_EQ(buffer[0], 0x88);
}

TEST_P(ReadMemoryTest, RangeReadGivesTheFolderBytesForAnyLength) {
    const std::uint32_t ts = theCase().transferSize;
    for (std::uint32_t length : {1u, 40u, ts - 1, ts, ts + 1, 3 * ts + 17, 70000u}) {
        std::vector<std::uint8_t> bytes;
        ASSERT_EQ(readMemoryRange(sim.path(), 1, 0x7E0000 - 1000, length, bytes), DFU_OK) << dfuLastError();
        EXPECT_EQ(bytes, sim.flash(1, 0x7E0000 - 1000, length)) << length;
    }
    std::vector<std::uint8_t> firmware;
    ASSERT_EQ(readMemoryRange(sim.path(), 0, 0x08000000, 5000, firmware), DFU_OK) << dfuLastError();
    EXPECT_EQ(firmware, sim.flash(0, 0x08000000, 5000));
}

TEST_P(ReadMemoryTest, RangeReadPastTheEndOfMemoryFails) {
    std::vector<std::uint8_t> bytes;
    EXPECT_NE(readMemoryRange(sim.path(), 1, 0x7FFF00, 0x200, bytes), DFU_OK);
    EXPECT_NE(dfuLastError().find("ends at 0x00800000"), std::string::npos) << dfuLastError();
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
        EXPECT_EQ(readMemoryRange(sim.path(), c.alternate, c.address, c.length, bytes), DFU_ERR_OUT_OF_RANGE);
        EXPECT_NE(dfuLastError().find(c.says), std::string::npos) << dfuLastError();
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(sim.unit().counters().controlTransfers, before) << c.says;
    }
}

// Without the check of the memory description (the database reader's way), the bytes
// held after a failure are those the unit sent: nothing is set aside for what it never
// had.
TEST_P(ReadMemoryTest, ADeviceReadPastTheEndHoldsOnlyWhatArrived) {
    DWORD code = DFU_OK;
    auto transport = openDfuInterface(sim.path(), &code);
    ASSERT_TRUE(transport) << dfuLastError();
    DfuDevice unit(std::move(transport));
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(readMemoryRange(unit, 1, 0x7FF000, 64u << 20, bytes), DFU_ERR_OUT_OF_RANGE);
    EXPECT_NE(dfuLastError().find("ends at 0x00800000"), std::string::npos) << dfuLastError();
    EXPECT_EQ(bytes, sim.flash(1, 0x7FF000, 0x1000));
    EXPECT_LT(bytes.capacity(), 1u << 20);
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

// A unit that fails mid-way never makes ReadMemory hang or report data it did not send.
struct Misbehaviour {
    const char* name;
    sim::SimFaults faults;
};

class ReadMemoryFaultTest : public ::testing::Test, public test::CaseAndProfileParam<Misbehaviour> {};

TEST_P(ReadMemoryFaultTest, EndsInZeroWithinItsBound) {
    SimFixture sim{unitOptions()};
    STUAPI device;
    ASSERT_EQ(device.FindDevice(DFU_DEVICE_DESCRIPTION), 1);
    sim.unit().setFaults(theCase().faults);
    std::uint8_t buffer[680];
    const std::uint64_t before = sim.unit().clock().nowMs();
    EXPECT_EQ(device.ReadMemory(buffer, 680, 20), 0);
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

TEST(ReadMemory, WithoutADeviceFailsAtOnce) {
    STUAPI device;
    std::uint8_t buffer[40];
    EXPECT_EQ(device.ReadMemory(buffer, 40, 0x7F0038), 0);
}

} // namespace
