#pragma once
// The way to the unit: finds it among the DFU interfaces, remembers its path, and runs
// the jobs the pages need on it (memory reads, the settings write, an image's erase and
// write).

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/background_operation.h"
#include "device/dfu_file.h"
#include "device/libusb_transport.h"
#include "device/memory_layout.h"
#include "device/usb_transport.h"
#include "util/result.h"

namespace gpsu {

inline constexpr const char* DFU_DEVICE_DESCRIPTION = "STM Device in DFU Mode";
inline constexpr const char* UNNAMED_DFU_DEVICE = "(Unnamed DFU device)";

class UnitAccess {
public:
    UnitAccess();
    ~UnitAccess(); // ends a running operation
    UnitAccess(const UnitAccess&) = delete;
    UnitAccess& operator=(const UnitAccess&) = delete;

    // Whether the DFU interface listed last has exactly this description. Updates the
    // remembered name, and the path when an interface was found.
    bool findDevice(const std::string& name);
    // The same among interfaces listed just now.
    bool findDevice(const std::string& name, const std::vector<DfuInterfaceInfo>& interfaces);

    // Reads buffer.size() bytes at address of alternate setting 1 into buffer (zeros
    // where nothing was read); opens and closes the unit.
    Status readMemory(std::span<std::uint8_t> buffer, std::uint32_t address);

    // Writes the first SETTINGS_BLOCK_LENGTH bytes of block as the unit's settings block.
    // message gets the text to show: "SetOption Complete!", "SetOption Failed!", or none
    // when the unit cannot be opened.
    Status writeSettings(std::span<const std::uint8_t> block, std::string* message = nullptr);

    // Whether the unit's memory layouts could be read and the file opens as a .dfu file.
    Status checkImageFile(const std::string& path);
    // Starts the erase of the file's first image for the alternate setting and keeps the
    // image prepared for the write that follows (writeImage()). On a failure nothing is
    // left behind.
    Status launchUpgrade(const std::string& path, int alternate);
    // Ends the finished erase and starts the write of writeImage().
    Status launchWrite();
    // The erase or write launched last, until it is ended; null when there is none.
    const BackgroundOperation* operation() const { return operation_.get(); }
    // The image the last launch prepared for writing, until the upgrade is released.
    const std::shared_ptr<const DfuImage>& writeImage() const { return writeImage_; }
    // Ends the operation (stopping it if it still runs); the write image stays.
    void endOperation();
    // Ends the operation and lets the write image go.
    void releaseUpgrade();
    // Waits until the operation has ended by itself: for drivers that need no progress
    // (the command line's instant unit, tests and tools).
    void waitForOperation();
    // The unit's memory, one layout per alternate setting, as read by the last check or
    // launch (read again each time: the unit found now may not be the one found before);
    // empty when it could not be read.
    const std::vector<MemoryLayout>& memoryLayouts() const { return layouts_; }

    // Whether the interface at the remembered path is still on the bus. An unplugged unit
    // may first show up as an I/O or pipe error; this tells the two apart.
    bool isAttached() const;
    // The interface at the remembered path as listed now; none when it is not on the bus.
    std::optional<DfuInterfaceInfo> attachedInterface() const;
    // The same among interfaces listed just now.
    std::optional<DfuInterfaceInfo> attachedInterface(const std::vector<DfuInterfaceInfo>& interfaces) const;

    // The path and name found last; safe to call from any thread.
    std::string devicePath() const;
    std::string deviceName() const;
    // The serial number of the interface findDevice kept; empty when it has none.
    std::string deviceSerial() const;
    // The port path of the interface findDevice kept; empty when it is not on a port.
    std::string devicePortPath() const;
    // Points the object at a known interface (the command line's --device).
    void setDevicePath(const std::string& path);

private:
    Status readLayouts();
    // The interface at the path, opened for work on one alternate setting; refused when
    // the unit has no such setting.
    Result<std::unique_ptr<UsbTransport>> openForAlternate(std::uint8_t alternate) const;

    mutable std::mutex mutex_; // guards the path and name, which the presence thread rewrites
    std::string devicePath_;
    std::string deviceName_;
    std::string deviceSerial_;
    std::string devicePortPath_;
    std::vector<MemoryLayout> layouts_;
    std::unique_ptr<BackgroundOperation> operation_;
    std::shared_ptr<const DfuImage> writeImage_;
};

} // namespace gpsu
