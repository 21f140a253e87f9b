/*
 * Finds the language a device's strings are read in, then reads the string itself. The languages
 * found are kept in one map for all threads, guarded by languagesMutex. readUsbString makes up to
 * two passes: the first takes a remembered language if there is one, the second asks the device
 * anew.
 */
#include "device/usb_string_reader.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace gpsu {

namespace {

constexpr std::uint8_t STRING_DESCRIPTOR = 0x03;

// Devices are told apart by bus and address: an address is reused only after the device
// that had it is gone, and a language list that no longer fits is noticed by the refused
// read, which asks again.
using DeviceKey = std::pair<std::uint8_t, std::uint8_t>;

std::mutex languagesMutex;
std::map<DeviceKey, std::uint16_t> languages;

DeviceKey keyOf(libusb_device_handle* handle) {
    libusb_device* device = libusb_get_device(handle);
    return {libusb_get_bus_number(device), libusb_get_device_address(device)};
}

std::optional<std::uint16_t> askLanguage(libusb_device_handle* handle) {
    unsigned char list[4] = {};
    const int n = libusb_get_string_descriptor(handle, 0, 0, list, sizeof list);
    // Four bytes hold the descriptor's length, its type and the first language, low byte first: 09
    // 04 becomes 0x0409.
    if (n < 4 || list[1] != STRING_DESCRIPTOR) return std::nullopt;
    return std::uint16_t(list[2] | list[3] << 8);
}

std::optional<std::uint16_t> languageOf(libusb_device_handle* handle, bool askAgain) {
    const DeviceKey key = keyOf(handle);
    {
        std::lock_guard lock(languagesMutex);
        if (auto known = languages.find(key); known != languages.end() && !askAgain) return known->second;
    }
    // The lock is not held during the request, so a slow device does not block readers of others.
    // Two threads may ask the same device at once; the later answer stays.
    const auto language = askLanguage(handle);
    std::lock_guard lock(languagesMutex);
    if (language) languages[key] = *language;
    else languages.erase(key);
    return language;
}

std::optional<std::string> readIn(libusb_device_handle* handle, std::uint8_t index, std::uint16_t language) {
    unsigned char descriptor[255] = {};
    const int n = libusb_get_string_descriptor(handle, index, language, descriptor, sizeof descriptor);
    // A libusb error is negative and fails the first test. The last test makes descriptor[0] a
    // bound the loop can use without passing the bytes received.
    if (n < 2 || descriptor[1] != STRING_DESCRIPTOR || descriptor[0] > n) return std::nullopt;
    std::string text;
    // Each character is a UTF-16 unit, low byte first: 41 00 E9 00 gives "A?". An odd last byte is
    // ignored.
    for (int i = 2; i + 1 < descriptor[0]; i += 2)
        text += descriptor[i + 1] == 0 && descriptor[i] < 0x80 ? char(descriptor[i]) : '?';
    return text;
}

} // namespace

std::optional<std::string> readUsbString(libusb_device_handle* handle, std::uint8_t index) {
    if (index == 0) return std::nullopt;
    for (bool askAgain : {false, true}) {
        const auto language = languageOf(handle, askAgain);
        if (!language) return std::nullopt;
        if (auto text = readIn(handle, index, *language)) return text;
    }
    return std::nullopt;
}

} // namespace gpsu
