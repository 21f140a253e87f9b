// Camera files of other formats at the size community files reach: reading a 100,000-line
// X,Y,TYPE,SPEED,DIRTYPE,DIRECTION file beside the unit's own text import of the same
// rows, each in a fresh process so that its peak memory is its own, and the refusal of a
// unit's file of 5 MB of blank lines (a row each) within the same budgets; then merging
// 100,000 rows into 20,000 with duplicate detection, beside a check of every pair on 5,000
// rows for scale; an import of 400 small files and a large one through one index, beside a
// merge of file after file with an index each; and a crowd of one-way cameras at one
// spot facing every way.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "database/c_number.h"
#include "database/camera_file.h"
#include "database/camera_import.h"
#include "database/camera_values.h"
#include "database/community_text.h"
#include "database/row_merge.h"
#include "database/text_file.h"
#include "step_process.h"

namespace {

using namespace gpsu;
using bench::Clock;
using bench::cpuMs;
using bench::msSince;

constexpr std::size_t FILE_ROWS = 100000;
constexpr std::size_t LIST_ROWS = 20000;
constexpr std::size_t PAIRS_ROWS = 5000;
constexpr double READ_BUDGET_MS = 200.0;
constexpr double READ_BUDGET_MIB = 64.0;
constexpr double MERGE_BUDGET_MS = 300.0;
constexpr std::size_t SMALL_FILES = 400;
constexpr std::size_t SMALL_FILE_ROWS = 250;
constexpr std::size_t LARGE_FILE_ROWS = 300000;
constexpr double IMPORT_BUDGET_MS = 3000.0;
constexpr std::size_t BASELINE_SMALL_FILES = 5;
constexpr std::size_t CROWD_ROWS = 300000;

// Camera i of n: a fixed spread over Europe, where community files are densest, on the
// unit's grid of 1e-4 degrees.
db::CameraValues camera(std::uint32_t i, std::uint32_t seed = 0) {
    const std::uint32_t h = (i + seed) * 2654435761u;
    db::CameraValues v;
    v.x = std::int32_t(h % 400000u) - 100000;                         // -10 to 30 degrees
    v.y = 350000 + std::int32_t(((h >> 7) ^ (i * 40503u)) % 250000u); // 35 to 60 degrees
    v.type = 1 + i % 7;
    v.speed = 30 + i % 9 * 10;
    v.dirType = i % 3;
    v.direction = i % 360;
    return v;
}

std::vector<db::DatabaseRow> rowsOf(std::size_t n, std::uint32_t seed) {
    std::vector<db::DatabaseRow> rows;
    rows.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) rows.push_back(db::cameraRow(i + 1, camera(i, seed)));
    return rows;
}

// The rows to merge into the list: every fifth one a few metres from a camera of the list
// (a duplicate when the TYPE agrees), the others new.
std::vector<db::DatabaseRow> incomingRows(const std::vector<db::DatabaseRow>& list, std::size_t n) {
    std::vector<db::DatabaseRow> rows = rowsOf(n, 7777);
    for (std::size_t i = 0; i < n; i += 5) {
        db::CameraValues near = camera(std::uint32_t(i / 5 % list.size()));
        near.x += 1;
        rows[i] = db::cameraRow(i + 1, near);
    }
    return rows;
}

// The merge a check of every pair makes, with every row's numbers read once beforehand.
std::size_t mergeByPairs(const std::vector<db::DatabaseRow>& rows) {
    struct Site {
        double lat, lon;
        std::uint8_t type, dirType;
        int circle, angle; // circle 0: no direction
    };
    auto facesSameWay = [](const Site& a, const Site& b) {
        if (a.circle == 0) return true;
        const int apart = std::abs(a.angle - b.angle);
        return std::min(apart, a.circle - apart) <= db::DUPLICATE_ANGLE_DEGREES;
    };
    std::vector<Site> kept;
    for (const db::DatabaseRow& row : rows) {
        const auto dirType = std::uint8_t(db::textToInt(row[db::COL_DIRTYPE]));
        const int circle = dirType == 0 ? 0 : dirType == 2 ? 180 : 360;
        const Site site{db::textToDouble(row[db::COL_Y]),
                        db::textToDouble(row[db::COL_X]),
                        std::uint8_t(db::textToInt(row[db::COL_TYPE])),
                        dirType,
                        circle,
                        circle == 0 ? 0 : std::uint16_t(db::textToInt(row[db::COL_DIRECTION])) % circle};
        bool duplicate = false;
        for (const Site& k : kept)
            if (k.type == site.type && k.dirType == site.dirType && facesSameWay(k, site) &&
                db::greatCircleMeters(k.lat, k.lon, site.lat, site.lon) <= db::DUPLICATE_DISTANCE_M) {
                duplicate = true;
                break;
            }
        if (!duplicate) kept.push_back(site);
    }
    return rows.size() - kept.size();
}

// Many small files after a large one, where an index per file would index the large
// one's rows once for every small file. Every tenth row of a small file repeats a camera
// of the large one a few metres away.
bool benchImport(const std::filesystem::path& folder, const std::vector<db::DatabaseRow>& list) {
    std::vector<std::filesystem::path> files{folder / "large.csv"};
    if (!db::exportCommunityText(files.back(), rowsOf(LARGE_FILE_ROWS, 11)).empty()) return false;
    for (std::uint32_t f = 0; f < SMALL_FILES; ++f) {
        std::vector<db::DatabaseRow> rows = rowsOf(SMALL_FILE_ROWS, 100000 + f * 7919);
        for (std::uint32_t i = 0; i < SMALL_FILE_ROWS; i += 10) {
            db::CameraValues near = camera(f * std::uint32_t(SMALL_FILE_ROWS) + i, 11);
            near.x += 1;
            rows[i] = db::cameraRow(i + 1, near);
        }
        files.push_back(folder / ("small" + std::to_string(f) + ".csv"));
        if (!db::exportCommunityText(files.back(), rows).empty()) return false;
    }
    std::printf("importing %zu files of %zu rows after one of %zu into %zu\n", SMALL_FILES, SMALL_FILE_ROWS,
                LARGE_FILE_ROWS, list.size());
    std::vector<db::DatabaseRow> imported = list;
    const double startCpu = cpuMs();
    auto start = Clock::now();
    const db::CameraImport result = db::importCameraFiles(imported, files);
    const double importMs = msSince(start), importCpu = cpuMs() - startCpu;
    std::printf("  read and merged through one index: %7.1f ms (cpu %6.1f ms; budget %.0f ms, %s)  added %zu, "
                "duplicates %zu\n",
                importMs, importCpu, IMPORT_BUDGET_MS, importMs <= IMPORT_BUDGET_MS ? "ok" : "OVER",
                result.counts.added, result.counts.duplicates);

    // What an index per file costs: every small file indexes the large one again, so a few
    // of them tell the rate; all of them would take minutes.
    std::vector<std::vector<db::DatabaseRow>> rowsOfFiles;
    for (std::size_t f = 0; f <= BASELINE_SMALL_FILES; ++f)
        rowsOfFiles.push_back(db::openCameraFile(files[f], db::TextFileRows::CamerasOnly).rows);
    std::vector<db::DatabaseRow> fileByFile = list;
    start = Clock::now();
    for (std::vector<db::DatabaseRow>& rows : rowsOfFiles) db::mergeRows(fileByFile, std::move(rows));
    std::printf("  the large file and %zu small ones merged with an index per file, without the reading: %7.1f ms "
                "(the baseline)\n",
                BASELINE_SMALL_FILES, msSince(start));
    return result.ok() && result.counts.duplicates >= SMALL_FILES * SMALL_FILE_ROWS / 10 &&
           result.counts.added + result.counts.duplicates == LARGE_FILE_ROWS + SMALL_FILES * SMALL_FILE_ROWS;
}

// One-way cameras crowded at a few places metres apart, facing every way: a few of each
// place stay, and a row is checked against those, not against all the crowd.
bool benchCrowd() {
    std::vector<db::DatabaseRow> rows;
    rows.reserve(CROWD_ROWS);
    for (std::uint32_t i = 0; i < CROWD_ROWS; ++i) {
        db::CameraValues v;
        v.x = 23000 + std::int32_t(i % 3);
        v.y = 519000 + std::int32_t(i / 3 % 3);
        v.type = 1;
        v.speed = 50;
        v.dirType = 1;
        v.direction = (i * 37) % 360;
        rows.push_back(db::cameraRow(i + 1, v));
    }
    std::vector<db::DatabaseRow> merged;
    const auto start = Clock::now();
    const db::MergeCounts counts = db::mergeRows(merged, std::move(rows));
    std::printf("  %zu one-way cameras at 9 places facing every way: %7.1f ms  added %zu, duplicates %zu\n", CROWD_ROWS,
                msSince(start), counts.added, counts.duplicates);
    return counts.added > 0 && counts.added < 100;
}

// The unit's header, then 5,000,000 blank lines: each a row of empty cells, some 230
// bytes of memory each once built.
bool writeBlankLines(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << db::DATABASE_TEXT_HEADER << std::string(5'000'000, '\n');
    return bool(out.flush());
}

int runStep(const std::string& step, const std::filesystem::path& folder) {
    const bench::StepMeter meter;
    bool ok = false;
    if (step == "community") {
        const db::CameraFileRead read = db::readCameraFile(folder / "cams.csv");
        ok = read.ok() && read.format == db::CameraFormat::CommunityText && read.rows.size() == FILE_ROWS;
    } else if (step == "unit") {
        const db::TextImportResult read = db::importDatabaseText(folder / "cams.txt");
        ok = read.status == db::TextImportResult::Status::Ok && read.rows.size() == FILE_ROWS;
    } else if (step == "blank") {
        // Every line a row of the unit's file: refused on their count, never built.
        const db::CameraFileRead read = db::readCameraFile(folder / "blank.txt");
        ok = !read.ok() && read.rows.empty();
    }
    return meter.finish(ok);
}

bool measureStep(const char* name, const char* step, const std::filesystem::path& folder, bool budgeted) {
    const std::optional<bench::StepFigures> figures = bench::runStepInFreshProcess(step, folder);
    if (!figures) {
        std::printf("  %-40s FAILED\n", name);
        return false;
    }
    const double wall = figures->wallMs, cpu = figures->cpuMs, mib = double(figures->peakKiB) / 1024.0;
    if (budgeted)
        std::printf(
            "  %-40s %7.1f ms (cpu %6.1f ms; budget %.0f ms, %s)  peak memory +%5.1f MiB (budget %.0f MiB, %s)\n", name,
            wall, cpu, READ_BUDGET_MS, wall <= READ_BUDGET_MS ? "ok" : "OVER", mib, READ_BUDGET_MIB,
            mib <= READ_BUDGET_MIB ? "ok" : "OVER");
    else
        std::printf("  %-40s %7.1f ms (cpu %6.1f ms; the baseline)          peak memory +%5.1f MiB\n", name, wall, cpu,
                    mib);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--step") return runStep(argv[2], argv[3]);
    const bench::ScratchFolder scratch("gpsu-bench-cams-");
    const std::filesystem::path& folder = scratch.path();
    {
        const std::vector<db::DatabaseRow> rows = rowsOf(FILE_ROWS, 0);
        if (!db::exportCommunityText(folder / "cams.csv", rows).empty() ||
            !db::exportDatabaseText(folder / "cams.txt", rows).empty() || !writeBlankLines(folder / "blank.txt")) {
            std::fprintf(stderr, "cannot write the files in %s\n", folder.c_str());
            return 1;
        }
    }
    bool ok = true;
    std::printf("reading 100,000 cameras, each in a fresh process of this run\n");
    ok &= measureStep("X,Y,TYPE,SPEED,DIRTYPE,DIRECTION file", "community", folder, true);
    ok &= measureStep("the unit's text file (read, parse, sort)", "unit", folder, false);
    ok &= measureStep("5 MB of blank lines in the unit's file", "blank", folder, true);

    std::printf("merging with duplicates within %.0f m of the same TYPE, facing the same way\n",
                db::DUPLICATE_DISTANCE_M);
    const std::vector<db::DatabaseRow> list = rowsOf(LIST_ROWS, 0);
    const std::vector<db::DatabaseRow> incoming = incomingRows(list, FILE_ROWS);
    std::vector<db::DatabaseRow> merged = list;
    std::vector<db::DatabaseRow> toMerge = incoming; // handed over as a file's rows are
    const double startCpu = cpuMs();
    auto start = Clock::now();
    const db::MergeCounts counts = db::mergeRows(merged, std::move(toMerge));
    const double mergeMs = msSince(start), mergeCpu = cpuMs() - startCpu;
    std::printf("  %zu rows into %zu: %7.1f ms (cpu %6.1f ms; budget %.0f ms, %s)  added %zu, duplicates %zu\n",
                incoming.size(), list.size(), mergeMs, mergeCpu, MERGE_BUDGET_MS,
                mergeMs <= MERGE_BUDGET_MS ? "ok" : "OVER", counts.added, counts.duplicates);
    // What of that any append of as many rows takes: memory for the longer list.
    std::vector<db::DatabaseRow> appended = list;
    toMerge = incoming;
    start = Clock::now();
    db::mergeRows(appended, std::move(toMerge), {.dedupe = false});
    std::printf("  the same rows appended without the check: %7.1f ms (the baseline)\n", msSince(start));
    ok &= counts.duplicates > 0 && counts.added + counts.duplicates == incoming.size();

    // The first cameras of the list and the incoming rows that repeat some of them.
    std::vector<db::DatabaseRow> few(list.begin(), list.begin() + PAIRS_ROWS / 5);
    few.insert(few.end(), incoming.begin(), incoming.begin() + (PAIRS_ROWS - few.size()));
    std::vector<db::DatabaseRow> gridMerged;
    start = Clock::now();
    const db::MergeCounts gridCounts = db::mergeRows(gridMerged, few);
    const double gridMs = msSince(start);
    start = Clock::now();
    const std::size_t pairDuplicates = mergeByPairs(few);
    const double pairsMs = msSince(start);
    std::printf("  %zu rows, every pair: %9.1f ms, the grid: %6.2f ms (%.0f x; %zu duplicates both ways: %s)\n",
                PAIRS_ROWS, pairsMs, gridMs, pairsMs / gridMs, pairDuplicates,
                pairDuplicates == gridCounts.duplicates ? "agree" : "DISAGREE");
    ok &= pairDuplicates == gridCounts.duplicates;
    ok &= benchCrowd();

    ok &= benchImport(folder, list);
    return ok ? 0 : 1;
}
