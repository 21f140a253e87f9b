// gps-update-cli --all update on 4 simulated units at a real unit's pace, beside the same
// update of one unit: the units work side by side, so four should take little longer than
// one (goal: at most 1.3 times). Each figure is the median wall time of whole runs of the
// command line tool, each on freshly made units.
//
//   bench_all_units [RUNS]        (default 3)
//
// Finds gps-update-cli beside itself (or through GPSU_CLI).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "device/dfu_file.h"

namespace fs = std::filesystem;

namespace {

fs::path selfDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string cliProgram() {
    if (const char* value = std::getenv("GPSU_CLI"); value && *value) return value;
    for (const fs::path& candidate : {selfDir() / ".." / "gps-update-cli", selfDir() / "gps-update-cli"})
        if (::access(candidate.c_str(), X_OK) == 0) return fs::weakly_canonical(candidate).string();
    return {};
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// One run of --all update on units fresh units; its wall time in ms, or a negative number
// when the command failed.
double updateAll(const std::string& cli, const fs::path& work, int units, const fs::path& image) {
    fs::remove_all(work / "units");
    std::string command = quoted(cli) + " --sim-real-time";
    for (int i = 1; i <= units; ++i) command += " --sim " + quoted((work / "units" / std::to_string(i)).string());
    command += " --all update --db " + quoted(image.string()) + " >/dev/null 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? ms : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string cli = cliProgram();
    if (cli.empty()) return std::fprintf(stderr, "bench_all_units: gps-update-cli not found (set GPSU_CLI)\n"), 1;
    const fs::path work = fs::temp_directory_path() / ("gps-update-bench-all-" + std::to_string(::getpid()));
    fs::create_directories(work);

    // A database image of 128 KiB, as a camera update brings.
    gpsu::DfuImage image;
    image.alternate = 1;
    std::vector<std::uint8_t> data(128 * 1024);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = std::uint8_t(i * 29 + (i >> 11));
    image.elements.push_back({0x100000, data});
    std::string error;
    if (!gpsu::writeDfuFile(work / "db.dfu", gpsu::DfuFile{0x0483, 0xDF11, 0, {image}}, &error))
        return std::fprintf(stderr, "bench_all_units: %s\n", error.c_str()), 1;

    double figures[2] = {};
    const int counts[2] = {1, 4};
    for (int k = 0; k < 2; ++k) {
        std::vector<double> ms;
        for (int run = 0; run < runs; ++run) {
            const double t = updateAll(cli, work, counts[k], work / "db.dfu");
            if (t < 0) return std::fprintf(stderr, "bench_all_units: the update of %d units failed\n", counts[k]), 1;
            ms.push_back(t);
        }
        figures[k] = median(ms);
    }
    fs::remove_all(work);
    std::printf("--all update of a 128 KiB database at a real unit's pace, median of %d runs (ms)\n", runs);
    std::printf("  1 unit   %9.1f\n  4 units  %9.1f\n", figures[0], figures[1]);
    std::printf("  ratio 4/1: %.2f (goal: at most 1.30)\n", figures[1] / figures[0]);
    return 0;
}
