#pragma once
// The update sequence tick by tick against a simulated unit, for the tests of the
// sequence. The host is a recorder; the test runs the load and the ticks itself, each
// tick after the running operation has done what it can, so every run is the same.

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "device/background_operation.h"
#include "device/dfu_file.h"
#include "device/memory_layout.h"
#include "support/sim_fixture.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "update/sequence_driver.h"
#include "update/update_messages.h"
#include "update/update_sequence.h"

namespace gpsu::test {

using Cells = std::array<std::string, SLOT_COUNT>;

// Small images for the slots: one in the internal flash, two in the external one.
inline const std::vector<DfuElement> INTERNAL_A = {{0x08004000, pattern(3000, 11)}};
inline const std::vector<DfuElement> EXTERNAL_B = {{0x20000, pattern(3000, 12)}};
inline const std::vector<DfuElement> EXTERNAL_C = {{0x31000, pattern(500, 13)}};

inline std::uint32_t baseOf(std::uint8_t alternate) { return alternate == 0 ? sim::SIM_ALT0_BASE : sim::SIM_ALT1_BASE; }
inline std::uint32_t sizeOf(std::uint8_t alternate) { return alternate == 0 ? sim::SIM_ALT0_SIZE : sim::SIM_ALT1_SIZE; }

// What a memory holds after an image was erased and written into it: the sectors the
// elements touch are cleared, then the elements programmed.
inline void apply(std::vector<std::uint8_t>& memory, std::uint8_t alternate, const std::vector<DfuElement>& elements) {
    const auto mapping = parseMemoryLayout(alternate == 0 ? sim::SIM_ALT0_LAYOUT : sim::SIM_ALT1_LAYOUT, alternate);
    ASSERT_TRUE(mapping);
    const std::uint32_t base = baseOf(alternate);
    for (const DfuElement& e : elements) {
        for (std::uint32_t a = e.address; a < e.address + e.data.size();) {
            const MemorySector* sector = mapping->sectorAt(a);
            ASSERT_NE(sector, nullptr);
            std::fill_n(memory.begin() + (sector->address - base), sector->size, 0xFF);
            a = sector->address + sector->size;
        }
    }
    for (const DfuElement& e : elements) std::copy(e.data.begin(), e.data.end(), memory.begin() + (e.address - base));
}

// The first address where two images of a memory differ, for a readable failure.
inline ::testing::AssertionResult sameMemory(std::uint8_t alternate, const std::vector<std::uint8_t>& expected,
                                             const std::vector<std::uint8_t>& actual) {
    const auto d = std::mismatch(expected.begin(), expected.end(), actual.begin());
    if (d.first == expected.end()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "alternate " << int(alternate) << " differs at 0x" << std::hex
                                         << baseOf(alternate) + (d.first - expected.begin()) << ": expected "
                                         << int(*d.first) << ", found " << int(*d.second);
}

// A window that records what the sequence asks of it.
class RecordingHost final : public UpdateHost {
public:
    explicit RecordingHost(UnitAccess& device) : device_(device) {}

    struct Cell {
        int percent;
        UpdatePhase phase;
        bool operator==(const Cell&) const = default;
    };
    // What a cell shows after a reset.
    static constexpr Cell RESET{0, UpdatePhase::Idle};

    void failed(const UpdateFailure& failure) override {
        failures.push_back(failure);
        if (failure.shown) messages.push_back(failure.text);
    }
    void progress(UpdatePhase phase, int slot, int percent) override {
        cells[std::size_t(slot)].push_back({percent, phase});
    }
    void resetProgress() override {
        ++resets;
        for (auto& history : cells) history.push_back(RESET);
    }
    ModelIdRead runModelRead() override {
        ++modelReads;
        if (sequence) phasesAtModelRead.push_back(sequence->phase());
        return readModelId(device_);
    }
    void startLoad() override {
        ++loadsAsked;
        loadPending = true;
    }
    void startOperationTimer() override {
        ++timerStarts;
        timerRunning = true;
    }
    void stopOperationTimer() override { timerRunning = false; }
    void applySettings() override { ++applies; }
    bool slotWritten(int slot, const DfuImage& image) override {
        written.push_back(slot);
        return onSlotWritten ? onSlotWritten(slot, image) : true;
    }
    void sleepMs(unsigned ms) override { slept += ms; }

    // What each slot's progress cell showed, oldest first.
    std::array<std::vector<Cell>, SLOT_COUNT> cells;
    // Every failure told, and the texts of those the window shows in a message box.
    std::vector<UpdateFailure> failures;
    std::vector<std::string> messages;
    std::vector<int> written;
    std::function<bool(int, const DfuImage&)> onSlotWritten;
    // The sequence's phase each time it asked for the model read.
    const UpdateSequence* sequence = nullptr;
    std::vector<UpdatePhase> phasesAtModelRead;
    int resets = 0, modelReads = 0, loadsAsked = 0, timerStarts = 0, applies = 0;
    unsigned slept = 0;
    bool loadPending = false;
    bool timerRunning = false;

private:
    UnitAccess& device_;
};

// The window around one sequence: a unit, the device object, the state the presence
// poll keeps, and the recorder.
class Rig {
public:
    explicit Rig(sim::SimOptions options = {}) : sim(options) {
        sequence = std::make_unique<UpdateSequence>(session, host);
        host.sequence = sequence.get();
        poll();
    }

    void poll() { session.poll(); }
    void update(const Cells& cells) { sequence->start(cells); }
    // The load worker's run, handed back to the driving thread.
    void load() {
        ASSERT_TRUE(host.loadPending);
        host.loadPending = false;
        sequence->loadFinished(sequence->loadImage());
    }
    // One period of the operation timer, once the unit has done what it can.
    void tick() {
        ASSERT_TRUE(host.timerRunning);
        device.waitForOperation();
        sequence->tick();
    }
    // Loads and ticks, with a presence poll before each tick, until nothing is left to do.
    void run() {
        const bool ended = runSequenceToEnd(*sequence,
                                            {[this] { return std::exchange(host.loadPending, false); },
                                             [this] { return host.timerRunning; },
                                             [this] {
                                                 poll();
                                                 device.waitForOperation();
                                             }},
                                            5000);
        EXPECT_TRUE(ended) << "the sequence never ended";
    }
    // Ticks until the sequence restarts (asks for a load) or the timer stops; how many.
    int ticksUntilTheTimerStops(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            tick();
            if (!host.timerRunning) return n;
        }
        return -1;
    }
    UpdateSequence& seq() { return *sequence; }

    // The images the sequence holds now, to check they are released later.
    std::vector<std::weak_ptr<const DfuImage>> heldImages() const {
        const BackgroundOperation* operation = device.operation();
        return {operation ? operation->image() : nullptr, device.writeImage()};
    }

    SimFixture sim;
    UnitSession session;
    UnitAccess& device = session.device();
    std::atomic<std::int32_t>& state = session.deviceState();
    RecordingHost host{device};
    std::unique_ptr<UpdateSequence> sequence;
};

inline void expectReleased(const std::vector<std::weak_ptr<const DfuImage>>& images) {
    for (const auto& image : images) EXPECT_TRUE(image.expired()) << "an image outlived its operation";
}

// A sequence that ended: nothing runs, nothing is held, Update can start again.
inline void expectEnded(Rig& rig) {
    EXPECT_EQ(rig.seq().updating(), 0);
    EXPECT_EQ(rig.seq().slot(), 0);
    EXPECT_FALSE(rig.host.timerRunning);
    EXPECT_FALSE(rig.host.loadPending);
    EXPECT_EQ(rig.device.operation(), nullptr);
    EXPECT_EQ(rig.device.writeImage(), nullptr);
    EXPECT_EQ(BackgroundOperation::count(), 0u);
}

class UpdateSequenceTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(BackgroundOperation::count(), 0u) << "an operation was left running"; }

    std::vector<std::uint8_t> memory(Rig& rig, std::uint8_t alternate) {
        return rig.sim.flash(alternate, baseOf(alternate), sizeOf(alternate));
    }

    TempDir files;
};

} // namespace gpsu::test
