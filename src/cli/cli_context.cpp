/*
 * Prepares what a command needs and picks the unit it works on. prepare() turns the parsed options
 * into the trace and the simulated units, which the context keeps alive. unit() then takes one
 * interface listing through chosenPath() to a session that later calls get back. Failures leave as
 * CliError, with code 2 where the command line must say more.
 */
#include "cli/cli_context.h"

#include <cctype>
#include <cstdint>
#include <iostream>

#include "device/discovery.h"
#include "session/unit_choice.h"
#include "util/number_text.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

void CliContext::prepare() {
    std::string error;
    const std::optional<std::vector<sim::SimSettings>> units =
        sim::simUnitsFromArguments(options.simArguments, {}, error);
    if (!units) throw CliError(error);
    // Every unit's settings are checked before the trace is set or a unit opened, so a bad one
    // stops the command with nothing switched on.
    const std::optional<std::vector<sim::SimSetup>> setups = sim::checkSimUnits(*units, error);
    if (!setups) throw CliError(error);
    if (options.verbose) {
        setDfuTrace([](const std::string& line) { std::cerr << "dfu: " << line << '\n'; });
    }
    for (const sim::SimSetup& setup : *setups) {
        if (setup.options.folder.empty()) continue;
        // Counted from here, the program's first request.
        std::shared_ptr<sim::SimUnit> unit = sim::openSimulatedUnit(setup, error);
        if (!unit) throw CliError(error);
        simUnits_.push_back(std::move(unit));
    }
}

namespace {

bool looksLikePath(const std::string& name) {
    auto startsWith = [&](const char* prefix) {
        // The prefixes are in capitals and only the name is folded, so "usb:1" matches. The length
        // test comes before the indexing, so "us" ends the loop at i = 2.
        for (std::size_t i = 0; prefix[i]; ++i)
            if (i >= name.size() || std::toupper(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("USB:") || startsWith("SIM:");
}

} // namespace

std::string CliContext::chosenPath() const { return chosenPath(listDfuInterfaces()); }

std::string CliContext::chosenPath(const std::vector<DfuInterfaceInfo>& interfaces) const {
    if (options.device.empty()) {
        if (const Status one = checkOneUnit(interfaces, translate("CliContext", "--device (see: devices)")); !one)
            throw CliError(one.text(), 2);
        return {};
    }
    Result<DfuInterfaceInfo> named = interfaceNamed(interfaces, options.device);
    if (named) return named->path;
    // Only a name that matched nothing may stand as a path; an ambiguous one still fails below,
    // with code 2.
    if (named.code() == UNIT_NOT_NAMED && looksLikePath(options.device)) return options.device;
    throw CliError(named.text(), named.code() == UNIT_NAME_AMBIGUOUS ? 2 : 1);
}

UnitSession& CliContext::unit(const std::string& noUnitMessage) {
    if (unit_) return *unit_;
    // One listing serves the choice and the first look.
    const std::vector<DfuInterfaceInfo> interfaces = listDfuInterfaces();
    const std::string path = chosenPath(interfaces);
    auto session = std::make_unique<UnitSession>(path);
    // The interface --device names is taken as it is: a job on it says what it meets.
    if (session->poll(interfaces) == PresenceChange::None && path.empty()) {
        std::string usbError;
        listDfuInterfaces(&usbError);
        if (!usbError.empty()) throw CliError(noUnitMessage + " (" + usbError + ")");
        throw CliError(noUnitMessage);
    }
    // Stored only after the check, so a failed call leaves unit_ empty and a later one looks
    // again.
    unit_ = std::move(session);
    return *unit_;
}

std::uint32_t parseNumber(const std::string& text, const NumberMessages& messages) {
    std::uint32_t value = 0;
    switch (parseUint32(text, value)) {
    case NumberText::Ok: return value;
    case NumberText::TooLarge: throw CliError(fillIn(messages.tooLarge, text));
    case NumberText::Malformed: break;
    }
    throw CliError(fillIn(messages.malformed, text));
}

} // namespace gpsu::cli
