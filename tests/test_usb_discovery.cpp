// Finding units through libusb on an emulated bus: the interface paths, the description
// rule, which of several units counts, and presence following the plug.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "device/discovery.h"
#include "unit/presence.h"
#include "unit/unit_access.h"
#include "usb_support/usb_bus.h"
#include "util/printable_text.h"

using namespace gpsu;
using gpsu::test::eventually;
using gpsu::test::PluggedUnit;

namespace {

const DfuInterfaceInfo* find(const std::vector<DfuInterfaceInfo>& list, const std::string& path) {
    auto it = std::find_if(list.begin(), list.end(), [&](const DfuInterfaceInfo& i) { return i.path == path; });
    return it == list.end() ? nullptr : &*it;
}

TEST(UsbDiscovery, ListsTheBootLoaderByItsUsbPathUnderStsName) {
    GPSU_NEED_USB_BUS();
    PluggedUnit plugged;
    EXPECT_EQ(plugged.path(), "USB:1-" + std::to_string(plugged.port()) + ":1.0");
    const auto list = listDfuInterfaces();
    const DfuInterfaceInfo* info = find(list, plugged.path());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->description, "STM Device in DFU Mode");
    EXPECT_EQ(info->vendor, 0x0483);
    EXPECT_EQ(info->product, 0xDF11);

    UnitAccess device;
    EXPECT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
    EXPECT_EQ(device.devicePath(), plugged.path());
}

struct IdentityCase {
    const char* name;
    sim::SimIdentity identity;
    const char* description;
};

class UsbDescriptionRule : public ::testing::TestWithParam<IdentityCase> {};

// ST's boot loader is named by its ids whatever its string says; anything else by its
// product string, and without one it is unnamed. Only the boot loader is the unit.
TEST_P(UsbDescriptionRule, NamesTheDeviceAndOnlyTheBootLoaderIsTheUnit) {
    GPSU_NEED_USB_BUS();
    sim::SimOptions options;
    options.identity = GetParam().identity;
    PluggedUnit plugged(options);
    const auto list = listDfuInterfaces();
    const DfuInterfaceInfo* info = find(list, plugged.path());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->description, GetParam().description);
    EXPECT_EQ(info->vendor, options.identity.vendor);
    EXPECT_EQ(info->product, options.identity.product);

    const bool isUnit = std::string(GetParam().description) == DFU_DEVICE_DESCRIPTION;
    UnitAccess device;
    std::atomic<std::int32_t> state{DS_NODEVICE};
    DeviceWatch watch(device, state);
    PollDevicePresence(watch);
    EXPECT_EQ(state.load(), isUnit ? DS_READY : DS_NODEVICE);
    EXPECT_EQ(device.deviceName(), GetParam().description);
    EXPECT_EQ(device.devicePath(), plugged.path());
}

sim::SimIdentity identity(std::uint16_t vendor, std::uint16_t product, std::optional<std::string> name,
                          bool readable = true) {
    return {vendor, product, std::move(name), readable};
}

INSTANTIATE_TEST_SUITE_P(
    Identities, UsbDescriptionRule,
    ::testing::Values(
        IdentityCase{"StBootLoader", identity(0x0483, 0xDF11, "STM32  BOOTLOADER"), "STM Device in DFU Mode"},
        IdentityCase{"StBootLoaderWithoutProductString", identity(0x0483, 0xDF11, std::nullopt),
                     "STM Device in DFU Mode"},
        IdentityCase{"OtherDeviceByItsProductString", identity(0x1209, 0x2002, "Widget Loader"), "Widget Loader"},
        IdentityCase{"StVendorOtherProduct", identity(0x0483, 0xDF12, "Other ST DFU"), "Other ST DFU"},
        IdentityCase{"OtherDeviceWithoutProductString", identity(0x1209, 0x2002, std::nullopt), "(Unnamed DFU device)"},
        IdentityCase{"OtherDeviceWithUnreadableProductString", identity(0x1209, 0x2002, "Hidden", false),
                     "(Unnamed DFU device)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another DFU device names itself as it likes: discovery keeps the name as the device
// gave it (FindDevice compares it), and what the command line prints of it is inert.
TEST(UsbDiscovery, AForeignDevicesControlCharactersArePrintedEscaped) {
    GPSU_NEED_USB_BUS();
    sim::SimOptions options;
    options.identity = identity(0x1209, 0x2002, "Evil\x1B[2J\tLoader\x07");
    PluggedUnit plugged(options);
    const auto list = listDfuInterfaces();
    const DfuInterfaceInfo* info = find(list, plugged.path());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->description, "Evil\x1B[2J\tLoader\x07");
    EXPECT_EQ(printableText(info->description), "Evil\\x1B[2J\\x09Loader\\x07");
}

TEST(UsbDiscovery, OfTwoUnitsTheOneListedLastCounts) {
    GPSU_NEED_USB_BUS();
    PluggedUnit first;
    test::TempDir otherFolder;
    test::writePatternedUnit(otherFolder / "unit", 77); // other bytes, to tell the units apart
    sim::SimOptions options;
    options.folder = otherFolder / "unit";
    PluggedUnit second(options);
    const auto paths = test::listedPaths();
    ASSERT_EQ(paths.size(), 2u);
    UnitAccess device;
    ASSERT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION));
    EXPECT_EQ(device.devicePath(), paths.back());

    // What the object then reads comes from that unit, and the other is not asked.
    PluggedUnit& last = paths.back() == first.path() ? first : second;
    PluggedUnit& other = paths.back() == first.path() ? second : first;
    const auto before = other.unit().counters().controlTransfers;
    std::uint8_t buffer[64] = {};
    ASSERT_TRUE(device.readMemory(std::span(buffer, std::size_t(64)), std::uint32_t(0x1000)).ok());
    const auto image = last.image(1);
    EXPECT_TRUE(std::equal(buffer, buffer + 64, image.begin() + 0x1000));
    EXPECT_FALSE(std::equal(buffer, buffer + 64, other.image(1).begin() + 0x1000));
    EXPECT_EQ(other.unit().counters().controlTransfers, before);
}

TEST(UsbDiscovery, PresenceFollowsTheUnitBeingPulledOutAndPluggedIn) {
    GPSU_NEED_USB_BUS();
    UnitAccess device;
    std::atomic<std::int32_t> state{DS_NODEVICE};
    {
        PluggedUnit plugged;
        PresenceThread presence(device, state, 5);
        ASSERT_TRUE(eventually([&] { return state == DS_READY; })) << "the plugged unit was never seen";
        ASSERT_TRUE(plugged.unplug());
        EXPECT_TRUE(eventually([&] { return state == DS_NODEVICE; })) << "the pulled unit was still seen";
        ASSERT_TRUE(plugged.replug());
        EXPECT_TRUE(eventually([&] { return state == DS_READY; })) << "the unit plugged in again was not seen";
        EXPECT_EQ(device.devicePath(), plugged.path());
        // The update sequence's own states are never overwritten while the unit is there.
        presence.stop();
        state = DS_WRITING;
        DeviceWatch watch(device, state);
        PollDevicePresence(watch);
        EXPECT_EQ(state.load(), DS_WRITING);
    }
    DeviceWatch watch(device, state);
    PollDevicePresence(watch);
    EXPECT_EQ(state.load(), DS_NODEVICE);
}

} // namespace
