// A whole unit backed up and restored at a real unit's pace: the simulated unit on its
// realistic timing model (DFUSE.md's last section), on modelled time so the run takes
// seconds. Each figure is printed beside its limit, what the unit's own transfer, erase
// and program times come to with nothing else sent; the host's own time beside the
// modelled time (budget 2 %); and the requests per block of the backup (goal: one UPLOAD,
// nothing else).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "backup/backup_areas.h"
#include "backup/backup_check.h"
#include "backup/unit_backup.h"
#include "backup/unit_restore.h"
#include "device/discovery.h"
#include "sim/sim_backend.h"
#include "sim/sim_durations.h"
#include "sim/sim_unit.h"

namespace {

using namespace gpsu;

struct Run {
    double modelledMs = 0;
    double hostMs = 0;
    sim::SimCounters counters;
};

template <class Work>
Run measure(sim::SimUnit& unit, Work&& work) {
    const sim::SimCounters before = unit.counters();
    const std::uint64_t modelledStart = unit.clock().nowUs();
    const auto hostStart = std::chrono::steady_clock::now();
    work();
    Run run;
    run.hostMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - hostStart).count();
    run.modelledMs = double(unit.clock().nowUs() - modelledStart) / 1000.0;
    const sim::SimCounters after = unit.counters();
    run.counters.controlTransfers = after.controlTransfers - before.controlTransfers;
    run.counters.uploads = after.uploads - before.uploads;
    run.counters.sectorErases = after.sectorErases - before.sectorErases;
    run.counters.programmedBlocks = after.programmedBlocks - before.programmedBlocks;
    return run;
}

void printShares(const Run& run, double limitMs) {
    const double share = 100.0 * run.hostMs / run.modelledMs;
    std::printf("  limit: the unit's own times  %11.1f ms\n", limitMs);
    std::printf("  modelled USB time            %11.1f ms  = limit + %.2f %%\n", run.modelledMs,
                100.0 * (run.modelledMs - limitMs) / limitMs);
    std::printf("  host overhead                %11.1f ms  = %.2f %% of the modelled time (budget 2 %%: %s)\n",
                run.hostMs, share, share < 2.0 ? "within" : "OVER");
}

const sim::MemoryTiming& memoryTiming(const sim::SimTiming& timing, std::uint8_t alternate) {
    return alternate == 0 ? timing.internal : timing.external;
}

bool allErased(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0xFF; });
}

// What putting `to` into a unit holding `from` must cost at least: every byte read once,
// each differing sector erased, each of its blocks that is not erased sent and programmed.
double restoreLimitMs(const CheckedBackup& from, const CheckedBackup& to, const sim::SimTiming& timing,
                      std::uint32_t blockSize) {
    std::vector<MemoryLayout> layouts = {*parseMemoryLayout(sim::SIM_ALT0_LAYOUT, 0),
                                         *parseMemoryLayout(sim::SIM_ALT1_LAYOUT, 1)};
    std::uint64_t us = 0;
    const auto areas = readableAreas(layouts);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        us += areas[i].length / blockSize * sim::transferUs(timing, blockSize);
        for (const MemorySector& s : areas[i].sectors) {
            const auto offset = s.address - areas[i].start;
            const auto now = std::span(from.bytes[i]).subspan(offset, s.size);
            const auto wanted = std::span(to.bytes[i]).subspan(offset, s.size);
            if (std::equal(now.begin(), now.end(), wanted.begin())) continue;
            us += sim::eraseUs(memoryTiming(timing, areas[i].alternate), s.size);
            for (std::uint32_t b = 0; b < s.size; b += blockSize) {
                if (allErased(wanted.subspan(b, blockSize))) continue;
                us += sim::transferUs(timing, blockSize) +
                      sim::programUs(memoryTiming(timing, areas[i].alternate), blockSize);
            }
        }
    }
    return double(us) / 1000.0;
}

int fail(const char* what, const Status& status) {
    std::fprintf(stderr, "%s failed: %s\n", what, status.text().c_str());
    return 1;
}

// A backup of the unit as it is, outside the measured runs.
std::filesystem::path writeSampleBackup(UnitSession& session, const std::filesystem::path& dir) {
    if (Status written = backupUnit(session, dir); !written) fail("the sample backup", written);
    return dir;
}

// The backup with a firmware image in the first 256 KiB of the internal flash and a
// database in 1 MiB of the external flash from 0x100000, both made of seed.
CheckedBackup withNewImages(CheckedBackup backup, std::uint8_t seed) {
    for (std::size_t i = 0; i < 256 * 1024; ++i) backup.bytes[0][i] = std::uint8_t(seed + i * 31 + (i >> 10));
    for (std::size_t i = 0; i < 1024 * 1024; ++i)
        backup.bytes[1][0x100000 + i] = std::uint8_t(seed * 3 + i * 7 + (i >> 11));
    return backup;
}

} // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() / ("gpsu-bench-backup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    sim::SimOptions options;
    options.folder = folder / "unit";
    options.timing = sim::SimTiming::realistic();
    std::string error;
    auto unit = sim::SimUnit::open(options, &error);
    if (!unit) {
        std::fprintf(stderr, "cannot open the simulated unit: %s\n", error.c_str());
        return 1;
    }
    setUsbEnabled(false);
    const std::string path = addSimulatedUnit(unit);
    UnitSession session(path);
    session.poll();
    session.readModel(); // known before the timing starts, as in the window

    // The unit as it is after years of use: a firmware of 256 KiB and a database of 1 MiB
    // (a sample unit holds little else than erased flash). Put there as a restore would,
    // from a backup made in memory.
    const Result<CheckedBackup> sample = checkBackup(writeSampleBackup(session, folder / "sample"));
    if (!sample) return fail("the sample backup", sample.status());
    const CheckedBackup used = withNewImages(*sample, 1);
    if (Status put = restoreUnit(session, used, {}); !put) return fail("setting the unit up", put);

    // Backup: 1 MiB internal and 8 MiB external flash.
    Status backedUp;
    const Run backup = measure(*unit, [&] { backedUp = backupUnit(session, folder / "backup"); });
    const std::uint32_t blockSize = options.transferSize;
    const std::uint64_t blocks = (sim::SIM_ALT0_SIZE + sim::SIM_ALT1_SIZE) / blockSize;
    std::printf("backup of a whole unit, 9 MiB in %llu blocks of %u bytes: %s\n",
                static_cast<unsigned long long>(blocks), blockSize, backedUp ? "complete" : backedUp.text().c_str());
    printShares(backup, double(blocks * sim::transferUs(options.timing, blockSize)) / 1000.0);
    std::printf("  requests per block           %11.3f  (%.3f UPLOAD; goal 1 UPLOAD, nothing else)\n",
                double(backup.counters.controlTransfers) / double(blocks),
                double(backup.counters.uploads) / double(blocks));

    // Restore from the folder (its check included) onto the unit after an update that
    // replaced both.
    const CheckedBackup updated = withNewImages(*sample, 2);
    if (Status put = restoreUnit(session, updated, {}); !put) return fail("updating the unit", put);
    RestoreReport report;
    Status restored;
    const Run restore = measure(*unit, [&] { restored = restoreUnit(session, folder / "backup", {}, {}, &report); });
    std::printf("restore of a whole unit, %zu sectors differing (256 KiB internal, 1 MiB external): %s\n",
                report.sectorsWritten(), restored ? "complete" : restored.text().c_str());
    printShares(restore, restoreLimitMs(updated, used, options.timing, blockSize));
    std::printf("  work                         %llu sectors erased, %llu blocks programmed, %llu requests\n",
                static_cast<unsigned long long>(restore.counters.sectorErases),
                static_cast<unsigned long long>(restore.counters.programmedBlocks),
                static_cast<unsigned long long>(restore.counters.controlTransfers));

    removeSimulatedUnit(path);
    unit.reset();
    std::filesystem::remove_all(folder);
    return backedUp && restored ? 0 : 1;
}
