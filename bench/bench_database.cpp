// The database page's work on a full database (16000 camera records, 160 user points):
// reading it from a simulated unit whose every control transfer takes 1 ms of modelled
// time, the list's own block-by-block reading beside the fast reader; then, in this run,
// saving and loading the text file, the KML export and the image build, each with its
// time and its peak memory beside its budget.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench_unit.h"
#include "database/db_image.h"
#include "database/db_records.h"
#include "database/kml_export.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "sim/sim_backend.h"
#include "sim/sim_unit.h"
#include "step_process.h"
#include "unit/database_reader.h"
#include "unit/unit_access.h"

namespace {

using namespace gpsu;
using bench::Clock;
using bench::cpuMs;
using bench::msSince;

constexpr double READ_SPEEDUP_TARGET = 10.0;
constexpr double TRANSFER_RATIO_TARGET = 1.1;
constexpr double STEP_BUDGET_MS = 100.0;

constexpr std::uint32_t FULL_ROWS = db::DB_MAX_BLOCKS * db::RECORDS_PER_BLOCK;

// Camera i of the full database: sites all over the globe, in no order.
db::DB_RECORD cameraRecord(std::uint32_t i) {
    db::DB_RECORD r;
    r.type = std::uint8_t(1 + i % 7);
    r.y = std::int32_t((i * 7919u) % 1800000u) - 900000;
    r.x = std::int32_t((i * 104729u) % 3600000u) - 1800000;
    r.direction = std::uint16_t(i % 360);
    r.speed = std::uint8_t(30 + i % 9 * 10);
    r.idx = std::int32_t(i + 1);
    r.dirType = std::uint8_t(i % 3);
    return r;
}

// The 16000 camera rows, made without leaving freed memory behind that a step measured
// afterwards could reuse unseen.
std::vector<db::DatabaseRow> fullRows() {
    std::vector<db::DatabaseRow> rows;
    rows.reserve(FULL_ROWS);
    for (std::uint32_t i = 0; i < FULL_ROWS; ++i) rows.push_back(cameraRecord(i).toRow());
    return rows;
}

bool writeFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::uint8_t> flash(sim::SIM_ALT1_SIZE, 0xFF);
    flash[sim::SIM_MODEL_ADDRESS] = 0x88;
    flash[sim::SIM_MODEL_ADDRESS + 1] = 0x77;
    for (std::uint32_t i = 0; i < FULL_ROWS; ++i)
        cameraRecord(i).encode(
            std::span(flash).subspan(db::DB_RECORDS_ADDRESS + i * db::DB_RECORD::SIZE, db::DB_RECORD::SIZE));
    for (std::uint32_t i = 0; i < db::USER_MAX_BLOCKS * db::RECORDS_PER_BLOCK; ++i) {
        db::USER_RECORD u{std::int32_t(450000 - i * 17), std::int32_t(48000 + i * 5), std::uint16_t(i % 360),
                          std::uint8_t(1 + i % 3)};
        u.encode(std::span(flash).subspan(db::USER_RECORDS_ADDRESS + i * db::USER_RECORD::SIZE, db::USER_RECORD::SIZE));
    }
    std::ofstream(folder / "alt0.bin", std::ios::binary)
        .write(std::string(sim::SIM_ALT0_SIZE, '\xFF').data(), sim::SIM_ALT0_SIZE);
    std::ofstream alt1(folder / "alt1.bin", std::ios::binary);
    alt1.write(reinterpret_cast<const char*>(flash.data()), std::streamsize(flash.size()));
    return alt1.good();
}

struct ReadFigures {
    double modelledMs = 0, hostMs = 0;
    std::uint64_t transfers = 0, uploads = 0;
    std::size_t rows = 0;
    double totalMs() const { return modelledMs + hostMs; }
};

ReadFigures measureRead(sim::SimUnit& unit, const std::function<std::size_t()>& read) {
    const auto before = unit.counters();
    const std::uint64_t modelledStart = unit.clock().nowUs();
    const auto hostStart = Clock::now();
    ReadFigures f;
    f.rows = read();
    f.hostMs = msSince(hostStart);
    f.modelledMs = double(unit.clock().nowUs() - modelledStart) / 1000.0;
    f.transfers = unit.counters().controlTransfers - before.controlTransfers;
    f.uploads = unit.counters().uploads - before.uploads;
    return f;
}

void printRead(const char* name, const ReadFigures& f) {
    std::printf(
        "  %-22s %6zu rows  modelled USB %8.1f ms + host %6.1f ms = %8.1f ms  (%llu control transfers, %llu uploads)\n",
        name, f.rows, f.modelledMs, f.hostMs, f.totalMs(), static_cast<unsigned long long>(f.transfers),
        static_cast<unsigned long long>(f.uploads));
}

// One step of the file work, run by a fresh copy of this program so that its peak
// memory is its own: the rows are made first (but for the import, which makes them),
// then the rise of the high-water mark is what the step used. Prints wall ms, CPU ms,
// KiB and 1 or 0 for success.
int runStep(const std::string& step, const std::filesystem::path& folder) {
    const auto text = folder / "db.txt";
    const auto kml = folder / "db.kml";
    std::vector<db::DatabaseRow> rows;
    if (step != "import") rows = fullRows();
    const bench::StepMeter meter;
    bool ok = false;
    if (step == "export") {
        ok = db::exportDatabaseText(folder / "export.txt", rows).empty();
    } else if (step == "import") {
        const auto loaded = db::importDatabaseText(text);
        ok = loaded.status == db::TextImportResult::Status::Ok && loaded.rows.size() == FULL_ROWS;
    } else if (step == "kml") {
        ok = db::writeKmlFile(kml, rows).empty();
    } else if (step == "image") {
        ok = db::writeDatabaseDfu(rows, {2014, 3, 5}, kml).ok();
    }
    return meter.finish(ok);
}

bool measureStep(const char* name, const char* step, const std::filesystem::path& folder, double budgetMs) {
    const std::optional<bench::StepFigures> figures = bench::runStepInFreshProcess(step, folder);
    if (!figures) {
        std::printf("  %-34s FAILED\n", name);
        return false;
    }
    // The CPU time beside the wall time tells a slow step from a busy machine.
    const double wall = figures->wallMs;
    std::printf("  %-34s %7.1f ms (cpu %5.1f ms; budget %.0f ms, %s)  peak memory +%5.1f MiB\n", name, wall,
                figures->cpuMs, budgetMs, wall <= budgetMs ? "ok" : "OVER", double(figures->peakKiB) / 1024.0);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--step") return runStep(argv[2], argv[3]);
    const bench::ScratchFolder scratch("gpsu-bench-db-");
    const std::filesystem::path& folder = scratch.path();
    if (!writeFolder(folder / "unit")) {
        std::fprintf(stderr, "cannot write the unit's folder in %s\n", folder.c_str());
        return 1;
    }
    std::string path;
    auto unit = bench::openBenchUnit(folder / "unit", &path);
    if (!unit) return 1;
    UnitAccess device;
    device.setDevicePath(path);
    const db::UploadSelection both{true, true};

    std::printf("reading a full database (16000 camera records, 160 user points), 1 ms per control transfer\n");
    std::vector<db::DatabaseRow> reference;
    const ReadFigures byBlocks = measureRead(*unit, [&] {
        reference = db::readDatabaseByBlocks(device, both);
        return reference.size();
    });
    db::DatabaseReadResult fastResult;
    const ReadFigures fast = measureRead(*unit, [&] {
        fastResult = db::readDatabase(path, both);
        return fastResult.rows.size();
    });
    printRead("block by block (baseline)", byBlocks);
    printRead("fast reader", fast);
    const double speedup = byBlocks.totalMs() / fast.totalMs();
    std::printf("  speed-up                     %6.1f x  (target >= %.0f x, %s)\n", speedup, READ_SPEEDUP_TARGET,
                speedup >= READ_SPEEDUP_TARGET ? "ok" : "MISSED");
    const std::uint32_t transferSize = unit->options().transferSize;
    const std::uint64_t minimum = (db::DB_MAX_BLOCKS * db::DB_RECORD::BLOCK_SIZE + transferSize - 1) / transferSize +
                                  (db::USER_MAX_BLOCKS * db::USER_RECORD::BLOCK_SIZE + transferSize - 1) / transferSize;
    const double ratio = double(fast.transfers) / double(minimum);
    // A count, not a time, so missing it fails the run on any machine: the reader has
    // gained requests.
    const bool fewTransfers = ratio <= TRANSFER_RATIO_TARGET;
    std::printf("  fast reader's control transfers %llu vs the %llu uploads of %u bytes the areas need at least: "
                "%.3f x (target <= %.1f x, %s)\n",
                static_cast<unsigned long long>(fast.transfers), static_cast<unsigned long long>(minimum), transferSize,
                ratio, TRANSFER_RATIO_TARGET, fewTransfers ? "ok" : "MISSED");
    if (fastResult.rows != reference || reference.size() != 16160) {
        std::printf("  the two readers disagree (%zu and %zu rows)\n", reference.size(), fastResult.rows.size());
        return 1;
    }
    removeSimulatedUnit(path);
    unit.reset();

    std::vector<db::DatabaseRow> rows = fullRows();
    db::sortRowsByY(rows);
    if (!db::exportDatabaseText(folder / "db.txt", rows).empty()) {
        std::fprintf(stderr, "cannot write %s\n", (folder / "db.txt").c_str());
        return 1;
    }
    std::printf("16000 rows, each step in a fresh process of this run\n");
    bool ok = fewTransfers;
    ok &= measureStep("text export", "export", folder, STEP_BUDGET_MS);
    ok &= measureStep("text import (read, parse, sort)", "import", folder, STEP_BUDGET_MS);
    ok &= measureStep("KML export", "kml", folder, STEP_BUDGET_MS);
    ok &= measureStep("image build and .dfu file", "image", folder, STEP_BUDGET_MS);
    return ok ? 0 : 1;
}
