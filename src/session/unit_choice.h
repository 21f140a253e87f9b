#pragma once
// Which attached interface a program works on when it is told one (by path, serial or
// port path), and which interfaces count as units when it is not.

#include <cstdint>
#include <string>
#include <vector>

#include "device/libusb_transport.h"
#include "util/result.h"

namespace gpsu {

// Failure codes of the choice.
inline constexpr std::uint32_t UNIT_NOT_NAMED = 0x12340401;      // nothing attached answers to the name
inline constexpr std::uint32_t UNIT_NAME_AMBIGUOUS = 0x12340402; // more than one does
inline constexpr std::uint32_t UNITS_SEVERAL = 0x12340403;       // no name given, and more than one unit

// The interfaces that describe themselves as the unit, in the order listed.
std::vector<DfuInterfaceInfo> unitsAmong(const std::vector<DfuInterfaceInfo>& interfaces);

// The interface wanted names: its path (in any case), else its port path, else its serial.
// A port path or serial that several interfaces share is refused, naming what tells them
// apart; so is a name nothing answers to (UNIT_NOT_NAMED).
Result<DfuInterfaceInfo> interfaceNamed(const std::vector<DfuInterfaceInfo>& interfaces, const std::string& wanted);

// With no name given: nothing when at most one unit is attached (the program takes the one
// there is), else the refusal "N units are attached; choose one with <how>".
Status checkOneUnit(const std::vector<DfuInterfaceInfo>& interfaces, const std::string& how);

} // namespace gpsu
