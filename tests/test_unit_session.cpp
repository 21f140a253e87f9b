// The unit session: presence as events, the model read once per attachment and forgotten
// with the unit, and one job at a time with a refusal that names the job running.

#include <gtest/gtest.h>

#include "session/unit_session.h"
#include "sim/sim_fault_spec.h"
#include "support/sim_fixture.h"

using namespace gpsu;
using gpsu::test::modelOptions;
using gpsu::test::SimFixture;

namespace {

// Presence changes show only through `poll()`, and each change is returned once. A poll that finds
// no unit before any was seen gives None rather than Lost. The first arrival gives Attached, and
// an arrival after a loss gives Back.
TEST(UnitSessionPresence, AttachLossAndReturnAreToldOnce) {
    SimFixture sim;
    // The unit has to be gone before the session's first poll, or that poll would already return
    // Attached.
    sim.unit().vanish();
    UnitSession session;
    EXPECT_EQ(session.poll(), PresenceChange::None);
    EXPECT_FALSE(session.attached());
    EXPECT_EQ(session.deviceState().load(), DS_NODEVICE);

    sim.unit().reappear();
    EXPECT_EQ(session.poll(), PresenceChange::Attached);
    EXPECT_TRUE(session.attached());
    EXPECT_EQ(session.deviceState().load(), DS_READY);
    EXPECT_EQ(session.identity().path, sim.path());
    EXPECT_EQ(session.identity().description, DFU_DEVICE_DESCRIPTION);
    // `rfind` with position 0 can match only at the start, so this is a prefix test; the rest of
    // the serial is left open.
    EXPECT_EQ(session.identity().serial.rfind("SIM-UNIT-", 0), 0u) << session.identity().serial;
    // `substr(4)` drops the four characters of `SIM:`, so a path `SIM:0` has the port `sim-0`.
    EXPECT_EQ(session.identity().portPath, "sim-" + sim.path().substr(4))
        << "each simulated unit has a port of its own";
    EXPECT_EQ(session.poll(), PresenceChange::None);

    sim.unit().vanish();
    EXPECT_EQ(session.poll(), PresenceChange::Lost);
    EXPECT_EQ(session.deviceState().load(), DS_NODEVICE);
    EXPECT_EQ(session.poll(), PresenceChange::None);

    sim.unit().reappear();
    EXPECT_EQ(session.poll(), PresenceChange::Back);
}

// The state is shared: a running job may write it while `poll()` goes on. A poll that finds the
// unit still there must leave DS_WRITING alone, while a loss overrides whatever is set.
TEST(UnitSessionPresence, AnUpdatesStateIsNotOverwrittenWhileTheUnitIsThere) {
    SimFixture sim;
    UnitSession session;
    session.poll();
    session.deviceState() = DS_WRITING;
    session.poll();
    EXPECT_EQ(session.deviceState().load(), DS_WRITING);
    sim.unit().vanish();
    session.poll();
    EXPECT_EQ(session.deviceState().load(), DS_NODEVICE);
}

// With a path given at construction, the coming and going of other interfaces is no event. The
// second unit's departure yields None, and just the named one's yields Lost.
TEST(UnitSessionPresence, AFixedPathFollowsOnlyThatInterface) {
    SimFixture first;
    SimFixture second;
    UnitSession session(first.path());
    EXPECT_EQ(session.poll(), PresenceChange::Attached);
    EXPECT_EQ(session.identity().path, first.path());
    second.unit().vanish();
    EXPECT_EQ(session.poll(), PresenceChange::None);
    first.unit().vanish();
    EXPECT_EQ(session.poll(), PresenceChange::Lost);
}

TEST(UnitSessionPresence, TheUnitFoundStaysTheOneWorkedOnWhileOthersComeAndGo) {
    SimFixture first(modelOptions(1));
    UnitSession session;
    EXPECT_EQ(session.poll(), PresenceChange::Attached);
    // The model is read before the second unit appears, so the later check for 1 would fail if the
    // session dropped it or took the newcomer's 2.
    EXPECT_EQ(session.readModel().model(), 1);
    // A second unit is listed after the first; the session keeps to the first, and to its
    // model.
    SimFixture second(modelOptions(2));
    EXPECT_EQ(session.poll(), PresenceChange::None);
    EXPECT_EQ(session.identity().path, first.path());
    EXPECT_EQ(session.model(), 1);
    // The first goes: that is a loss, never a quiet move to the second.
    first.unit().vanish();
    EXPECT_EQ(session.poll(), PresenceChange::Lost);
    EXPECT_EQ(session.model(), 0);
}

// `pin()` turns the unit now attached into the chosen one by keeping its path, while `choose()`
// sets a path directly. Once a path is held, `poll()` looks for that interface alone, even when
// another unit is attached and this one is gone.
TEST(UnitSessionPresence, APinnedOrChosenUnitIsTheOnlyOneWorkedOn) {
    SimFixture first(modelOptions(1));
    SimFixture second(modelOptions(2));
    UnitSession session;
    session.pin(); // nothing attached yet: nothing to hold to
    EXPECT_EQ(session.chosenPath(), "");
    EXPECT_EQ(session.poll(), PresenceChange::Attached);
    EXPECT_EQ(session.identity().path, second.path()) << "the one listed last";
    session.pin();
    EXPECT_EQ(session.chosenPath(), second.path());

    second.unit().vanish();
    EXPECT_EQ(session.poll(), PresenceChange::Lost);
    // The poll after a loss is the one that could pick up a different unit, so it takes this
    // second call to show that the pin holds.
    EXPECT_EQ(session.poll(), PresenceChange::None) << "the first unit is there, but was not chosen";
    EXPECT_FALSE(session.attached());

    session.choose(first.path());
    // Back, not Attached, although this session has never worked on the first unit: the session
    // has had a unit before, and that decides the event.
    EXPECT_EQ(session.poll(), PresenceChange::Back);
    EXPECT_EQ(session.identity().path, first.path());
    EXPECT_EQ(session.readModel().model(), 1);
    second.unit().reappear();
    EXPECT_EQ(session.poll(), PresenceChange::None);
    EXPECT_EQ(session.identity().path, first.path());

    // Choosing another is as if the unit went and another came: nothing of it is kept.
    session.choose(second.path());
    // The choice takes effect before any poll: attachment and model are cleared at once. The next
    // poll therefore reports Back directly, with no Lost in between.
    EXPECT_FALSE(session.attached());
    EXPECT_EQ(session.model(), 0);
    EXPECT_EQ(session.poll(), PresenceChange::Back);
    EXPECT_EQ(session.readModel().model(), 2);
}

// The simulated unit's upload counter tells a real read from a remembered answer: it rises on the
// first `readModel()`, stays put on the second, and rises again after the unit has gone and
// returned. A model of 0 means not known.
TEST(UnitSessionModel, IsReadOncePerAttachmentAndForgottenWithTheUnit) {
    SimFixture sim(modelOptions(1));
    UnitSession session;
    session.poll();
    EXPECT_EQ(session.model(), 0);

    const std::uint64_t before = sim.unit().counters().uploads;
    EXPECT_EQ(session.readModel().model(), 1);
    const std::uint64_t afterFirst = sim.unit().counters().uploads;
    EXPECT_GT(afterFirst, before);
    EXPECT_EQ(session.readModel().model(), 1);
    EXPECT_EQ(sim.unit().counters().uploads, afterFirst) << "a known model is not read again";
    EXPECT_EQ(session.modelId(), (std::array<std::uint8_t, 2>{0x88, 0x77}));

    sim.unit().vanish();
    // The session learns of the departure here; the poll is what clears the model and its two id
    // bytes.
    session.poll();
    EXPECT_EQ(session.model(), 0);
    EXPECT_EQ(session.modelId(), (std::array<std::uint8_t, 2>{0, 0}));
    sim.unit().reappear();
    session.poll();
    EXPECT_EQ(session.readModel().model(), 1);
    EXPECT_GT(sim.unit().counters().uploads, afterFirst) << "a unit that came back is read afresh";
}

TEST(UnitSessionModel, AReadCutShortLeavesTheModelUnknown) {
    SimFixture sim(modelOptions(1));
    UnitSession session;
    session.poll();
    sim::SimFaults faults;
    std::string error;
    ASSERT_TRUE(sim::addSimFaultSpec("vanish:upload", faults, &error)) << error;
    // The fault is set after the poll, so the session is attached when the read starts and the
    // unit disappears in the middle of an upload.
    sim.unit().setFaults(faults);
    const ModelIdRead read = session.readModel();
    EXPECT_EQ(read.outcome, ModelIdRead::Outcome::Lost);
    EXPECT_FALSE(read.reason.empty());
    EXPECT_EQ(session.model(), 0);
    EXPECT_FALSE(session.busy()) << "the job ends with the read";
}

// `begin()` hands out a lease, and the unit stays busy for as long as that lease lives. A refusal
// gives an empty optional and names the job that is running, not the one asked for; a second job
// of the same kind is refused too.
TEST(UnitSessionJobs, ASecondJobIsRefusedNamingTheOneRunning) {
    SimFixture sim;
    UnitSession session;
    session.poll();
    std::optional<UnitJobLease> lease = session.begin(UnitJob::DatabaseRead);
    ASSERT_TRUE(lease);
    EXPECT_EQ(session.runningJob(), UnitJob::DatabaseRead);

    const struct {
        UnitJob job;
    } refused[] = {{UnitJob::SettingsWrite}, {UnitJob::Update}, {UnitJob::MemoryRead}, {UnitJob::DatabaseRead}};
    for (const auto& c : refused) {
        std::string why;
        EXPECT_FALSE(session.begin(c.job, &why)) << unitJobName(c.job);
        EXPECT_EQ(why, "the unit is busy reading the database");
    }
    // Reading the model is itself a job, so it meets the same refusal. It reports Dismissed,
    // distinct from the Lost of a read that was cut off, and leaves the model unknown.
    const ModelIdRead read = session.readModel();
    EXPECT_EQ(read.outcome, ModelIdRead::Outcome::Dismissed);
    EXPECT_EQ(read.reason, "the unit is busy reading the database");
    EXPECT_EQ(session.model(), 0);

    lease.reset();
    EXPECT_FALSE(session.busy());
    // The lease returned here is a temporary, so it is given back as soon as the check is done.
    EXPECT_TRUE(session.begin(UnitJob::SettingsWrite));
}

// The port is what stands between `USB:` and the next colon, or the end if there is none:
// `USB:1-2.3:1.0` gives `1-2.3`. Any other prefix gives an empty string.
TEST(UnitSessionIdentity, TheUsbPortIsThePathsBusAndPorts) {
    const struct {
        const char* path;
        const char* port;
    } cases[] = {
        {"USB:1-2.3:1.0", "1-2.3"},
        {"USB:3-1:1.2", "3-1"},
        {"USB:7-4.1.2", "7-4.1.2"}, // no configuration part
        {"SIM:0", ""},
        {"", ""},
        {"usb:1-2:1.0", ""}, // paths are kept upper case: anything else is not a USB path
    };
    for (const auto& c : cases) EXPECT_EQ(usbPortPath(c.path), c.port) << c.path;
}

// `run()` takes the lease, calls the body with access to the unit, and frees the unit when the
// body returns, whether it succeeded or failed.
TEST(UnitSessionJobs, AJobRunsWithTheUnitHeldAndItsFailureKeepsCodeAndText) {
    SimFixture sim;
    UnitSession session;
    session.poll();
    const Status done = session.run(UnitJob::MemoryRead, [&](UnitAccess&) {
        EXPECT_EQ(session.runningJob(), UnitJob::MemoryRead);
        return Status();
    });
    EXPECT_TRUE(done);
    EXPECT_FALSE(session.busy());

    // No poll follows, so the session has not yet noticed the loss; the error has to come out of
    // the job itself.
    sim.unit().vanish();
    const Status lost = session.run(UnitJob::MemoryRead, [](UnitAccess& device) {
        std::uint8_t buffer[16];
        return device.readMemory(buffer, 0);
    });
    ASSERT_FALSE(lost);
    EXPECT_EQ(lost.code(), DFU_ERR_NO_DEVICE);
    EXPECT_FALSE(lost.text().empty());

    std::optional<UnitJobLease> held = session.begin(UnitJob::SettingsWrite);
    // The flag shows that a refused job's body is never entered, which the returned status alone
    // would not prove.
    bool ran = false;
    const Status refused = session.run(UnitJob::DatabaseRead, [&](UnitAccess&) {
        ran = true;
        return Status();
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(refused.code(), UNIT_BUSY);
    EXPECT_EQ(refused.text(), "the unit is busy writing the settings");
}

// No unit is attached here: leases depend on the session alone, not on presence.
TEST(UnitSessionJobs, AMovedLeaseGivesTheUnitBackOnce) {
    UnitSession session;
    std::optional<UnitJobLease> first = session.begin(UnitJob::Update);
    ASSERT_TRUE(first);
    UnitJobLease moved = std::move(*first);
    // Moving out of `*first` leaves the optional engaged, so this reset really destroys a
    // moved-from lease. If that lease still counted as holder, the unit would be freed while
    // `moved` has it.
    first.reset();
    EXPECT_EQ(session.runningJob(), UnitJob::Update) << "the moved-from lease gives nothing back";
    moved.release();
    EXPECT_FALSE(session.busy());
    std::optional<UnitJobLease> next = session.begin(UnitJob::MemoryRead);
    ASSERT_TRUE(next);
    moved.release();
    EXPECT_EQ(session.runningJob(), UnitJob::MemoryRead) << "a released lease never frees another job";
}

} // namespace
