/*
 * Builds the text record of one device from a simulated unit's descriptors and its place on the
 * bus. describeDevice() fetches the descriptors, derives the sysfs path and the device node, and
 * appends the parts in turn: path, node with its contents, properties, attributes, strings and raw
 * descriptors. The two line builders read from a DeviceFacts that refers to describeDevice()'s
 * locals, so the hex dumps and the decoded values come from the same bytes.
 */
#include "usbsim/device_record.h"

#include <cstdio>
#include <vector>

#include "sim/sim_unit.h"

namespace gpsu::usbsim {

namespace {

std::string hex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

// The buffer takes 15 characters and the terminator; the patterns used here need at most ten for a
// 32-bit value.
std::string format(const char* pattern, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// USB descriptors store 16-bit fields low byte first: the bytes 83 04 at offset 8 give 0x0483.
// at() throws when the descriptor is too short.
unsigned word(const std::vector<std::uint8_t>& d, std::size_t at) { return d.at(at) | (d.at(at + 1) << 8); }

// Attribute values are one line each: the format escapes backslashes and newlines.
std::string escaped(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

} // namespace

namespace {

// What the device's descriptors and its place on the bus give the record.
struct DeviceFacts {
    // References, not copies: the facts are valid while the vectors and the position they were
    // made from live.
    const std::vector<std::uint8_t>& device;
    const std::vector<std::uint8_t>& config;
    const BusPosition& where;
    unsigned minor;
    std::string devNode;
};

// The udev properties ("E:") of the device.
std::string propertyLines(const DeviceFacts& f) {
    const std::vector<std::uint8_t>& device = f.device;
    std::string t;
    t += "E: DEVNAME=" + f.devNode + "\n";
    t += "E: DEVTYPE=usb_device\n";
    t += "E: DRIVER=usb\n";
    // Hex without leading zeros: vendor 0x0483 appears as 483 here, but as 0483 in ID_VENDOR_ID
    // below.
    t += "E: PRODUCT=" + format("%x", word(device, 8)) + "/" + format("%x", word(device, 10)) + "/" +
         format("%x", word(device, 12)) + "\n";
    t += "E: TYPE=" + std::to_string(device[4]) + "/" + std::to_string(device[5]) + "/" + std::to_string(device[6]) +
         "\n";
    t += "E: BUSNUM=" + format("%03u", unsigned(f.where.bus)) + "\n";
    t += "E: DEVNUM=" + format("%03u", unsigned(f.where.address)) + "\n";
    t += "E: MAJOR=189\n";
    t += "E: MINOR=" + std::to_string(f.minor) + "\n";
    t += "E: SUBSYSTEM=usb\n";
    t += "E: ID_VENDOR_ID=" + format("%04x", word(device, 8)) + "\n";
    t += "E: ID_MODEL_ID=" + format("%04x", word(device, 10)) + "\n";
    t += "E: ID_BUS=usb\n";
    return t;
}

// The sysfs attributes ("A:") the kernel shows for the device, but its strings.
std::string attributeLines(const DeviceFacts& f) {
    const std::vector<std::uint8_t>& device = f.device;
    const std::vector<std::uint8_t>& config = f.config;
    std::string t;
    t += "A: authorized=1\n";
    t += "A: bConfigurationValue=" + std::to_string(config.at(5)) + "\n";
    t += "A: bDeviceClass=" + format("%02x", device[4]) + "\n";
    t += "A: bDeviceSubClass=" + format("%02x", device[5]) + "\n";
    t += "A: bDeviceProtocol=" + format("%02x", device[6]) + "\n";
    t += "A: bMaxPacketSize0=" + std::to_string(device[7]) + "\n";
    // The descriptor counts current in units of 2 mA, so a byte of 50 gives 100mA.
    t += "A: bMaxPower=" + std::to_string(config.at(8) * 2) + "mA\n";
    t += "A: bNumConfigurations=" + std::to_string(device[17]) + "\n";
    // Padded with a blank, as the kernel prints it: one interface gives " 1".
    t += "A: bNumInterfaces=" + format("%2u", config.at(4)) + "\n";
    t += "A: bcdDevice=" + format("%04x", word(device, 12)) + "\n";
    t += "A: bmAttributes=" + format("%02x", config.at(7)) + "\n";
    t += "A: busnum=" + std::to_string(f.where.bus) + "\n";
    t += "A: dev=189:" + std::to_string(f.minor) + "\n";
    t += "A: devnum=" + std::to_string(f.where.address) + "\n";
    t += "A: devpath=" + std::to_string(f.where.port) + "\n";
    t += "A: idProduct=" + format("%04x", word(device, 10)) + "\n";
    t += "A: idVendor=" + format("%04x", word(device, 8)) + "\n";
    return t;
}

} // namespace

DeviceRecord describeDevice(const sim::SimUnit& unit, const BusPosition& where) {
    const std::vector<std::uint8_t> device = unit.deviceDescriptor();
    const std::vector<std::uint8_t> config = unit.configDescriptor();
    std::vector<std::uint8_t> descriptors = device;
    // The device descriptor comes first and the configuration follows directly, the order in which
    // the kernel presents them in both the node and the descriptors attribute.
    descriptors.insert(descriptors.end(), config.begin(), config.end());

    // Bus 1 and port 3 give "1-3". The address is not part of it, so a unit plugged into the same
    // port again keeps its sysfs path while its node and minor number change.
    const std::string sysName = std::to_string(where.bus) + "-" + std::to_string(where.port);
    const std::string node =
        "bus/usb/" + format("%03u", unsigned(where.bus)) + "/" + format("%03u", unsigned(where.address));

    DeviceRecord record;
    record.sysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb" + std::to_string(where.bus) + "/" + sysName;
    record.devNode = "/dev/" + node;
    // Linux sets aside 128 minor numbers per bus and counts addresses from 1: bus 1, address 7
    // gives 6, and bus 2, address 1 gives 128.
    const DeviceFacts facts{device, config, where, unsigned((where.bus - 1) * 128 + (where.address - 1)),
                            record.devNode};

    std::string& t = record.text;
    // Device paths in udev leave out the mount point, so the four characters of "/sys" are
    // dropped.
    t += "P: " + record.sysPath.substr(4) + "\n";
    t += "N: " + node + "=" + hex(descriptors) + "\n";
    t += propertyLines(facts);
    t += attributeLines(facts);
    // The kernel reads these strings once, when the device is plugged in; one it cannot
    // read has no attribute.
    const std::pair<const char*, std::uint8_t> strings[] = {
        {"manufacturer", device[14]}, {"product", device[15]}, {"serial", device[16]}};
    for (const auto& [name, index] : strings) {
        // Index 0 in a descriptor says that the device has no such string.
        if (index == 0) continue;
        if (auto text = unit.stringDescriptor(index)) t += std::string("A: ") + name + "=" + escaped(*text) + "\n";
    }
    t += "A: speed=12\n";
    // The same bytes as in the node, here as a binary attribute, which is written in hex because a
    // plain text line could not hold it.
    t += "H: descriptors=" + hex(descriptors) + "\n";
    return record;
}

} // namespace gpsu::usbsim
