#pragma once
// The update of the unit's four memory areas: the start (the Update command), the model
// check, the load of each slot's image, the operation timer's ticks through erase and
// write, and the step to the next slot. No widgets and no timers inside: the window and
// the command line drive it through the same calls, answer its requests through
// UpdateHost, and read what it is doing as a phase, a slot, a percent and a failure.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "device/dfu_file.h"
#include "session/unit_session.h"
#include "unit/model_id.h"
#include "unit/presence.h"
#include "unit/unit_access.h"

namespace gpsu {

inline constexpr int SLOT_COUNT = 4;
inline constexpr int SLOT_FW = 2;
inline constexpr std::array<const char*, SLOT_COUNT> SLOT_NAMES = {"DB", "Voice", "FW", "Other External flash Data"};
// Ticks without progress after which an operation counts as stalled, and how many
// restarts one sequence may make before it gives up.
inline constexpr int STALL_TICK_LIMIT = 100;
inline constexpr int STALL_RESTART_LIMIT = 3;

// What a sequence is doing.
enum class UpdatePhase {
    Idle,         // nothing has started yet, or a start is being checked
    ReadingModel, // the model identification is read before anything is written
    Loading,      // a slot's image is checked and its erase launched
    Erasing,      // the slot's sectors are erased
    Writing,      // the slot's image is written
    Done,         // every chosen slot was written
    Failed,       // refused or ended early: failure() says why
};

// Why a sequence was refused or ended early.
struct UpdateFailure {
    // The window's message ("Please connect the cable!!", "FW file error", ...).
    std::string text;
    // What lies behind it, when the text does not already say it (the library's or the
    // unit's words); the window shows the text alone, the command line both.
    std::string reason;
    // False where the window shows no message: the unit was pulled out under an erase
    // or a write, the user sent the model read away or ended the program, or the host
    // refused a written slot (and said why itself).
    bool shown = true;

    // The text, with the reason in parentheses when there is one.
    std::string described() const { return reason.empty() ? text : text + " (" + reason + ")"; }
};

// What the sequence asks of whoever drives it. All calls come on the driving (UI) thread
// except sleepMs, which loadImage() calls on whatever thread runs it.
class UpdateHost {
public:
    virtual ~UpdateHost() = default;
    // The sequence was refused or ended early (it is then in UpdatePhase::Failed).
    virtual void failed(const UpdateFailure& failure) = 0;
    // A slot's erase or write (phase Erasing or Writing) is at percent.
    virtual void progress(UpdatePhase phase, int slot, int percent) = 0;
    // Every slot's progress back to nothing done.
    virtual void resetProgress() = 0;
    // Reads the model identification (readModelId) — the window behind its wait box for at
    // least a second — and says what came of it.
    virtual ModelIdRead runModelRead() = 0;
    // Runs UpdateSequence::loadImage() away from the driving thread (or later on it), then
    // hands its result to UpdateSequence::loadFinished() on the driving thread.
    virtual void startLoad() = 0;
    // The operation timer (100 ms): while it runs, each period calls UpdateSequence::tick().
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
    // Works on the session's unit: its access, its state and its model; a running sequence
    // holds the unit as the job Update.
    UpdateSequence(UnitSession& unit, UpdateHost& host);
    ~UpdateSequence(); // stops a running operation and releases its images

    // Starts a sequence with the four file cell texts in slot order ("..." where no file
    // was chosen); ignored while one runs.
    void start(const std::array<std::string, SLOT_COUNT>& cellTexts);
    // The load step for currentFile() (thread-safe against the driving thread: it
    // touches only the device object and its own result).
    LoadResult loadImage();
    void loadFinished(const LoadResult& result);
    // One tick of the operation timer.
    void tick();
    void advanceToNextSlot();
    // Whether the settings are written after a complete sequence; not changed while one
    // runs. toggleAutoApply returns the value now in force.
    bool toggleAutoApply();
    void setAutoApply(bool on);
    bool autoApply() const { return autoApply_; }
    // The unit was lost (the presence poll saw state 0): not busy any more.
    void deviceLost();
    // The user ends the program mid-sequence: the running operation is stopped (its
    // thread ends within a poll slice), its images released, and the sequence ends
    // without a message. A load in flight is wound up when its result arrives.
    void stop();

    // What the sequence is doing, or how the last one ended.
    UpdatePhase phase() const { return phase_; }
    // Whether a sequence runs (from its start to its end or failure).
    bool updating() const { return updating_; }
    // Holds updating() at a value without starting or ending anything: the window's tests
    // use it to see what the other commands do while a sequence runs.
    // It holds the unit meanwhile, as a running sequence does.
    void forceUpdating(bool on);
    // The slot worked on; 0 when none runs.
    int slot() const { return slot_; }
    // How far the slot's erase or write is, as last told to the host.
    int percent() const { return percent_; }
    // Why the last sequence failed; empty unless phase() is Failed.
    const std::optional<UpdateFailure>& failure() const { return failure_; }
    bool completed() const { return phase_ == UpdatePhase::Done; }
    bool failed() const { return phase_ == UpdatePhase::Failed; }

    // The chosen files (placeholders removed), the one being loaded or written, and the
    // stall watch: ticks without progress and restarts in the running sequence.
    const std::array<std::string, SLOT_COUNT>& files() const { return files_; }
    const std::string& currentFile() const { return currentFile_; }
    int stallTicks() const { return stallTicks_; }
    int restarts() const { return restarts_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    UpdatePhase phase_ = UpdatePhase::Idle;
    std::optional<UpdateFailure> failure_;
    bool updating_ = false;
    bool autoApply_ = false;
    int slot_ = 0;
    std::string currentFile_;
    std::array<std::string, SLOT_COUNT> files_;
    int percent_ = 0;
    std::uint8_t lastPercent_ = 0; // the stall watch's
    int stallTicks_ = 0;
    int restarts_ = 0;
};

} // namespace gpsu
