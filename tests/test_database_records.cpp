// The unit's two record layouts turned into rows, the numbers read back out of cell
// texts, and the order the list takes: tables of hand-made bytes and texts.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/c_number.h"
#include "database/db_records.h"
#include "database/row_sort.h"

using namespace gpsu::db;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Cells = std::array<std::string, COLUMN_COUNT>;

TEST(DatabaseRecords, CameraRecordIsBigEndianInTheTablesOrder) {
    struct Case {
        Bytes bytes;
        Cells cells;
    };
    const Case cases[] = {
        // TYPE, Y, X, DIRECTION, SPEED, IDX, DIRTYPE
        {{0x01, 0x00, 0x13, 0x65, 0xC2, 0x00, 0x01, 0x38, 0x0D, 0x00, 0x5A, 0x32, 0x00, 0x00, 0x00, 0x11, 0x02},
         {"17", "7.9885", "127.1234", "1", "50", "2", "90"}},
        // IDX FF FF FF FF is -1; DIRECTION FF FF is 65535; negative raw values keep their sign
        {{0xFE, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         {"-1", "-0.0001", "-0.0005", "254", "255", "255", "65535"}},
        // zero everywhere: four decimals even so
        {Bytes(17, 0), {"0", "0.0000", "0.0000", "0", "0", "0", "0"}},
        // the extremes of 32 bits
        {{0x00, 0x80, 0x00, 0x00, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00},
         {"-2147483648", "214748.3647", "-214748.3648", "0", "0", "0", "0"}},
        // -37.5 degrees and 0.1309 degrees
        {{0x03, 0xFF, 0xFA, 0x47, 0x28, 0x00, 0x00, 0x05, 0x1D, 0x01, 0x00, 0x6E, 0x7F, 0xFF, 0xFF, 0xFF, 0x01},
         {"2147483647", "0.1309", "-37.5000", "3", "110", "1", "256"}},
    };
    for (const Case& c : cases) {
        const DatabaseRow row = DB_RECORD::decode(c.bytes).toRow();
        EXPECT_EQ(row.cells, c.cells);
        EXPECT_EQ(row.origin, RowOrigin::Camera);
        Bytes again(17);
        DB_RECORD::decode(c.bytes).encode(again);
        EXPECT_EQ(again, c.bytes);
    }
}

TEST(DatabaseRecords, UserPointIsLittleEndianAndNumberedByItsPosition) {
    // Y 457790 (45.7790), X 48297 (4.8297), DIRECTION 270, TYPE 2
    const Bytes bytes{0x3E, 0xFC, 0x06, 0x00, 0xA9, 0xBC, 0x00, 0x00, 0x0E, 0x01, 0x02};
    const USER_RECORD point = USER_RECORD::decode(bytes);
    EXPECT_EQ(point.y, 457790);
    EXPECT_EQ(point.x, 48297);
    EXPECT_EQ(point.direction, 270);
    EXPECT_EQ(point.type, 2);
    const DatabaseRow first = point.toRow(0);
    EXPECT_EQ(first.cells, (Cells{"1", "4.8297", "45.7790", "2", "0", "1", "270"}));
    EXPECT_EQ(first.origin, RowOrigin::UserPoint);
    // after 100 camera rows the first user point shows 101
    EXPECT_EQ(point.toRow(100)[COL_IDX], "101");
    Bytes again(11);
    point.encode(again);
    EXPECT_EQ(again, bytes);
    // a negative latitude, little-endian
    EXPECT_EQ(USER_RECORD::decode(Bytes{0xFB, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0}).toRow(4).cells,
              (Cells{"5", "0.0000", "-0.0005", "0", "0", "1", "65535"}));
}

TEST(DatabaseRecords, EndMarksLookAtTheFirstTwoBytesOnly) {
    struct Case {
        Bytes head;
        bool camera, user;
    };
    const Case cases[] = {
        {{0xFF, 0xFF}, true, true},
        {{0xFF, 0xFE}, false, false}, // TYPE 255, latitude not negative enough: a record
        {{0xFE, 0xFF}, false, false},
        {{0x00, 0x00}, false, false},
    };
    for (const Case& c : cases) {
        Bytes camera(17, 0), user(11, 0);
        std::copy(c.head.begin(), c.head.end(), camera.begin());
        std::copy(c.head.begin(), c.head.end(), user.begin());
        EXPECT_EQ(DB_RECORD::isEndMark(camera), c.camera);
        EXPECT_EQ(USER_RECORD::isEndMark(user), c.user);
    }
    // A TYPE 255 camera at a negative latitude carries the end mark.
    DB_RECORD southern;
    southern.type = 255;
    southern.y = -375000;
    Bytes bytes(17);
    southern.encode(bytes);
    EXPECT_TRUE(DB_RECORD::isEndMark(bytes));
}

TEST(DatabaseRecords, CoordinateTextsAreFourDecimalsWithTheirSign) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0.0000"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {-5, "-0.0005"},
        {9999, "0.9999"},
        {-9999, "-0.9999"},
        {10000, "1.0000"},
        {-10000, "-1.0000"},
        {1271234, "127.1234"},
        {-375000, "-37.5000"},
        {1309, "0.1309"},
        {1800000, "180.0000"},
        {INT32_MAX, "214748.3647"},
        {INT32_MIN, "-214748.3648"},
    };
    for (auto [raw, text] : cases) {
        EXPECT_EQ(coordinateText(raw), text) << raw;
        char printed[32];
        std::snprintf(printed, sizeof printed, "%.4f", raw / 10000.0);
        EXPECT_EQ(coordinateText(raw), printed) << raw;
    }
}

TEST(DatabaseCellNumbers, IntegersAreReadAsAtoiReadsThem) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  \t42", 42},
        {"\n\v\f\r7", 7},
        {"+7", 7},
        {"-7", -7},
        {"12abc", 12},
        {"3.9", 3},
        {"-0", 0},
        {"- 5", 0},
        {"+-5", 0},
        {"0x10", 0},
        {"1e3", 1},
        {"300", 300},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MAX},
        {"-2147483649", INT32_MIN},
        {"99999999999999999999", INT32_MAX},
        {"007", 7},
    };
    for (auto [text, value] : cases) EXPECT_EQ(textToInt(text), value) << '"' << text << '"';
}

TEST(DatabaseCellNumbers, DecimalsAreReadAsAtofReadsThemWhateverTheLocale) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},
        {"x", 0},
        {"37.5", 37.5},
        {"-37.5", -37.5},
        {" +0.1309", 0.1309},
        {"127,5", 127},
        {"1.5.3", 1.5},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2e", 2},
        {"2e+", 2},
        {"0x10", 16},
        {"0X1p4", 16},
        {"0x", 0},
        {"0xg", 0},
        {"0x-5", 0},
        {"-+5", 0},
        {"+-5", 0},
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", 0},
        {"\t 12abc", 12},
    };
    for (auto [text, value] : cases) EXPECT_EQ(textToDouble(text), value) << '"' << text << '"';
    EXPECT_TRUE(std::isinf(textToDouble("inf")));
    EXPECT_TRUE(std::isinf(textToDouble("-Infinity")));
    EXPECT_TRUE(std::isnan(textToDouble("nan")));
}

DatabaseRow rowWithY(std::string y, std::string idx = "") {
    DatabaseRow row;
    row[COL_Y] = std::move(y);
    row[COL_IDX] = std::move(idx);
    return row;
}

TEST(DatabaseRowOrder, KeysAreTruncatedTenThousandthsOfTheLatitude) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"45.7640", 457640}, {"-37.5", -375000},  {"", 0},    {"north", 0},    {"0.00019", 1}, {"-0.00019", -1},
        {"1e9", INT32_MAX},  {"-1e9", INT32_MIN}, {"nan", 0}, {"-0.0005", -5},
    };
    for (auto [text, key] : cases) EXPECT_EQ(rowSortKey(rowWithY(text)), key) << text;
}

TEST(DatabaseRowOrder, CompareRowsByYPutsTheNorthernmostFirst) {
    EXPECT_LT(CompareRowsByY(rowWithY("46"), rowWithY("45")), 0);
    EXPECT_GT(CompareRowsByY(rowWithY("45"), rowWithY("46")), 0);
    EXPECT_EQ(CompareRowsByY(rowWithY("45.00001"), rowWithY("45.00009")), 0); // same key
    EXPECT_EQ(CompareRowsByY(rowWithY("x"), rowWithY("")), 0);
    // keys far apart: a plain difference of ints would overflow and turn the order round
    EXPECT_LT(CompareRowsByY(rowWithY("1e9"), rowWithY("-1e9")), 0);
    EXPECT_GT(CompareRowsByY(rowWithY("-1e9"), rowWithY("1e9")), 0);
}

TEST(DatabaseRowOrder, SortIsDescendingAndKeepsEqualKeysInTheirOrder) {
    std::vector<DatabaseRow> rows{rowWithY("45.1", "a"),    rowWithY("", "b"),     rowWithY("46", "c"),
                                  rowWithY("-1", "d"),      rowWithY("45.1", "e"), rowWithY("0", "f"),
                                  rowWithY("45.10001", "g")};
    sortRowsByY(rows);
    std::string order;
    for (const auto& row : rows) order += row[COL_IDX];
    EXPECT_EQ(order, "caegbfd");
}

} // namespace
