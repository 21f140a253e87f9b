// Faults of the simulated unit: where in a run of requests each one starts, what the
// host then sees, and how the unit comes back.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "sim/sim_unit.h"
#include "support/sim_host.h"
#include "support/temp_dir.h"

namespace gpsu::sim {
namespace {

using test::SimHost;
using Kind = ControlResult::Kind;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t WORK_ADDRESS = SIM_ALT0_BASE + 0x4000; // second 16 KiB sector

// Each test starts with a freshly opened unit in its own temporary folder, so flash contents and
// fault counts do not carry over from one test to the next.
class SimFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimOptions options;
        options.folder = dir / "unit";
        // The time sum in UnresponsiveUnitTimesOutEveryTransfer relies on this timing, under which
        // each answered transfer costs 1 ms.
        options.timing = SimTiming::benchmark();
        std::string error;
        unit = SimUnit::open(options, &error);
        ASSERT_TRUE(unit) << error;
    }

    // A short session as an update does it, one control transfer per step:
    //  0 set address, 1-2 status, 3 erase, 4-5 status, 6 program, 7-8 status,
    //  9 set address, 10-11 status, 12 abort, 13 upload, 14 upload.
    std::vector<ControlResult> session() {
        // The step numbers are a contract: PhaseCase::firstHit, statusSteps and the results
        // indexed by number all refer to them, so a step added or moved here means recounting
        // those. The block is all zeros because erased flash reads 0xFF, which makes a finished
        // program visible. The abort at step 12 leaves the download states, from which DFU does
        // not accept an upload.
        SimHost host(*unit);
        const Bytes block(64, 0x00);
        std::vector<std::function<ControlResult()>> steps{
            [&] { return host.dnload(0, test::dfuseCommand(DFUSE_CMD_SET_ADDRESS, WORK_ADDRESS)); },
            [&] { return host.classIn(DfuRequest::GetStatus, 0, 6); },
            [&] { return host.classIn(DfuRequest::GetStatus, 0, 6); },
            [&] { return host.dnload(0, test::dfuseCommand(DFUSE_CMD_ERASE, WORK_ADDRESS)); },
            [&] { return host.classIn(DfuRequest::GetStatus, 0, 6); },
            [&] { return host.classIn(DfuRequest::GetStatus, 0, 6); },
            [&] { return host.dnload(2, block); },
            [&] { return host.classIn(DfuRequest::GetStatus, 0, 6); },
            [&] { return host.classIn(DfuRequest::GetStatus, 0, 6); },
            [&] { return host.dnload(0, test::dfuseCommand(DFUSE_CMD_SET_ADDRESS, WORK_ADDRESS)); },
            [&] { return host.classIn(DfuRequest::GetStatus, 0, 6); },
            [&] { return host.classIn(DfuRequest::GetStatus, 0, 6); },
            [&] { return host.abort(); },
            [&] { return host.upload(2, 64); },
            [&] { return host.upload(3, 64); },
        };
        // Steps run on after a failure, so there is one result per step and a test can check
        // everything that follows the first hit.
        std::vector<ControlResult> results;
        for (auto& step : steps) results.push_back(step());
        return results;
    }

    // Returns results.size() when no result is of this kind, so a fault that never started fails
    // the comparison with firstHit instead of matching a step.
    static std::size_t firstOf(const std::vector<ControlResult>& results, Kind kind) {
        auto it = std::find_if(results.begin(), results.end(), [&](const ControlResult& r) { return r.kind == kind; });
        return static_cast<std::size_t>(it - results.begin());
    }

    // Declared before unit because members are destroyed in reverse order: the unit lets go of its
    // flash files before their folder is removed.
    test::TempDir dir;
    std::shared_ptr<SimUnit> unit;
};

// One fault trigger: the count-th request of the phase, counted from 1 since the faults were set.
struct PhaseCase {
    SimPhase phase;
    std::uint64_t count;
    std::size_t firstHit; // the step of session() at which the fault starts
};

// The hits follow from counting in session(). Status requests are steps 1, 2, 4 and so on, so the
// third one is step 4; set address is sent at steps 0 and 9, so its second is step 9; the fifth
// transfer of any kind is step 4.
const PhaseCase PHASE_CASES[] = {
    {SimPhase::AnyTransfer, 1, 0}, {SimPhase::AnyTransfer, 5, 4}, {SimPhase::SetAddress, 2, 9}, {SimPhase::Erase, 1, 3},
    {SimPhase::Program, 1, 6},     {SimPhase::Upload, 2, 14},     {SimPhase::GetStatus, 3, 4},
};

TEST_F(SimFaultsTest, SessionRunsCleanWithoutFaults) {
    const auto results = session();
    for (const auto& r : results) EXPECT_EQ(r.kind, Kind::Ok);
    // Byte 4 of the six-byte DFU status answer is the state. Step 8 is the second status after the
    // program, by which time the block has been written.
    EXPECT_EQ(results[8].data[4], dfuDNLOAD_IDLE);
    EXPECT_EQ(results[13].data, Bytes(64, 0x00));
    // Block 3 lies past the 64 programmed bytes but in the same erased sector, hence 0xFF.
    EXPECT_EQ(results[14].data, Bytes(64, 0xFF));
}

TEST_F(SimFaultsTest, VanishStartsAtTheCountedRequestOfItsPhase) {
    for (const PhaseCase& c : PHASE_CASES) {
        SCOPED_TRACE(::testing::Message() << "phase " << int(c.phase) << " count " << c.count);
        // The case before left the unit unplugged, and neither setFaults nor clearFaults plugs it
        // in again.
        unit->reappear();
        SimFaults faults;
        faults.vanish = SimFaults::Vanish{c.phase, c.count};
        unit->setFaults(faults);
        const auto results = session();
        EXPECT_EQ(firstOf(results, Kind::NoDevice), c.firstHit);
        for (std::size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i].kind, i < c.firstHit ? Kind::Ok : Kind::NoDevice) << "step " << i;
        EXPECT_FALSE(unit->present());
    }
}

TEST_F(SimFaultsTest, VanishedUnitStaysGoneUntilPluggedInAgain) {
    SimFaults faults;
    faults.vanish = SimFaults::Vanish{SimPhase::AnyTransfer, 1};
    unit->setFaults(faults);
    SimHost host(*unit);
    EXPECT_EQ(host.getState(), std::nullopt);
    // Clearing the fault removes the trigger but not its effect; only reappear brings the unit
    // back.
    unit->clearFaults();
    EXPECT_FALSE(unit->present());
    EXPECT_EQ(host.abort().kind, Kind::NoDevice);

    unit->reappear();
    EXPECT_EQ(host.getState(), dfuIDLE);

    // With a count of 2 the first request is still answered and the second makes the unit vanish.
    // The fault stays set across the reappear that follows, which shows that a used fault does not
    // fire twice.
    faults.vanish->count = 2;
    unit->setFaults(faults);
    EXPECT_EQ(host.getState(), dfuIDLE);
    EXPECT_EQ(host.getState(), std::nullopt);
    unit->reappear();
    // The fault has had its request: the unit does not vanish again.
    EXPECT_EQ(host.getState(), dfuIDLE);
    EXPECT_EQ(host.getState(), dfuIDLE);
    EXPECT_TRUE(unit->present());

    unit->vanish();
    EXPECT_FALSE(unit->present());
    EXPECT_EQ(host.getState(), std::nullopt);
    unit->reappear();
    EXPECT_EQ(host.getState(), dfuIDLE);
}

TEST_F(SimFaultsTest, SettingFaultsRestartsTheCount) {
    SimHost host(*unit);
    // Had these three requests been counted, a count of 2 would already be past when the fault is
    // set. One answer and then a loss shows that counting starts at setFaults.
    for (int i = 0; i < 3; ++i) host.getState();
    SimFaults faults;
    faults.vanish = SimFaults::Vanish{SimPhase::AnyTransfer, 2};
    unit->setFaults(faults);
    EXPECT_EQ(host.getState(), dfuIDLE);
    EXPECT_EQ(host.getState(), std::nullopt);
}

TEST_F(SimFaultsTest, UnresponsiveUnitTimesOutEveryTransfer) {
    for (const PhaseCase& c : PHASE_CASES) {
        SCOPED_TRACE(::testing::Message() << "phase " << int(c.phase) << " count " << c.count);
        unit->reappear();
        SimFaults faults;
        faults.unresponsive = SimFaults::Unresponsive{c.phase, c.count};
        unit->setFaults(faults);
        // Read after reappear and setFaults, so that only the session's own transfers are
        // measured.
        const std::uint64_t before = unit->clock().nowUs();
        const auto results = session();
        for (std::size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i].kind, i < c.firstHit ? Kind::Ok : Kind::Timeout) << "step " << i;
        // Each time-out costs the host its full wait; answered transfers 1 ms each.
        const std::uint64_t timeouts = results.size() - c.firstHit;
        // For the erase case, firstHit is 3 of 15 steps: 12 time-outs of 5 s and 3 answers of 1 ms
        // make 60,003,000 microseconds.
        EXPECT_EQ(unit->clock().nowUs() - before, timeouts * 5'000'000 + c.firstHit * 1000);
        // This is what sets silence apart from vanishing: the unit is still there, it just does
        // not answer.
        EXPECT_TRUE(unit->present());
    }
}

TEST_F(SimFaultsTest, UnresponsiveUnitAnswersAgainOnceTheFaultIsCleared) {
    SimFaults faults;
    faults.unresponsive = SimFaults::Unresponsive{};
    unit->setFaults(faults);
    SimHost host(*unit);
    // A standard request for the device descriptor, not a DFU one: the default fault silences the
    // unit for this as well.
    EXPECT_EQ(unit->control({0x80, 6, 0x0100, 0, 18}).kind, Kind::Timeout);
    unit->clearFaults();
    EXPECT_EQ(host.getState(), dfuIDLE);
}

TEST_F(SimFaultsTest, StoppedUnitStaysBusyAndChangesNothing) {
    struct Case {
        SimPhase phase;
        std::uint64_t count;
        std::size_t firstHit;
        std::uint8_t sectorByte; // what the work address holds when the unit stops
    };
    // The sector is programmed to 0x0F first, so a finished erase or program would show.
    const Case cases[] = {
        {SimPhase::Erase, 1, 3, 0x0F},     // the erase never happens
        {SimPhase::GetStatus, 3, 4, 0x0F}, // stopped at the status that would start the erase
        {SimPhase::Program, 1, 6, 0xFF},   // erased, but the block is never written
    };
    // The steps of session() that ask for status. Those before firstHit are skipped below, since
    // the unit still worked then.
    const std::size_t statusSteps[] = {1, 2, 4, 5, 7, 8, 10, 11};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << int(c.phase));
        test::TempDir place;
        SimOptions options;
        options.folder = place / "unit";
        unit = SimUnit::open(options);
        ASSERT_TRUE(unit);
        SimHost host(*unit);
        // Three values tell the outcomes apart: 0x0F means untouched, 0xFF erased, and 0x00
        // programmed by session().
        ASSERT_TRUE(host.write(WORK_ADDRESS, Bytes(64, 0x0F)));
        host.abort();

        SimFaults faults;
        faults.stopMoving = SimFaults::StopMoving{c.phase, c.count};
        unit->setFaults(faults);
        const auto results = session();
        for (std::size_t step : statusSteps) {
            if (step < c.firstHit) continue;
            // A stalled or lost transfer may carry no data, so the size is checked before byte 4
            // is read.
            ASSERT_EQ(results[step].data.size(), 6u) << "step " << step;
            EXPECT_EQ(results[step].data[4], dfuDNBUSY) << "step " << step;
        }
        // Fifty polls a minute apart put 50 minutes on the unit's clock, so work that was merely
        // slow would have finished. The unit keeps answering status requests, and only its state
        // fails to advance.
        for (int poll = 0; poll < 50; ++poll) {
            auto status = host.getStatus();
            ASSERT_TRUE(status);
            EXPECT_EQ(status->state, dfuDNBUSY);
            EXPECT_EQ(status->pollMs, options.minPollTimeoutMs);
            unit->clock().sleepMs(60'000);
        }
        EXPECT_EQ(host.getState(), dfuDNBUSY);
        EXPECT_EQ(unit->state(), dfuDNBUSY);
        // Read straight from the simulated flash, because a unit stuck in dfuDNBUSY could not
        // serve an upload.
        EXPECT_EQ(unit->readFlash(0, WORK_ADDRESS, 64), Bytes(64, c.sectorByte));

        // A reset brings back a working boot loader.
        unit->reappear();
        EXPECT_EQ(host.getState(), dfuIDLE);
        unit.reset(); // its flash files close before their folder goes: Windows keeps open files
    }
}

TEST_F(SimFaultsTest, StoppedWorkGoesOnOnceTheFaultIsCleared) {
    SimFaults faults;
    faults.stopMoving = SimFaults::StopMoving{SimPhase::SetAddress, 1};
    unit->setFaults(faults);
    SimHost host(*unit);
    // The command itself is accepted; the hang shows only in the status that follows.
    ASSERT_EQ(host.dnload(0, test::dfuseCommand(DFUSE_CMD_SET_ADDRESS, WORK_ADDRESS)).kind, Kind::Ok);
    EXPECT_EQ(host.getStatus()->state, dfuDNBUSY);
    EXPECT_EQ(host.abort().kind, Kind::Stall) << "a hung boot loader takes nothing";
    unit->clearFaults();
    // The command is not sent again: the pending one completes, and no reappear is needed as it is
    // after a vanish.
    auto done = host.finish();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->state, dfuDNLOAD_IDLE);
}

TEST_F(SimFaultsTest, ErrorRangesFailCommandsThatTouchThem) {
    struct Case {
        const char* name;
        // Where a data block's addresses count from. Empty for block 0 commands, which carry their
        // own address or, for the mass erase, none.
        std::optional<std::uint32_t> pointer;
        std::uint16_t block;
        Bytes data;
        std::uint8_t state;
    };
    // The range covers 0x1000..0x10FF of the external flash.
    const Case cases[] = {
        {"set address into it", {}, 0, test::dfuseCommand(0x21, 0x1080), dfuERROR},
        {"set address beside it", {}, 0, test::dfuseCommand(0x21, 0x1100), dfuDNLOAD_IDLE},
        {"erase its sector", {}, 0, test::dfuseCommand(0x41, 0x1F00), dfuERROR},
        {"erase the next sector", {}, 0, test::dfuseCommand(0x41, 0x2000), dfuDNLOAD_IDLE},
        {"mass erase", {}, 0, Bytes{0x41}, dfuERROR},
        {"program its first byte", 0x0F80, 2, Bytes(0x81, 0), dfuERROR},
        {"program a later block onto its last byte", 0x0F7F, 3, Bytes(1, 0), dfuERROR},
        {"program a later block just past it", 0x0F80, 3, Bytes(1, 0), dfuDNLOAD_IDLE},
        {"program up to it", 0x0F80, 2, Bytes(0x80, 0), dfuDNLOAD_IDLE},
    };
    // Both ends of the range count. From 0x0F80, 0x80 bytes end at 0x0FFF and pass, while 0x81
    // bytes reach 0x1000 and fail. Block 3 starts one transfer size after the pointer: 0x0F7F +
    // 0x180 is 0x10FF, the last bad byte, and 0x0F80 + 0x180 is 0x1100, just past it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir place;
        SimOptions options;
        options.folder = place / "unit";
        options.transferSize = 0x180; // so block 3 from 0x0F80 starts at 0x1100
        auto u = SimUnit::open(options);
        ASSERT_TRUE(u);
        SimHost host(*u);
        ASSERT_TRUE(host.selectAlternate(1));
        if (c.pointer) {
            ASSERT_TRUE(host.setAddress(*c.pointer));
        }
        SimFaults faults;
        faults.errorRanges.push_back({1, 0x1000, 0x10FF});
        u->setFaults(faults);
        const Bytes before = u->readFlash(1, 0, 0xFFFFFFFF);

        auto done = host.run(c.block, c.data);
        ASSERT_TRUE(done);
        EXPECT_EQ(done->state, c.state);
        if (c.state == dfuERROR) {
            EXPECT_EQ(done->status, errTARGET);
            // A refused command fails as a whole: the 0x81-byte block leaves even its 0x80 bytes
            // below the range unwritten.
            EXPECT_EQ(u->readFlash(1, 0, 0xFFFFFFFF), before);
        }
    }
}

TEST_F(SimFaultsTest, FailedUploadsStall) {
    SimFaults faults;
    faults.failUploads.push_back({0, WORK_ADDRESS + 100, WORK_ADDRESS + 100});
    unit->setFaults(faults);
    SimHost host(*unit);
    // Puts block 2 just below WORK_ADDRESS, block 3 on it and block 4 after it, so the single bad
    // byte at offset 100 falls inside block 3 alone.
    ASSERT_TRUE(host.setAddress(WORK_ADDRESS - 2048));
    host.abort();
    EXPECT_EQ(host.upload(2, 2048).kind, Kind::Ok);
    EXPECT_EQ(host.upload(3, 2048).kind, Kind::Stall);
    auto status = host.getStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->state, dfuERROR);
    EXPECT_EQ(status->status, errSTALLEDPKT);
    // The stall left the unit in dfuERROR, where it takes no upload until the status is cleared.
    host.clrStatus();
    EXPECT_EQ(host.upload(4, 2048).kind, Kind::Ok);
}

TEST_F(SimFaultsTest, ShortUploadsReturnFewerBytes) {
    SimFaults faults;
    faults.shortUploadBytes = 100;
    unit->setFaults(faults);
    SimHost host(*unit);
    ASSERT_TRUE(host.selectAlternate(1));
    auto answer = host.upload(2, 2048);
    ASSERT_EQ(answer.kind, Kind::Ok);
    EXPECT_EQ(answer.data, unit->readFlash(1, 0, 100));
    // Block 3 still starts at 2048, not at 100: the address comes from the block number, whatever
    // the length of the answer before it.
    EXPECT_EQ(host.upload(3, 2048).data, unit->readFlash(1, 2048, 100));
    unit->clearFaults();
    EXPECT_EQ(host.upload(2, 2048).data.size(), 2048u);
}

} // namespace
} // namespace gpsu::sim
