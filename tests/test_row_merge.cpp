// Merging camera rows: what is a duplicate (same TYPE, at most 10 m from each other on the
// sphere, facing the same way), where a grid could miss one (across the antimeridian, at
// the poles, across cells, across sectors of direction), and the grid agreeing with a
// check of every pair, for one file and for an import of many.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "database/camera_import.h"
#include "database/community_text.h"
#include "database/row_merge.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

using namespace gpsu::db;

namespace {

// A camera as the tests write it: x is the longitude and y the latitude, both as text, since rows
// hold text. The defaults make a camera of type 1 without a direction, so a case spells out just
// what matters to it.
struct Site {
    std::string x, y, type = "1", dirType = "0", direction = "0", speed = "0";
};

// The row's columns stand in another order than the fields of Site: SPEED comes before DIRTYPE and
// DIRECTION. A Site written in braces must follow the struct, not the row.
DatabaseRow rowAt(const Site& site, std::size_t idx) {
    return {{std::to_string(idx), site.x, site.y, site.type, site.speed, site.dirType, site.direction},
            RowOrigin::Camera};
}

// Rows are numbered upwards from firstIdx. The tests number the list from 1 and the new rows from
// 100, so comparing whole rows also shows which of two duplicates was kept.
std::vector<DatabaseRow> rowsAt(const std::vector<Site>& sites, std::size_t firstIdx) {
    std::vector<DatabaseRow> rows;
    for (const Site& site : sites) rows.push_back(rowAt(site, firstIdx + rows.size()));
    return rows;
}

// Latitude comes first here, the other way round from Site.
TEST(GreatCircle, KnownDistances) {
    struct Case {
        double lat1, lon1, lat2, lon2, meters;
    };
    // The short distances follow from 0.0001 degrees of latitude being 11.1195 m. Along a parallel
    // that shrinks with the cosine of the latitude: times 0.8988 at 26 degrees is 9.9941 m, times
    // 0.9003 at 25.8 degrees is 10.0111 m, one on either side of the 10 m limit. At 89.9999
    // degrees both points lie 11.1195 m from the pole, so opposite longitudes are 22.2390 m apart.
    const Case cases[] = {
        {0, 0, 1, 0, 111195.0802},             // a degree of latitude
        {0, 0, 90, 0, 10007557.2210},          // equator to pole
        {26, 10, 26, 10.0001, 9.9941},         // the last decimal of longitude at 26 degrees
        {25.8, 10, 25.8, 10.0001, 10.0111},    // and at 25.8 degrees
        {26, 180, 26, -179.9999, 9.9941},      // across the antimeridian
        {89.9999, 10, 89.9999, 55, 8.5105},    // round the pole
        {89.9999, 10, 89.9999, -170, 22.2390}, // over the pole
        {90, 0, 90, 123.4567, 0},              // the pole has every longitude
    };
    for (const Case& c : cases)
        EXPECT_NEAR(greatCircleMeters(c.lat1, c.lon1, c.lat2, c.lon2), c.meters, 0.0001)
            << c.lat1 << "," << c.lon1 << " " << c.lat2 << "," << c.lon2;
}

// Each case is merged twice, with and without deduplication, and both the counts and the resulting
// list are checked.
TEST(RowMerge, DuplicatesAreTheSameTypeWithinTenMetres) {
    struct Case {
        const char* name;
        std::vector<Site> list, more;
        // There must be a mark for each row of more: the loop below takes whatever is not '+' as a
        // duplicate, even the end of the string.
        std::string added; // one mark per row of more: '+' added, '-' a duplicate
    };
    // New rows are compared with rows kept, not with rows left out. At 26 degrees, 0.0001 is 9.99
    // m from 0.0000 and is dropped; 0.0002 is 9.99 m from that dropped row but 19.99 m from the
    // kept one, so it is added. Directions work alike: of twelve cameras 30 degrees apart, 30 is
    // dropped for 0, 60 is kept, 90 is dropped for 60, and at the end 330 is dropped for both 300
    // and 0.
    const Case cases[] = {
        {"the same place and type", {{"4.8270", "45.7752"}}, {{"4.8270", "45.7752"}}, "-"},
        {"the same place, another type", {{"4.8270", "45.7752"}}, {{"4.8270", "45.7752", "2"}}, "+"},
        {"TYPE compared as a number", {{"4.8270", "45.7752", "01"}}, {{"4.8270", "45.7752", " 1"}}, "-"},
        {"9.99 m away", {{"10.0000", "26.0000"}}, {{"10.0001", "26.0000"}}, "-"},
        {"10.01 m away", {{"10.0000", "25.8000"}}, {{"10.0001", "25.8000"}}, "+"},
        {"11.1 m north", {{"10.0000", "26.0000"}}, {{"10.0000", "26.0001"}}, "+"},
        {"9.99 m across the antimeridian, either way",
         {{"180.0000", "26.0000"}, {"-180.0000", "-26.0000"}},
         {{"-179.9999", "26.0000"}, {"179.9999", "-26.0000"}},
         "--"},
        {"20 m across the antimeridian", {{"179.9999", "26.0000"}}, {{"-179.9999", "26.0000"}}, "+"},
        {"a pole at any longitude", {{"0.0000", "90.0000"}}, {{"123.4567", "90.0000"}, {"-180.0000", "90.0000"}}, "--"},
        {"round the north pole 8.5 m, over it 22 m",
         {{"10.0000", "89.9999"}},
         {{"55.0000", "89.9999"}, {"-170.0000", "89.9999"}},
         "-+"},
        {"round the south pole 8.5 m, over it 22 m",
         {{"-100.0000", "-89.9999"}},
         {{"-145.0000", "-89.9999"}, {"80.0000", "-89.9999"}},
         "-+"},
        {"duplicates among the rows added",
         {},
         {{"1.0000", "1.0000"}, {"1.0000", "1.0000"}, {"1.0001", "1.0000"}, {"1.0001", "1.0000"}},
         "+-+-"},
        {"a duplicate left out is no reference for the next row",
         {},
         {{"0.0000", "26.0000"}, {"0.0001", "26.0000"}, {"0.0002", "26.0000"}},
         "+-+"},
        {"coordinates that are no finite numbers or off the globe are never duplicates",
         {{"nan", "1"}, {"200", "1"}},
         {{"nan", "1"}, {"inf", "1"}, {"200", "1"}},
         "+++"},
        {"the list's own duplicates stay", {{"1.0000", "1.0000"}, {"1.0000", "1.0000"}}, {}, ""},
        {"one site of the list facing two ways: each counts",
         {{"1.0000", "1.0000", "1", "1", "10"}, {"1.0000", "1.0000", "1", "1", "40"}},
         {{"1.0000", "1.0000", "1", "1", "85"},
          {"1.0000", "1.0000", "1", "1", "100"},
          {"1.0000", "1.0000", "1", "1", "325"},
          {"1.0000", "1.0000", "1", "1", "25"}},
         "-+--"},
        {"one site facing ways either side of 45 degrees",
         {{"1.0000", "1.0000", "1", "1", "44"}, {"1.0000", "1.0000", "1", "1", "46"}},
         {{"1.0000", "1.0000", "1", "1", "91"},
          {"1.0000", "1.0000", "1", "1", "359"},
          {"1.0000", "1.0000", "1", "1", "180"},
          {"1.0000", "1.0000", "1", "1", "170"}},
         "--+-"},
        {"one-way cameras at one spot facing every way: a few stay",
         {},
         {{"2.0000", "2.0000", "3", "1", "0"},
          {"2.0000", "2.0000", "3", "1", "30"},
          {"2.0000", "2.0000", "3", "1", "60"},
          {"2.0000", "2.0000", "3", "1", "90"},
          {"2.0000", "2.0000", "3", "1", "120"},
          {"2.0000", "2.0000", "3", "1", "150"},
          {"2.0000", "2.0000", "3", "1", "180"},
          {"2.0000", "2.0000", "3", "1", "210"},
          {"2.0000", "2.0000", "3", "1", "240"},
          {"2.0000", "2.0000", "3", "1", "270"},
          {"2.0000", "2.0000", "3", "1", "300"},
          {"2.0000", "2.0000", "3", "1", "330"}},
         "+-+-+-+-+-+-"},
    };
    for (const Case& c : cases) {
        std::vector<DatabaseRow> list = rowsAt(c.list, 1);
        const std::vector<DatabaseRow> more = rowsAt(c.more, 100);
        // The merge must leave the list's rows where they are and append the added ones in their
        // own order, so the expected list is built that way and compared whole.
        std::vector<DatabaseRow> expected = list;
        MergeCounts counts;
        for (std::size_t i = 0; i < more.size(); ++i) {
            // The comma keeps the push and the count in one statement under the if; a semicolon
            // there would cut off the else.
            if (c.added[i] == '+') expected.push_back(more[i]), ++counts.added;
            else ++counts.duplicates;
        }
        EXPECT_EQ(mergeRows(list, more), counts) << c.name;
        EXPECT_EQ(list, expected) << c.name;

        // Without deduplication every row goes in.
        list = rowsAt(c.list, 1);
        // The list was built afresh because the merge above has already appended to it.
        EXPECT_EQ(mergeRows(list, more, {.dedupe = false}), (MergeCounts{more.size(), 0})) << c.name;
        EXPECT_EQ(list.size(), c.list.size() + c.more.size()) << c.name;
    }
}

// Checks the pair rule by itself and then through the grid, which has to give the same answer
// wherever the two rows fall.
TEST(RowMerge, ADuplicateIsTheSameCameraFacingTheSameWay) {
    // At 26 degrees the last decimal of longitude is 9.99 m, at 25.8 degrees 10.01 m.
    auto at = [](std::string dirType, std::string direction, std::string x = "10.0000", std::string y = "26.0000") {
        // Type 1 and speed 50 are fixed, so cases made with this differ in place and direction
        // alone; the others spell out their Site.
        return Site{std::move(x), std::move(y), "1", std::move(dirType), std::move(direction), "50"};
    };
    struct Case {
        const char* name;
        Site first, second;
        bool duplicate;
    };
    // Numbers are cut to the width the unit stores: TYPE 257 is 257 - 256 = 1, DIRTYPE 256 is 0,
    // and DIRECTION 65546 is 65546 - 65536 = 10. Directions may differ by up to 45 degrees, that
    // value included, measured the shorter way round, so 350 and 10 are 20 apart. For DIRTYPE 2
    // the opposite direction counts as well: 135 is 45 from 180 and matches 0, while 134 is 46
    // from it and does not.
    const Case cases[] = {
        {"no direction: any DIRECTION", at("0", "0"), at("0", "180"), true},
        {"only SPEED differs", at("1", "90"), {"10.0000", "26.0000", "1", "1", "90", "130"}, true},
        {"another TYPE", at("0", "0"), {"10.0000", "26.0000", "2"}, false},
        {"TYPE as the unit's byte", at("0", "0"), {"10.0000", "26.0000", "257"}, true},
        {"one way, 9.99 m apart, 44 degrees", at("1", "0"), at("1", "44", "10.0001"), true},
        {"one way, 9.99 m apart, 46 degrees", at("1", "0"), at("1", "46", "10.0001"), false},
        {"one way, 10.01 m apart", at("1", "0", "10.0000", "25.8000"), at("1", "0", "10.0001", "25.8000"), false},
        {"one way, 45 degrees", at("1", "0"), at("1", "45"), true},
        {"one way, 180 degrees", at("1", "0"), at("1", "180"), false},
        {"one way, 359 degrees round to 0", at("1", "0"), at("1", "359"), true},
        {"one way, 350 and 10", at("1", "350"), at("1", "10"), true},
        {"one way, DIRECTION round the circle", at("1", "10"), at("1", "370"), true},
        {"DIRECTION as the unit's 16 bits", at("1", "10"), at("1", "65546"), true},
        {"both ways, 180 degrees", at("2", "0"), at("2", "180"), true},
        {"both ways, 10 and 190", at("2", "10"), at("2", "190"), true},
        {"both ways, 359 degrees round to 0", at("2", "0"), at("2", "359"), true},
        {"both ways, 46 degrees", at("2", "0"), at("2", "46"), false},
        {"both ways, 135 degrees is 45 the other way", at("2", "0"), at("2", "135"), true},
        {"both ways, 134 degrees", at("2", "0"), at("2", "134"), false},
        {"another DIRTYPE compares round the whole circle", at("3", "0"), at("3", "44"), true},
        {"another DIRTYPE, 180 degrees", at("3", "0"), at("3", "180"), false},
        {"one way and both ways", at("1", "90"), at("2", "90"), false},
        {"no direction and one way", at("0", "90"), at("1", "90"), false},
        {"DIRTYPE as the unit's byte", at("0", "0"), at("256", "0"), true},
        {"across the antimeridian, 0 and 44", at("1", "0", "179.99995"), at("1", "44", "-179.99995"), true},
        {"across the antimeridian, 0 and 46", at("1", "0", "179.99995"), at("1", "46", "-179.99995"), false},
        {"round the pole 8.5 m, 10 degrees", at("1", "90", "10.0000", "89.9999"), at("1", "100", "55.0000", "89.9999"),
         true},
        {"round the pole 8.5 m, 90 degrees", at("1", "90", "10.0000", "89.9999"), at("1", "180", "55.0000", "89.9999"),
         false},
        {"over the pole 22 m", at("2", "0", "10.0000", "89.9999"), at("2", "0", "-170.0000", "89.9999"), false},
    };
    for (const Case& c : cases) {
        const DatabaseRow first = rowAt(c.first, 1), second = rowAt(c.second, 2);
        EXPECT_EQ(rowsAreDuplicates(first, second), c.duplicate) << c.name;
        // The rule must not depend on which row comes first, or a merge would turn on more than
        // the order of keeping.
        EXPECT_EQ(rowsAreDuplicates(second, first), c.duplicate) << c.name;
        // The grid, with the first row in the list and with both rows merged.
        const MergeCounts oneAdded = c.duplicate ? MergeCounts{0, 1} : MergeCounts{1, 0};
        // The first row comes in through the list here, and through the rows being added below;
        // the index has to know rows from both ways in.
        std::vector<DatabaseRow> list{first};
        EXPECT_EQ(mergeRows(list, {second}), oneAdded) << c.name;
        list.clear();
        // Into an empty list the first row goes in whatever the second is, hence one more added
        // than before.
        EXPECT_EQ(mergeRows(list, {first, second}), (MergeCounts{oneAdded.added + 1, oneAdded.duplicates})) << c.name;
    }
}

// Sites crowded round the places a grid gets wrong, a few metres from each other on the fourth
// decimal: the antimeridian, both poles (where every longitude is near), the equator; many
// rows at each place, of either TYPE, facing every way.
std::vector<DatabaseRow> crowdedRows(std::size_t n) {
    // The generator's numbers are fixed by the C++ standard, but those of the library's
    // distributions are not. Taking remainders below keeps the rows the same on each platform.
    std::mt19937 random(20240601); // fixed: the same rows on every run
    struct Spot {
        std::int32_t lon, lat; // 1e-4 degrees
        // Near a pole the meridians run together, so rows with far apart longitudes can still be
        // within 10 m.
        bool anyLongitude;
        bool onePlace = false; // where the list repeats a place facing many ways
    };
    // Coordinates are whole numbers of 0.0001 degrees, so 1800000 is 180 degrees and 899990 is
    // 89.9990. Integers make the wrap and the clamp below exact.
    const Spot spots[] = {
        {1800000, 260000, false}, {-1799999, -450000, false},  {0, 900000, true}, {0, -899999, true}, {0, 0, false},
        {1234567, 899990, true},  {23000, 519000, false, true}};
    auto text = [](std::int32_t raw) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "%.4f", raw / 10000.0);
        return std::string(buffer);
    };
    std::vector<DatabaseRow> rows;
    for (std::size_t i = 0; i < n; ++i) {
        const Spot& spot = spots[random() % std::size(spots)];
        // The offsets are -3 to 3 in longitude and -2 to 2 in latitude, so neighbours lie on both
        // sides of the limit. The cast comes before the subtraction because the generator's type
        // is unsigned and would wrap below zero.
        const std::int32_t jitterLon = std::int32_t(random() % 7) - 3, jitterLat = std::int32_t(random() % 5) - 2;
        // The remainder of 3600001 gives 0 to 3600000, so after the shift both -180 and 180
        // degrees can occur.
        std::int32_t lon =
            spot.anyLongitude ? std::int32_t(random() % 3600001) - 1800000 : spot.lon + (spot.onePlace ? 0 : jitterLon);
        // An offset must not carry a row beyond a pole: 900000 + 2 is brought back to 900000.
        std::int32_t lat = std::clamp(spot.lat + (spot.onePlace ? 0 : jitterLat), -900000, 900000);
        // A longitude beyond the antimeridian comes back on the other side: 1800003 becomes
        // -1799997, which is -179.9997 degrees. Exactly 1800000 and -1800000 are left alone, so
        // the same meridian appears under both names.
        if (lon > 1800000) lon -= 3600000;
        if (lon < -1800000) lon += 3600000;
        // DIRTYPE 3 stands for any other; DIRECTIONs beyond a circle are what the unit is given.
        const std::uint32_t dirType = random() % 4, direction = random() % 720;
        // The running number makes each row distinct, so comparing lists shows which copy stayed
        // even when place and direction agree.
        rows.push_back({{std::to_string(i + 1), text(lon), text(lat), std::to_string(1 + random() % 2),
                         std::to_string(random() % 100), std::to_string(dirType), std::to_string(direction)},
                        RowOrigin::Camera});
    }
    return rows;
}

// The merge a check of every pair makes: each row of more against every row kept before
// it, the first taken staying.
struct PairMerge {
    std::vector<DatabaseRow> rows;
    MergeCounts counts;
};
// Slow but plain: it takes no shortcut by place or direction and so serves as the yardstick for
// the grid. The list goes in unchecked, with its own duplicates.
PairMerge mergeByPairs(const std::vector<DatabaseRow>& list, const std::vector<DatabaseRow>& more) {
    PairMerge merged{list, {}};
    for (const DatabaseRow& row : more) {
        bool duplicate = false;
        // merged.rows grows as rows are added, so a new row is also compared with the new rows
        // kept before it, but not with those left out.
        for (const DatabaseRow& kept : merged.rows)
            if ((duplicate = rowsAreDuplicates(kept, row))) break;
        if (duplicate) ++merged.counts.duplicates;
        else merged.rows.push_back(row), ++merged.counts.added;
    }
    return merged;
}

// The first 500 rows are the list and the other 2500 are merged into it, at once and then in
// pieces. All ways must give the same rows in the same order, not just the same counts.
TEST(RowMerge, TheGridFindsWhatACheckOfEveryPairFinds) {
    const std::vector<DatabaseRow> rows = crowdedRows(3000);
    const std::vector<DatabaseRow> list(rows.begin(), rows.begin() + 500);
    const std::vector<DatabaseRow> more(rows.begin() + 500, rows.end());

    const PairMerge expected = mergeByPairs(list, more);
    ASSERT_GT(expected.counts.duplicates, 300u); // the rows are crowded enough to tell
    // Both outcomes must be common, or a grid that called everything new, or everything a
    // duplicate, could come close to passing.
    ASSERT_GT(expected.counts.added, 300u);

    std::vector<DatabaseRow> merged = list;
    EXPECT_EQ(mergeRows(merged, more), expected.counts);
    EXPECT_EQ(merged, expected.rows);

    // File after file through one index: pieces of every size, the first of one row, one
    // empty.
    merged = list;
    // The merger appends to the vector it was given, which is why merged itself is checked at the
    // end. It must see its own earlier additions too, since a duplicate may lie in another piece.
    Merger merger(merged);
    MergeCounts counts;
    // These sizes add up to 1209, so the 1291 rows left over go in as a seventh piece.
    const std::size_t pieces[] = {1, 0, 7, 300, 1, 900};
    std::size_t at = 0;
    for (std::size_t i = 0; at < more.size(); ++i) {
        // Once the table is used up the size asked for is the whole of more, cut down to what
        // remains.
        const std::size_t n = std::min(i < std::size(pieces) ? pieces[i] : more.size(), more.size() - at);
        const MergeCounts piece = merger.add(
            std::vector<DatabaseRow>(more.begin() + std::ptrdiff_t(at), more.begin() + std::ptrdiff_t(at + n)));
        counts.added += piece.added, counts.duplicates += piece.duplicates;
        at += n;
    }
    EXPECT_EQ(counts, expected.counts);
    EXPECT_EQ(merged, expected.rows);
}

// Three ways must agree: the check of every pair, one merge of the rows put together, and the
// import reading the files itself. That holds only if the import goes through the files in the
// order given and finds duplicates between files.
TEST(RowMerge, AnImportOfManyFilesIsOneMergeOfTheirRows) {
    gpsu::test::TempDir dir;
    const std::vector<DatabaseRow> rows = crowdedRows(2400);
    const std::vector<DatabaseRow> list(rows.begin(), rows.begin() + 400);
    std::vector<std::filesystem::path> files;
    std::vector<DatabaseRow> read; // the files' rows as a read gives them, in file order
    // The sizes run 1, 4, 13, 40, 121, 364, 393 and so on: three times the last, the remainder of
    // 700, plus one. The step adds the old n to at before n changes.
    for (std::size_t at = 400, n = 1; at < rows.size(); at += n, n = n * 3 % 700 + 1) {
        // The last file gets what is left, so the end of the range is held to the number of rows.
        const std::vector<DatabaseRow> part(rows.begin() + std::ptrdiff_t(at),
                                            rows.begin() + std::ptrdiff_t(std::min(at + n, rows.size())));
        files.push_back(dir / ("cams" + std::to_string(files.size()) + ".csv"));
        gpsu::test::writeAll(files.back(), formatCommunityText(part));
        // The expected result is built from the rows read back, not from those written, because
        // going through text may change a row and the import sees the text.
        OpenedCameraFile opened = openCameraFile(files.back(), TextFileRows::CamerasOnly);
        // A skipped row would be missing from the comparison without a sign, so the test insists
        // that none was.
        ASSERT_TRUE(opened.ok() && opened.read.skipped.empty()) << opened.read.error;
        read.insert(read.end(), opened.rows.begin(), opened.rows.end());
    }
    ASSERT_GT(files.size(), 5u);

    const PairMerge expected = mergeByPairs(list, read);
    ASSERT_GT(expected.counts.duplicates, 300u);
    std::vector<DatabaseRow> concatenated = list;
    EXPECT_EQ(mergeRows(concatenated, read), expected.counts);
    EXPECT_EQ(concatenated, expected.rows);

    std::vector<DatabaseRow> imported = list;
    // The import reads the same files afresh and merges into its own copy of the list, so nothing
    // carries over from the merges above.
    const CameraImport result = importCameraFiles(imported, files);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.counts, expected.counts);
    EXPECT_EQ(imported, expected.rows);
}

} // namespace
