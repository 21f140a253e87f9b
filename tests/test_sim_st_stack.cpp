// The simulated unit playing a boot loader built on ST's USB device stack, beside the
// default unit: where the two part ways on the wire, and how often each went into
// dfuERROR.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sim/sim_unit.h"
#include "support/sim_host.h"
#include "support/temp_dir.h"

namespace gpsu::sim {
namespace {

using test::SimHost;
using Kind = ControlResult::Kind;
using Bytes = std::vector<std::uint8_t>;

// Two sectors of the internal flash, erased in a new unit.
constexpr std::uint32_t SECTOR_A = SIM_ALT0_BASE + 0x4000;
constexpr std::uint32_t SECTOR_B = SIM_ALT0_BASE + 0x8000;
constexpr std::uint8_t WRITTEN = 0x5A;

std::shared_ptr<SimUnit> openUnit(const test::TempDir& dir, SimProfile profile) {
    SimOptions options;
    options.folder = dir / "unit";
    options.profile = profile;
    std::string error;
    auto unit = SimUnit::open(options, &error);
    EXPECT_TRUE(unit) << error;
    return unit;
}

// What the host finds once the requests of a case have been sent.
struct Outcome {
    std::uint8_t state;
    std::uint8_t status;
    std::uint64_t errorStates;
    std::uint8_t atA; // the first byte of SECTOR_A
    std::uint8_t atB; // the first byte of SECTOR_B
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "state " << int(o.state) << ", status " << int(o.status) << ", " << o.errorStates << " dfuERROR, A "
               << int(o.atA) << ", B " << int(o.atB);
}

struct Case {
    const char* name;
    // Runs on a new unit whose SECTOR_A holds WRITTEN; the answer to the last request.
    std::function<Kind(SimHost&, SimUnit&)> requests;
    Kind answer;
    Outcome onDefault;
    Outcome onStStack;
};

SimFaults errorRange(std::uint32_t address) {
    SimFaults faults;
    faults.errorRanges.push_back({0, address, address});
    return faults;
}

const Case CASES[] = {
    {"a needless CLRSTATUS",
     [](SimHost& host, SimUnit&) { return host.clrStatus().kind; },
     Kind::Ok,
     {dfuERROR, errUNKNOWN, 1, WRITTEN, 0xFF},
     {dfuERROR, errUNKNOWN, 1, WRITTEN, 0xFF}},
    {"DNLOAD while uploading",
     [](SimHost& host, SimUnit&) {
         host.upload(0, 4);
         return host.dnload(0, test::dfuseCommand(DFUSE_CMD_SET_ADDRESS, SECTOR_B)).kind;
     },
     Kind::Stall,
     {dfuERROR, errSTALLEDPKT, 1, WRITTEN, 0xFF},
     {dfuUPLOAD_IDLE, STATUS_OK, 0, WRITTEN, 0xFF}},
    {"UPLOAD while downloading",
     [](SimHost& host, SimUnit&) {
         host.setAddress(SECTOR_B);
         return host.upload(2, 64).kind;
     },
     Kind::Stall,
     {dfuERROR, errSTALLEDPKT, 1, WRITTEN, 0xFF},
     {dfuDNLOAD_IDLE, STATUS_OK, 0, WRITTEN, 0xFF}},
    {"an erase between Set Address and the block",
     [](SimHost& host, SimUnit&) {
         host.setAddress(SECTOR_A);
         host.erasePage(SECTOR_B);
         return host.dnload(2, Bytes(64, 0x00)).kind;
     },
     Kind::Ok,
     {dfuDNLOAD_IDLE, STATUS_OK, 0, 0x00, 0xFF},
     {dfuDNLOAD_IDLE, STATUS_OK, 0, WRITTEN, 0x00}},
    {"a mass erase",
     [](SimHost& host, SimUnit&) { return host.dnload(0, Bytes{DFUSE_CMD_ERASE}).kind; },
     Kind::Ok,
     {dfuDNLOAD_IDLE, STATUS_OK, 0, 0xFF, 0xFF},
     {dfuDNLOAD_IDLE, STATUS_OK, 0, WRITTEN, 0xFF}},
    {"an erase that fails",
     [](SimHost& host, SimUnit& unit) {
         unit.setFaults(errorRange(SECTOR_A + 10));
         return host.dnload(0, test::dfuseCommand(DFUSE_CMD_ERASE, SECTOR_A)).kind;
     },
     Kind::Ok,
     {dfuERROR, errTARGET, 1, WRITTEN, 0xFF},
     {dfuDNBUSY, STATUS_OK, 0, WRITTEN, 0xFF}},
    {"a block that fails",
     [](SimHost& host, SimUnit& unit) {
         host.setAddress(SECTOR_B);
         unit.setFaults(errorRange(SECTOR_B + 63));
         return host.dnload(2, Bytes(64, 0x00)).kind;
     },
     Kind::Ok,
     {dfuERROR, errTARGET, 1, WRITTEN, 0xFF},
     {dfuDNBUSY, STATUS_OK, 0, WRITTEN, 0xFF}},
    {"a Set Address that fails",
     [](SimHost& host, SimUnit& unit) {
         unit.setFaults(errorRange(SECTOR_B));
         return host.dnload(0, test::dfuseCommand(DFUSE_CMD_SET_ADDRESS, SECTOR_B)).kind;
     },
     Kind::Ok,
     {dfuERROR, errTARGET, 1, WRITTEN, 0xFF},
     {dfuERROR, errTARGET, 1, WRITTEN, 0xFF}},
};

TEST(SimStStackTest, EachProfileAnswersAsItsBootLoaderDoes) {
    for (const Case& c : CASES) {
        for (SimProfile profile : {SimProfile::Default, SimProfile::StStack}) {
            SCOPED_TRACE(std::string(c.name) + " on " + simProfileName(profile));
            test::TempDir dir;
            auto unit = openUnit(dir, profile);
            ASSERT_TRUE(unit);
            SimHost host(*unit);
            ASSERT_TRUE(host.write(SECTOR_A, Bytes(64, WRITTEN)));
            host.abort();
            const std::uint64_t before = unit->counters().errorStates;

            EXPECT_EQ(c.requests(host, *unit), c.answer);
            host.finish(); // a hung unit outlasts the host's polls
            const auto status = host.getStatus();
            ASSERT_TRUE(status);
            const Outcome seen{status->state, status->status, unit->counters().errorStates - before,
                               unit->readFlash(0, SECTOR_A, 1)[0], unit->readFlash(0, SECTOR_B, 1)[0]};
            EXPECT_EQ(seen, profile == SimProfile::Default ? c.onDefault : c.onStStack);

            // Selecting an alternate setting, as a host does on opening the unit, always
            // brings back an idle boot loader.
            ASSERT_TRUE(host.selectAlternate(0));
            EXPECT_EQ(host.getState(), dfuIDLE);
        }
    }
}

TEST(SimStStackTest, FailedWorkHangsUntilTheUnitIsReset) {
    test::TempDir dir;
    auto unit = openUnit(dir, SimProfile::StStack);
    ASSERT_TRUE(unit);
    SimHost host(*unit);
    unit->setFaults(errorRange(SECTOR_A));
    ASSERT_EQ(host.dnload(0, test::dfuseCommand(DFUSE_CMD_ERASE, SECTOR_A)).kind, Kind::Ok);
    for (int poll = 0; poll < 20; ++poll) {
        auto status = host.getStatus();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->state, dfuDNBUSY);
        EXPECT_EQ(status->pollMs, unit->options().minPollTimeoutMs);
        unit->clock().sleepMs(60'000);
        // Neither way out of a state that works gets it out of this one.
        EXPECT_EQ(host.clrStatus().kind, Kind::Ok);
        EXPECT_EQ(host.abort().kind, Kind::Ok);
    }
    EXPECT_EQ(unit->state(), dfuDNBUSY);
    EXPECT_EQ(unit->counters().errorStates, 0u);

    unit->reappear();
    EXPECT_EQ(host.getState(), dfuIDLE);
}

TEST(SimStStackTest, ErrorStatesCountOnlyWhatRequestsCause) {
    for (SimProfile profile : {SimProfile::Default, SimProfile::StStack}) {
        SCOPED_TRACE(simProfileName(profile));
        test::TempDir dir;
        auto unit = openUnit(dir, profile);
        ASSERT_TRUE(unit);
        SimHost host(*unit);
        unit->forceError(errUNKNOWN);
        host.clrStatus();
        EXPECT_EQ(host.getState(), dfuIDLE);
        EXPECT_EQ(unit->counters().errorStates, 0u) << "a unit that starts in dfuERROR is not the host's doing";

        // Once in dfuERROR, more refused requests are not new entries.
        host.clrStatus(); // needless: into dfuERROR
        host.classIn(DfuRequest::Dnload, 0, 0);
        host.clrStatus();
        host.clrStatus(); // needless again
        EXPECT_EQ(unit->counters().errorStates, 2u);
    }
}

} // namespace
} // namespace gpsu::sim
