#pragma once
// DFU class requests and ST's DfuSe commands over one opened interface, with every wait
// on the unit bounded in tries and in time.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "device/dfu_types.h"
#include "device/usb_transport.h"

namespace gpsu {

// How long the library waits for a unit that reports itself busy: a wait ends after
// maxTries status requests or maxMs of the unit's clock, whichever comes first.
struct WaitBound {
    unsigned maxTries = 20000;
    std::uint64_t maxMs = 60000; // a 128 KiB sector takes 1-2 s; a mass erase up to ~30 s
};

// The waits the callers choose from.
namespace waits {
// Erase and write operations: the default above.
inline constexpr WaitBound OPERATION{};
// A block read of the unit's memory (the model, a database block): a unit that does not
// come back to dfuIDLE within 32 requests or 5 s holds its caller no longer.
inline constexpr WaitBound MEMORY_READ{32, 5000};
// The settings block: a 4 KiB sector of the external flash erases in tens of ms.
inline constexpr WaitBound SETTINGS_WRITE{2000, 5000};
} // namespace waits

// A DfuSe command with an address: its code, then the address least significant byte
// first (Set Address Pointer 0x21, Erase 0x41).
std::array<std::uint8_t, 5> dfuseCommand(std::uint8_t code, std::uint32_t address);

class DfuDevice {
public:
    explicit DfuDevice(std::unique_ptr<UsbTransport> transport);

    UsbTransport& transport() { return *transport_; }
    // wTransferSize of the functional descriptor (at least 1).
    std::uint16_t transferSize() const { return transferSize_; }

    // Plain requests. Each returns DFU_OK or a failure code with dfuLastError() set.
    DWORD download(std::uint16_t block, std::span<const std::uint8_t> data);
    // *received is set to the number of bytes the unit sent.
    DWORD upload(std::uint16_t block, std::span<std::uint8_t> data, std::size_t* received);
    DWORD getStatus(DFUSTATUS& status);
    DWORD clearStatus();
    DWORD abort();
    DWORD getState(std::uint8_t& state);

    // SET_INTERFACE: the alternate setting's memory becomes the target. memory names it
    // in a failure's text ("alternate setting 1", "the firmware memory").
    DWORD selectAlternate(std::uint8_t alternate, const std::string& memory);

    // Brings the unit to dfuIDLE from wherever it is: clears dfuERROR, aborts a
    // download or upload, waits out a busy state.
    DWORD toIdle();

    // After a DNLOAD: polls GETSTATUS, honouring the poll time-out, until the unit has
    // left its busy states. dfuERROR is a failure naming the unit's status.
    DWORD waitAfterDownload(DFUSTATUS* last = nullptr);

    // A data block (block number 2 or more) sent and waited for until the unit has
    // written it and says dfuDNLOAD-IDLE.
    DWORD programBlock(std::uint16_t block, std::span<const std::uint8_t> data);

    // DfuSe commands, each sent and waited for.
    DWORD setAddress(std::uint32_t address);
    DWORD erasePage(std::uint32_t address);
    DWORD massErase();

    // Work in progress can be abandoned from another thread: waits end at once with
    // DFU_ERR_STOPPED.
    void setStopFlag(const std::atomic<bool>* stop) { stop_ = stop; }
    void setWaitBound(WaitBound bound) { bound_ = bound; }

private:
    // Slices of a long pause, so that a stop is noticed soon.
    static constexpr std::uint64_t PAUSE_SLICE_MS = 50;

    DWORD failTransfer(const char* what, const TransferResult& r);
    // Waits what the unit asked for, but never past the wait's bound; false when stopped.
    bool pause(std::uint64_t startMs, std::uint32_t askedMs);
    bool boundUsed(std::uint64_t startMs) const;
    // The one status wait: asks for the status until step says DFU_OK or a failure,
    // asking again at once on ASK_AGAIN and after the unit's poll time-out (at least
    // minPauseMs) on WAIT_POLL_TIMEOUT, never past the wait's bound (then a time-out
    // saying the unit notReached). *last gets each status read.
    static constexpr DWORD ASK_AGAIN = 0xFFFFFFF0;
    static constexpr DWORD WAIT_POLL_TIMEOUT = 0xFFFFFFF1;
    DWORD pollStatus(const char* notReached, std::uint32_t minPauseMs,
                     const std::function<DWORD(const DFUSTATUS&)>& step, DFUSTATUS* last = nullptr);
    DWORD timedOut(const DFUSTATUS& last, const char* what);
    DWORD command(std::span<const std::uint8_t> bytes, const char* what);
    bool stopped() const { return stop_ && stop_->load(); }

    std::unique_ptr<UsbTransport> transport_;
    std::uint16_t transferSize_;
    WaitBound bound_;
    const std::atomic<bool>* stop_ = nullptr;
};

} // namespace gpsu
