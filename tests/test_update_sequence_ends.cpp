// The update sequence's early ends: files that cannot be used, a unit that stops moving
// or goes away, and operations that fail.

#include <gtest/gtest.h>

#include "support/sim_profiles.h"
#include "support/update_rig.h"

using namespace gpsu;
using namespace gpsu::test;

namespace {

// The sequence on each boot loader the simulated unit can play.
class UpdateSequenceEndsProfileTest : public UpdateSequenceTest, public ProfileParam {};
INSTANTIATE_ON_EACH_PROFILE(UpdateSequenceEndsProfileTest);

// ---------------------------------------------------------------------------------------
// Files that cannot be used

TEST_P(UpdateSequenceEndsProfileTest, AFileThatIsNotADfuFileEndsTheSequenceAndUpdateWorksAtOnce) {
    // The same rig takes a bad file and then a good one, so the second half shows that a failed
    // sequence leaves nothing behind that blocks a new Update.
    Rig rig(unitOptions());
    std::ofstream(files / "notes.txt") << "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n";
    const std::string db = writeDfu(files / "db.dfu", {{1, EXTERNAL_B}});
    const auto external = memory(rig, 1);
    rig.update({(files / "notes.txt").string(), "...", "...", "..."});
    rig.load();
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_LOADING_ERROR});
    EXPECT_EQ(rig.state, DS_READY);
    // The timer drives the erase and the write, so zero starts means the file was turned down
    // before any operation began.
    EXPECT_EQ(rig.host.timerStarts, 0);
    EXPECT_TRUE(rig.seq().failed());
    expectEnded(rig);
    EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));

    rig.update({db, "...", "...", "..."});
    EXPECT_TRUE(rig.host.loadPending);
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

// Each case is a readable DFU file whose contents do not suit the slot or the unit. The message
// must therefore be MSG_NOT_MATCH, not the loading error, and neither memory may change.
TEST_P(UpdateSequenceEndsProfileTest, AFileWithoutAnImageForTheSlotDoesNotMatch) {
    struct Case {
        const char* name;
        std::vector<Image> images;
        int slot;
    };
    // The last case starts 8 bytes before the end of alternate setting 1 and holds 16 bytes, so it
    // runs 8 bytes past the end. Its start address alone would pass.
    const Case cases[] = {
        {"external image in FW", {{1, EXTERNAL_B}}, SLOT_FW},
        {"internal image in DB", {{0, INTERNAL_A}}, 0},
        {"image for a memory the unit lacks", {{2, EXTERNAL_B}}, 1},
        {"element past the end of the memory", {{1, {{sim::SIM_ALT1_SIZE - 8, pattern(16, 1)}}}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps messages and memory contents from one case out of the
        // next.
        Rig rig(unitOptions());
        const auto external = memory(rig, 1);
        const auto internal = memory(rig, 0);
        Cells cells = {"...", "...", "...", "..."};
        // The file name is the same in every case, so the differences between the cases lie in the
        // images and the slot.
        cells[std::size_t(c.slot)] = writeDfu(files / "x_KT408.dfu", c.images);
        rig.update(cells);
        rig.load();
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_NOT_MATCH});
        EXPECT_EQ(rig.state, DS_READY);
        expectEnded(rig);
        EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));
        EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
        EXPECT_TRUE(noErrorStates(rig.sim.unit()));
    }
}

// Slot 0 is good, slot 1 is garbage and slot 2 is good again. The written list must stay at {0}:
// the error neither undoes the first slot nor lets the sequence skip on to the firmware.
TEST_P(UpdateSequenceEndsProfileTest, ALoadErrorAfterAWrittenSlotStopsThereAndReadiesTheUnit) {
    Rig rig(unitOptions());
    std::ofstream(files / "voice.dfu") << "garbage";
    const std::string fw = writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}});
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), (files / "voice.dfu").string(), fw, "..."});
    rig.run();
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_LOADING_ERROR});
    EXPECT_EQ(rig.host.written, std::vector<int>{0});
    EXPECT_EQ(rig.state, DS_READY);
    expectEnded(rig);
    // Slots already written keep their full bar.
    EXPECT_EQ(rig.host.cells[0].back(), (RecordingHost::Cell{100, UpdatePhase::Writing}));
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

// ---------------------------------------------------------------------------------------
// A unit that stops moving

sim::SimFaults stopMovingAt(sim::SimPhase phase, std::uint64_t count) {
    // The count starts at 1 and names the request that hangs. With Program and 3, two blocks are
    // programmed and the third never finishes.
    sim::SimFaults faults;
    faults.stopMoving = sim::SimFaults::StopMoving{phase, count};
    return faults;
}

// The fault stays set through every restart, so each attempt stalls at the same place. The
// restarts use up STALL_RESTART_LIMIT, and the stall after the last of them is the one reported.
TEST_P(UpdateSequenceEndsProfileTest, AStalledEraseRestartsQuietlyThenStopsAfterTheThirdRestart) {
    Rig rig(unitOptions());
    const std::vector<DfuElement> db = {{0x40000, pattern(8 * 4096, 41)}};
    const std::string path = writeDfu(files / "db.dfu", {{1, db}});
    rig.sim.unit().setFaults(stopMovingAt(sim::SimPhase::Erase, 1));
    rig.update({path, "...", "...", "..."});

    for (int restart = 1; restart <= STALL_RESTART_LIMIT; ++restart) {
        SCOPED_TRACE(restart);
        rig.load();
        // Taken while the erase is running, since these are the images the stalled operation uses.
        // The references are weak, so holding them here does not itself keep an image alive.
        const auto held = rig.heldImages();
        // The host's count of resets runs on across restarts, so each round is checked against its
        // own starting value.
        const int resets = rig.host.resets;
        // 0 % from the first tick on: stopped at the 102nd.
        EXPECT_EQ(rig.ticksUntilTheTimerStops(), STALL_TICK_LIMIT + 2);
        EXPECT_TRUE(rig.host.messages.empty());
        EXPECT_EQ(rig.host.resets, resets + 1);
        EXPECT_EQ(rig.seq().restarts(), restart);
        // A restart belongs to the same Update, so the sequence still counts as updating although
        // the device state already reads DS_READY.
        EXPECT_EQ(rig.seq().updating(), 1);
        EXPECT_EQ(rig.state, DS_READY);
        EXPECT_TRUE(rig.host.loadPending) << "the sequence starts again from its first slot";
        EXPECT_EQ(rig.seq().slot(), 0);
        // The stalled operation must be gone before the sequence loads again, or two operations
        // would work on one unit.
        EXPECT_EQ(BackgroundOperation::count(), 0u);
        expectReleased(held);
    }
    rig.load();
    const auto held = rig.heldImages();
    // The stall takes as many ticks as before. Only the exhausted restart limit turns it into a
    // message and an end.
    EXPECT_EQ(rig.ticksUntilTheTimerStops(), STALL_TICK_LIMIT + 2);
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_STALLED});
    EXPECT_EQ(rig.state, DS_READY);
    EXPECT_EQ(rig.host.cells[0].back(), RecordingHost::RESET) << "progress reset";
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_FALSE(rig.seq().completed());
    expectEnded(rig);
    expectReleased(held);

    // A new Update counts its own restarts.
    rig.sim.unit().clearFaults();
    rig.update({path, "...", "...", "..."});
    // Checked before the run, which shows that update() itself clears the count and does not leave
    // that to the load or the first tick.
    EXPECT_EQ(rig.seq().restarts(), 0);
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_EQ(rig.seq().restarts(), 0);
}

TEST_P(UpdateSequenceEndsProfileTest, AStalledWriteRestartsTheWholeSequenceWhichThenCompletes) {
    Rig rig(unitOptions());
    // Six blocks of 2048 bytes, so a write that hangs in the third has two of six done, which is
    // 33 %.
    const std::vector<DfuElement> db = {{0x40000, pattern(6 * 2048, 42)}};
    const std::vector<DfuElement> fw = {{0x08000000, pattern(3000, 43)}};
    const Cells cells = {writeDfu(files / "db.dfu", {{1, db}}), "...", writeDfu(files / "KT408.dfu", {{0, fw}}), "..."};
    // Snapshots from before the update. The elements are applied to them at the end to give the
    // expected contents, so stray changes elsewhere in either memory show up too.
    auto external = memory(rig, 1);
    auto internal = memory(rig, 0);
    rig.update(cells);
    rig.load();
    rig.device.waitForOperation();
    // The write the next tick starts programs two blocks and hangs in the third.
    rig.sim.unit().setFaults(stopMovingAt(sim::SimPhase::Program, 3));
    rig.tick();
    // The state still reads DS_ERASING right after the tick that starts the write.
    EXPECT_EQ(rig.state, DS_ERASING);
    // Its first tick sees 33 % after the erase's 100 %; 102 more without a change.
    EXPECT_EQ(rig.ticksUntilTheTimerStops(), STALL_TICK_LIMIT + 3);
    EXPECT_EQ(rig.host.cells[0].back(), RecordingHost::RESET);
    EXPECT_EQ(rig.seq().restarts(), 1);
    EXPECT_TRUE(rig.host.messages.empty());
    rig.sim.unit().clearFaults();
    rig.run();
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_EQ(rig.seq().restarts(), 1);
    // Slot 0 appears once although its write was begun twice: the stalled attempt must not be
    // reported as written.
    EXPECT_EQ(rig.host.written, (std::vector<int>{0, SLOT_FW}));
    apply(external, 1, db);
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
}

// ---------------------------------------------------------------------------------------
// A unit that goes away

struct LossCase {
    const char* name;
    sim::SimPhase phase;
    std::uint64_t count;
    bool pollFirst; // the presence poll notices before the tick; else the operation does
};

// GoogleTest finds this overload by the argument's type and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class UpdateUnitLossTest : public UpdateSequenceTest, public CaseAndProfileParam<LossCase> {};

TEST_P(UpdateUnitLossTest, StopsTheOperationAndResetsTheCellsWithoutAMessage) {
    const LossCase& c = theCase();
    Rig rig(unitOptions());
    const std::vector<DfuElement> db = {{0x40000, pattern(4 * 4096, 51)}};
    rig.update({writeDfu(files / "db.dfu", {{1, db}}), "...", writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}}), "..."});
    sim::SimFaults faults;
    // The image is four sectors of 4096 bytes, or eight blocks of 2048. Count 2 therefore strikes
    // within the erase and count 3 within the write, each with work still left to do.
    faults.vanish = sim::SimFaults::Vanish{c.phase, c.count};
    // Set before the load, because the load starts the erase and a later fault could miss it.
    rig.sim.unit().setFaults(faults);
    rig.load();
    if (c.phase == sim::SimPhase::Program) rig.tick(); // through the erase
    const auto held = rig.heldImages();
    // The operation has run into the loss by the time either the poll or the tick looks, so the
    // order of noticing depends on pollFirst and not on thread timing.
    rig.device.waitForOperation();
    if (c.pollFirst) {
        rig.poll();
        EXPECT_EQ(rig.state, DS_NODEVICE);
    }
    const int resets = rig.host.resets;
    rig.tick();
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_EQ(rig.host.resets, resets + 1);
    EXPECT_TRUE(rig.seq().failed());
    // Said to the command line, not shown in the window.
    ASSERT_TRUE(rig.seq().failure());
    EXPECT_EQ(rig.seq().failure()->text, MSG_CONNECT_CABLE);
    EXPECT_FALSE(rig.seq().failure()->shown);
    EXPECT_TRUE(rig.host.written.empty());
    expectEnded(rig);
    expectReleased(held);
    // In the unpolled cases nothing has polled since the loss. This poll brings both variants to
    // the same state before the unit returns.
    rig.poll();
    EXPECT_EQ(rig.state, DS_NODEVICE);

    // Plugged in again, the unit takes a new Update.
    rig.sim.unit().clearFaults();
    // The fault is cleared first, so that the returning unit does not vanish again during the new
    // Update.
    rig.sim.unit().reappear();
    rig.poll();
    ASSERT_EQ(rig.state, DS_READY);
    // The file list outlives the failure, so the user can press Update again without choosing the
    // files anew.
    rig.update(rig.seq().files());
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
}

INSTANTIATE_CASES_ON_EACH_PROFILE(Phases, UpdateUnitLossTest,
                                  ::testing::Values(LossCase{"MidErasePolled", sim::SimPhase::Erase, 2, true},
                                                    LossCase{"MidEraseUnpolled", sim::SimPhase::Erase, 2, false},
                                                    LossCase{"MidWritePolled", sim::SimPhase::Program, 3, true},
                                                    LossCase{"MidWriteUnpolled", sim::SimPhase::Program, 3, false}));

TEST_P(UpdateSequenceEndsProfileTest, TheWindowNoticingTheLossFirstWindsTheSequenceUp) {
    Rig rig(unitOptions());
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), "...", "...", "..."});
    rig.load();
    // Taken before deviceLost(), which is expected to let go of the images.
    const auto held = rig.heldImages();
    rig.sim.unit().vanish();
    rig.poll();
    rig.seq().deviceLost(); // the UI timer saw state 0
    expectEnded(rig);
    expectReleased(held);
    EXPECT_TRUE(rig.host.messages.empty());
    rig.seq().tick(); // a tick that was already queued
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_EQ(rig.state, DS_NODEVICE);
}

TEST_P(UpdateSequenceEndsProfileTest, ALossSeenWhileTheImageLoadsCallsTheSequenceOff) {
    Rig rig(unitOptions());
    const std::string fw = writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}});
    // This asks for a load that is deliberately left pending until after the loss and a second
    // Update.
    rig.update({"...", "...", fw, "..."});
    ASSERT_EQ(rig.seq().slot(), SLOT_FW);
    // The UI timer saw the unit gone for a moment; it is back before the load runs.
    rig.seq().deviceLost();
    rig.update({"...", "...", fw, "..."});
    EXPECT_EQ(rig.host.loadsAsked, 1) << "no second load while one is out";
    // The pending load comes in only now. Its result must be dropped: it belongs to a sequence
    // already called off, and the Update pressed meanwhile did not take it over, so no timer
    // starts.
    rig.load();
    EXPECT_EQ(rig.host.timerStarts, 0);
    EXPECT_TRUE(rig.host.messages.empty());
    expectEnded(rig);
    // With the earlier load out of the way, the same call is accepted and runs to the end.
    rig.update({"...", "...", fw, "..."});
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

TEST_P(UpdateSequenceEndsProfileTest, AUnitGoneBetweenSlotsAsksForTheCable) {
    Rig rig(unitOptions());
    const auto internal = memory(rig, 0);
    // The callback runs between two slots, when no operation is there to notice the loss. The
    // sequence must find the unit missing by itself before it goes on to the firmware.
    rig.host.onSlotWritten = [&](int slot, const DfuImage&) {
        if (slot == 0) {
            rig.sim.unit().vanish();
            rig.poll();
        }
        // True accepts the slot, so the missing unit is the only thing that can end the sequence
        // here.
        return true;
    };
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), "...", writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}}),
                "..."});
    rig.run();
    // Unlike a loss in the middle of an operation, which is recorded but not shown, this one
    // reaches the window as a message.
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_CONNECT_CABLE});
    EXPECT_EQ(rig.host.written, std::vector<int>{0});
    // Only the DB file was asked for: the unit is checked before the next file is loaded.
    EXPECT_EQ(rig.host.loadsAsked, 1);
    EXPECT_EQ(rig.state, DS_NODEVICE);
    EXPECT_TRUE(rig.seq().failed());
    expectEnded(rig);
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
}

// ---------------------------------------------------------------------------------------
// Operations that fail: never taken for a finished write

std::string prefixOf(const std::string& text, const std::string& prefix) {
    // A text shorter than the prefix comes back whole, so the comparison fails and prints what the
    // message really began with.
    return text.substr(0, std::min(text.size(), prefix.size()));
}

// The end every failed operation leads to: one message naming the slot and the reason,
// the unit ready, the slot's cell short of a full bar, and no further slot.
void expectFailedOperation(Rig& rig, const std::string& prefix,
                           const std::vector<std::weak_ptr<const DfuImage>>& held) {
    // An ASSERT in a helper leaves only the helper, not the calling test. That is enough here to
    // keep messages[0] from being read when there is none.
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(prefixOf(rig.host.messages[0], prefix), prefix);
    // The message must go on for more than three characters after the prefix, so a bare "failed: "
    // does not pass.
    EXPECT_GT(rig.host.messages[0].size(), prefix.size() + 3) << "the reason is missing";
    EXPECT_EQ(rig.state, DS_READY);
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_FALSE(rig.seq().completed());
    EXPECT_TRUE(rig.host.written.empty());
    EXPECT_EQ(rig.host.loadsAsked, 1);
    // Guards back() below, which is undefined on an empty list.
    ASSERT_FALSE(rig.host.cells[0].empty());
    EXPECT_NE(rig.host.cells[0].back(), (RecordingHost::Cell{100, UpdatePhase::Writing}));
    expectEnded(rig);
    expectReleased(held);
}

class UpdateFailedOperationTest : public UpdateSequenceTest, public ProfileParam {
protected:
    // DB over six sectors from 0x20000, and a firmware that must not be reached.
    void start(Rig& rig) {
        // Six sectors of 4096 bytes cover 0x20000 to 0x25FFF, so the addresses the tests refuse
        // lie well inside the image.
        const std::vector<DfuElement> db = {{0x20000, pattern(6 * 4096, 61)}};
        rig.update(
            {writeDfu(files / "db.dfu", {{1, db}}), "...", writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}}), "..."});
    }
    static sim::SimFaults refuse(std::uint32_t first, std::uint32_t last) {
        sim::SimFaults faults;
        // The range is on alternate setting 1 and includes both ends, so equal values refuse a
        // single address.
        faults.errorRanges.push_back({1, first, last});
        return faults;
    }
};

INSTANTIATE_ON_EACH_PROFILE(UpdateFailedOperationTest);

// ST's stack never reports a failed erase or write: it stays busy, which the sequence
// takes for a stall, restarting until it gives up.
void expectStalledOut(Rig& rig) {
    // Runs every attempt to its end, so the callers must not have consumed the stall themselves.
    // The fault they set stays in place and each restart meets it again.
    rig.run();
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_STALLED});
    EXPECT_EQ(rig.seq().restarts(), STALL_RESTART_LIMIT);
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_TRUE(rig.host.written.empty());
    expectEnded(rig);
}

TEST_P(UpdateFailedOperationTest, AnEraseEndingInDfuErrorFails) {
    Rig rig(unitOptions());
    // 0x22000 is the start of the third sector, so two sectors are erased before the refusal.
    rig.sim.unit().setFaults(refuse(0x22000, 0x22000));
    start(rig);
    if (profile() == sim::SimProfile::StStack) return expectStalledOut(rig);
    rig.load();
    const auto held = rig.heldImages();
    rig.tick();
    expectFailedOperation(rig, "Erasing \"DB\" failed: ", held);
}

TEST_P(UpdateFailedOperationTest, AWriteEndingInDfuErrorFails) {
    Rig rig(unitOptions());
    start(rig);
    rig.load();
    // The erase has to be over before the refusal is set, since a refused range can fail an erase
    // as well and the test would then see the wrong message.
    rig.device.waitForOperation();
    // Inside a block, so that only programming touches it, never a Set Address.
    rig.sim.unit().setFaults(refuse(0x23100, 0x23110));
    if (profile() == sim::SimProfile::StStack) return expectStalledOut(rig);
    rig.tick(); // the erase ends, the write starts
    // Taken after the tick, so that these are the images in use by the write that is about to
    // fail.
    const auto held = rig.heldImages();
    rig.tick();
    expectFailedOperation(rig, "Writing \"DB\" failed: ", held);
    EXPECT_NE(rig.host.messages[0].find("errTARGET"), std::string::npos) << rig.host.messages[0];
}

TEST_P(UpdateSequenceEndsProfileTest, AHostThatRefusesAWrittenSlotEndsTheSequence) {
    Rig rig(unitOptions());
    // 5000 bytes is not a whole number of 2048-byte blocks, so the comparison below also shows
    // that the host gets the element as it was in the file, without padding.
    const std::vector<DfuElement> db = {{0x20000, pattern(5000, 71)}};
    std::vector<DfuElement> seen;
    rig.host.onSlotWritten = [&](int, const DfuImage& image) {
        // Copied, because the reference is only good for the call and the sequence lets go of its
        // images when it ends.
        seen = image.elements;
        return false;
    };
    rig.update({writeDfu(files / "db.dfu", {{1, db}}), "...", writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}}), "..."});
    rig.run();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].address, db[0].address);
    EXPECT_EQ(seen[0].data, db[0].data);
    // The slot is listed as written although the host refused it: the write itself succeeded, and
    // the refusal only stops what follows.
    EXPECT_EQ(rig.host.written, std::vector<int>{0});
    EXPECT_EQ(rig.host.loadsAsked, 1);
    EXPECT_TRUE(rig.host.messages.empty()) << "the host says why";
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_FALSE(rig.seq().completed());
    EXPECT_EQ(rig.state, DS_READY);
    expectEnded(rig);
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

TEST_P(UpdateSequenceEndsProfileTest, LettingGoOfARunningSequenceStopsItsOperation) {
    Rig rig(unitOptions());
    // The hang keeps the erase unfinished, so an operation is certain to be running when the
    // sequence is destroyed.
    rig.sim.unit().setFaults(stopMovingAt(sim::SimPhase::Erase, 1));
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), "...", "...", "..."});
    rig.load();
    EXPECT_EQ(BackgroundOperation::count(), 1u);
    const auto held = rig.heldImages();
    // Destroying the sequence must stop the background operation and wait for it, as the count is
    // read directly afterwards.
    rig.sequence.reset();
    EXPECT_EQ(BackgroundOperation::count(), 0u);
    // The device outlives the sequence, so it must not keep hold of the image or the operation it
    // was lent.
    EXPECT_EQ(rig.device.writeImage(), nullptr);
    EXPECT_EQ(rig.device.operation(), nullptr);
    expectReleased(held);
}

} // namespace
