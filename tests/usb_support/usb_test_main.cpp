// main() of the tests through libusb: they need umockdev's preload library in their own
// process, so the program starts itself again with it when it is not loaded. Listing the
// tests (which the build does) needs no bus and is left alone.

#include <gtest/gtest.h>

#include <cstring>

#include "usb_support/usb_bus.h"
#include "usbsim/preload_environment.h"
#include "usbsim/tsan_suppressions.h"

GPSU_USBSIM_TSAN_SUPPRESSIONS()

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    std::string why = "the tests are only being listed";
    const bool preloaded = !listing && gpsu::usbsim::restartWithPreload(argv, &why);
    ::testing::InitGoogleTest(&argc, argv);
    gpsu::test::installUsbBus(preloaded, why);
    return RUN_ALL_TESTS();
}
