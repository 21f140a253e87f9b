#include "cli/cli_context.h"

#include <cstdint>
#include <iostream>

#include "device/discovery.h"
#include "util/number_text.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

void CliContext::prepare() {
    std::string error;
    const std::optional<sim::SimSetup> setup = sim::checkSimSettings(options.sim, error);
    if (!setup) throw CliError(error);
    if (options.verbose) {
        setDfuTrace([](const std::string& line) { std::cerr << "dfu: " << line << '\n'; });
    }
    if (!options.sim.folder.empty()) {
        // Counted from here, the program's first request.
        simUnit_ = sim::openSimulatedUnit(*setup, error);
        if (!simUnit_) throw CliError(error);
    }
}

UnitSession& CliContext::unit(const std::string& noUnitMessage) {
    if (unit_) return *unit_;
    auto session = std::make_unique<UnitSession>(options.devicePath);
    // The interface --device names is taken as it is: a job on it says what it meets.
    if (session->poll() == PresenceChange::None && options.devicePath.empty()) {
        std::string usbError;
        listDfuInterfaces(&usbError);
        if (!usbError.empty()) throw CliError(noUnitMessage + " (" + usbError + ")");
        throw CliError(noUnitMessage);
    }
    unit_ = std::move(session);
    return *unit_;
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
