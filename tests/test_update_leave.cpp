// Sending the unit out of DFU mode after an update: a unit that manifests and resets has
// left as asked; one that cannot be reached, or never gets there, has not.

#include <gtest/gtest.h>

#include "device/dfu_failure.h"
#include "device/leave_dfu.h"
#include "support/sim_fixture.h"
#include "support/sim_profiles.h"

using namespace gpsu;
using gpsu::test::SimFixture;

namespace {

class UpdateLeaveDfu : public ::testing::Test, public test::ProfileParam {};
INSTANTIATE_ON_EACH_PROFILE(UpdateLeaveDfu);

TEST_P(UpdateLeaveDfu, TheUnitManifestsAndIsGone) {
    SimFixture sim{unitOptions()};
    EXPECT_TRUE(leaveDfuMode(sim.path()).ok());
    EXPECT_FALSE(sim.unit().present());
    EXPECT_TRUE(test::noErrorStates(sim.unit()));
}

TEST_P(UpdateLeaveDfu, AUnitStartingInDfuErrorIsClearedFirst) {
    SimFixture sim{unitOptions()};
    sim.unit().forceError(errUNKNOWN);
    EXPECT_TRUE(leaveDfuMode(sim.path()).ok());
    EXPECT_FALSE(sim.unit().present());
    EXPECT_TRUE(test::noErrorStates(sim.unit()));
}

TEST_P(UpdateLeaveDfu, AUnitThatVanishesBeforeItsLastAnswerHasLeft) {
    std::uint64_t transfers = 0;
    {
        SimFixture sim{unitOptions()};
        ASSERT_TRUE(leaveDfuMode(sim.path()).ok());
        transfers = sim.unit().counters().controlTransfers;
    }
    SimFixture sim{unitOptions()};
    // GETSTATUS: once to find dfuIDLE, twice for Set Address, then the one after the
    // empty block, which the unit no longer answers.
    sim::SimFaults faults;
    faults.vanish = sim::SimFaults::Vanish{sim::SimPhase::GetStatus, 4};
    sim.unit().setFaults(faults);
    EXPECT_TRUE(leaveDfuMode(sim.path()).ok());
    EXPECT_EQ(sim.unit().counters().controlTransfers, transfers - 1) << "the last status was answered";
    EXPECT_FALSE(sim.unit().present());
}

TEST_P(UpdateLeaveDfu, FailuresAreReportedWithAReason) {
    struct Case {
        const char* name;
        sim::SimFaults faults;
        bool gone;
    };
    sim::SimFaults refuse;
    refuse.errorRanges.push_back({0, sim::SIM_ALT0_BASE, sim::SIM_ALT0_BASE});
    sim::SimFaults hang;
    hang.stopMoving = sim::SimFaults::StopMoving{sim::SimPhase::SetAddress, 1};
    const Case cases[] = {{"unit gone", {}, true}, {"pointer refused", refuse, false}, {"unit hangs", hang, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimFixture sim{unitOptions()};
        sim.unit().setFaults(c.faults);
        if (c.gone) sim.unit().vanish();
        const Status left = leaveDfuMode(sim.path());
        EXPECT_FALSE(left.ok());
        EXPECT_NE(left.code(), 0u);
        EXPECT_FALSE(left.text().empty());
    }
}

} // namespace
