#pragma once
// The update of the unit's four memory areas: the Update command, the model check, the
// load of each slot's image, the operation timer's ticks through erase and write, and
// the step to the next slot. No widgets and no timers inside: the window and the command
// line drive it through the same calls and answer its requests through UpdateHost.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "device/dfu_file.h"
#include "device/stdfuprt.h"
#include "unit/presence.h"
#include "unit/stuapi.h"

namespace gpsu {

inline constexpr int SLOT_COUNT = 4;
inline constexpr int SLOT_FW = 2;
inline constexpr std::array<const char*, SLOT_COUNT> SLOT_NAMES = {"DB", "Voice", "FW", "Other External flash Data"};
// Progress bar colours (0x00BBGGRR).
inline constexpr std::uint32_t COLOUR_WRITE = 0x94FA94;
inline constexpr std::uint32_t COLOUR_ERASE = 0x0000FF;
// Ticks without progress after which an operation counts as stalled, and how many
// restarts one sequence may make before it gives up.
inline constexpr int STALL_TICK_LIMIT = 100;
inline constexpr int STALL_RESTART_LIMIT = 3;

// The two bytes at 0x7F0038 tell the model: 0x88 0x77 is model 1, anything else 2.
int modelFromId(std::uint8_t first, std::uint8_t second);
// The text a firmware file's path must contain for a model ("KT408", "KT306").
const char* firmwareTag(int model);

// What a read of the identification bytes came to.
struct ModelIdRead {
    enum class Outcome {
        Read,      // the bytes were read
        Refused,   // the unit answered, but not with the bytes (units of model 2 may not answer)
        Lost,      // the unit went away during the read
        Dismissed, // the user sent the wait box away before the read ended
    };
    Outcome outcome = Outcome::Refused;
    std::array<std::uint8_t, 2> id{}; // 0, 0 unless read
    std::string reason;               // why, unless read

    // The model by the rule: the bytes decide, and a read the unit refused is model 2.
    // 0 (unknown) for a read that never finished: the next Update or Apply reads again.
    int model() const;
};

// Reads the identification bytes (40 bytes at 0x7F0038 through ReadMemory).
ModelIdRead readModelId(STUAPI& device);

// What the sequence asks of whoever drives it. All calls come on the driving (UI) thread
// except sleepMs, which loadImage() calls on whatever thread runs it.
class UpdateHost {
public:
    virtual ~UpdateHost() = default;
    // A message box with an OK button.
    virtual void showMessage(const std::string& text) = 0;
    // A failure's message box, with the reason behind it: the window shows the text
    // alone, the command line both.
    virtual void showFailure(const std::string& text, const std::string& reason) {
        (void)reason;
        showMessage(text);
    }
    // Progress cell of a slot's row (UpdateProgress: percent and bar colour).
    virtual void showProgress(int slot, int percent, std::uint32_t colour) = 0;
    // All four progress cells back to 0 % in COLOUR_WRITE.
    virtual void resetProgress() = 0;
    // Reads the model identification (readModelId) — the window behind its wait box for at
    // least a second — and says what came of it.
    virtual ModelIdRead runModelRead() = 0;
    // Runs UpdateSequence::loadImage() away from the driving thread (or later on it), then
    // hands its result to UpdateSequence::loadFinished() on the driving thread.
    virtual void startLoad() = 0;
    // The operation timer (100 ms): while it runs, each period calls OnTimerOperation().
    virtual void startOperationTimer() = 0;
    virtual void stopOperationTimer() = 0;
    // Auto mode: write the settings list to the unit after a complete sequence.
    virtual void applySettings() = 0;
    // A slot's image was written completely. Returning false ends the sequence as failed
    // (the command line's --verify uses it); the window returns true.
    virtual bool slotWritten(int slot, const DfuImage& image) {
        (void)slot;
        (void)image;
        return true;
    }
    // The pause of the load step (400 ms in the window); tests pass no time.
    virtual void sleepMs(unsigned ms) = 0;
};

struct LoadResult {
    bool ok = false;
    std::string message; // the message box text when not ok
    std::string reason;  // why, for the command line and -v; the window shows the message only
};

class UpdateSequence {
public:
    UpdateSequence(STUAPI& device, std::atomic<std::int32_t>& deviceState, int& model,
                   std::array<std::uint8_t, 2>& modelId, UpdateHost& host);
    ~UpdateSequence(); // stops a running operation and releases its images

    // The Update command with the four "File" cell texts in row order.
    void OnBnClickedUpdate(const std::array<std::string, SLOT_COUNT>& cellTexts);
    // The load step for m_strCurrentFile (thread-safe against the driving thread: it
    // touches only the device object and its own result).
    LoadResult loadImage();
    void loadFinished(const LoadResult& result);
    // One tick of the operation timer.
    void OnTimerOperation();
    void AdvanceToNextSlot();
    // Manual/Auto; ignored while updating. Returns m_bAutoApply.
    int OnBnClickedMode();
    // The unit was lost (UI timer saw state 0): not busy any more.
    void deviceLost();
    // The user ends the program mid-sequence: the running operation is stopped (its
    // thread ends within a poll slice), its images released, and the sequence ends
    // without a message. A load in flight is wound up when its result arrives.
    void stop();

    // The sequence's state, read by the window and the tests.
    int m_bUpdating = 0;
    int m_nSlot = 0;
    std::string m_strCurrentFile;
    std::array<std::string, SLOT_COUNT> m_strFile;
    std::uint8_t m_nLastPercent = 0;
    int m_nStallTicks = 0;
    int m_bAutoApply = 0;
    int m_nRestarts = 0; // stall restarts in the running sequence
    // Whether the last sequence ended with every chosen slot written (for the command line).
    bool completed() const { return completed_; }
    bool failed() const { return failed_; }
    // The record of the operation the sequence follows (filled by the load step through
    // STUAPI::LaunchUpgrade); its image is the erase image while erasing and
    // m_hDownloadImage while writing, none between operations.
    const OPERATION_RECORD& operationRecord() const;

private:
    // implementer's private members
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool completed_ = false;
    bool failed_ = false;
};

} // namespace gpsu
