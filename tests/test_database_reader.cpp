// Reading the camera database and the user points out of a simulated unit: the list's
// own block-by-block reading, and the fast reader the window and the command line use,
// which must give the same rows from any unit, sound or faulty.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "database/db_records.h"
#include "sim/sim_unit.h"
#include "support/crafted_unit.h"
#include "support/sim_fixture.h"
#include "support/sim_profiles.h"
#include "support/temp_dir.h"
#include "unit/database_reader.h"
#include "unit/unit_access.h"

using namespace gpsu;
using namespace gpsu::db;
using gpsu::test::CraftedUnit;
using gpsu::test::erasedExternalFlash;
using gpsu::test::noErrorStates;
using gpsu::test::SimFixture;
using Bytes = std::vector<std::uint8_t>;
using Cells = std::array<std::string, COLUMN_COUNT>;

namespace {

// Coordinates are in ten-thousandths of a degree, so camera(0) lies at latitude 40.0000, longitude
// -2.0000, with IDX 1. The types run from 1 to 7 and never hit 255: a record made here cannot pass
// for an end mark, which starts with two 0xFF bytes.
DB_RECORD camera(std::int32_t i) {
    DB_RECORD r;
    r.type = std::uint8_t(1 + i % 7);
    r.y = 400000 + i * 3 - (i % 11) * 1000;
    r.x = -20000 + i * 7;
    r.direction = std::uint16_t(i * 13 % 360);
    r.speed = std::uint8_t(30 + i % 9 * 10);
    r.idx = i + 1;
    r.dirType = std::uint8_t(i % 3);
    return r;
}

// For the counts used here, up to 170, Y runs from 450000 (0x6DDD0) down to 447127 (0x6D297), so
// its low 16 bits are never 0xFFFF and no point reads as an end mark.
USER_RECORD userPoint(std::int32_t i) {
    USER_RECORD r;
    r.y = 450000 - i * 17;
    r.x = 48000 + i * 5;
    r.direction = std::uint16_t(i * 45 % 360);
    r.type = std::uint8_t(1 + i % 3);
    return r;
}

void putCameras(Bytes& flash, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i)
        camera(i).encode(
            std::span(flash).subspan(DB_RECORDS_ADDRESS + std::size_t(i) * DB_RECORD::SIZE, DB_RECORD::SIZE));
}

void putUserPoints(Bytes& flash, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i)
        userPoint(i).encode(
            std::span(flash).subspan(USER_RECORDS_ADDRESS + std::size_t(i) * USER_RECORD::SIZE, USER_RECORD::SIZE));
}

// Two bytes decide it; the rest of the record and the records after it stay, so a reader that runs
// past the mark gives extra rows.
void putEndMark(Bytes& flash, std::uint32_t at) {
    flash[at] = 0xFF;
    flash[at + 1] = 0xFF;
}

std::uint32_t cameraAt(std::uint32_t i) { return DB_RECORDS_ADDRESS + i * std::uint32_t(DB_RECORD::SIZE); }
std::uint32_t userAt(std::uint32_t i) { return USER_RECORDS_ADDRESS + i * std::uint32_t(USER_RECORD::SIZE); }

// What a read must give, worked out from the flash itself: whole blocks in order, those
// touching a failing range left out, each table up to its first end mark.
std::vector<DatabaseRow> expectedRows(const Bytes& flash, UploadSelection selection,
                                      const std::vector<sim::SimAddressRange>& failing = {}) {
    std::vector<DatabaseRow> rows;
    // A block counts as unreadable as a whole as soon as one byte of it fails. The 1 is matched
    // against the first field of each range.
    auto readable = [&](std::uint32_t address, std::uint32_t length) {
        for (const auto& range : failing)
            if (range.overlaps(1, address, length)) return false;
        return true;
    };
    if (selection.db) {
        // Setting end stops both loops. A failing block is passed over before it is looked into,
        // so a mark inside it stays unseen and reading goes on with the next block.
        for (std::uint32_t b = 0, end = 0; b < DB_MAX_BLOCKS && !end; ++b) {
            const std::uint32_t block = DB_RECORDS_ADDRESS + b * DB_RECORD::BLOCK_SIZE;
            if (!readable(block, DB_RECORD::BLOCK_SIZE)) continue;
            for (std::uint32_t r = 0; r < RECORDS_PER_BLOCK && !end; ++r) {
                auto bytes = std::span(flash).subspan(block + r * DB_RECORD::SIZE, DB_RECORD::SIZE);
                if (DB_RECORD::isEndMark(bytes)) end = 1;
                else rows.push_back(DB_RECORD::decode(bytes).toRow());
            }
        }
    }
    if (selection.user) {
        for (std::uint32_t b = 0, end = 0; b < USER_MAX_BLOCKS && !end; ++b) {
            const std::uint32_t block = USER_RECORDS_ADDRESS + b * USER_RECORD::BLOCK_SIZE;
            if (!readable(block, USER_RECORD::BLOCK_SIZE)) continue;
            for (std::uint32_t r = 0; r < RECORDS_PER_BLOCK && !end; ++r) {
                auto bytes = std::span(flash).subspan(block + r * USER_RECORD::SIZE, USER_RECORD::SIZE);
                // A user point is numbered by the rows already gathered: after 30 cameras the
                // first becomes 31, and if camera blocks were skipped the numbers move down with
                // them.
                if (USER_RECORD::isEndMark(bytes)) end = 1;
                else rows.push_back(USER_RECORD::decode(bytes).toRow(rows.size()));
            }
        }
    }
    return rows;
}

std::vector<DatabaseRow> byBlocks(const std::string& path, UploadSelection selection) {
    UnitAccess device;
    device.setDevicePath(path);
    return readDatabaseByBlocks(device, selection);
}

constexpr UploadSelection BOTH{true, true};

class DatabaseReader : public ::testing::Test, public test::ProfileParam {};
INSTANTIATE_ON_EACH_PROFILE(DatabaseReader);

TEST_P(DatabaseReader, ANewUnitShowsItsSampleRows) {
    SimFixture sim{unitOptions()};
    const Bytes flash = sim.flash(1, 0, sim::SIM_ALT1_SIZE);
    const auto expected = expectedRows(flash, BOTH);
    ASSERT_EQ(expected.size(), 35u);
    // the first camera and the first user point of the sample, as the list shows them
    EXPECT_EQ(expected[0].cells, (Cells{"17", "4.8270", "45.7752", "1", "50", "0", "90"}));
    EXPECT_EQ(expected[30].cells, (Cells{"31", "4.8297", "45.7790", "1", "0", "1", "90"}));
    EXPECT_EQ(expected[30].origin, RowOrigin::UserPoint);

    EXPECT_EQ(byBlocks(sim.path(), BOTH), expected);
    const DatabaseReadResult fast = readDatabase(sim.path(), BOTH);
    EXPECT_EQ(fast.rows, expected);
    EXPECT_FALSE(fast.unitLost);
    EXPECT_EQ(fast.skippedBlocks, 0u);
    EXPECT_TRUE(noErrorStates(sim.unit()));
}

TEST_P(DatabaseReader, AUnitThatStartsInDfuErrorIsClearedAndRead) {
    SimFixture sim{unitOptions()};
    // The error is set before the read and nothing here clears it: readDatabase has to do so
    // itself.
    sim.unit().forceError(errUNKNOWN);
    EXPECT_EQ(readDatabase(sim.path(), BOTH).rows, expectedRows(sim.flash(1, 0, sim::SIM_ALT1_SIZE), BOTH));
    EXPECT_TRUE(noErrorStates(sim.unit()));
}

TEST_P(DatabaseReader, OnlyTheChosenTablesAreRead) {
    SimFixture sim{unitOptions()};
    const Bytes flash = sim.flash(1, 0, sim::SIM_ALT1_SIZE);
    for (UploadSelection selection : {UploadSelection{true, false}, UploadSelection{false, true}}) {
        const auto expected = expectedRows(flash, selection);
        EXPECT_EQ(expected.size(), selection.db ? 30u : 5u);
        EXPECT_EQ(byBlocks(sim.path(), selection), expected);
        EXPECT_EQ(readDatabase(sim.path(), selection).rows, expected);
    }
    // with no camera rows the user points are numbered from 1
    EXPECT_EQ(readDatabase(sim.path(), {false, true}).rows.front()[COL_IDX], "1");
    const auto before = sim.unit().counters().controlTransfers;
    EXPECT_TRUE(readDatabase(sim.path(), {}).rows.empty());
    EXPECT_EQ(sim.unit().counters().controlTransfers, before);
    EXPECT_TRUE(noErrorStates(sim.unit()));
}

TEST_P(DatabaseReader, TheFastReaderStopsAtTheTransferHoldingTheEndMark) {
    SimFixture sim{unitOptions()};
    // Only the difference counts, as the counter may already have run. 31 camera records of 17
    // bytes take 527 bytes, well within one transfer.
    const auto before = sim.unit().counters().uploads;
    readDatabase(sim.path(), BOTH);
    // 30 camera records and their end mark lie in the first transfer, the 5 user points
    // and theirs in the next
    EXPECT_EQ(sim.unit().counters().uploads - before, 2u);
    EXPECT_TRUE(noErrorStates(sim.unit()));
}

// The row counts are worked out by hand for each layout and held against expectedRows, so an error
// in that model shows up as well. fill is a plain function pointer, so its lambdas cannot capture.
struct Layout {
    const char* name;
    void (*fill)(Bytes&);
    std::size_t cameraRows, userRows;
};

const Layout LAYOUTS[] = {
    {"end mark at the first record", [](Bytes& f) { putUserPoints(f, 3); }, 0, 3},
    {"end mark in the middle of a block, records after it",
     [](Bytes& f) {
         putCameras(f, 200);
         // Record 25 lies in the first block of 40; the 174 records after it are still in the
         // flash and must not show.
         putEndMark(f, cameraAt(25));
         putUserPoints(f, 2);
     },
     25, 2},
    {"end mark in a later run",
     [](Bytes& f) {
         putCameras(f, 3000);
         putEndMark(f, cameraAt(2345));
     },
     2345, 0},
    {"400 full blocks and more records beyond",
     [](Bytes& f) {
         // 400 blocks of 40 records hold 16000; the last 100 lie past the table's limit, and it is
         // the limit, not a mark, that ends the reading.
         putCameras(f, 16100);
         putUserPoints(f, 1);
     },
     16000, 1},
    {"TYPE 255 at a negative latitude ends the table",
     [](Bytes& f) {
         putCameras(f, 60);
         DB_RECORD r = camera(10);
         r.type = 255;
         // -375000 is 0xFFFA4728. The type comes first in the record and the top byte of Y next,
         // so the record starts FF FF and reads as an end mark.
         r.y = -375000;
         r.encode(std::span(f).subspan(cameraAt(10), DB_RECORD::SIZE));
     },
     10, 0},
    {"TYPE 255 at a northern latitude is a record",
     [](Bytes& f) {
         putCameras(f, 60);
         // Camera 10 has Y 390030, 0x0005F38E, so the second byte is 00 and the 255 alone does not
         // end the table.
         f[cameraAt(10)] = 255;
     },
     60, 0},
    {"a user point whose Y has 0xFFFF as its low bytes ends the points",
     [](Bytes& f) {
         putCameras(f, 5);
         putUserPoints(f, 50);
         USER_RECORD r = userPoint(3);
         // The point starts with Y, low byte first, so 0x1234FFFF begins FF FF in the flash.
         // Points 0 to 2 stay, hence 3 rows.
         r.y = 0x1234FFFF;
         r.encode(std::span(f).subspan(userAt(3), USER_RECORD::SIZE));
     },
     5, 3},
    {"160 user points and more beyond",
     [](Bytes& f) {
         putCameras(f, 100);
         putUserPoints(f, 170);
     },
     100, 160},
    {"IDX FF FF FF FF and DIRECTION FF FF",
     [](Bytes& f) {
         DB_RECORD r = camera(0);
         r.idx = -1;
         r.direction = 0xFFFF;
         r.encode(std::span(f).subspan(cameraAt(0), DB_RECORD::SIZE));
     },
     1, 0},
};

// gtest finds this by argument-dependent lookup and prints the name in place of the struct's raw
// bytes.
void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

// "end mark at the first record", 2048, st-stack -> EndMarkAtTheFirstRecord_2048_StStack
template <class Case>
std::string caseName(const ::testing::TestParamInfo<std::tuple<Case, std::uint16_t, sim::SimProfile>>& info) {
    std::string name;
    // A letter is raised at the start and after each run of other characters, which are themselves
    // dropped, since a gtest name may hold only letters, digits and underscores. A digit also uses
    // up the flag: "400 full" gives 400Full.
    bool upper = true;
    for (const char* c = std::get<0>(info.param).name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name + "_" + std::to_string(std::get<1>(info.param)) + "_" + test::profileTestName(std::get<2>(info.param));
}

class DatabaseCraftedTables : public ::testing::TestWithParam<std::tuple<Layout, std::uint16_t, sim::SimProfile>> {};

TEST_P(DatabaseCraftedTables, BothReadersGiveTheRowsTheFlashHolds) {
    const auto& [layout, transferSize, profile] = GetParam();
    Bytes flash = erasedExternalFlash();
    layout.fill(flash);
    sim::SimOptions options;
    options.transferSize = transferSize;
    options.profile = profile;
    CraftedUnit unit(flash, options);

    const auto expected = expectedRows(flash, BOTH);
    std::size_t users = 0;
    for (const auto& row : expected) users += row.origin == RowOrigin::UserPoint;
    ASSERT_EQ(expected.size() - users, layout.cameraRows) << layout.name;
    ASSERT_EQ(users, layout.userRows) << layout.name;

    EXPECT_EQ(byBlocks(unit.path(), BOTH), expected) << layout.name;
    const DatabaseReadResult fast = readDatabase(unit.path(), BOTH);
    EXPECT_EQ(fast.rows, expected) << layout.name;
    EXPECT_FALSE(fast.unitLost);
    EXPECT_TRUE(noErrorStates(unit.unit()));
}

// Nine layouts at two transfer sizes give 18 tests for each profile. Neither 2048 nor 1024 is a
// multiple of the 680-byte block, so blocks and records fall across transfer borders.
INSTANTIATE_TEST_SUITE_P(Layouts, DatabaseCraftedTables,
                         ::testing::Combine(::testing::ValuesIn(LAYOUTS), ::testing::Values(2048, 1024),
                                            ::testing::ValuesIn(test::SIM_PROFILES)),
                         caseName<Layout>);

TEST_P(DatabaseReader, CellTextsOfTheSpecialValues) {
    Bytes flash = erasedExternalFlash();
    DB_RECORD r;
    r.idx = -1;
    r.direction = 0xFFFF;
    // -5 is -0.0005 degrees: the sign has to survive although the whole part is 0. A negative Y
    // this small has a top byte of 0xFF, but the type 9 before it keeps the record from being an
    // end mark.
    r.y = -5;
    r.x = 1271234;
    r.type = 9;
    r.encode(std::span(flash).subspan(cameraAt(0), DB_RECORD::SIZE));
    CraftedUnit unit(flash, unitOptions());
    const auto rows = readDatabase(unit.path(), BOTH).rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells, (Cells{"-1", "127.1234", "-0.0005", "9", "0", "0", "65535"}));
    EXPECT_TRUE(noErrorStates(unit.unit()));
}

TEST_P(DatabaseReader, AFullDatabaseIsReadInAtMostATenthMoreTransfersThanItsUploads) {
    Bytes flash = erasedExternalFlash();
    // Both tables are full to their limits, so no end mark cuts the reading short and the whole of
    // each has to be uploaded. The cameras' 272000 bytes need 133 transfers of 2048 bytes, or 266
    // of 1024.
    putCameras(flash, 16000);
    putUserPoints(flash, 160);
    for (std::uint16_t transferSize : {2048, 1024}) {
        sim::SimOptions options = unitOptions();
        options.transferSize = transferSize;
        CraftedUnit unit(flash, options);
        const auto before = unit.unit().counters();
        const DatabaseReadResult fast = readDatabase(unit.path(), BOTH);
        EXPECT_EQ(fast.rows, expectedRows(flash, BOTH)) << transferSize;
        const auto after = unit.unit().counters();
        // each table in transfers of transferSize bytes, none read twice
        const std::uint64_t uploads = (DB_MAX_BLOCKS * DB_RECORD::BLOCK_SIZE + transferSize - 1) / transferSize +
                                      (USER_MAX_BLOCKS * USER_RECORD::BLOCK_SIZE + transferSize - 1) / transferSize;
        EXPECT_EQ(after.uploads - before.uploads, uploads) << transferSize;
        // Multiplied out to stay in integers: 100 uploads allow 110 control transfers and not 111.
        // Uploads are control transfers themselves, so this leaves no room for a status request
        // after each one.
        EXPECT_LE((after.controlTransfers - before.controlTransfers) * 10, uploads * 11) << transferSize;
        EXPECT_EQ(after.errorStates, 0u);
        EXPECT_EQ(unit.unit().state(), dfuIDLE);
    }
}

// The last address of a range is included, so one byte is given as the same address twice.
struct Faulty {
    const char* name;
    std::vector<sim::SimAddressRange> failing;
};

// cameraAt(170) is in the fifth block, records 160 to 199, and that one byte costs all 40. The
// range across two blocks begins 3 bytes before the eighth block and so takes out the seventh too.
// The whole run reaches from the sixth block (4000 / 680) to the 45th (30000 / 680), 40 blocks in
// all.
const Faulty FAULTS[] = {
    {"one byte in the fifth block", {{1, cameraAt(170), cameraAt(170)}}},
    {"the very first byte", {{1, 20, 20}}},
    {"across two blocks", {{1, 20 + 680 * 7 - 3, 20 + 680 * 7 + 3}}},
    {"a whole run", {{1, 20 + 4000, 20 + 30000}}},
    {"several places, user points too",
     {{1, 20 + 680 * 2, 20 + 680 * 2}, {1, 20 + 680 * 50 + 100, 20 + 680 * 50 + 100}, {1, userAt(45), userAt(45)}}},
    {"the block holding the end mark", {{1, cameraAt(2345), cameraAt(2345)}}},
    {"the whole camera area", {{1, 0, USER_RECORDS_ADDRESS - 1}}},
};

void PrintTo(const Faulty& fault, std::ostream* os) { *os << fault.name; }

class DatabaseFaultyUploads : public ::testing::TestWithParam<std::tuple<Faulty, std::uint16_t, sim::SimProfile>> {};

TEST_P(DatabaseFaultyUploads, TheFastReaderSkipsWhatTheBlockReadingSkips) {
    const auto& [fault, transferSize, profile] = GetParam();
    Bytes flash = erasedExternalFlash();
    putCameras(flash, 3000);
    // The mark sits in the block of records 2320 to 2359. When that block fails, both readers go
    // on to the 640 written records after it, 2360 to 2999, and stop at the erased flash.
    putEndMark(flash, cameraAt(2345));
    putUserPoints(flash, 100);
    sim::SimOptions options;
    options.transferSize = transferSize;
    options.profile = profile;
    CraftedUnit unit(flash, options);
    sim::SimFaults faults;
    faults.failUploads = fault.failing;
    unit.unit().setFaults(faults);

    // (a failing block that holds the end mark lets the records after it show)
    const auto expected = expectedRows(flash, BOTH, fault.failing);
    // A fault that changed no row would prove nothing, so the case checks itself first.
    EXPECT_NE(expected, expectedRows(flash, BOTH)) << fault.name;
    EXPECT_EQ(byBlocks(unit.path(), BOTH), expected) << fault.name;
    const DatabaseReadResult fast = readDatabase(unit.path(), BOTH);
    EXPECT_EQ(fast.rows, expected) << fault.name;
    EXPECT_FALSE(fast.unitLost);
    EXPECT_GT(fast.skippedBlocks, 0u);
}

INSTANTIATE_TEST_SUITE_P(Ranges, DatabaseFaultyUploads,
                         ::testing::Combine(::testing::ValuesIn(FAULTS), ::testing::Values(2048, 1024),
                                            ::testing::ValuesIn(test::SIM_PROFILES)),
                         caseName<Faulty>);

TEST_P(DatabaseReader, AUnitWhoseUploadsAllComeShortGivesNothing) {
    SimFixture sim{unitOptions()};
    sim::SimFaults faults;
    faults.shortUploadBytes = 100;
    sim.unit().setFaults(faults);
    EXPECT_TRUE(byBlocks(sim.path(), BOTH).empty());
    const DatabaseReadResult fast = readDatabase(sim.path(), BOTH);
    EXPECT_TRUE(fast.rows.empty());
    // Nothing of a short upload is turned into rows, and all 404 blocks count as skipped, in
    // blocks even though the fast reader asks in transfers.
    EXPECT_EQ(fast.skippedBlocks, DB_MAX_BLOCKS + USER_MAX_BLOCKS);
}

TEST_P(DatabaseReader, AUnitThatGoesAwayEndsTheReadWithTheRowsSoFar) {
    Bytes flash = erasedExternalFlash();
    putCameras(flash, 16000);
    putUserPoints(flash, 40);
    const auto all = expectedRows(flash, BOTH);
    auto isWholeBlocksFromTheStart = [&](const std::vector<DatabaseRow>& rows) {
        // The size test must come first: std::equal reads as many elements of all as rows has. An
        // empty list passes.
        return rows.size() <= all.size() && rows.size() % RECORDS_PER_BLOCK == 0 &&
               std::equal(rows.begin(), rows.end(), all.begin());
    };
    using sim::SimPhase;
    using Vanish = sim::SimFaults::Vanish;
    std::vector<sim::SimFaults> cases;
    // At 2048 bytes a transfer the cameras take 133 uploads, so the 134th is the first one for the
    // user points.
    for (std::uint64_t upload : {1u, 2u, 5u, 40u, 134u}) cases.emplace_back().vanish = Vanish{SimPhase::Upload, upload};
    // between the tables, and in the wait for the first pointer
    cases.emplace_back().vanish = Vanish{SimPhase::SetAddress, 2};
    cases.emplace_back().vanish = Vanish{SimPhase::GetStatus, 3};
    // a unit that stops answering rather than going away
    cases.emplace_back().unresponsive = sim::SimFaults::Unresponsive{SimPhase::Upload, 40};
    // Each reader has its own unit, since the faults are tied to the nth request and the two
    // readers send different requests.
    CraftedUnit unit(flash, unitOptions()), other(flash, unitOptions());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        unit.unit().reappear();
        unit.unit().setFaults(cases[i]);
        const DatabaseReadResult fast = readDatabase(unit.path(), BOTH);
        EXPECT_TRUE(fast.unitLost) << i;
        EXPECT_FALSE(fast.error.empty());
        EXPECT_TRUE(isWholeBlocksFromTheStart(fast.rows)) << i << ": " << fast.rows.size();

        other.unit().reappear();
        other.unit().setFaults(cases[i]);
        const auto rows = byBlocks(other.path(), BOTH);
        // byBlocks returns rows alone, without a flag for a lost unit. The two readers may stop at
        // different blocks, so each is held against the full list and not against the other.
        EXPECT_TRUE(isWholeBlocksFromTheStart(rows)) << i << ": " << rows.size();
    }
}

TEST_P(DatabaseReader, NoUnitGivesNoRows) {
    const DatabaseReadResult fast = readDatabase("SIM:999", BOTH);
    EXPECT_TRUE(fast.rows.empty());
    // A unit that was never there is reported like one that went away: unitLost and an error text,
    // with no exception.
    EXPECT_TRUE(fast.unitLost);
    EXPECT_FALSE(fast.error.empty());
    EXPECT_TRUE(byBlocks("SIM:999", BOTH).empty());
}

TEST_P(DatabaseReader, ProgressEndsAtTheTotal) {
    SimFixture sim{unitOptions()};
    std::uint32_t last = 0, total = 0, calls = 0;
    readDatabase(sim.path(), BOTH, [&](std::uint32_t done, std::uint32_t of) {
        EXPECT_GE(done, last);
        last = done;
        total = of;
        ++calls;
    });
    EXPECT_GT(calls, 0u);
    EXPECT_EQ(total, DB_MAX_BLOCKS + USER_MAX_BLOCKS);
    // The sample's end marks stop the reading after two transfers, yet the progress must still
    // reach 404, or a bar would stop short.
    EXPECT_EQ(last, total);
    EXPECT_TRUE(noErrorStates(sim.unit()));
}

} // namespace
