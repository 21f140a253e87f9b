#include "cli/cli_context.h"

#include <cstdint>
#include <iostream>

#include "device/discovery.h"
#include "sim/sim_backend.h"
#include "sim/sim_fault_spec.h"
#include "sim/sim_unit.h"
#include "unit/unit_access.h"
#include "util/number_text.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

void CliContext::prepare() {
    sim::SimFaults faults;
    for (const std::string& spec : options.simFaults) {
        std::string error;
        if (!sim::addSimFaultSpec(spec, faults, &error)) throw CliError(error);
    }
    if (options.simFolder.empty() && !options.simFaults.empty())
        throw CliError("--sim-fault needs a simulated unit (--sim DIR)");
    if (options.simFolder.empty() && !options.simProfile.empty())
        throw CliError("--sim-profile needs a simulated unit (--sim DIR)");
    if (options.verbose) {
        setDfuTrace([](const std::string& line) { std::cerr << "dfu: " << line << '\n'; });
    }
    if (!options.simFolder.empty()) {
        sim::SimOptions simOptions;
        simOptions.folder = pathFromUtf8(options.simFolder);
        simOptions.modelForNewFolder = options.simModel;
        simOptions.transferSize = std::uint16_t(options.simTransferSize);
        simOptions.realTime = options.simRealTime;
        simOptions.timing = options.simRealTime ? sim::SimTiming::realistic() : sim::SimTiming::zero();
        if (!options.simProfile.empty()) simOptions.profile = *sim::simProfileNamed(options.simProfile);
        std::string error;
        simUnit_ = sim::SimUnit::open(simOptions, &error);
        if (!simUnit_) throw CliError("cannot open the simulated unit in " + options.simFolder + ": " + error);
        // Counted from here, the program's first request.
        simUnit_->setFaults(faults);
        addSimulatedUnit(simUnit_);
    }
}

std::string CliContext::unitPath(const std::string& noUnitMessage) {
    if (!options.devicePath.empty()) return options.devicePath;
    UnitAccess device;
    if (device.findDevice(DFU_DEVICE_DESCRIPTION)) return device.devicePath();
    std::string usbError;
    listDfuInterfaces(&usbError);
    if (!usbError.empty()) throw CliError(noUnitMessage + " (" + usbError + ")");
    throw CliError(noUnitMessage);
}

std::uint32_t parseNumber(const std::string& text, const char* what) {
    std::uint32_t value = 0;
    switch (parseUint32(text, value)) {
    case NumberText::Ok: return value;
    case NumberText::TooLarge: throw CliError(std::string(what) + " does not fit in 32 bits: " + text);
    case NumberText::Malformed: break;
    }
    throw CliError(std::string("bad ") + what + ": " + text);
}

} // namespace gpsu::cli
