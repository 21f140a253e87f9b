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
#include "util/result.h"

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

// "alternate setting N" in the reader's language: the name of a memory the unit
// describes by no word of its own, for selectAlternate and its failures.
std::string alternateSettingText(unsigned alternate);

class DfuDevice {
public:
    explicit DfuDevice(std::unique_ptr<UsbTransport> transport);

    UsbTransport& transport() { return *transport_; }
    // wTransferSize of the functional descriptor (at least 1).
    std::uint16_t transferSize() const { return transferSize_; }

    // Plain requests.
    Status download(std::uint16_t block, std::span<const std::uint8_t> data);
    // The number of bytes the unit sent.
    Result<std::size_t> upload(std::uint16_t block, std::span<std::uint8_t> data);
    Result<DfuStatus> getStatus();
    Status clearStatus();
    Status abort();
    Result<std::uint8_t> getState();

    // SET_INTERFACE: the alternate setting's memory becomes the target. memory names it
    // in a failure's text ("alternate setting 1", "the firmware memory").
    Status selectAlternate(std::uint8_t alternate, const std::string& memory);

    // Brings the unit to dfuIDLE from wherever it is: clears dfuERROR, aborts a
    // download or upload, waits out a busy state.
    Status toIdle();

    // After a DNLOAD: polls GETSTATUS, honouring the poll time-out, until the unit has
    // left its busy states, and gives its last answer. dfuERROR is a failure naming the
    // unit's status.
    Result<DfuStatus> waitAfterDownload();

    // A data block (block number 2 or more) sent and waited for until the unit has
    // written it and says dfuDNLOAD-IDLE.
    Status programBlock(std::uint16_t block, std::span<const std::uint8_t> data);

    // DfuSe commands, each sent and waited for.
    Status setAddress(std::uint32_t address);
    Status erasePage(std::uint32_t address);
    Status massErase();

    // Work in progress can be abandoned from another thread: waits end at once with
    // DFU_ERR_STOPPED.
    void setStopFlag(const std::atomic<bool>* stop) { stop_ = stop; }
    void setWaitBound(WaitBound bound) { bound_ = bound; }

private:
    // Slices of a long pause, so that a stop is noticed soon.
    static constexpr std::uint64_t PAUSE_SLICE_MS = 50;

    Failure failTransfer(const char* what, const TransferResult& r);
    // Waits what the unit asked for, but never past the wait's bound; false when stopped.
    bool pause(std::uint64_t startMs, std::uint32_t askedMs);
    bool boundUsed(std::uint64_t startMs) const;
    // What the status wait does after a status was read.
    enum class Next { Done, AskAgain, WaitPollTimeout };
    // The one status wait: asks for the status until step says Done or fails, asking
    // again at once on AskAgain and after the unit's poll time-out (at least minPauseMs)
    // on WaitPollTimeout, never past the wait's bound (then the time-out notReached, a
    // whole sentence with %1 where the unit's last status goes). Gives the last status read.
    Result<DfuStatus> pollStatus(const std::string& notReached, std::uint32_t minPauseMs,
                                 const std::function<Result<Next>(const DfuStatus&)>& step);
    Status command(std::span<const std::uint8_t> bytes, const std::string& what);
    // A DNLOAD of block and the wait for the unit to carry it out and come back to
    // dfuDNLOAD-IDLE; a failure's text starts with what was being done ("Block 2: ...").
    Status downloadAndWait(std::uint16_t block, std::span<const std::uint8_t> bytes, const std::string& what);
    bool stopped() const { return stop_ && stop_->load(); }

    std::unique_ptr<UsbTransport> transport_;
    std::uint16_t transferSize_;
    WaitBound bound_;
    const std::atomic<bool>* stop_ = nullptr;
};

} // namespace gpsu
