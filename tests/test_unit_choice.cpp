// Choosing the unit among the attached interfaces: by path, port path or serial, and a
// refusal to guess wherever the name or the number of units leaves a doubt.

#include <gtest/gtest.h>

#include "session/unit_choice.h"
#include "unit/unit_access.h"

using namespace gpsu;

namespace {

DfuInterfaceInfo interface(std::string path, std::string serial, std::string port,
                           std::string description = DFU_DEVICE_DESCRIPTION) {
    DfuInterfaceInfo info;
    info.path = std::move(path);
    info.description = std::move(description);
    info.serial = std::move(serial);
    info.portPath = std::move(port);
    return info;
}

// Two units with the serial every unit of their boot loader gives, a third unit, and a
// device of another kind with two DFU interfaces on one port.
const std::vector<DfuInterfaceInfo> BUS = {
    interface("USB:1-2:1.0", "3276365D3430", "1-2"),         interface("USB:1-3.1:1.0", "3276365D3430", "1-3.1"),
    interface("USB:1-4:1.0", "205E3A8B5453", "1-4"),         interface("USB:2-1:1.0", "", "2-1", "Other DFU Device"),
    interface("USB:2-1:1.1", "", "2-1", "Other DFU Device"),
};

TEST(UnitChoice, ANameFindsTheInterfaceItNamesOrSaysWhyNot) {
    struct Case {
        const char* wanted;
        const char* path; // chosen; empty: refused
        std::uint32_t code;
        const char* says;
    };
    const Case cases[] = {
        {"USB:1-3.1:1.0", "USB:1-3.1:1.0", 0, ""},
        {"usb:1-3.1:1.0", "USB:1-3.1:1.0", 0, ""}, // paths are told in any case
        {"1-3.1", "USB:1-3.1:1.0", 0, ""},
        {"205E3A8B5453", "USB:1-4:1.0", 0, ""},
        {"USB:2-1:1.1", "USB:2-1:1.1", 0, ""},
        {"3276365D3430", "", UNIT_NAME_AMBIGUOUS, "2 units have the serial 3276365D3430; choose one by its port path"},
        {"2-1", "", UNIT_NAME_AMBIGUOUS, "The device at port 2-1 has 2 DFU interfaces; choose one by its path"},
        {"1-3", "", UNIT_NOT_NAMED, "No DFU interface has the path, port path or serial 1-3 (see: devices)"},
        {"", "", UNIT_NOT_NAMED, "No DFU interface"}, // no device without a serial is named by ""
    };
    for (const Case& c : cases) {
        const Result<DfuInterfaceInfo> named = interfaceNamed(BUS, c.wanted);
        if (*c.path) {
            ASSERT_TRUE(named) << c.wanted << ": " << named.text();
            EXPECT_EQ(named->path, c.path) << c.wanted;
        } else {
            ASSERT_FALSE(named) << c.wanted << " chose " << named->path;
            EXPECT_EQ(named.code(), c.code) << c.wanted;
            EXPECT_NE(named.text().find(c.says), std::string::npos) << named.text();
        }
    }
}

TEST(UnitChoice, OnlyUnitsCountWhenNoneIsNamed) {
    const std::vector<DfuInterfaceInfo> oneUnit = {BUS[0], BUS[3], BUS[4]};
    EXPECT_TRUE(checkOneUnit({}, "--device"));
    EXPECT_TRUE(checkOneUnit(oneUnit, "--device"));
    EXPECT_EQ(unitsAmong(oneUnit).size(), 1u);

    const Status several = checkOneUnit(BUS, "--device (see: devices)");
    ASSERT_FALSE(several);
    EXPECT_EQ(several.code(), UNITS_SEVERAL);
    EXPECT_EQ(several.text(), "3 units are attached; choose one with --device (see: devices)");
}

} // namespace
