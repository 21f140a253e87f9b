// Finding the unit and following its presence: the description rule, the interface
// listed last counting, and the state the presence thread keeps.

#include <gtest/gtest.h>

#include "device/discovery.h"
#include "support/sim_fixture.h"
#include "unit/presence.h"
#include "unit/unit_access.h"

using namespace gpsu;
using gpsu::test::SimFixture;

namespace {

// Three searches through one object: before a unit exists, while one does, and after it is gone. A
// failed search empties the name but keeps the path of the last success, so a path that is not
// empty is no sign that a unit is there.
TEST(FindDevice, NoDeviceKeepsThePathFoundLast) {
    setUsbEnabled(false);
    UnitAccess device;
    EXPECT_FALSE(device.findDevice(DFU_DEVICE_DESCRIPTION));
    EXPECT_EQ(device.devicePath(), "");
    std::string path;
    {
        // The simulated unit lives as long as this block, so the search after it fails again.
        SimFixture sim;
        EXPECT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
        EXPECT_EQ(device.deviceName(), DFU_DEVICE_DESCRIPTION);
        path = device.devicePath();
        EXPECT_EQ(path, sim.path());
    }
    EXPECT_FALSE(device.findDevice(DFU_DEVICE_DESCRIPTION));
    EXPECT_EQ(device.deviceName(), "");
    EXPECT_EQ(device.devicePath(), path);
}

TEST(FindDevice, TheDescriptionMustMatchExactly) {
    SimFixture sim;
    UnitAccess device;
    EXPECT_TRUE(device.findDevice("STM Device in DFU Mode"));
    EXPECT_FALSE(device.findDevice("STM DEVICE IN DFU MODE"));
    EXPECT_FALSE(device.findDevice("STM Device in DFU Mode "));
}

// Both units give the same description, so their place in the list decides: the one made second is
// found, and once it vanishes the search falls back to the first.
TEST(FindDevice, TheUnitListedLastCounts) {
    SimFixture first;
    SimFixture second;
    UnitAccess device;
    EXPECT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
    EXPECT_EQ(device.devicePath(), second.path());
    second.unit().vanish();
    EXPECT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
    EXPECT_EQ(device.devicePath(), first.path());
}

TEST(Discovery, PathsNameTheirBackend) {
    SimFixture sim;
    auto list = listDfuInterfaces();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].path.rfind("SIM:", 0), 0u);
    EXPECT_EQ(list[0].description, DFU_DEVICE_DESCRIPTION);
    // The four characters cut off are "SIM:", so this asks the other backend for the same unit.
    // The prefix decides where to look, and a miss there is not made good from the simulated
    // units.
    const auto asUsb = openDfuInterface("USB:" + list[0].path.substr(4));
    EXPECT_FALSE(asUsb.ok());
    EXPECT_EQ(asUsb.code(), DFU_ERR_NO_DEVICE);
    EXPECT_FALSE(openDfuInterface("sim:1").ok());
    EXPECT_FALSE(openDfuInterface("").ok());
}

// One poll, from each state, with the unit there or not.
struct PollCase {
    std::int32_t before;
    bool present;
    std::int32_t after;
};

class PresencePoll : public ::testing::TestWithParam<PollCase> {};

// With the unit there, DS_NODEVICE is the one state tried that changes; erasing, writing and
// slot-done must survive a poll. With it gone, DS_READY and DS_WRITING both drop to DS_NODEVICE.
// The poll is called directly, without the thread, so the result does not depend on timing.
TEST_P(PresencePoll, WritesOnlyZeroOrOneFromZero) {
    SimFixture sim;
    if (!GetParam().present) sim.unit().vanish();
    UnitAccess device;
    std::atomic<std::int32_t> state{GetParam().before};
    DeviceWatch watch(device, state);
    PollDevicePresence(watch);
    EXPECT_EQ(state.load(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    States, PresencePoll,
    ::testing::Values(PollCase{DS_NODEVICE, true, DS_READY}, PollCase{DS_READY, true, DS_READY},
                      PollCase{DS_ERASING, true, DS_ERASING}, PollCase{DS_WRITING, true, DS_WRITING},
                      PollCase{DS_SLOTDONE, true, DS_SLOTDONE}, PollCase{DS_NODEVICE, false, DS_NODEVICE},
                      PollCase{DS_READY, false, DS_NODEVICE}, PollCase{DS_WRITING, false, DS_NODEVICE}));

TEST(PresenceThread, FollowsTheUnitAndStopsAtOnce) {
    SimFixture sim;
    UnitAccess device;
    std::atomic<std::int32_t> state{DS_NODEVICE};
    // A short period keeps the test quick; the waits below are bounded by the
    // condition, not by time.
    PresenceThread thread(device, state, 1);
    auto waitFor = [&](std::int32_t wanted) {
        // The thirty seconds matter to failing runs alone: a change that does not come fails the
        // expectation instead of hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (state.load() != wanted && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return state.load() == wanted;
    };
    EXPECT_TRUE(waitFor(DS_READY));
    sim.unit().vanish();
    EXPECT_TRUE(waitFor(DS_NODEVICE));
    sim.unit().reappear();
    EXPECT_TRUE(waitFor(DS_READY));
    thread.stop();
    thread.stop(); // a second stop is harmless
}

// No time is measured: a stop that waited for the pause would hold the test for 3,600,000 ms, so
// coming back at all is the check.
TEST(PresenceThread, StoppingDuringALongPauseDoesNotWaitItOut) {
    UnitAccess device;
    std::atomic<std::int32_t> state{DS_NODEVICE};
    PresenceThread thread(device, state, 3600 * 1000); // an hour between polls
    thread.stop();                                     // returns at once: the pause is woken
    SUCCEED();
}

} // namespace
