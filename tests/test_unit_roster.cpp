// The roster of attached units a chooser lists: every unit with its port and model, each
// model read once per attachment, and the session's own unit never read behind its back.

#include <gtest/gtest.h>

#include "device/discovery.h"
#include "session/unit_roster.h"
#include "support/sim_fixture.h"

using namespace gpsu;
using gpsu::test::modelOptions;
using gpsu::test::SimFixture;

namespace {

TEST(UnitRoster, ListsEveryUnitWithItsModelReadOnce) {
    setUsbEnabled(false);
    SimFixture first(modelOptions(1));
    SimFixture second(modelOptions(2));
    UnitRoster roster;
    const std::uint64_t before = roster.changes();

    // The first unit is the session's: its model comes from the session, unread here.
    const std::uint64_t firstUploads = first.unit().counters().uploads;
    roster.update(listDfuInterfaces(), first.path(), 0);
    std::vector<RosterEntry> units = roster.units();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].info.path, first.path());
    EXPECT_EQ(units[0].model, 0);
    EXPECT_EQ(first.unit().counters().uploads, firstUploads);
    EXPECT_EQ(units[1].model, 2);
    EXPECT_EQ(rosterEntryText(units[1]), "Model 2 \u00B7 port sim-" + second.path().substr(4));
    EXPECT_EQ(rosterEntryText(units[0]), "Unit \u00B7 port sim-" + first.path().substr(4));
    EXPECT_NE(roster.changes(), before);

    // Once known, a model is not read again; an unchanged look is no change.
    const std::uint64_t secondUploads = second.unit().counters().uploads;
    const std::uint64_t changes = roster.changes();
    roster.update(listDfuInterfaces(), first.path(), 0);
    EXPECT_EQ(second.unit().counters().uploads, secondUploads);
    EXPECT_EQ(roster.changes(), changes);

    roster.update(listDfuInterfaces(), first.path(), 1);
    EXPECT_EQ(roster.units()[0].model, 1) << "the session's model, once it has read it";

    // A unit that leaves is forgotten, and read afresh when it comes back.
    second.unit().vanish();
    roster.update(listDfuInterfaces(), first.path(), 1);
    EXPECT_EQ(roster.units().size(), 1u);
    second.unit().reappear();
    roster.update(listDfuInterfaces(), first.path(), 1);
    ASSERT_EQ(roster.units().size(), 2u);
    EXPECT_EQ(roster.units()[1].model, 2);
    EXPECT_GT(second.unit().counters().uploads, secondUploads);
}

} // namespace
