// Merging camera rows: what is a duplicate (same TYPE, at most 10 m from each other on the sphere),
// where a grid could miss one (across the antimeridian, at the poles, across cells), and
// the grid agreeing with a check of every pair.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "database/row_merge.h"

using namespace gpsu::db;

namespace {

struct Site {
    std::string x, y, type = "1";
};

DatabaseRow rowAt(const Site& site, std::size_t idx) {
    return {{std::to_string(idx), site.x, site.y, site.type, "0", "0", "0"}, RowOrigin::Camera};
}

std::vector<DatabaseRow> rowsAt(const std::vector<Site>& sites, std::size_t firstIdx) {
    std::vector<DatabaseRow> rows;
    for (const Site& site : sites) rows.push_back(rowAt(site, firstIdx + rows.size()));
    return rows;
}

TEST(GreatCircle, KnownDistances) {
    struct Case {
        double lat1, lon1, lat2, lon2, meters;
    };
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

TEST(RowMerge, DuplicatesAreTheSameTypeWithinTenMetres) {
    struct Case {
        const char* name;
        std::vector<Site> list, more;
        std::string added; // one mark per row of more: '+' added, '-' a duplicate
    };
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
    };
    for (const Case& c : cases) {
        std::vector<DatabaseRow> list = rowsAt(c.list, 1);
        const std::vector<DatabaseRow> more = rowsAt(c.more, 100);
        std::vector<DatabaseRow> expected = list;
        MergeCounts counts;
        for (std::size_t i = 0; i < more.size(); ++i) {
            if (c.added[i] == '+') expected.push_back(more[i]), ++counts.added;
            else ++counts.duplicates;
        }
        EXPECT_EQ(mergeRows(list, more), counts) << c.name;
        EXPECT_EQ(list, expected) << c.name;

        // Without deduplication every row goes in.
        list = rowsAt(c.list, 1);
        EXPECT_EQ(mergeRows(list, more, {.dedupe = false}), (MergeCounts{more.size(), 0})) << c.name;
        EXPECT_EQ(list.size(), c.list.size() + c.more.size()) << c.name;
    }
}

// Sites crowded round the places a grid gets wrong, a few metres from each other on the fourth
// decimal: the antimeridian, both poles (where every longitude is near), the equator.
std::vector<DatabaseRow> crowdedRows(std::size_t n) {
    std::mt19937 random(20240601); // fixed: the same rows on every run
    struct Spot {
        std::int32_t lon, lat; // 1e-4 degrees
        bool anyLongitude;
    };
    const Spot spots[] = {
        {1800000, 260000, false}, {-1799999, -450000, false}, {0, 900000, true}, {0, -899999, true}, {0, 0, false},
        {1234567, 899990, true}};
    auto text = [](std::int32_t raw) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "%.4f", raw / 10000.0);
        return std::string(buffer);
    };
    std::vector<DatabaseRow> rows;
    for (std::size_t i = 0; i < n; ++i) {
        const Spot& spot = spots[random() % std::size(spots)];
        std::int32_t lon =
            spot.anyLongitude ? std::int32_t(random() % 3600001) - 1800000 : spot.lon + std::int32_t(random() % 7) - 3;
        std::int32_t lat = std::clamp(spot.lat + std::int32_t(random() % 5) - 2, -900000, 900000);
        if (lon > 1800000) lon -= 3600000;
        if (lon < -1800000) lon += 3600000;
        rows.push_back({{std::to_string(i + 1), text(lon), text(lat), std::to_string(1 + random() % 2), "0", "0", "0"},
                        RowOrigin::Camera});
    }
    return rows;
}

TEST(RowMerge, TheGridFindsWhatACheckOfEveryPairFinds) {
    const std::vector<DatabaseRow> rows = crowdedRows(2000);
    const std::vector<DatabaseRow> list(rows.begin(), rows.begin() + 500);
    const std::vector<DatabaseRow> more(rows.begin() + 500, rows.end());

    std::vector<DatabaseRow> expected = list;
    std::size_t duplicates = 0;
    for (const DatabaseRow& row : more) {
        bool duplicate = false;
        for (const DatabaseRow& kept : expected)
            if ((duplicate = rowsAreDuplicates(kept, row))) break;
        if (duplicate) ++duplicates;
        else expected.push_back(row);
    }
    ASSERT_GT(duplicates, 100u); // the rows are crowded enough to tell
    ASSERT_GT(expected.size(), list.size() + 100);

    std::vector<DatabaseRow> merged = list;
    EXPECT_EQ(mergeRows(merged, more), (MergeCounts{expected.size() - list.size(), duplicates}));
    EXPECT_EQ(merged, expected);
}

} // namespace
