// gps-update-usb-sim: runs a program with simulated units on an emulated USB bus, so that
// it (our own tools, or any other libusb program) talks to them as to real units.

#include <iostream>
#include <memory>
#include <vector>

#include "sim/sim_unit.h"
#include "usbsim/child_command.h"
#include "usbsim/preload_environment.h"
#include "usbsim/runner_options.h"
#include "usbsim/tsan_suppressions.h"
#include "usbsim/usb_testbed.h"

GPSU_USBSIM_TSAN_SUPPRESSIONS()

namespace {

constexpr int SETUP_FAILED = 125;

} // namespace

int main(int argc, char** argv) {
    using namespace gpsu;
    std::string error;
    const auto options = usbsim::parseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "gps-update-usb-sim: " << error << "\n\n" << usbsim::runnerUsage();
        return SETUP_FAILED;
    }
    if (options->help) {
        std::cout << usbsim::runnerUsage();
        return 0;
    }

    // Before umockdev starts its thread, which must not take the command's signals.
    usbsim::blockRunnerSignals();

    usbsim::UsbTrace trace;
    if (options->trace) trace = [](const std::string& line) { std::cerr << "usb-sim " << line << '\n'; };
    auto testbed = usbsim::UsbTestbed::create(&error, trace);
    if (!testbed) {
        std::cerr << "gps-update-usb-sim: " << error << '\n';
        return SETUP_FAILED;
    }
    std::vector<std::shared_ptr<sim::SimUnit>> units;
    for (const usbsim::RunnerUnit& u : options->units) {
        sim::SimOptions simOptions;
        simOptions.folder = u.folder;
        simOptions.modelForNewFolder = u.model;
        simOptions.transferSize = std::uint16_t(u.transferSize);
        simOptions.profile = u.profile;
        auto unit = sim::SimUnit::open(simOptions, &error);
        if (!unit) {
            std::cerr << "gps-update-usb-sim: cannot open the simulated unit in " << u.folder << ": " << error << '\n';
            return SETUP_FAILED;
        }
        unit->setFaults(u.faults);
        if (!testbed->plugIn(unit, &error)) {
            std::cerr << "gps-update-usb-sim: " << error << '\n';
            return SETUP_FAILED;
        }
        units.push_back(std::move(unit));
    }

    const int status = usbsim::runCommand(options->command, usbsim::environmentForEmulatedUsb(), &error);
    if (!error.empty()) std::cerr << "gps-update-usb-sim: " << error << '\n';
    testbed.reset(); // the bus goes before its units
    return status;
}
