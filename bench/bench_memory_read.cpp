// Reading the whole camera database area the way the window does, block by block
// (400 blocks of 680 bytes from address 20), from a simulated unit whose every control
// transfer takes 1 ms of modelled time. Prints the modelled USB time and the host's own
// time beside it; the host's share should stay under 5 %.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_unit.h"
#include "sim/sim_unit.h"
#include "unit/unit_access.h"

int main() {
    using namespace gpsu;
    const auto folder = std::filesystem::temp_directory_path() / ("gpsu-bench-read-" + std::to_string(::getpid()));
    std::string path;
    auto unit = bench::openBenchUnit(folder, &path);
    if (!unit) return 1;
    UnitAccess device;
    if (!device.findDevice(DFU_DEVICE_DESCRIPTION)) {
        std::fprintf(stderr, "the simulated unit was not found\n");
        return 1;
    }

    constexpr int blocks = 400, blockSize = 680;
    std::vector<std::uint8_t> buffer(blockSize);
    const std::uint64_t modelledStart = unit->clock().nowUs();
    const auto hostStart = std::chrono::steady_clock::now();
    int read = 0;
    for (int b = 0; b < blocks; ++b) read += device.readMemory(buffer, std::uint32_t(20 + blockSize * b)).ok() ? 1 : 0;
    const double hostMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - hostStart).count();
    const double modelledMs = double(unit->clock().nowUs() - modelledStart) / 1000.0;

    std::printf("camera database area, %d blocks of %d bytes, %d read\n", blocks, blockSize, read);
    std::printf("  modelled USB time (baseline)  %10.1f ms  (%llu control transfers)\n", modelledMs,
                static_cast<unsigned long long>(unit->counters().controlTransfers));
    std::printf("  host overhead                 %10.1f ms  = %.2f %% of the modelled time (budget 5 %%)\n", hostMs,
                100.0 * hostMs / modelledMs);
    std::filesystem::remove_all(folder);
    return read == blocks ? 0 : 1;
}
