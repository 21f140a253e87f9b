// The backup layer: how an area's bytes are kept (stretches of data, 0xFF elsewhere), the
// manifest read strictly, and backups and restores of simulated units in process: the
// requests they send, their job on the session, and units backed up side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "backup/backup_check.h"
#include "backup/backup_failure.h"
#include "backup/backup_manifest.h"
#include "backup/erased_extents.h"
#include "backup/unit_backup.h"
#include "backup/unit_restore.h"
#include "settings/settings_block.h"
#include "sim/sim_unit.h"
#include "support/sim_fixture.h"
#include "support/sim_profiles.h"
#include "support/temp_dir.h"

using namespace gpsu;
using gpsu::test::SimFixture;
using gpsu::test::TempDir;

namespace {

// Bytes of 0xFF count as holding no data, so the cases start from such a block and set single
// bytes in it.
std::vector<std::uint8_t> erased(std::size_t n) { return std::vector<std::uint8_t>(n, 0xFF); }

TEST(BackupExtents, OnlyGranulesHoldingDataAreKeptAndComeBackWhole) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<Extent> extents; // with a granule of 16
    };
    // Takes the bytes by value and returns them, so calls can nest to set several bytes. The index
    // is not checked and must lie below the size.
    auto with = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    // Extents are {offset, length} pairs that start on a multiple of 16. Byte 20 lies in granule
    // 16 to 31, giving {16, 16}. Bytes 15 and 16 touch two adjacent granules, which become one
    // stretch {0, 32}. Of 70 bytes the last granule has only 6, so its stretch is {64, 6} and does
    // not run past the end.
    const Case cases[] = {
        {"all erased", erased(64), {}},
        {"nothing at all", {}, {}},
        {"one byte in the second granule", with(erased(64), 20, 0x00), {{16, 16}}},
        {"neighbours merge", with(with(erased(64), 15, 0x7F), 16, 0x7F), {{0, 32}}},
        {"an erased granule splits", with(with(erased(64), 0, 1), 40, 1), {{0, 16}, {32, 16}}},
        {"a short last granule", with(erased(70), 69, 0xFE), {{64, 6}}},
        {"0xFF inside data stays", std::vector<std::uint8_t>{1, 0xFF, 0xFF, 2}, {{0, 4}}},
    };
    for (const Case& c : cases) {
        const auto extents = dataExtents(c.bytes, 16);
        EXPECT_EQ(extents, c.extents) << c.name;
        const auto packed = packExtents(c.bytes, extents);
        // The full size has to be passed in, because erased bytes leave no trace in the extents:
        // for 64 erased bytes both the extents and the packed bytes are empty.
        const auto back = unpackExtents(packed, extents, std::uint32_t(c.bytes.size()));
        ASSERT_TRUE(back) << c.name << ": " << back.text();
        EXPECT_EQ(*back, c.bytes) << c.name;
    }
}

TEST(BackupExtents, StretchesThatDoNotFitTheAreaAreRefused) {
    // In the first three cases the lengths add up to these 8 bytes, so only the position of a
    // stretch can be refused. The last two fit the area but need 12 bytes and 4.
    const std::vector<std::uint8_t> packed(8, 0);
    struct Case {
        const char* name;
        std::vector<Extent> extents;
        const char* says;
    };
    const Case cases[] = {
        {"overlap", {{0, 4}, {2, 4}}, "overlap or are out of order"},
        {"out of order", {{8, 4}, {0, 4}}, "overlap or are out of order"},
        {"past the end", {{60, 8}}, "runs past the area's 64 bytes"},
        {"too few bytes", {{0, 4}, {8, 8}}, "fewer than its stretches of data need"},
        {"bytes left over", {{0, 4}}, "4 more than its stretches of data"},
    };
    for (const Case& c : cases) {
        const auto back = unpackExtents(packed, c.extents, 64);
        ASSERT_FALSE(back) << c.name;
        EXPECT_EQ(back.code(), BACKUP_ERR_DAMAGED);
        EXPECT_NE(back.text().find(c.says), std::string::npos) << c.name << ": " << back.text();
    }
}

// The refusal test below searches the written text for these values, such as length 0x100000 as
// 1048576, so a change here must be made there too. The file names differ because two areas may
// not share one, and the second area has no extents, as one that is erased throughout.
BackupManifest sampleManifest() {
    BackupManifest m;
    m.toolVersion = "0.1.0";
    m.date = "2026-12-17T20:14:44Z";
    m.model = 2;
    m.modelId = {0x30, 0x06};
    m.description = "STM Device in DFU Mode";
    m.serial = "3276365D3430";
    m.portPath = "1-4.2";
    m.areas = {{0, "Internal Flash", 0x08000000, 0x100000, "alt0.bin", std::string(64, 'a'), {{0, 4096}}},
               {1, "External Flash", 0, 0x800000, "alt1.bin", std::string(64, '0'), {}}};
    return m;
}

TEST(BackupManifestText, WhatIsWrittenReadsBackTheSame) {
    const BackupManifest m = sampleManifest();
    const std::string text = manifestJson(m);
    EXPECT_NE(text.find("\"start\": \"0x08000000\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"model_id\": \"30 06\""), std::string::npos) << text;
    const auto back = parseManifest(text);
    ASSERT_TRUE(back) << back.text();
    // Comparing the text written from the parsed manifest covers whatever the writer puts out,
    // with no need to list the fields one by one.
    EXPECT_EQ(manifestJson(*back), text);
    EXPECT_EQ(back->modelId, m.modelId);
    EXPECT_EQ(back->areas[0].extents, m.areas[0].extents);
}

TEST(BackupManifestText, AManifestThatIsNotQuiteRightIsRefusedSayingWhy) {
    const std::string good = manifestJson(sampleManifest());
    // Changes the first occurrence only, which is area 1 where both areas have the same key. A
    // pattern that is not found fails the test by itself, since the unchanged manifest would be a
    // valid one.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        const char* says;
    };
    // Messages number the areas from 1. Area 1 starts at 134217728, and 4294967296 - 134217728
    // leaves 4160749568 bytes of 32-bit address space, so a length of 4160749569 is the first to
    // be refused. The same start written in decimal is refused for its form, not its value.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {replaced("\"format\": 1", "\"format\": 2"), "its format is 2"},
        {replaced("\"model\": 2", "\"model\": 3"), "\"model\" of the manifest is not a whole number from 0 to 2"},
        {replaced("\"model_id\": \"30 06\"", "\"model_id\": \"3006\""), "\"model_id\" is not two hex bytes"},
        {replaced("\"0x08000000\"", "\"134217728\""), "\"start\" of area 1 is not a 32-bit 0x-hex address"},
        // One byte past the end of the address space; the byte before would fit.
        {replaced("\"length\": 1048576", "\"length\": 4160749569"), "area 1 is empty or runs past"},
        {replaced("\"length\": 8388608", "\"length\": 0"), "area 2 is empty or runs past"},
        {replaced("\"alt0.bin\"", "\"../alt0.bin\""), "area 1 names a file outside the folder"},
        {replaced("\"alt0.bin\"", "\"manifest.json\""), "area 1 names a file outside the folder"},
        {replaced("\"alt0.bin\"", "\"alt1.bin\""), "two areas share the file alt1.bin"},
        {replaced(std::string(64, 'a'), std::string(64, 'A')), "is not 64 lower-case hex digits"},
        {replaced("\"data\": [\n        [\n          0,\n          4096\n        ]\n      ]", "\"data\": [[0]]"),
         "holds something other than [offset, length] pairs"},
        {replaced("\"serial\"", "\"serial number\""), "\"unit\" has no \"serial\""},
        // Well-formed, but a number no double holds.
        {replaced("\"format\": 1", "\"format\": 9309e885"), "a number is out of range"},
    };
    for (const Case& c : cases) {
        const auto read = parseManifest(c.text);
        ASSERT_FALSE(read) << c.says;
        EXPECT_EQ(read.code(), BACKUP_ERR_DAMAGED);
        EXPECT_NE(read.text().find(c.says), std::string::npos) << read.text();
    }
}

// Reads a whole area straight from the simulated unit, to compare with what went through the
// session. Any alternate other than 0 reads area 1.
std::vector<std::uint8_t> unitFlash(const SimFixture& sim, std::uint8_t alternate) {
    return alternate == 0 ? sim.flash(0, sim::SIM_ALT0_BASE, sim::SIM_ALT0_SIZE)
                          : sim.flash(1, sim::SIM_ALT1_BASE, sim::SIM_ALT1_SIZE);
}

// The read goes at the transfer limit: one UPLOAD per block and a handful of requests per
// area around them, also where the block numbers run out and the pointer is set again.
TEST(UnitBackup, ReadsEveryByteWithOneUploadPerBlock) {
    // With 64-byte blocks an area of 8 MiB takes 131072 blocks, more than a 16-bit block number
    // can count; with 2048 bytes it takes 4096 and the numbers suffice.
    for (std::uint16_t transferSize : {2048, 64}) {
        SCOPED_TRACE(transferSize);
        sim::SimOptions options;
        options.transferSize = transferSize;
        SimFixture sim(options);
        UnitSession session(sim.path());
        session.poll();
        TempDir dir;
        // Taken after the poll, so that the differences below hold the requests of the backup
        // alone.
        const sim::SimCounters before = sim.unit().counters();
        ASSERT_TRUE(backupUnit(session, dir.path()).ok());
        const sim::SimCounters after = sim.unit().counters();

        const std::uint64_t blocks = (sim::SIM_ALT0_SIZE + sim::SIM_ALT1_SIZE) / transferSize;
        // The backup sends one upload that belongs to no area block, and the exact count has to
        // allow for it.
        const std::uint64_t modelRead = 1;
        EXPECT_EQ(after.uploads - before.uploads, blocks + modelRead);
        // Uploads are control transfers too, so they are subtracted to leave the rest.
        const std::uint64_t others =
            (after.controlTransfers - before.controlTransfers) - (after.uploads - before.uploads);
        // The same bound holds for both transfer sizes. A single extra request per block would
        // exceed it many times over, even at 2048 bytes.
        EXPECT_LT(others, 80u) << "requests besides the uploads";
        EXPECT_EQ(after.errorStates, 0u);

        const auto backup = checkBackup(dir.path());
        ASSERT_TRUE(backup) << backup.text();
        // Stops the test here if an area is absent, as the lines below index both.
        ASSERT_EQ(backup->bytes.size(), 2u);
        EXPECT_TRUE(backup->bytes[0] == unitFlash(sim, 0));
        EXPECT_TRUE(backup->bytes[1] == unitFlash(sim, 1));
        EXPECT_EQ(backup->manifest.model, 1);
        EXPECT_EQ(backup->manifest.serial, session.identity().serial);
    }
}

// The lead's --all runs one backup per unit, each on a thread of its own.
TEST(UnitBackup, UnitsAreBackedUpSideBySide) {
    // The two units are of different models, so a backup that mixed up the sessions would show in
    // its manifest.
    SimFixture first(gpsu::test::modelOptions(1));
    SimFixture second(gpsu::test::modelOptions(2));
    UnitSession one(first.path()), two(second.path());
    one.poll();
    two.poll();
    TempDir dir;
    // Each thread writes its own status and folder, and the statuses are read only after both
    // joins, so no lock is needed.
    Status oneDone, twoDone;
    std::thread a([&] { oneDone = backupUnit(one, dir / "one"); });
    std::thread b([&] { twoDone = backupUnit(two, dir / "two"); });
    a.join();
    b.join();
    ASSERT_TRUE(oneDone.ok()) << oneDone.text();
    ASSERT_TRUE(twoDone.ok()) << twoDone.text();
    const auto oneBackup = checkBackup(dir / "one");
    const auto twoBackup = checkBackup(dir / "two");
    ASSERT_TRUE(oneBackup && twoBackup);
    EXPECT_EQ(oneBackup->manifest.model, 1);
    EXPECT_EQ(twoBackup->manifest.model, 2);
    EXPECT_TRUE(oneBackup->bytes[1] == unitFlash(first, 1));
    EXPECT_TRUE(twoBackup->bytes[1] == unitFlash(second, 1));
}

TEST(UnitBackup, BackupAndRestoreAreJobsOfTheSession) {
    SimFixture sim;
    UnitSession session(sim.path());
    session.poll();
    TempDir dir;
    ASSERT_TRUE(backupUnit(session, dir / "backup").ok());
    EXPECT_FALSE(session.busy()) << "the job ends with the backup";

    const struct {
        UnitJob holding;
        const char* says;
    } cases[] = {{UnitJob::Update, "the unit is busy updating"},
                 {UnitJob::Backup, "the unit is busy backing up"},
                 {UnitJob::Restore, "the unit is busy restoring a backup"}};
    for (const auto& c : cases) {
        // The lease lives until the end of the loop body. Its destruction frees the session,
        // without which begin would fail for the next job.
        std::optional<UnitJobLease> held = session.begin(c.holding);
        ASSERT_TRUE(held);
        const Status backup = backupUnit(session, dir / "refused");
        // Restores from the backup made above, so a bad folder cannot be the cause of the refusal.
        const Status restore = restoreUnit(session, dir / "backup", {});
        for (const Status* s : {&backup, &restore}) {
            EXPECT_EQ(s->code(), UNIT_BUSY);
            // The text names the job that holds the session, not the one refused, and is therefore
            // the same for both calls.
            EXPECT_EQ(s->text(), c.says);
        }
        // The refusal has to come before the target folder is created, so that no empty backup is
        // left behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "refused"));
    }
}

// TEST_P needs a test class that also carries a parameter; the second base supplies it, and the
// body runs once for each profile.
class UnitRestore : public ::testing::Test, public gpsu::test::ProfileParam {};

// The settings block changed after the backup: the restore reads every sector, erases and
// writes that one alone, and tells its progress stage by stage, area by area.
TEST_P(UnitRestore, WritesOnlyTheSectorThatDiffers) {
    SimFixture sim(unitOptions());
    UnitSession session(sim.path());
    session.poll();
    TempDir dir;
    ASSERT_TRUE(backupUnit(session, dir.path()).ok());
    const auto before = unitFlash(sim, 1);
    ASSERT_TRUE(session.device().writeSettings(std::vector<std::uint8_t>(SETTINGS_BLOCK_LENGTH, 0x12)).ok());
    // If the settings write changed nothing, the restore would have no sector to write and the
    // counts below would prove nothing.
    ASSERT_NE(unitFlash(sim, 1), before);

    // Taken after the settings write, so that an erase made by it is not counted as the restore's.
    const sim::SimCounters start = sim.unit().counters();
    std::set<std::pair<BackupStage, std::size_t>> seen; // stage and area
    // Kept per stage and not per area: progress must not fall back when a stage moves from area 0
    // to area 1. A stage not seen yet starts at 0.
    std::map<BackupStage, std::uint64_t> last;
    RestoreReport report;
    const Status restored = restoreUnit(
        session, dir.path(), {.verify = true},
        [&](const AreaProgress& p) {
            seen.insert({p.stage, p.area});
            EXPECT_GE(p.done, last[p.stage]);
            EXPECT_LE(p.done, p.total);
            last[p.stage] = p.done;
        },
        &report);
    ASSERT_TRUE(restored.ok()) << restored.text();
    EXPECT_TRUE(unitFlash(sim, 1) == before);
    const sim::SimCounters end = sim.unit().counters();
    // The erase count comes from the simulated unit and the next one from the restore's report, so
    // the report is checked against what really happened.
    EXPECT_EQ(end.sectorErases - start.sectorErases, 1u);
    EXPECT_EQ(report.sectorsWritten(), 1u);
    ASSERT_EQ(report.areas.size(), 2u);
    EXPECT_EQ(report.areas[1].sectorsWritten, 1u);
    EXPECT_EQ(report.areas[1].sectors, 2048u);
    EXPECT_TRUE(report.verified);
    EXPECT_TRUE(gpsu::test::noErrorStates(sim.unit()));
    // Area 0 has no differing sector and so is neither erased nor written, yet it is compared and
    // verified like area 1.
    const std::set<std::pair<BackupStage, std::size_t>> expected = {
        {BackupStage::Comparing, 0}, {BackupStage::Comparing, 1}, {BackupStage::Erasing, 1},
        {BackupStage::Writing, 1},   {BackupStage::Verifying, 0}, {BackupStage::Verifying, 1}};
    EXPECT_EQ(seen, expected);
    // Writing counts the bytes of the differing sectors only, so it ends at 4096 and not at the
    // size of the area.
    EXPECT_EQ(last[BackupStage::Writing], 4096u) << "one 4 KiB sector";
}

// Without this the parameterized test above would have no parameters to run with.
INSTANTIATE_ON_EACH_PROFILE(UnitRestore);

} // namespace
