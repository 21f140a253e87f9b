// A full four-slot update (database, voice, firmware, other data) through the update
// sequence, against a simulated unit whose every control transfer takes 1 ms of modelled
// time. Prints the modelled USB time and the host's own time beside it; the host's share
// should stay under 2 %. The waits the sequence prescribes (400 ms before each erase,
// the 100 ms timer period) are left out of both: they are the same on any host.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_unit.h"
#include "device/background_operation.h"
#include "sim/sim_backend.h"
#include "sim/sim_unit.h"
#include "update/update_sequence.h"

namespace {

using namespace gpsu;

std::vector<std::uint8_t> pattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = std::uint8_t(seed + i * 31 + (i >> 10));
    return v;
}

std::string writeImage(const std::filesystem::path& path, std::uint8_t alternate, std::uint32_t address,
                       std::size_t size, std::uint8_t seed) {
    DfuFile file;
    DfuImage image;
    image.alternate = alternate;
    image.elements.push_back({address, pattern(size, seed)});
    file.images.push_back(std::move(image));
    std::string error;
    if (!writeDfuFile(path, file, &error)) std::fprintf(stderr, "%s\n", error.c_str());
    return path.string();
}

// Runs the load and the ticks itself and lets no time pass for the prescribed waits;
// it only counts them.
class BenchHost final : public UpdateHost {
public:
    void failed(const UpdateFailure& failure) override {
        std::fprintf(stderr, "failed: %s\n", failure.described().c_str());
    }
    void progress(UpdatePhase, int, int) override {}
    void resetProgress() override {}
    ModelIdRead runModelRead() override { return {ModelIdRead::Outcome::Read, {0x88, 0x77}, {}}; }
    void startLoad() override { loadPending = true; }
    void startOperationTimer() override { timerRunning = true; }
    void stopOperationTimer() override { timerRunning = false; }
    void applySettings() override {}
    void sleepMs(unsigned ms) override { prescribedMs += ms; }

    bool loadPending = false;
    bool timerRunning = false;
    std::uint64_t prescribedMs = 0;
};

} // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() / ("gpsu-bench-update-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string unitPath;
    auto unit = bench::openBenchUnit(folder / "unit", &unitPath);
    if (!unit) return 1;

    const std::array<std::string, SLOT_COUNT> cells = {
        writeImage(folder / "db.dfu", 1, 0, 128 * 1024, 1),
        writeImage(folder / "voice.dfu", 1, 0x100000, 512 * 1024, 2),
        writeImage(folder / "fw_KT408.dfu", 0, 0x08000000, 256 * 1024, 3),
        writeImage(folder / "other.dfu", 1, 0x600000, 64 * 1024, 4),
    };

    UnitSession session;
    UnitAccess& device = session.device();
    BenchHost host;
    UpdateSequence sequence(session, host);
    session.poll();

    const std::uint64_t modelledStart = unit->clock().nowUs();
    const auto hostStart = std::chrono::steady_clock::now();
    std::uint64_t ticks = 0;
    sequence.start(cells);
    for (;;) {
        if (host.loadPending) {
            host.loadPending = false;
            sequence.loadFinished(sequence.loadImage());
        } else if (host.timerRunning) {
            // The unit works in modelled time; the tick comes once it is done.
            device.waitForOperation();
            sequence.tick();
            ++ticks;
        } else {
            break;
        }
    }
    const double hostMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - hostStart).count();
    const double modelledMs = double(unit->clock().nowUs() - modelledStart) / 1000.0;
    const double share = 100.0 * hostMs / modelledMs;

    std::printf("four-slot update: 128 KiB + 512 KiB external, 256 KiB internal, 64 KiB external; %s\n",
                sequence.completed() ? "complete" : "FAILED");
    std::printf("  modelled USB time (baseline)  %10.1f ms  (%llu control transfers, %llu sectors, %llu blocks)\n",
                modelledMs, static_cast<unsigned long long>(unit->counters().controlTransfers),
                static_cast<unsigned long long>(unit->counters().sectorErases),
                static_cast<unsigned long long>(unit->counters().programmedBlocks));
    std::printf("  host overhead                 %10.1f ms  = %.2f %% of the modelled time (budget 2 %%: %s)\n", hostMs,
                share, share < 2.0 ? "within" : "OVER");
    std::printf("  prescribed waits, not counted %10llu ms  (%llu ms load pauses, %llu ticks of 100 ms)\n",
                static_cast<unsigned long long>(host.prescribedMs + ticks * 100),
                static_cast<unsigned long long>(host.prescribedMs), static_cast<unsigned long long>(ticks));
    removeSimulatedUnit(unitPath);
    unit.reset();
    std::filesystem::remove_all(folder);
    return sequence.completed() ? 0 : 1;
}
