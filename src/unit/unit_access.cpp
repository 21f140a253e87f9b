/*
 * Remembers which DFU interface was found last and reads the unit's memory through it.
 * findDevice() stores path, name, serial and port path together under one mutex, and the getters
 * hand out copies, so another thread may search meanwhile. attachedInterface() and
 * openForAlternate() start from the remembered path, so a search or setDevicePath() has to come
 * first. readMemory() opens the unit anew for each call and passes the first failing step's status
 * to its caller.
 */
#include "unit/unit_access.h"

#include <algorithm>
#include <cctype>

#include "device/dfu_device.h"
#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "util/translation.h"

namespace gpsu {

namespace {

constexpr std::uint8_t EXTERNAL_FLASH = 1;

} // namespace

UnitAccess::UnitAccess() = default;

UnitAccess::~UnitAccess() = default;

std::string UnitAccess::devicePath() const {
    std::lock_guard lock(mutex_);
    return devicePath_;
}

std::string UnitAccess::deviceName() const {
    std::lock_guard lock(mutex_);
    return deviceName_;
}

std::string UnitAccess::deviceSerial() const {
    std::lock_guard lock(mutex_);
    return deviceSerial_;
}

std::string UnitAccess::devicePortPath() const {
    std::lock_guard lock(mutex_);
    return devicePortPath_;
}

void UnitAccess::setDevicePath(const std::string& path) {
    std::lock_guard lock(mutex_);
    devicePath_ = path;
}

// The bus is listed before the other overload takes mutex_, so a slow listing does not hold up the
// getters.
bool UnitAccess::findDevice(const std::string& name) { return findDevice(name, listDfuInterfaces()); }

// With an empty list the name, serial and port path end up empty but the path stays, so the last
// unit can still be looked for. Only the last entry decides the result: a matching unit followed
// by another device gives false and keeps the other's path.
bool UnitAccess::findDevice(const std::string& name, const std::vector<DfuInterfaceInfo>& interfaces) {
    std::lock_guard lock(mutex_);
    deviceName_.clear();
    deviceSerial_.clear();
    devicePortPath_.clear();
    // Each interface overwrites the one before: the one listed last is the one kept.
    for (const DfuInterfaceInfo& info : interfaces) {
        std::string path = info.path;
        std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        devicePath_ = path;
        deviceName_ = info.description.empty() ? UNNAMED_DFU_DEVICE : info.description;
        deviceSerial_ = info.serial;
        devicePortPath_ = info.portPath;
    }
    return deviceName_ == name;
}

bool UnitAccess::isAttached() const { return attachedInterface().has_value(); }

std::optional<DfuInterfaceInfo> UnitAccess::attachedInterface() const { return attachedInterface(listDfuInterfaces()); }

std::optional<DfuInterfaceInfo> UnitAccess::attachedInterface(const std::vector<DfuInterfaceInfo>& interfaces) const {
    // Copied through the getter, which releases mutex_ again before the comparison. Case is
    // ignored because findDevice() stores upper case while listed paths and setDevicePath() keep
    // their own.
    const std::string path = devicePath();
    if (path.empty()) return std::nullopt;
    auto same = [&](const std::string& other) {
        return other.size() == path.size() && std::equal(other.begin(), other.end(), path.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
               });
    };
    for (const DfuInterfaceInfo& info : interfaces)
        if (same(info.path)) return info;
    return std::nullopt;
}

Result<std::unique_ptr<UsbTransport>> UnitAccess::openForAlternate(std::uint8_t alternate) const {
    auto transport = openDfuInterface(devicePath());
    if (!transport) return transport;
    // Settings count from 0: a unit with one setting has only number 0, so asking for 1 is
    // refused.
    if (alternate >= (*transport)->alternateCount())
        return dfuFailure(DFU_ERR_BAD_PARAMETER,
                          fillIn(translate("UnitAccess", "The unit has no alternate setting %1."), alternate));
    return transport;
}

Status UnitAccess::readMemory(std::span<std::uint8_t> buffer, std::uint32_t address) {
    std::fill(buffer.begin(), buffer.end(), std::uint8_t(0));
    // A USB control transfer carries its length in 16 bits, so 65535 bytes is the most one upload
    // can ask for.
    if (buffer.size() > 0xFFFF) return dfuFailure(DFU_ERR_BAD_PARAMETER, translate("UnitAccess", "Bad upload buffer."));
    auto transport = openForAlternate(EXTERNAL_FLASH);
    if (!transport) return transport.status();
    DfuDevice device(std::move(*transport));
    if (Status selected = device.selectAlternate(EXTERNAL_FLASH, alternateSettingText(EXTERNAL_FLASH)); !selected)
        return selected;
    device.setWaitBound(waits::MEMORY_READ);
    // The request layer clears dfuERROR and aborts the idle states, as ST's stack
    // expects (a clear outside dfuERROR would put the unit into it), and a refused
    // address is a failure rather than a read from wherever the pointer was.
    if (Status idle = device.toIdle(); !idle) return idle;
    if (Status set = device.setAddress(address); !set) return set;
    // Uploads start from dfuIDLE.
    if (Status idle = device.toIdle(); !idle) return idle;
    // In ST's DFU protocol block 2 is the first data block and starts exactly at the address
    // pointer; lower numbers do not address memory.
    const Result<std::size_t> received = device.upload(2, buffer);
    if (!received) return received.status();
    // A short answer would leave zeros that look like data: the block was not read.
    if (*received != buffer.size())
        return dfuFailure(
            DFU_ERR_OUT_OF_RANGE,
            fillIn(translate("UnitAccess", "The unit sent %1 of the %2 bytes asked for."), *received, buffer.size()));
    return {};
}

} // namespace gpsu
