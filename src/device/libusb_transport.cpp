/*
 * Finds DFU interfaces on the bus through libusb and turns one of them into a UsbTransport.
 * Listing and opening share one walk over devices, configurations and interfaces, so a listed path
 * is rebuilt the same way on opening and compared as text. Opening reads the functional
 * descriptor, opens the device, sets the configuration and claims the interface, in that order;
 * the transport then owns the handle until it is destroyed.
 */
#include "device/libusb_transport.h"

#include <libusb.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

#include "device/dfu_failure.h"
#include "device/functional_descriptor.h"
#include "device/usb_string_reader.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// The limit for one control transfer. When it runs out libusb returns LIBUSB_ERROR_TIMEOUT, which
// mapError turns into Timeout.
constexpr unsigned CONTROL_TIMEOUT_MS = 5000;
constexpr std::uint8_t DFU_CLASS = 0xFE;
constexpr std::uint8_t DFU_SUBCLASS = 0x01;
constexpr const char* ST_DFU_DESCRIPTION = "STM Device in DFU Mode";
constexpr const char* UNNAMED = "(Unnamed DFU device)";

// One libusb context for the process, made when first needed so that an emulated USB
// environment set up before that point is the one libusb sees.
libusb_context* usbContext(std::string* error) {
    static std::once_flag once;
    static libusb_context* context = nullptr;
    static int result = 0;
    // Concurrent first callers wait here for the one libusb_init. Its result is kept, so a failed
    // start is not tried again and later calls report the same error.
    std::call_once(once, [] { result = libusb_init(&context); });
    if (result != 0) {
        //: %1 is libusb's own reason, in English.
        if (error)
            *error =
                fillIn(translate("LibusbTransport", "USB cannot be used on this machine: %1"), libusb_strerror(result));
        return nullptr;
    }
    return context;
}

// Folds libusb's codes into the transport's own. LIBUSB_ERROR_PIPE is how libusb reports a control
// request the unit stalled; codes not listed here, such as LIBUSB_ERROR_OVERFLOW, become Io.
TransferError mapError(int code) {
    switch (code) {
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND: return TransferError::NoDevice;
    case LIBUSB_ERROR_TIMEOUT: return TransferError::Timeout;
    case LIBUSB_ERROR_PIPE: return TransferError::Stall;
    case LIBUSB_ERROR_ACCESS: return TransferError::Access;
    case LIBUSB_ERROR_BUSY: return TransferError::Busy;
    default: return TransferError::Io;
    }
}

// Names a device by where it is plugged in and not by its bus address, so the prefix stays the
// same after a reset or a new plug-in at the same port. Bus 1 with ports 2 and 4 gives
// "USB:1-2.4".
std::string devicePrefix(libusb_device* device) {
    std::uint8_t ports[8];
    int n = libusb_get_port_numbers(device, ports, sizeof ports);
    std::string path = "USB:" + std::to_string(libusb_get_bus_number(device)) + "-";
    // No port numbers (a root hub) and a libusb error both end up as port 0, such as "USB:1-0".
    if (n <= 0) {
        path += "0";
    } else {
        for (int i = 0; i < n; ++i) {
            if (i) path += ".";
            path += std::to_string(ports[i]);
        }
    }
    return path;
}

// Lets a unique_ptr free the descriptor when the walk returns early as well as at the end of each
// round.
struct ConfigDeleter {
    void operator()(libusb_config_descriptor* c) const { libusb_free_config_descriptor(c); }
};
using ConfigPtr = std::unique_ptr<libusb_config_descriptor, ConfigDeleter>;

// Owns libusb's device list and the reference it holds on each device. A libusb_device pointer
// taken from it is valid only while this object lives, unless the device has been opened
// meanwhile. A failed listing leaves a negative libusb error in count.
struct DeviceList {
    libusb_device** list = nullptr;
    ssize_t count = 0;
    explicit DeviceList(libusb_context* ctx) { count = libusb_get_device_list(ctx, &list); }
    ~DeviceList() {
        if (list) libusb_free_device_list(list, 1);
    }
    // A copy would free the same list twice.
    DeviceList(const DeviceList&) = delete;
    DeviceList& operator=(const DeviceList&) = delete;
};

// One matching alternate setting makes the whole interface count as DFU. The protocol byte is not
// looked at.
bool isDfu(const libusb_interface& interface) {
    for (int a = 0; a < interface.num_altsetting; ++a) {
        const auto& alt = interface.altsetting[a];
        if (alt.bInterfaceClass == DFU_CLASS && alt.bInterfaceSubClass == DFU_SUBCLASS) return true;
    }
    return false;
}

// The device's name and serial number strings, asked through one open of the device (which
// may be refused without write access: then unnamed, with no serial).
struct DeviceStrings {
    std::string name = UNNAMED;
    std::string serial;
};

DeviceStrings deviceStrings(libusb_device* device, const libusb_device_descriptor& dd) {
    DeviceStrings strings;
    const bool stDfu = dd.idVendor == 0x0483 && dd.idProduct == 0xDF11;
    // Units with these ids get a fixed name, so their product string is never asked for.
    if (stDfu) strings.name = ST_DFU_DESCRIPTION;
    // Skips opening the device when it would bring nothing new: the name is settled and there is
    // no serial number. In USB, string index 0 means no string.
    if ((stDfu || dd.iProduct == 0) && dd.iSerialNumber == 0) return strings;
    libusb_device_handle* handle = nullptr;
    if (libusb_open(device, &handle) != 0) return strings;
    // A string that cannot be read becomes empty; for the product name that keeps the UNNAMED
    // default.
    auto read = [handle](std::uint8_t index) { return readUsbString(handle, index).value_or(std::string()); };
    if (!stDfu && dd.iProduct != 0) {
        std::string name = read(dd.iProduct);
        if (!name.empty()) strings.name = std::move(name);
    }
    strings.serial = read(dd.iSerialNumber);
    libusb_close(handle);
    return strings;
}

std::string upper(std::string s) {
    // Taking unsigned char matters: toupper is undefined for negative values, which a plain char
    // can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// One DFU interface found on the bus, as both listing and opening meet it.
struct FoundInterface {
    // Everything but path is borrowed. The references lead to locals of forEachDfuInterface and
    // into a descriptor it frees, so a FoundInterface must not be kept after the visit returns.
    libusb_device* device;
    const libusb_device_descriptor& descriptor;
    const libusb_config_descriptor& config;
    const libusb_interface& interface;
    std::string path; // upper case, as listed
};

// Calls visit for each DFU interface of each device, in bus order, until it returns
// true. Devices whose descriptors cannot be read are passed over.
template <typename Visit>
void forEachDfuInterface(const DeviceList& devices, Visit&& visit) {
    // A negative count, left by a failed listing, means no rounds at all.
    for (ssize_t d = 0; d < devices.count; ++d) {
        libusb_device* device = devices.list[d];
        libusb_device_descriptor dd{};
        if (libusb_get_device_descriptor(device, &dd) != 0) continue;
        const std::string prefix = upper(devicePrefix(device));
        // c is the position of the configuration, counted from 0. The path below uses
        // bConfigurationValue instead, the number a device is switched by.
        for (std::uint8_t c = 0; c < dd.bNumConfigurations; ++c) {
            libusb_config_descriptor* raw = nullptr;
            if (libusb_get_config_descriptor(device, c, &raw) != 0) continue;
            ConfigPtr config(raw);
            for (int i = 0; i < config->bNumInterfaces; ++i) {
                const libusb_interface& interface = config->interface[i];
                if (interface.num_altsetting < 1 || !isDfu(interface)) continue;
                // Prefix "USB:1-2", configuration 1 and interface 0 give "USB:1-2:1.0". The
                // alternate settings of an interface share this one path.
                const std::string path = prefix + ":" + std::to_string(config->bConfigurationValue) + "." +
                                         std::to_string(interface.altsetting[0].bInterfaceNumber);
                if (visit(FoundInterface{device, dd, *config, interface, path})) return;
            }
        }
    }
}

// Carries DFU requests over one interface, which must already be claimed when the handle is passed
// in; from then on the handle belongs to this object. strings_ is indexed by alternate setting and
// holds USB string indexes, not text, so alternateName asks the unit again on each call.
class LibusbTransport final : public UsbTransport {
public:
    LibusbTransport(libusb_device_handle* handle, int interfaceNumber, std::vector<std::uint8_t> strings,
                    DfuFunctionalDescriptor functional)
        : handle_(handle), interface_(interfaceNumber), strings_(std::move(strings)), functional_(functional) {}

    ~LibusbTransport() override {
        // The release needs an open handle, so it has to come before the close.
        libusb_release_interface(handle_, interface_);
        libusb_close(handle_);
    }

    TransferResult controlOut(DfuRequest request, std::uint16_t value, std::span<const std::uint8_t> data) override {
        // 0x21 marks a class request to an interface, host to device, so the index field carries
        // the interface number. libusb takes a non-const buffer for both directions but only reads
        // it in this one. The length field has 16 bits, so data must not exceed 65535 bytes.
        int r = libusb_control_transfer(handle_, 0x21, std::uint8_t(request), value, std::uint16_t(interface_),
                                        const_cast<unsigned char*>(data.data()), std::uint16_t(data.size()),
                                        CONTROL_TIMEOUT_MS);
        if (r < 0) return {mapError(r), 0};
        return {TransferError::None, std::size_t(r)};
    }

    TransferResult controlIn(DfuRequest request, std::uint16_t value, std::span<std::uint8_t> data) override {
        // 0xA1 is 0x21 with the direction bit 0x80 set: device to host. The unit may send less
        // than asked, so only the returned count of bytes in data is filled.
        int r = libusb_control_transfer(handle_, 0xA1, std::uint8_t(request), value, std::uint16_t(interface_),
                                        data.data(), std::uint16_t(data.size()), CONTROL_TIMEOUT_MS);
        if (r < 0) return {mapError(r), 0};
        return {TransferError::None, std::size_t(r)};
    }

    TransferResult setAlternate(std::uint8_t alternate) override {
        int r = libusb_set_interface_alt_setting(handle_, interface_, alternate);
        if (r < 0) return {mapError(r), 0};
        return {};
    }

    // This is the highest alternate setting number plus one, so gaps in the numbering count too.
    std::uint8_t alternateCount() const override { return std::uint8_t(strings_.size()); }

    std::optional<std::string> alternateName(std::uint8_t alternate) override {
        if (alternate >= strings_.size()) return std::nullopt;
        return readUsbString(handle_, strings_[alternate]);
    }

    DfuFunctionalDescriptor functionalDescriptor() const override { return functional_; }
    Clock& clock() override { return systemClock(); }

private:
    libusb_device_handle* handle_;
    int interface_;
    std::vector<std::uint8_t> strings_;
    DfuFunctionalDescriptor functional_;
};

} // namespace

// Cuts the bus and port part out of a path: "USB:1-2.4:1.0" gives "1-2.4". Without a second colon
// the rest of the path is returned, and a path that does not start with "USB:" gives an empty
// string.
std::string usbPortPath(const std::string& interfacePath) {
    const std::string prefix = "USB:";
    if (interfacePath.compare(0, prefix.size(), prefix) != 0) return {};
    const std::size_t end = interfacePath.find(':', prefix.size());
    return interfacePath.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
}

// error may be null and is written only on failure, so an empty list with error untouched means
// that no DFU interface was found.
std::vector<DfuInterfaceInfo> listUsbDfuInterfaces(std::string* error) {
    std::vector<DfuInterfaceInfo> result;
    libusb_context* ctx = usbContext(error);
    if (!ctx) return result;
    DeviceList devices(ctx);
    if (devices.count < 0) {
        if (error)
            *error = fillIn(translate("LibusbTransport", "cannot list USB devices: %1"),
                            libusb_strerror(int(devices.count)));
        return result;
    }
    // The walk visits a device's interfaces one after another, so remembering the last device is
    // enough. The pointers can be compared because devices keeps them all alive.
    libusb_device* named = nullptr;
    DeviceStrings strings;
    forEachDfuInterface(devices, [&](const FoundInterface& found) {
        // The strings are asked once per device, however many DFU interfaces it has.
        if (found.device != named) {
            named = found.device;
            strings = deviceStrings(found.device, found.descriptor);
        }
        DfuInterfaceInfo info;
        info.path = found.path;
        info.description = strings.name;
        info.serial = strings.serial;
        info.portPath = usbPortPath(found.path);
        info.vendor = found.descriptor.idVendor;
        info.product = found.descriptor.idProduct;
        result.push_back(std::move(info));
        // False lets the walk go on to the next interface.
        return false;
    });
    return result;
}

namespace {

// The string index of each alternate setting's name, and the DFU functional descriptor
// (after any alternate setting, else after the configuration).
std::vector<std::uint8_t> alternateStrings(const libusb_interface& interface) {
    std::vector<std::uint8_t> strings;
    for (int a = 0; a < interface.num_altsetting; ++a) {
        const auto& alt = interface.altsetting[a];
        // Placed by setting number, not by order in the descriptor: settings 0 and 2 with string
        // indexes 4 and 6 give {4, 0, 6}.
        if (strings.size() <= alt.bAlternateSetting) strings.resize(alt.bAlternateSetting + 1, 0);
        strings[alt.bAlternateSetting] = alt.iInterface;
    }
    return strings;
}

std::optional<DfuFunctionalDescriptor> functionalDescriptorOf(const FoundInterface& found) {
    for (int a = 0; a < found.interface.num_altsetting; ++a) {
        const auto& alt = found.interface.altsetting[a];
        if (auto functional = findFunctionalDescriptor(std::span(alt.extra, std::size_t(alt.extra_length))))
            return functional;
    }
    return findFunctionalDescriptor(std::span(found.config.extra, std::size_t(found.config.extra_length)));
}

Result<std::unique_ptr<UsbTransport>> openFound(const FoundInterface& at) {
    auto fail = [](DfuError c, std::string text) { return dfuFailure(c, std::move(text)); };
    const std::string& path = at.path;
    // Looked up before the device is opened, so this failure has no handle to close.
    const auto functional = functionalDescriptorOf(at);
    if (!functional)
        return fail(
            DFU_ERR_DESCRIPTOR,
            fillIn(translate("LibusbTransport", "The DFU interface at %1 has no DFU functional descriptor."), path));

    libusb_device_handle* handle = nullptr;
    int r = libusb_open(at.device, &handle);
    if (r == LIBUSB_ERROR_ACCESS)
        return fail(DFU_ERR_ACCESS, fillIn(translate("LibusbTransport",
                                                     "Permission denied opening the unit at %1. Install the udev "
                                                     "rule for 0483:df11 (see the README) and plug the unit in again."),
                                           path));
    if (r != 0)
        return fail(DFU_ERR_NO_DEVICE,
                    fillIn(translate("LibusbTransport", "Cannot open the unit at %1: %2"), path, libusb_strerror(r)));
    int active = 0;
    // Done only when the configuration differs, since setting the active one again makes the
    // device reset its USB state. It must come before the claim: a configuration cannot be changed
    // while an interface is claimed.
    if (libusb_get_configuration(handle, &active) == 0 && active != at.config.bConfigurationValue)
        libusb_set_configuration(handle, at.config.bConfigurationValue);
    const int number = at.interface.altsetting[0].bInterfaceNumber;
    r = libusb_claim_interface(handle, number);
    if (r != 0) {
        // Nothing owns the handle until LibusbTransport is built, so a failed claim has to close
        // it here.
        libusb_close(handle);
        if (r == LIBUSB_ERROR_BUSY)
            return fail(DFU_ERR_BUSY,
                        fillIn(translate("LibusbTransport", "The unit at %1 is in use by another program."), path));
        if (r == LIBUSB_ERROR_ACCESS)
            return fail(DFU_ERR_ACCESS,
                        fillIn(translate("LibusbTransport",
                                         "Permission denied claiming the unit at %1. Install the udev rule (see the "
                                         "README)."),
                               path));
        return fail(DFU_ERR_NO_DEVICE,
                    fillIn(translate("LibusbTransport", "Cannot claim the unit at %1: %2"), path, libusb_strerror(r)));
    }
    // The string indexes and the functional descriptor are handed over as copies, because the
    // descriptors behind at are freed once the walk ends.
    return std::unique_ptr<UsbTransport>(
        std::make_unique<LibusbTransport>(handle, number, alternateStrings(at.interface), *functional));
}

} // namespace

Result<std::unique_ptr<UsbTransport>> openUsbDfuInterface(const std::string& path) {
    auto fail = [](DfuError c, std::string text) { return dfuFailure(c, std::move(text)); };
    std::string error;
    libusb_context* ctx = usbContext(&error);
    if (!ctx) return fail(DFU_ERR_NO_DEVICE, error);
    DeviceList devices(ctx);
    // Stays empty when no path matches, which tells an absent interface from one that was found
    // but failed to open.
    std::optional<Result<std::unique_ptr<UsbTransport>>> opened;
    forEachDfuInterface(devices, [&](const FoundInterface& at) {
        // The match is exact and listed paths are upper case, so "usb:1-2:1.0" finds nothing.
        if (at.path != path) return false;
        // Opening has to happen inside the visit, while the descriptors exist. An open handle
        // keeps its own reference to the device, so the transport outlives the device list.
        opened.emplace(openFound(at));
        return true;
    });
    if (!opened)
        return fail(DFU_ERR_NO_DEVICE,
                    fillIn(translate("LibusbTransport", "No DFU interface at %1 (the unit is not connected)."), path));
    return std::move(*opened);
}

} // namespace gpsu
