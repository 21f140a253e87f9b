// One rounding for every coordinate: the readers, the merge, the map and the image builder
// all place a number on the unit's grid of 1e-4 degrees from its decimal digits, so the
// same number never lands on two places (1e-4 degrees is about 11 m).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "database/c_number.h"
#include "database/camera_import.h"
#include "database/camera_values.h"
#include "database/community_text.h"
#include "database/db_image.h"
#include "database/decimal_places.h"
#include "database/text_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

using namespace gpsu;
using namespace gpsu::db;

namespace {

TEST(DecimalPlaces, RoundsFromTheDigitsWhateverTheirForm) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value; // nullopt: no number
        bool dropped = false;
    };
    const Case cases[] = {
        // 12.34565 is 12.3456499… as a double; its digits say half, which goes up.
        {"12.34565", 123457, true},
        {"12.34565e0", 123457, true},
        {"1234565e-5", 123457, true},
        {"0.001234565E+4", 123457, true},
        {"-12.34565", -123457, true},
        {"-12.345649999999", -123456, true},
        {"12.3456", 123456},
        {"12.34560000", 123456},
        {"1e1", 100000},
        {".5", 5000},
        {"5.", 50000},
        {"+0.00005", 1, true},
        {"-0.00004", 0, true},
        {"0.00004999999999999999999999", 0, true},
        {"1e-400", 0, true},
        {"0e400", 0},
        {"000000000000000000000000012.5", 125000},
        {"1e400", std::int64_t(SATURATED)},
        {"-99999999999999999999999", -std::int64_t(SATURATED)},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<TenThousandths> got = decimalTenThousandths(c.text);
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (!got) continue;
        EXPECT_EQ(got->value(), *c.value) << c.text;
        EXPECT_EQ(got->dropped, c.dropped) << c.text;
    }
}

TEST(DecimalPlaces, CellsReadAsAtofReadsThemRoundFromTheirDigits) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"12.34565", 123457},
        {" \t12.34565\r", 123457},
        {"12.34565e0", 123457},
        {"12.34565abc", 123457},
        {"-1.00005", -10001},
        {"1e", 10000},
        {"1e+", 10000},
        {".5e1", 50000},
        {"-+5", 0},
        {"", 0},
        {"abc", 0},
        {"0x1p-2", 2500},
        {"1e400", SATURATED},
        {"-inf", -std::int64_t(SATURATED)},
        {"nan", std::nullopt},
        {"1e-400", 0},
        {"4,5", 40000},
    };
    for (const Case& c : cases) EXPECT_EQ(textToTenThousandths(c.text), c.value) << c.text;
}

// The cell texts a camera may carry, each read by the strict reader of camera files and
// by the image builder: both give the same place.
TEST(DecimalPlaces, TheReaderAndTheImageBuilderAgree) {
    const char* texts[] = {"12.34565",   "12.34565e0", "-12.34565",   "0.00005",  "-0.00005", "179.99995",
                           "-89.99995",  "1.23455",    "-1.23455",    "2.675",    "4.35",     "1.00015",
                           "45.76405E0", "4576405e-5", "0.4576405e2", " 7.00005 "};
    for (const char* text : texts) {
        std::int32_t raw = 0;
        ASSERT_EQ(readCoordinate(text, LONGITUDE_LIMIT, raw), ValueProblem::None) << text;
        const DatabaseRow row{{"1", text, text, "1", "0", "0", "0"}, RowOrigin::Camera};
        const DB_RECORD record = rowToRecord(row);
        EXPECT_EQ(record.x, raw) << text;
        EXPECT_EQ(record.y, raw) << text;
        EXPECT_EQ(textToTenThousandths(text), raw) << text;
    }
}

DatabaseRow cameraAt(const std::string& x, const std::string& y) {
    return {{"1", x, y, "1", "50", "0", "0"}, RowOrigin::Camera};
}

// A camera the unit's text file gives as typed and a community file gives again: one
// camera, not two about 11 m apart.
TEST(DecimalPlaces, OneCameraInTwoFilesIsOneCamera) {
    test::TempDir dir;
    test::writeAll(dir / "cams.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n12.34565,0.00005,1,50,0,0\r\n");
    std::vector<DatabaseRow> list{cameraAt("12.34565", "0.00005")};
    const std::filesystem::path files[] = {dir / "cams.csv"};
    const CameraImport result = importCameraFiles(list, files);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.counts.duplicates, 1u);
    EXPECT_EQ(list.size(), 1u);
}

// A row that imports exports and imports again unchanged, whichever file it came from and
// whatever stray blanks or line ends its cells carried.
TEST(DecimalPlaces, ImportedRowsExportAndImportAgainUnchanged) {
    test::TempDir dir;
    test::writeAll(dir / "unit.txt", "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                                     " 7 ,12.34565 , 1e1,+3, 050 ,1,90\r\r\n"
                                     "8,-0.00004,45.76405E0,1,0,0,359\n");
    test::writeAll(dir / "cams.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n12.34565 ,1e1,3,50,1,90\r\r\n");
    for (const char* name : {"unit.txt", "cams.csv"}) {
        OpenedCameraFile first = openCameraFile(dir / name, TextFileRows::CamerasOnly);
        ASSERT_TRUE(first.ok()) << first.read.error;
        ASSERT_FALSE(first.rows.empty()) << name;
        EXPECT_EQ(first.rows[0][COL_X], "12.3457") << name;
        EXPECT_EQ(first.rows[0][COL_Y], "10.0000") << name;
        EXPECT_EQ(first.rows[0][COL_SPEED], "50") << name;
        for (const bool asText : {true, false}) {
            const std::filesystem::path out = dir / (asText ? "again.txt" : "again.csv");
            const std::string error =
                asText ? exportDatabaseText(out, first.rows) : exportCommunityText(out, first.rows);
            ASSERT_EQ(error, "") << name;
            OpenedCameraFile again = openCameraFile(out, TextFileRows::CamerasOnly);
            ASSERT_TRUE(again.ok()) << again.read.error;
            ASSERT_EQ(again.rows.size(), first.rows.size()) << name;
            for (std::size_t i = 0; i < first.rows.size(); ++i) {
                for (std::size_t column = COL_X; column < COLUMN_COUNT; ++column)
                    EXPECT_EQ(again.rows[i][column], first.rows[i][column]) << name << " row " << i;
            }
        }
    }
    // The unit's file keeps its own IDX, blanks trimmed.
    const OpenedCameraFile unit = openCameraFile(dir / "unit.txt", TextFileRows::CamerasOnly);
    EXPECT_EQ(unit.rows[0][COL_IDX], "7");
    EXPECT_EQ(unit.rows[1][COL_X], "0.0000");
}

} // namespace
