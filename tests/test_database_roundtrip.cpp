// The whole road of a database: read out of a unit, saved and loaded as text, built into
// a .dfu image, written back into a unit at address 0 and read again gives the same
// cell texts.

#include <gtest/gtest.h>

#include "database/db_image.h"
#include "database/db_records.h"
#include "database/kml_export.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "device/dfu_file.h"
#include "sim/sim_unit.h"
#include "support/crafted_unit.h"
#include "support/sim_profiles.h"
#include "support/temp_dir.h"
#include "unit/database_reader.h"

using namespace gpsu;
using namespace gpsu::db;
using gpsu::test::CraftedUnit;
using gpsu::test::TempDir;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes unitFlash() {
    Bytes flash = gpsu::test::erasedExternalFlash();
    // cameras all over the globe, stored in no order, with extreme values among them
    for (std::uint32_t i = 0; i < 1234; ++i) {
        DB_RECORD r;
        r.type = std::uint8_t(i * 37);
        if (r.type == 0xFF) r.type = 0xFE;
        r.y = std::int32_t((i * 7919u) % 1800001u) - 900000;
        r.x = std::int32_t((i * 104729u) % 3600001u) - 1800000;
        r.direction = std::uint16_t(i * 977);
        r.speed = std::uint8_t(i * 13);
        r.idx = i == 7 ? -1 : std::int32_t(i * 3 + 1);
        r.dirType = std::uint8_t(i % 4);
        r.encode(std::span(flash).subspan(DB_RECORDS_ADDRESS + i * DB_RECORD::SIZE, DB_RECORD::SIZE));
    }
    for (std::uint32_t i = 0; i < 77; ++i) {
        USER_RECORD u{std::int32_t(i * 1013) - 40000, -std::int32_t(i * 2027), std::uint16_t(i * 4111),
                      std::uint8_t(i)};
        u.encode(std::span(flash).subspan(USER_RECORDS_ADDRESS + i * USER_RECORD::SIZE, USER_RECORD::SIZE));
    }
    return flash;
}

class DatabaseRoundTrip : public ::testing::Test, public test::ProfileParam {};
INSTANTIATE_ON_EACH_PROFILE(DatabaseRoundTrip);

TEST_P(DatabaseRoundTrip, UnitToTextToImageToUnitGivesTheSameCells) {
    const Bytes flash = unitFlash();
    std::vector<DatabaseRow> rows;
    {
        CraftedUnit unit(flash, unitOptions());
        DatabaseReadResult read = readDatabase(unit.path(), {true, true});
        ASSERT_FALSE(read.unitLost) << read.error;
        EXPECT_TRUE(test::noErrorStates(unit.unit()));
        rows = std::move(read.rows);
    }
    ASSERT_EQ(rows.size(), 1234u + 77u);
    sortRowsByY(rows);

    TempDir dir;
    ASSERT_EQ(exportDatabaseText(dir / "db.txt", rows), "");
    const TextImportResult loaded = importDatabaseText(dir / "db.txt");
    ASSERT_EQ(loaded.status, TextImportResult::Status::Ok) << loaded.error;
    ASSERT_EQ(loaded.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(loaded.rows[i].cells, rows[i].cells) << i;

    const DbDate date{2014, 3, 5};
    const auto kml = kmlNameForDate(dir.path(), date);
    ASSERT_EQ(writeKmlFile(kml, loaded.rows), "");
    const DfuBuildResult built = writeDatabaseDfu(loaded.rows, date, kml);
    ASSERT_TRUE(built.ok()) << built.message << built.detail;
    EXPECT_EQ(built.dfuPath, dir / "TARNO_DB_20140305.dfu");
    std::string error;
    const auto file = readDfuFile(built.dfuPath, &error);
    ASSERT_TRUE(file) << error;
    ASSERT_EQ(file->images.size(), 1u);
    ASSERT_EQ(file->images[0].alternate, 1);
    const DfuElement& element = file->images[0].elements.at(0);
    ASSERT_EQ(element.address, 0u);

    // written at 0 over the old database; the user points at 400000 stay where they are
    Bytes written = flash;
    std::copy(element.data.begin(), element.data.end(), written.begin() + element.address);
    CraftedUnit again(written, unitOptions());
    EXPECT_EQ(written[0] * 256 + written[1], 314);
    const DatabaseReadResult back = readDatabase(again.path(), {true, false});
    ASSERT_EQ(back.rows.size(), loaded.rows.size());
    for (std::size_t i = 0; i < back.rows.size(); ++i) {
        // a user point comes back as a camera record: SPEED 0, DIRTYPE 1, its number as IDX
        EXPECT_EQ(back.rows[i].cells, loaded.rows[i].cells) << i;
        EXPECT_EQ(back.rows[i].origin, RowOrigin::Camera);
    }
    EXPECT_TRUE(test::noErrorStates(again.unit()));
}

} // namespace
