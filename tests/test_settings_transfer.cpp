// Writing the settings block into a simulated unit with UnitAccess::SetOption: the bytes on
// the wire, where they land, and what a unit that refuses, hangs or goes away gets.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>

#include "device/dfu_device.h"
#include "device/discovery.h"
#include "settings/settings_block.h"
#include "support/sim_fixture.h"
#include "support/sim_host.h"
#include "support/sim_profiles.h"
#include "unit/settings_transfer.h"
#include "unit/unit_access.h"

using namespace gpsu;
using gpsu::test::noErrorStates;
using gpsu::test::SimFixture;
using gpsu::test::SimHost;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint32_t SECTOR = 0x1000;
constexpr std::uint32_t ALT1_SIZE = 8 * 1024 * 1024;

// Every request SetOption sends, as --verbose shows it. A test can act on the unit as
// each request is answered, through onLine.
class WireLog {
public:
    explicit WireLog(std::function<void(const std::string&)> onLine = {}) : onLine_(std::move(onLine)) {
        setDfuTrace([this](const std::string& line) {
            {
                std::lock_guard lock(mutex_);
                lines_.push_back(line);
            }
            if (onLine_) onLine_(line);
        });
    }
    ~WireLog() { setDfuTrace({}); }
    WireLog(const WireLog&) = delete;
    WireLog& operator=(const WireLog&) = delete;

    std::vector<std::string> starting(const std::string& prefix) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> found;
        for (const std::string& line : lines_)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
    std::vector<std::string> downloads() const { return starting("DNLOAD"); }

private:
    std::function<void(const std::string&)> onLine_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

bool begins(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

Bytes withBlock(Bytes flash, const SettingsBlock& block) {
    std::fill(flash.begin() + SETTINGS_BLOCK_ADDRESS, flash.begin() + SETTINGS_BLOCK_ADDRESS + SECTOR, 0xFF);
    std::copy(block.begin(), block.begin() + SETTINGS_BLOCK_LENGTH, flash.begin() + SETTINGS_BLOCK_ADDRESS);
    return flash;
}

// Leaves bytes other than 0xFF at both ends of the settings sector and just outside it,
// so that an erase, and one that goes too far, both show.
void dirtySector(SimFixture& sim) {
    SimHost host(sim.unit());
    ASSERT_TRUE(host.selectAlternate(1));
    const Bytes pattern(64, 0x5A);
    for (std::uint32_t address : {SETTINGS_BLOCK_ADDRESS - 64, SETTINGS_BLOCK_ADDRESS,
                                  SETTINGS_BLOCK_ADDRESS + SECTOR - 64, SETTINGS_BLOCK_ADDRESS + SECTOR})
        ASSERT_TRUE(host.write(address, pattern)) << address;
    host.abort();
    ASSERT_TRUE(host.selectAlternate(0)); // SetOption must pick alternate 1 itself
}

struct UnitKind {
    const char* name;
    std::uint16_t transferSize;
    std::uint32_t pollMs;
    SettingsBlock block;
};

sim::SimOptions optionsFor(std::uint16_t transferSize, std::uint32_t pollMs) {
    sim::SimOptions o;
    o.transferSize = transferSize;
    o.minPollTimeoutMs = pollMs;
    o.timing = sim::SimTiming::realistic(); // modelled time: no wall time passes
    return o;
}

void PrintTo(const UnitKind& kind, std::ostream* os) { *os << kind.name; }

class SettingsSetOptionTest : public ::testing::Test, public test::CaseAndProfileParam<UnitKind> {};

TEST_P(SettingsSetOptionTest, ErasesTheSectorAndWritesTheBlockThereOnly) {
    const UnitKind& kind = theCase();
    SimFixture sim(unitOptions(optionsFor(kind.transferSize, kind.pollMs)));
    dirtySector(sim);
    const Bytes alt0Before = sim.flash(0, sim::SIM_ALT0_BASE, sim::SIM_ALT0_SIZE);
    const Bytes alt1Before = sim.flash(1, 0, ALT1_SIZE);
    UnitAccess device;
    device.setDevicePath(sim.path());
    WireLog wire;

    std::string message;
    EXPECT_TRUE(device.writeSettings(kind.block, &message).ok());
    EXPECT_EQ(message, "SetOption Complete!");

    EXPECT_EQ(sim.flash(1, 0, ALT1_SIZE), withBlock(alt1Before, kind.block));
    EXPECT_EQ(sim.flash(0, sim::SIM_ALT0_BASE, sim::SIM_ALT0_SIZE), alt0Before);

    EXPECT_EQ(wire.starting("SET_INTERFACE"), std::vector<std::string>{"SET_INTERFACE alternate 1 -> ok, 0 bytes"});
    const auto downloads = wire.downloads();
    ASSERT_EQ(downloads.size(), 3u);
    EXPECT_TRUE(begins(downloads[0], "DNLOAD block 0 length 5 [ 41 00 00 06 00 ]")) << downloads[0];
    EXPECT_TRUE(begins(downloads[1], "DNLOAD block 0 length 5 [ 21 00 00 06 00 ]")) << downloads[1];
    EXPECT_TRUE(begins(downloads[2],
                       "DNLOAD block 2 length 31 [ " + FormatSettingsBlock(std::span(kind.block).first(8)) + " ... ]"))
        << downloads[2];
    EXPECT_TRUE(wire.starting("CLRSTATUS").empty()); // an idle unit needs no clearing
    EXPECT_TRUE(noErrorStates(sim.unit()));
}

INSTANTIATE_CASES_ON_EACH_PROFILE(Blocks, SettingsSetOptionTest,
                                  ::testing::Values(UnitKind{"model1_ts2048", 2048, 5, DefaultSettingsBlock(1)},
                                                    UnitKind{"model2_ts1024", 1024, 5, DefaultSettingsBlock(2)},
                                                    UnitKind{"model2_poll0", 2048, 0, DefaultSettingsBlock(2)},
                                                    UnitKind{"unset_poll50", 1024, 50, UnsetSettingsBlock()}));

class SettingsSetOptionUnitTest : public ::testing::Test, public test::ProfileParam {
protected:
    void SetUp() override { device.setDevicePath(sim.path()); }
    // Only a test that sets faults may see the unit go into dfuERROR.
    void TearDown() override {
        if (!faultsSet) {
            EXPECT_TRUE(noErrorStates(sim.unit()));
        }
    }
    void setFaults(const sim::SimFaults& faults) {
        faultsSet = true;
        sim.unit().setFaults(faults);
    }
    std::string apply(const SettingsBlock& block, int expected) {
        std::string message = "stale";
        EXPECT_EQ(device.writeSettings(block, &message).ok(), expected == 1);
        return message;
    }
    Bytes sector() const { return sim.flash(1, SETTINGS_BLOCK_ADDRESS, SECTOR); }
    static Bytes sectorWith(const SettingsBlock& block) {
        Bytes bytes(SECTOR, 0xFF);
        std::copy(block.begin(), block.begin() + SETTINGS_BLOCK_LENGTH, bytes.begin());
        return bytes;
    }

    SimFixture sim{unitOptions(optionsFor(2048, 5))};
    UnitAccess device;
    bool faultsSet = false;
};

INSTANTIATE_ON_EACH_PROFILE(SettingsSetOptionUnitTest);

// Selecting the alternate setting resets the simulated unit, so the state it is found in
// is set right after that, where SetOption first asks for it.
TEST_P(SettingsSetOptionUnitTest, AUnitInErrorIsClearedFirst) {
    WireLog wire([this](const std::string& line) {
        if (begins(line, "SET_INTERFACE")) sim.unit().forceError(errUNKNOWN);
    });
    EXPECT_EQ(apply(DefaultSettingsBlock(1), 1), "SetOption Complete!");
    EXPECT_EQ(sector(), sectorWith(DefaultSettingsBlock(1)));
    EXPECT_EQ(wire.starting("CLRSTATUS").size(), 1u);
    EXPECT_EQ(wire.downloads().size(), 3u);
}

TEST_P(SettingsSetOptionUnitTest, AUnitLeftInTheMiddleOfADownloadIsBroughtBackToIdle) {
    WireLog wire([this](const std::string& line) {
        if (!begins(line, "SET_INTERFACE")) return;
        SimHost host(sim.unit());
        ASSERT_TRUE(host.setAddress(0x100000));
        ASSERT_EQ(sim.unit().state(), dfuDNLOAD_IDLE);
    });
    EXPECT_EQ(apply(DefaultSettingsBlock(2), 1), "SetOption Complete!");
    EXPECT_EQ(sector(), sectorWith(DefaultSettingsBlock(2)));
    // ST's loader answers a clear outside dfuERROR by going there: an abort ends the
    // download instead, and the unit never passes through dfuERROR.
    EXPECT_EQ(wire.starting("CLRSTATUS").size(), 0u);
    EXPECT_EQ(wire.starting("ABORT").size(), 1u);
}

TEST_P(SettingsSetOptionUnitTest, TheUnitIsFreeAfterwardsAndReadsTheBlockBack) {
    EXPECT_EQ(apply(DefaultSettingsBlock(1), 1), "SetOption Complete!");
    std::uint8_t read[SETTINGS_BLOCK_LENGTH];
    ASSERT_TRUE(device
                    .readMemory(std::span(read, std::size_t(int(SETTINGS_BLOCK_LENGTH))),
                                std::uint32_t(int(SETTINGS_BLOCK_ADDRESS)))
                    .ok());
    EXPECT_TRUE(std::equal(read, read + SETTINGS_BLOCK_LENGTH, DefaultSettingsBlock(1).begin()));
    // A second Apply over the first: the erase makes room, nothing is ANDed in.
    EXPECT_EQ(apply(DefaultSettingsBlock(2), 1), "SetOption Complete!");
    EXPECT_EQ(sector(), sectorWith(DefaultSettingsBlock(2)));
}

// It used to go on after a refused erase: the address and the data still went out, and
// "SetOption Complete!" could follow "SetOption Failed!".
TEST_P(SettingsSetOptionUnitTest, ARefusedEraseEndsTheWriteWithOneFailure) {
    ASSERT_EQ(apply(DefaultSettingsBlock(1), 1), "SetOption Complete!");
    sim::SimFaults faults;
    faults.errorRanges.push_back({1, SETTINGS_BLOCK_ADDRESS, SETTINGS_BLOCK_ADDRESS});
    setFaults(faults);
    const auto counters = sim.unit().counters();
    WireLog wire;

    EXPECT_EQ(apply(DefaultSettingsBlock(2), 0), "SetOption Failed!");
    const auto downloads = wire.downloads();
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_TRUE(begins(downloads[0], "DNLOAD block 0 length 5 [ 41 00 00 06 00 ]")) << downloads[0];
    EXPECT_EQ(sim.unit().counters().programmedBlocks, counters.programmedBlocks);
    EXPECT_EQ(sector(), sectorWith(DefaultSettingsBlock(1)));

    // The unit it left in dfuERROR takes the next Apply once it accepts the sector again.
    sim.unit().clearFaults();
    EXPECT_EQ(apply(DefaultSettingsBlock(2), 1), "SetOption Complete!");
    EXPECT_EQ(sector(), sectorWith(DefaultSettingsBlock(2)));
}

TEST_P(SettingsSetOptionUnitTest, AUnitThatCannotBeOpenedShowsNothingAndGetsNothing) {
    const Bytes before = sector();
    sim.unit().vanish();
    EXPECT_EQ(apply(DefaultSettingsBlock(1), 0), "");
    sim.unit().reappear();
    EXPECT_EQ(sector(), before);

    UnitAccess nowhere;
    std::string message = "stale";
    EXPECT_FALSE(nowhere.writeSettings(DefaultSettingsBlock(1), &message).ok());
    EXPECT_EQ(message, "");
    nowhere.setDevicePath("SIM:999");
    EXPECT_FALSE(nowhere.writeSettings(DefaultSettingsBlock(1), &message).ok());
    EXPECT_EQ(message, "");
}

TEST_P(SettingsSetOptionUnitTest, NoBlockNoWrite) {
    WireLog wire;
    std::string message = "stale";
    EXPECT_FALSE(device.writeSettings({}, &message).ok());
    EXPECT_EQ(message, "");
    EXPECT_TRUE(wire.downloads().empty());
    EXPECT_TRUE(device.writeSettings(DefaultSettingsBlock(1)).ok()); // the message is optional
}

// A unit that hangs, falls silent or goes away at any step: one failure, within the
// bound, and nothing sent after the step it failed at.
struct Misbehaviour {
    const char* name;
    sim::SimFaults faults;
    std::uint32_t pollMs;
    std::size_t downloads; // DNLOADs seen on the wire, the failed one included
    bool erased;           // whether the sector was erased before it failed
};

sim::SimFaults stopMoving(sim::SimPhase phase, std::uint64_t count = 1) {
    sim::SimFaults f;
    f.stopMoving = sim::SimFaults::StopMoving{phase, count};
    return f;
}
sim::SimFaults vanish(sim::SimPhase phase, std::uint64_t count = 1) {
    sim::SimFaults f;
    f.vanish = sim::SimFaults::Vanish{phase, count};
    return f;
}
sim::SimFaults silent(sim::SimPhase phase, std::uint64_t count = 1) {
    sim::SimFaults f;
    f.unresponsive = sim::SimFaults::Unresponsive{phase, count};
    return f;
}

void PrintTo(const Misbehaviour& m, std::ostream* os) { *os << m.name; }

class SettingsSetOptionFaultTest : public ::testing::Test, public test::CaseAndProfileParam<Misbehaviour> {};

TEST_P(SettingsSetOptionFaultTest, FailsOnceWithinItsBound) {
    const Misbehaviour& m = theCase();
    SimFixture sim(unitOptions(optionsFor(2048, m.pollMs)));
    dirtySector(sim);
    const Bytes before = sim.flash(1, SETTINGS_BLOCK_ADDRESS, SECTOR);
    UnitAccess device;
    device.setDevicePath(sim.path());
    sim.unit().setFaults(m.faults);
    WireLog wire;
    const std::uint64_t start = sim.unit().clock().nowMs();
    const std::uint64_t transfersBefore = sim.unit().counters().controlTransfers;

    std::string message;
    EXPECT_FALSE(device.writeSettings(DefaultSettingsBlock(1), &message).ok());
    EXPECT_EQ(message, "SetOption Failed!");

    // One bounded wait at most, plus one host time-out for a unit that falls silent.
    EXPECT_LE(sim.unit().clock().nowMs() - start, waits::SETTINGS_WRITE.maxMs + 5000 + 100);
    EXPECT_LE(sim.unit().counters().controlTransfers - transfersBefore,
              std::uint64_t(waits::SETTINGS_WRITE.maxTries) + 16);
    EXPECT_EQ(wire.downloads().size(), m.downloads);
    if (m.erased) {
        EXPECT_EQ(sim.flash(1, SETTINGS_BLOCK_ADDRESS, SECTOR), Bytes(SECTOR, 0xFF));
    } else {
        EXPECT_EQ(sim.flash(1, SETTINGS_BLOCK_ADDRESS, SECTOR), before);
    }
}

// A unit may ask for a long wait before the next status request (the poll time-out has
// 24 bits). Each wait stops at its bound and asks once more there: a unit that has done
// its work by then is written, one that has not fails on time.
class SettingsSetOptionWaitTest : public ::testing::Test, public test::ProfileParam {};

TEST_P(SettingsSetOptionWaitTest, AUnitAskingForAMinutePerPollIsAskedAgainAtTheBound) {
    for (const bool finishes : {true, false}) {
        SimFixture sim(unitOptions(optionsFor(2048, 60000)));
        UnitAccess device;
        device.setDevicePath(sim.path());
        if (!finishes) sim.unit().setFaults(stopMoving(sim::SimPhase::Program));
        const std::uint64_t start = sim.unit().clock().nowMs();
        std::string message;
        EXPECT_EQ(device.writeSettings(DefaultSettingsBlock(1), &message).ok(), finishes);
        EXPECT_EQ(message, finishes ? "SetOption Complete!" : "SetOption Failed!");
        // Erase, address and data: one wait each, none past its bound.
        EXPECT_LE(sim.unit().clock().nowMs() - start, 3 * waits::SETTINGS_WRITE.maxMs + 100) << finishes;
    }
}

INSTANTIATE_ON_EACH_PROFILE(SettingsSetOptionWaitTest);

INSTANTIATE_CASES_ON_EACH_PROFILE(
    Faults, SettingsSetOptionFaultTest,
    ::testing::Values(Misbehaviour{"stuck_before_erase", stopMoving(sim::SimPhase::AnyTransfer), 5, 0, false},
                      Misbehaviour{"stuck_before_erase_poll0", stopMoving(sim::SimPhase::AnyTransfer), 0, 0, false},
                      Misbehaviour{"stuck_in_erase", stopMoving(sim::SimPhase::Erase), 5, 1, false},
                      Misbehaviour{"stuck_in_erase_poll0", stopMoving(sim::SimPhase::Erase), 0, 1, false},
                      Misbehaviour{"stuck_at_address", stopMoving(sim::SimPhase::SetAddress), 5, 2, true},
                      Misbehaviour{"stuck_writing", stopMoving(sim::SimPhase::Program), 5, 3, true},
                      Misbehaviour{"stuck_writing_poll0", stopMoving(sim::SimPhase::Program), 0, 3, true},
                      Misbehaviour{"vanishes_at_erase", vanish(sim::SimPhase::Erase), 5, 1, false},
                      Misbehaviour{"vanishes_at_address", vanish(sim::SimPhase::SetAddress), 5, 2, true},
                      Misbehaviour{"vanishes_at_data", vanish(sim::SimPhase::Program), 5, 3, true},
                      Misbehaviour{"vanishes_while_erasing", vanish(sim::SimPhase::GetStatus, 3), 5, 1, true},
                      Misbehaviour{"silent_from_the_start", silent(sim::SimPhase::GetStatus), 5, 0, false},
                      Misbehaviour{"silent_after_erase", silent(sim::SimPhase::SetAddress), 5, 2, true}));

} // namespace
