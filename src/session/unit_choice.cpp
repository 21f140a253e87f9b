/*
 * Picks one interface out of a listing by the name given, or checks that there is no choice to
 * make when none was given. A name is tried as path, then port path, then serial, and the first
 * kind that matches settles the outcome: a single match is copied out, while several on a port or
 * serial become a failure. Without a name, the listing is filtered by description and the units
 * left are counted.
 */
#include "session/unit_choice.h"

#include <algorithm>
#include <cctype>

#include "unit/unit_access.h"
#include "util/translation.h"

namespace gpsu {

namespace {

bool sameText(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one. The casts are needed since toupper is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The pointers refer into interfaces, so they hold only while that listing lives and is unchanged;
// interfaceNamed copies the entry out before it returns.
template <class Matches>
std::vector<const DfuInterfaceInfo*> those(const std::vector<DfuInterfaceInfo>& interfaces, Matches matches) {
    std::vector<const DfuInterfaceInfo*> found;
    for (const DfuInterfaceInfo& info : interfaces)
        if (matches(info)) found.push_back(&info);
    return found;
}

} // namespace

std::vector<DfuInterfaceInfo> unitsAmong(const std::vector<DfuInterfaceInfo>& interfaces) {
    std::vector<DfuInterfaceInfo> units;
    for (const DfuInterfaceInfo& info : interfaces)
        if (info.description == DFU_DEVICE_DESCRIPTION) units.push_back(info);
    return units;
}

Result<DfuInterfaceInfo> interfaceNamed(const std::vector<DfuInterfaceInfo>& interfaces, const std::string& wanted) {
    // Paths are unique; a port holds one device, whose DFU interfaces share its port path;
    // boot loaders often give every unit the same serial.
    auto byPath = those(interfaces, [&](const DfuInterfaceInfo& i) { return sameText(i.path, wanted); });
    if (!byPath.empty()) return *byPath.front();
    // An empty name is kept out, or it would match interfaces that have no port path. Unlike the
    // path, port and serial must match in case too.
    auto byPort = those(interfaces, [&](const DfuInterfaceInfo& i) { return !wanted.empty() && i.portPath == wanted; });
    if (byPort.size() == 1) return *byPort.front();
    // A shared port ends the search here, without trying the name as a serial.
    if (byPort.size() > 1)
        return Failure{UNIT_NAME_AMBIGUOUS,
                       fillIn(translate("UnitChoice",
                                        "The device at port %1 has %n DFU interfaces; choose one by its "
                                        "path (see: devices)",
                                        nullptr, int(byPort.size())),
                              wanted)};
    auto bySerial = those(interfaces, [&](const DfuInterfaceInfo& i) { return !wanted.empty() && i.serial == wanted; });
    if (bySerial.size() == 1) return *bySerial.front();
    if (bySerial.size() > 1)
        return Failure{
            UNIT_NAME_AMBIGUOUS,
            fillIn(translate("UnitChoice", "%n units have the serial %1; choose one by its port path (see: devices)",
                             nullptr, int(bySerial.size())),
                   wanted)};
    return Failure{
        UNIT_NOT_NAMED,
        fillIn(translate("UnitChoice", "No DFU interface has the path, port path or serial %1 (see: devices)"),
               wanted)};
}

Status checkOneUnit(const std::vector<DfuInterfaceInfo>& interfaces, const std::string& how) {
    const std::size_t units = unitsAmong(interfaces).size();
    // No unit at all passes as well, so success does not tell the caller that one is attached.
    if (units <= 1) return {};
    //: %1 is how to choose: an option such as --device, or the window's chooser.
    return Failure{
        UNITS_SEVERAL,
        fillIn(translate("UnitChoice", "%n units are attached; choose one with %1", nullptr, int(units)), how)};
}

} // namespace gpsu
