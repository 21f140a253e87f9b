#pragma once
// The emulated USB bus of a test program: one per process, made before the first test
// and kept to the end, since libusb keeps looking at the bus it first saw. Units are
// plugged in for one test and pulled out after it.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/sim_unit.h"
#include "support/temp_dir.h"
#include "usbsim/usb_testbed.h"

namespace gpsu::test {

// Called once by main(): makes the bus if the preload library is loaded, else keeps the
// reason why there is none.
void installUsbBus(bool preloaded, const std::string& whyNot);

// The process's bus, or null (then whyNot says why: tests skip with it).
usbsim::UsbTestbed* usbBus(std::string* whyNot = nullptr);

// Skips the test when there is no bus.
#define GPSU_NEED_USB_BUS()                                                                                            \
    do {                                                                                                               \
        std::string whyNoBus_;                                                                                         \
        if (!::gpsu::test::usbBus(&whyNoBus_)) GTEST_SKIP() << whyNoBus_;                                              \
    } while (0)

// Waits, looking again and again, until condition() holds; false if it did not by the
// deadline.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds deadline = std::chrono::seconds(20));

// The paths of the DFU interfaces discovery lists now.
std::vector<std::string> listedPaths();
bool listed(const std::string& path);

// Writes alt0.bin and alt1.bin of a unit into folder, filled with a pattern that tells
// every address from its neighbours (and the model bytes of model 1), so a read or a
// write in the wrong place cannot go unseen.
void writePatternedUnit(const std::filesystem::path& folder, std::uint8_t seed = 0);

// Reads one memory image of a unit's folder as it is on disk.
std::vector<std::uint8_t> folderImage(const std::filesystem::path& folder, std::uint8_t alternate);

// A simulated unit in a folder of its own (patterned, unless options.folder already holds
// a unit or the caller wants a new one), plugged into the bus and listed by libusb; pulled
// out at the end.
class PluggedUnit {
public:
    enum class Flash { Patterned, New };
    explicit PluggedUnit(sim::SimOptions options = {}, Flash flash = Flash::Patterned);
    ~PluggedUnit();
    PluggedUnit(const PluggedUnit&) = delete;
    PluggedUnit& operator=(const PluggedUnit&) = delete;

    sim::SimUnit& unit() { return *unit_; }
    const std::string& path() const { return path_; }
    int port() const { return port_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::vector<std::uint8_t> image(std::uint8_t alternate) const { return folderImage(folder_, alternate); }

    // Pulls the unit out and waits until libusb no longer lists it.
    bool unplug();
    // Plugs it in again and waits until libusb lists it.
    bool replug();

private:
    TempDir dir_;
    std::filesystem::path folder_;
    std::shared_ptr<sim::SimUnit> unit_;
    int port_ = 0;
    std::string path_;
};

} // namespace gpsu::test
