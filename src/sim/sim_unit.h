#pragma once
// The simulated unit: a DfuSe boot loader with one DFU interface and two alternate
// settings, whose flash lives in a folder (alt0.bin, alt1.bin). It answers control
// requests exactly as it would on the wire; the in-process transport and the USB
// emulation both talk to it through control().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/sim_clock.h"
#include "sim/sim_faults.h"
#include "sim/sim_profile.h"
#include "sim/sim_timing.h"

namespace gpsu::sim {

inline constexpr std::uint16_t SIM_VENDOR_ID = 0x0483;
inline constexpr std::uint16_t SIM_PRODUCT_ID = 0xDF11;
inline constexpr const char* SIM_PRODUCT = "STM32  BOOTLOADER";
inline constexpr const char* SIM_MANUFACTURER = "STMicroelectronics";
inline constexpr const char* SIM_ALT0_LAYOUT = "@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg";
inline constexpr const char* SIM_ALT1_LAYOUT = "@External Flash  /0x00000000/2048*004Kg";
inline constexpr std::uint32_t SIM_ALT0_BASE = 0x08000000;
inline constexpr std::uint32_t SIM_ALT0_SIZE = 1024 * 1024;
inline constexpr std::uint32_t SIM_ALT1_BASE = 0;
inline constexpr std::uint32_t SIM_ALT1_SIZE = 8 * 1024 * 1024;
inline constexpr std::uint32_t SIM_MODEL_ADDRESS = 0x7F0038;

// Who the unit says it is on the bus. The defaults are the boot loader's; a test changes
// them to stand for some other DFU device.
struct SimIdentity {
    std::uint16_t vendor = SIM_VENDOR_ID;
    std::uint16_t product = SIM_PRODUCT_ID;
    // Nothing: the device announces no product string at all (iProduct 0).
    std::optional<std::string> productName = std::string(SIM_PRODUCT);
    // False: the string is announced, but asking for it stalls.
    bool productNameReadable = true;
};

struct SimOptions {
    std::filesystem::path folder;
    int modelForNewFolder = 1;          // 1 or 2: the model bytes written into a new folder
    std::uint16_t transferSize = 2048;  // wTransferSize of the functional descriptor
    std::uint32_t minPollTimeoutMs = 5; // pollTimeout reported at least while busy
    SimTiming timing = SimTiming::zero();
    bool realTime = false; // the clock: modelled (false) or the wall clock (true)
    std::string serial = "3276365D3430";
    SimIdentity identity;
    SimProfile profile = SimProfile::Default; // the boot loader it behaves as
};

struct SetupPacket {
    std::uint8_t bmRequestType = 0;
    std::uint8_t bRequest = 0;
    std::uint16_t wValue = 0;
    std::uint16_t wIndex = 0;
    std::uint16_t wLength = 0;
};

struct ControlResult {
    enum class Kind { Ok, Stall, NoDevice, Timeout };
    Kind kind = Kind::Ok;
    std::vector<std::uint8_t> data; // IN: the bytes returned (at most wLength)
    static ControlResult ok(std::vector<std::uint8_t> d = {}) { return {Kind::Ok, std::move(d)}; }
    static ControlResult stall() { return {Kind::Stall, {}}; }
};

// Work counters, for tests and benchmarks.
struct SimCounters {
    std::uint64_t controlTransfers = 0;
    std::uint64_t sectorErases = 0;
    std::uint64_t programmedBlocks = 0;
    std::uint64_t uploads = 0;
    // Times the unit went into dfuERROR because of a request (a refused one, a failed
    // command, a needless CLRSTATUS). forceError() is not counted, so a test that starts
    // the unit in dfuERROR can still check that the host caused none.
    std::uint64_t errorStates = 0;
};

class SimUnit {
public:
    // Opens the unit whose flash lives in options.folder. A missing or empty folder is
    // created as a new unit: erased flash, the model bytes of modelForNewFolder at
    // 0x7F0038, and a small sample camera database and user points. A folder whose
    // files have the wrong size is refused with a reason.
    static std::shared_ptr<SimUnit> open(const SimOptions& options, std::string* error = nullptr);

    ~SimUnit();
    SimUnit(const SimUnit&) = delete;
    SimUnit& operator=(const SimUnit&) = delete;

    // One control transfer. For IN requests (bmRequestType bit 7) the answer is in
    // ControlResult::data; for OUT requests outData carries the data stage. Standard
    // requests: GET_DESCRIPTOR (device, configuration, string), SET_INTERFACE,
    // GET_INTERFACE, SET_CONFIGURATION, GET_CONFIGURATION, GET_STATUS. Class requests to
    // interface 0: the DFU requests with the DfuSe commands.
    ControlResult control(const SetupPacket& setup, std::span<const std::uint8_t> outData = {});

    // The selected alternate setting (SET_INTERFACE does the same through control()).
    bool setAlternate(std::uint8_t alternate);

    // Descriptors as the unit sends them.
    std::vector<std::uint8_t> deviceDescriptor() const;
    std::vector<std::uint8_t> configDescriptor() const;                    // configuration + interfaces + functional
    std::optional<std::string> stringDescriptor(std::uint8_t index) const; // UTF-8 text

    // Presence: a vanished unit answers nothing and is not listed; reappear() brings it
    // back as a freshly reset boot loader (state dfuIDLE, pointer at its reset value).
    bool present() const;
    void vanish();
    void reappear();

    // Faults take effect from now on; counting for their phases restarts.
    void setFaults(const SimFaults& faults);
    void clearFaults();

    // The unit's DFU state now (dfuIDLE, dfuERROR, ...), and for tests a way to put it
    // into dfuERROR as a boot loader often starts (not counted in errorStates).
    std::uint8_t state() const;
    void forceError(std::uint8_t status);

    SimClock& clock();
    const SimOptions& options() const;
    SimCounters counters() const;

    // Direct flash access for tests and tools, bypassing USB.
    std::vector<std::uint8_t> readFlash(std::uint8_t alternate, std::uint32_t address, std::uint32_t length) const;
    // The model bytes at 0x7F0038.
    std::pair<std::uint8_t, std::uint8_t> modelBytes() const;

    struct Impl;

private:
    explicit SimUnit(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace gpsu::sim
