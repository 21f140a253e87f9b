// The update sequence: the Update command and its checks, the load of each slot, erase
// and write through the operation timer, the step to the next slot, Auto mode, and the
// model check of the firmware.

#include <gtest/gtest.h>

#include <fstream>

#include "support/sim_profiles.h"
#include "support/update_rig.h"

using namespace gpsu;
using namespace gpsu::test;

namespace {

// The sequence on each boot loader the simulated unit can play.
class UpdateSequenceProfileTest : public UpdateSequenceTest, public ProfileParam {};
INSTANTIATE_ON_EACH_PROFILE(UpdateSequenceProfileTest);

// ---------------------------------------------------------------------------------------
// Complete sequences

TEST_P(UpdateSequenceProfileTest, FourSlotsAreErasedAndWrittenInOrder) {
    Rig rig(unitOptions());
    // The elements start inside sectors on purpose. With 4 KiB sectors, 5000 bytes from 0x1100 end
    // at 0x2487 and touch the sectors at 0x1000 and 0x2000; the 300 bytes at 0x4010 touch only the
    // one at 0x4000, so the sector at 0x3000 must keep its contents.
    const std::vector<DfuElement> db = {{0x1100, pattern(5000, 1)}, {0x4010, pattern(300, 2)}};
    // Seven bytes more than three sectors, so a fourth sector has to be erased for the tail.
    const std::vector<DfuElement> voice = {{0x100000, pattern(3 * 4096 + 7, 3)}};
    const std::vector<DfuElement> fw = {{0x08000000, pattern(40000, 4)}, {0x08010000, pattern(2048, 5)}};
    const std::vector<DfuElement> other = {{0x600000, pattern(4096, 6)}};
    // The firmware's name carries KT408, which the model check asks for on a model 1 unit; without
    // it Update would refuse the whole sequence.
    const Cells cells = {writeDfu(files / "db.dfu", {{1, db}}), writeDfu(files / "voice.dfu", {{1, voice}}),
                         writeDfu(files / "fw_KT408.dfu", {{0, fw}}), writeDfu(files / "other.dfu", {{1, other}})};
    // Both memories are copied before the update. The expected changes are then made on the copies
    // and the whole memories compared, so a byte changed outside the files' sectors shows up too.
    auto internal = memory(rig, 0);
    auto external = memory(rig, 1);

    // update() only asks for the first load. The sequence stands at slot 0 until run() drives it,
    // which leaves room to look at its state and to try to take the unit for another job.
    rig.update(cells);
    EXPECT_EQ(rig.seq().updating(), 1);
    EXPECT_EQ(rig.seq().slot(), 0);
    EXPECT_EQ(rig.seq().currentFile(), cells[0]);
    std::string refusal;
    EXPECT_FALSE(rig.session.begin(UnitJob::SettingsWrite, &refusal)) << "a running sequence holds the unit";
    EXPECT_EQ(refusal, "the unit is busy updating");
    rig.run();
    EXPECT_FALSE(rig.session.busy()) << "a sequence that ended gives the unit back";

    // The three external files lie in separate sectors, so the order in which they are applied to
    // the copy does not matter.
    apply(external, 1, db);
    apply(external, 1, voice);
    apply(external, 1, other);
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));

    // The streamed front() is evaluated only when the check fails, that is when the list has an
    // entry, so it is not called on an empty list.
    EXPECT_TRUE(rig.host.messages.empty()) << rig.host.messages.front();
    EXPECT_EQ(rig.state, DS_READY);
    expectEnded(rig);
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_FALSE(rig.seq().failed());
    EXPECT_EQ(rig.host.written, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(rig.host.loadsAsked, 4);
    // Loads and pauses come once for each slot, 4 * 400 = 1600 slept in all, while the model is
    // read once for the whole sequence.
    EXPECT_EQ(rig.host.slept, 4 * 400u);
    EXPECT_EQ(rig.host.modelReads, 1);
    EXPECT_EQ(rig.session.model(), 1);
    // Auto mode was not switched on, so even a completed sequence applies no settings.
    EXPECT_EQ(rig.host.applies, 0);
    // Each row: reset by Update, then red while erasing up to 100 %, then green up to
    // 100 %, which it keeps.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const auto& history = rig.host.cells[std::size_t(slot)];
        // The least a written slot can show is the reset, one erasing entry and one writing entry.
        ASSERT_GE(history.size(), 3u) << slot;
        EXPECT_EQ(history.front(), RecordingHost::RESET);
        // The search starts behind the reset entry and splits the history in two: erasing before
        // firstWrite, writing from there on.
        auto firstWrite = std::find_if(history.begin() + 1, history.end(),
                                       [](const auto& c) { return c.phase == UpdatePhase::Writing; });
        // This has to stop the test: were firstWrite the entry right after the reset, the percent
        // read below from firstWrite - 1 would be that of the reset.
        ASSERT_NE(firstWrite, history.begin() + 1) << "slot " << slot << " was never shown erasing";
        EXPECT_TRUE(std::all_of(history.begin() + 1, firstWrite,
                                [](const auto& c) { return c.phase == UpdatePhase::Erasing; }));
        EXPECT_EQ((firstWrite - 1)->percent, 100) << slot;
        EXPECT_TRUE(
            std::all_of(firstWrite, history.end(), [](const auto& c) { return c.phase == UpdatePhase::Writing; }));
        // This also covers a slot that was not shown writing. firstWrite would then be the end,
        // and the check on the writing half would pass over an empty range.
        EXPECT_EQ(history.back(), (RecordingHost::Cell{100, UpdatePhase::Writing})) << slot;
    }
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

// What the window and the command line read of a running sequence: its phase, slot and
// percent; and of one that failed, the window's text and the reason behind it.
TEST_F(UpdateSequenceTest, SaysItsPhaseSlotPercentAndFailureInItsOwnTerms) {
    Rig rig;
    EXPECT_EQ(rig.seq().phase(), UpdatePhase::Idle);
    // Only slot 1 names a file, so the sequence passes over slot 0 and starts at 1.
    rig.update({"...", writeDfu(files / "voice.dfu", {{1, {{0x100000, pattern(2 * 4096, 7)}}}}), "...", "..."});
    // The host notes the phase while the model is being read, as that phase is already over when
    // update() returns. The read takes place even though no firmware is named.
    EXPECT_EQ(rig.host.phasesAtModelRead, std::vector<UpdatePhase>{UpdatePhase::ReadingModel});
    EXPECT_EQ(rig.seq().phase(), UpdatePhase::Loading);
    EXPECT_EQ(rig.seq().slot(), 1);
    rig.load();
    EXPECT_EQ(rig.seq().phase(), UpdatePhase::Erasing);
    // Starts with the phase already reached and grows only on a change, so many ticks in one phase
    // leave a single entry.
    std::vector<UpdatePhase> seen{rig.seq().phase()};
    while (rig.host.timerRunning && seen.size() < 1000) {
        rig.tick();
        if (seen.empty() || seen.back() != rig.seq().phase()) seen.push_back(rig.seq().phase());
        if (rig.seq().phase() == UpdatePhase::Writing) {
            // The sequence and the row in the window must agree on the percent at each tick spent
            // writing.
            EXPECT_EQ(rig.seq().percent(), rig.host.cells[1].back().percent);
        }
    }
    EXPECT_EQ(seen, (std::vector<UpdatePhase>{UpdatePhase::Erasing, UpdatePhase::Writing, UpdatePhase::Done}));
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_FALSE(rig.seq().failure());

    // The file exists but is no DFU file, so Update accepts its path and the failure comes from
    // the load.
    std::ofstream(files / "notes.txt") << "not a .dfu file\n";
    // The same rig is used again: a new Update has to replace the Done state of the sequence
    // before it.
    rig.update({(files / "notes.txt").string(), "...", "...", "..."});
    rig.load();
    ASSERT_EQ(rig.seq().phase(), UpdatePhase::Failed);
    // The failure is dereferenced only after the fatal check of the phase above; a sequence that
    // completed has none.
    const UpdateFailure& failure = *rig.seq().failure();
    EXPECT_EQ(failure.text, MSG_LOADING_ERROR);
    EXPECT_FALSE(failure.reason.empty());
    EXPECT_TRUE(failure.shown);
    EXPECT_EQ(failure.described(), failure.text + " (" + failure.reason + ")");
    EXPECT_EQ(rig.host.failures.size(), 1u);
}

// Slots without a file are passed over on both sides of the firmware: 0 and 1 before it, 3 after
// it.
TEST_P(UpdateSequenceProfileTest, OnlyTheFirmwareStartsAtItsSlotAndGoesToTheInternalFlash) {
    Rig rig(unitOptions());
    const std::vector<DfuElement> fw = {{0x08004000, pattern(20000, 7)}};
    const std::string path = writeDfu(files / "KT408.dfu", {{0, fw}});
    auto internal = memory(rig, 0);
    // No file is applied to this copy, so the external memory must come out exactly as it was.
    const auto external = memory(rig, 1);
    rig.update({"...", "...", path, "..."});
    EXPECT_EQ(rig.seq().slot(), SLOT_FW);
    EXPECT_EQ(rig.seq().currentFile(), path);
    rig.run();
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
    EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));
    EXPECT_EQ(rig.host.written, std::vector<int>{SLOT_FW});
    for (int slot : {0, 1, 3}) EXPECT_EQ(rig.host.cells[std::size_t(slot)].size(), 1u) << "only the reset";
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

// Which image of a file a slot takes: the first one for the slot's alternate setting,
// and a path that is also the "FW" slot's goes to alternate setting 0 in every slot.
struct ImageChoice {
    const char* name;
    // Order matters here, since the first image for the alternate is the one taken.
    std::vector<Image> images;
    std::array<bool, SLOT_COUNT> slots; // which slots name the file
    // Alternate setting and elements of each write expected, in slot order. An image that two
    // slots write is listed twice.
    std::vector<std::pair<std::uint8_t, std::vector<DfuElement>>> written;
};

// GoogleTest calls this to print a parameter; without it a failing case would be shown as raw
// bytes.
void PrintTo(const ImageChoice& c, std::ostream* os) { *os << c.name; }

// Runs each file on each boot loader: theCase() gives the file, unitOptions() the profile.
class UpdateImageChoiceTest : public UpdateSequenceTest, public CaseAndProfileParam<ImageChoice> {};

TEST_P(UpdateImageChoiceTest, WritesExactlyTheImagesOfTheSlotsAlternate) {
    Rig rig(unitOptions());
    const ImageChoice& c = theCase();
    // The name holds KT408 so that the cases that use the firmware slot get past the model check.
    const std::string path = writeDfu(files / "both_KT408.dfu", c.images);
    Cells cells = {"...", "...", "...", "..."};
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (c.slots[std::size_t(slot)]) cells[std::size_t(slot)] = path;
    // Indexed by alternate setting: 0 is the internal memory, 1 the external one.
    std::array<std::vector<std::uint8_t>, 2> expected = {memory(rig, 0), memory(rig, 1)};
    rig.update(cells);
    rig.run();
    // Stops here on a refusal or a failure, so that the memories are compared only after a
    // sequence that ran to its end.
    ASSERT_TRUE(rig.host.messages.empty()) << rig.host.messages.front();
    ASSERT_TRUE(rig.seq().completed());
    for (const auto& [alternate, elements] : c.written) apply(expected[alternate], alternate, elements);
    EXPECT_TRUE(sameMemory(0, expected[0], memory(rig, 0)));
    EXPECT_TRUE(sameMemory(1, expected[1], memory(rig, 1)));
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

// In the first case the firmware slot skips the external image although it stands first. With the
// same path in slot 0 and in the firmware slot, both take alternate 0: INTERNAL_A is written twice
// and the external memory stays as it was. In the last case EXTERNAL_C is left out because
// EXTERNAL_B comes before it.
INSTANTIATE_CASES_ON_EACH_PROFILE(Files, UpdateImageChoiceTest,
                                  ::testing::Values(ImageChoice{"BothAlternatesInFw",
                                                                {{1, EXTERNAL_B}, {0, INTERNAL_A}},
                                                                {false, false, true, false},
                                                                {{0, INTERNAL_A}}},
                                                    ImageChoice{"BothAlternatesInDb",
                                                                {{0, INTERNAL_A}, {1, EXTERNAL_B}},
                                                                {true, false, false, false},
                                                                {{1, EXTERNAL_B}}},
                                                    ImageChoice{"SameFileInDbAndFw",
                                                                {{0, INTERNAL_A}, {1, EXTERNAL_B}},
                                                                {true, false, true, false},
                                                                {{0, INTERNAL_A}, {0, INTERNAL_A}}},
                                                    ImageChoice{"TwoImagesOfOneAlternate",
                                                                {{1, EXTERNAL_B}, {1, EXTERNAL_C}},
                                                                {false, true, false, false},
                                                                {{1, EXTERNAL_B}}}));

TEST_P(UpdateSequenceProfileTest, AutoModeWritesTheSettingsOnceAfterACompleteSequence) {
    Rig rig(unitOptions());
    const std::string db = writeDfu(files / "db.dfu", {{1, EXTERNAL_B}});
    // The toggle returns the mode it has just set, so true means Auto is now on.
    EXPECT_EQ(rig.seq().toggleAutoApply(), true);
    rig.update({db, "...", "...", "..."});
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_EQ(rig.host.applies, 1);

    // A sequence that fails writes nothing; Manual writes nothing.
    std::ofstream(files / "bad.dfu") << "not a dfu file";
    rig.update({(files / "bad.dfu").string(), "...", "...", "..."});
    rig.run();
    EXPECT_TRUE(rig.seq().failed());
    // Auto is still on here, so the count staying at 1 is due to the failure and not to the mode.
    EXPECT_EQ(rig.host.applies, 1);
    EXPECT_EQ(rig.seq().toggleAutoApply(), false);
    rig.update({db, "...", "...", "..."});
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_EQ(rig.host.applies, 1);
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

// ---------------------------------------------------------------------------------------
// What Update checks before anything starts

TEST_P(UpdateSequenceProfileTest, WithoutFilesItAsksForOne) {
    Rig rig(unitOptions());
    // Dots, empty cells and a mix of the two all count as no file; six dots in a row reduce to
    // nothing just as three do.
    for (const Cells& cells :
         {Cells{"...", "...", "...", "..."}, Cells{"", "", "", ""}, Cells{"......", "", "...", ""}}) {
        // Cleared on each pass, because exactly one message is expected from each Update.
        rig.host.messages.clear();
        rig.update(cells);
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_SELECT_FILE});
        EXPECT_EQ(rig.host.loadsAsked, 0);
        EXPECT_EQ(rig.seq().updating(), 0);
        EXPECT_TRUE(rig.seq().failed());
    }
    // The rows are reset even when Update refuses, once for each of the three passes. The model is
    // not read, so the check for files comes before any reading of the unit.
    EXPECT_EQ(rig.host.resets, 3);
    EXPECT_EQ(rig.host.modelReads, 0);
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

TEST_P(UpdateSequenceProfileTest, WithoutAUnitItAsksForTheCable) {
    Rig rig(unitOptions());
    rig.sim.unit().vanish();
    // The sequence goes by the state the poll sets, so the loss has to be noticed before Update is
    // pressed.
    rig.poll();
    ASSERT_EQ(rig.state, DS_NODEVICE);
    // The file is a good one, which leaves the missing unit as the only reason to refuse.
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), "...", "...", "..."});
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_CONNECT_CABLE});
    EXPECT_EQ(rig.host.modelReads, 0);
    EXPECT_EQ(rig.host.loadsAsked, 0);
    expectEnded(rig);
}

struct ModelCase {
    const char* name;
    // The model the simulated unit is set up as. The field model below is what the session makes
    // of it, and the two differ when the read fails: 1 here, 2 there.
    int unitModel;
    bool readFails;
    const char* firmwareName;
    int model;
    bool accepted;
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class UpdateModelCheckTest : public UpdateSequenceTest, public CaseAndProfileParam<ModelCase> {};

TEST_P(UpdateModelCheckTest, TheFirmwarePathMustNameTheModel) {
    const ModelCase& c = theCase();
    sim::SimOptions options;
    // Set before the rig is built, since unitOptions() takes these options and the rig creates the
    // unit from the result.
    options.modelForNewFolder = c.unitModel;
    Rig rig(unitOptions(options));
    if (c.readFails) {
        sim::SimFaults faults;
        // Makes reads fail in the 40 bytes from the model address on alternate 1, and nowhere
        // else.
        faults.failUploads.push_back({1, sim::SIM_MODEL_ADDRESS, sim::SIM_MODEL_ADDRESS + 39});
        rig.sim.unit().setFaults(faults);
    }
    const std::vector<DfuElement> fw = {{0x08000000, pattern(1000, 21)}};
    const std::string path = writeDfu(files / c.firmwareName, {{0, fw}});
    auto internal = memory(rig, 0);
    rig.update({"...", "...", path, "..."});
    // The faults are meant for the model read inside update() only. They are lifted before run()
    // so that the erase and write are not disturbed.
    rig.sim.unit().clearFaults();
    EXPECT_EQ(rig.session.model(), c.model);
    EXPECT_EQ(rig.host.modelReads, 1);
    if (c.readFails) {
        // After a failed read the id stays at zero, and the session treats the unit as model 2.
        EXPECT_EQ(rig.session.modelId(), (std::array<std::uint8_t, 2>{0, 0}));
    }
    // A refused firmware ends the sequence before a load is asked for, so the internal memory must
    // equal the copy taken before Update.
    if (!c.accepted) {
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_FW_FILE_ERROR});
        EXPECT_EQ(rig.host.loadsAsked, 0);
        expectEnded(rig);
        EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
        // Asked only when the read was left to succeed, since a refused upload can itself take the
        // unit through dfuERROR.
        if (!c.readFails) {
            EXPECT_TRUE(noErrorStates(rig.sim.unit()));
        }
        return;
    }
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
    // The model is read once: the next Update checks against the same one.
    rig.update({"...", "...", path, "..."});
    rig.run();
    // Still 1 after the second Update. This holds for a failed read as well: the faults are gone
    // by then, yet the model is not asked for again and stays 2.
    EXPECT_EQ(rig.host.modelReads, 1);
    if (!c.readFails) {
        EXPECT_TRUE(noErrorStates(rig.sim.unit()));
    }
}

// Model 1 needs KT408 in the path and model 2 needs KT306, with case counted: fw_kt408.dfu is
// refused. In the last two cases the unit is a model 1 whose read fails, so KT306 is accepted and
// KT408 refused.
INSTANTIATE_CASES_ON_EACH_PROFILE(Models, UpdateModelCheckTest,
                                  ::testing::Values(ModelCase{"Model1Kt408", 1, false, "fw_KT408_v2.dfu", 1, true},
                                                    ModelCase{"Model1Kt306", 1, false, "fw_KT306.dfu", 1, false},
                                                    ModelCase{"Model1LowerCase", 1, false, "fw_kt408.dfu", 1, false},
                                                    ModelCase{"Model2Kt306", 2, false, "KT306.dfu", 2, true},
                                                    ModelCase{"Model2Kt408", 2, false, "fw_KT408.dfu", 2, false},
                                                    ModelCase{"FailedReadIsModel2", 1, true, "fw_KT306.dfu", 2, true},
                                                    ModelCase{"FailedReadRefusesKt408", 1, true, "fw_KT408.dfu", 2,
                                                              false}));

TEST_P(UpdateSequenceProfileTest, DotsInsideAPathAreRemovedBeforeItIsUsed) {
    Rig rig(unitOptions());
    const std::vector<DfuElement> fw = {{0x08000000, pattern(3000, 31)}};
    writeDfu(files / "fwKT408.dfu", {{0, fw}});
    // No file is created under this name. Only once the three dots are taken out does it lead to
    // fwKT408.dfu, the file written above.
    const std::string dotted = (files / "fw...KT408.dfu").string();
    auto internal = memory(rig, 0);
    rig.update({"...", "", dotted, "..."});
    // A cell of three dots becomes empty by the same removal, while the single dot before the
    // extension stays.
    EXPECT_EQ(rig.seq().files(), (Cells{"", "", (files / "fwKT408.dfu").string(), ""}));
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

TEST_P(UpdateSequenceProfileTest, UpdateAndModeDoNothingWhileASequenceRuns) {
    Rig rig(unitOptions());
    const std::string db = writeDfu(files / "db.dfu", {{1, EXTERNAL_B}});
    const std::string voice = writeDfu(files / "voice.dfu", {{1, EXTERNAL_C}});
    rig.update({db, "...", "...", "..."});
    // Taken after the first Update has reset the rows, so any later increase would come from a
    // press that should have been ignored.
    const int resets = rig.host.resets;
    // Tries a different file and the mode switch together. Manual is in force, so a toggle that
    // took effect would return true; false shows that the mode was left alone.
    auto pressBoth = [&] {
        rig.update({"...", voice, "...", "..."});
        EXPECT_EQ(rig.seq().toggleAutoApply(), false);
    };
    pressBoth(); // while the load is asked for
    rig.load();
    pressBoth(); // while erasing
    rig.tick();
    EXPECT_EQ(rig.state, DS_ERASING);
    pressBoth(); // while writing
    rig.run();
    EXPECT_EQ(rig.host.loadsAsked, 1);
    EXPECT_EQ(rig.host.resets, resets);
    EXPECT_TRUE(rig.host.messages.empty());
    // The voice file offered three times was not taken in: slot 1 is still empty and only slot 0
    // was written.
    EXPECT_EQ(rig.seq().files()[1], "");
    EXPECT_EQ(rig.host.written, std::vector<int>{0});
    // With the sequence over, the same call switches the mode again.
    EXPECT_EQ(rig.seq().toggleAutoApply(), true);
    EXPECT_TRUE(noErrorStates(rig.sim.unit()));
}

} // namespace
