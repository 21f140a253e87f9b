/*
 * Keeps the test process's one emulated bus and plugs simulated units into it. installUsbBus fills
 * the shared BusState, either with a bus or with the reason there is none, and usbBus hands that
 * out. PluggedUnit prepares a folder, opens a unit on it, plugs it in and then polls discovery
 * through eventually, because a change on the bus is not assumed to be visible in libusb's list at
 * once.
 */
#include "usb_support/usb_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "device/discovery.h"

namespace gpsu::test {

namespace {

struct BusState {
    std::unique_ptr<usbsim::UsbTestbed> bus;
    std::string whyNot = "the USB emulation was not set up";
};

BusState& state() {
    static BusState s;
    return s;
}

// Takes the bus down after the last test, while everything it answers for still exists.
class BusEnvironment : public ::testing::Environment {
public:
    // Runs inside RUN_ALL_TESTS, before static objects are destroyed; from then on usbBus()
    // returns null.
    void TearDown() override { state().bus.reset(); }
};

} // namespace

void installUsbBus(bool preloaded, const std::string& whyNot) {
    BusState& s = state();
    if (!preloaded) {
        s.whyNot = "no emulated USB bus: " + whyNot;
        return;
    }
    std::string error;
    s.bus = usbsim::UsbTestbed::create(&error);
    if (!s.bus) {
        s.whyNot = "no emulated USB bus: " + error;
        return;
    }
    // gtest owns the environments registered with it.
    ::testing::AddGlobalTestEnvironment(new BusEnvironment);
}

usbsim::UsbTestbed* usbBus(std::string* whyNot) {
    BusState& s = state();
    if (!s.bus && whyNot) *whyNot = s.whyNot;
    return s.bus.get();
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // Tested before the clock, so the condition is tried at least once even with a deadline of
        // zero.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<std::string> listedPaths() {
    std::vector<std::string> paths;
    for (const auto& info : listDfuInterfaces()) paths.push_back(info.path);
    return paths;
}

bool listed(const std::string& path) {
    const auto paths = listedPaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

void writePatternedUnit(const std::filesystem::path& folder, std::uint8_t seed) {
    std::filesystem::create_directories(folder);
    const std::pair<const char*, std::uint32_t> images[] = {{"alt0.bin", sim::SIM_ALT0_SIZE},
                                                            {"alt1.bin", sim::SIM_ALT1_SIZE}};
    // One 64 KiB stretch, then every stretch after it shifted by its number: cheap to
    // make even in a sanitizer build, and no two 256-byte blocks alike.
    constexpr std::uint32_t STRETCH = 64 * 1024;
    std::vector<std::uint8_t> stretch(STRETCH);
    // The a >> 8 term tells the 256-byte blocks of a stretch apart: with seed 0, byte 0 is 0 and
    // byte 256 is 7.
    for (std::uint32_t a = 0; a < STRETCH; ++a) stretch[a] = std::uint8_t(seed + a * 131 + (a >> 8) * 7);
    for (const auto& [name, size] : images) {
        std::vector<std::uint8_t> bytes(size);
        // Each pass writes a full 64 KiB, so the image sizes must be whole multiples of STRETCH.
        for (std::uint32_t at = 0; at < size; at += STRETCH) {
            // With seed 0, the byte at 0x10000 is 13 and the one at 0x20000 is 26, where the first
            // stretch has 0.
            const std::uint8_t shift = std::uint8_t((at / STRETCH) * 13);
            std::transform(stretch.begin(), stretch.end(), bytes.begin() + at,
                           [shift](std::uint8_t b) { return std::uint8_t(b + shift); });
        }
        if (std::string(name) == "alt1.bin") {
            bytes[sim::SIM_MODEL_ADDRESS] = 0x88; // model 1
            bytes[sim::SIM_MODEL_ADDRESS + 1] = 0x77;
        }
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
    }
}

std::vector<std::uint8_t> folderImage(const std::filesystem::path& folder, std::uint8_t alternate) {
    const auto file = folder / (alternate == 0 ? "alt0.bin" : "alt1.bin");
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {};
    std::vector<std::uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    // Keeps only what was really read; a file that cannot be opened gives an empty result, like a
    // missing one.
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

PluggedUnit::PluggedUnit(sim::SimOptions options, Flash flash) {
    usbsim::UsbTestbed* bus = usbBus();
    if (!bus) throw std::runtime_error("no emulated USB bus");
    // dir_ is declared before unit_, so this object lets go of the unit before the temporary
    // folder is destroyed.
    if (options.folder.empty()) options.folder = dir_.path() / "unit";
    folder_ = options.folder;
    // A folder that already has alt1.bin is left as it is, so a unit can come back with the
    // contents an earlier one left.
    if (flash == Flash::Patterned && !std::filesystem::exists(folder_ / "alt1.bin")) writePatternedUnit(folder_);
    std::string error;
    unit_ = sim::SimUnit::open(options, &error);
    if (!unit_) throw std::runtime_error("simulated unit: " + error);
    port_ = bus->plugIn(unit_, &error);
    if (!port_) throw std::runtime_error("cannot plug the unit in: " + error);
    // The path depends on the port, so it can be asked for only after plugging in.
    path_ = bus->interfacePath(port_);
    if (!eventually([&] { return listed(path_); })) throw std::runtime_error("libusb never listed " + path_);
}

PluggedUnit::~PluggedUnit() {
    // The bus may already have been taken down, and then there is nothing to remove.
    if (usbsim::UsbTestbed* bus = usbBus()) {
        bus->remove(port_);
        // The next test must not find this one still listed.
        eventually([&] { return !listed(path_); });
    }
}

bool PluggedUnit::unplug() {
    // port_ and unit_ are kept, which lets replug() bring the same unit back and wait for the same
    // path.
    usbBus()->unplug(port_);
    return eventually([&] { return !listed(path_); });
}

bool PluggedUnit::replug() {
    if (!usbBus()->replug(port_)) return false;
    return eventually([&] { return listed(path_); });
}

} // namespace gpsu::test
