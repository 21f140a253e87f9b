#pragma once
// Measuring one step in a fresh process of the same benchmark, so that its peak memory is
// its own and not what earlier steps left behind: the parent runs `SELF --step NAME DIR`,
// the child does the step and prints its figures on one line, the parent reads them.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace gpsu::bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline long maxRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A folder of the benchmark's own under the system's temporary folder, removed with all it
// holds when the benchmark ends; the steps' processes are given its path.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix)
        : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct StepFigures {
    double wallMs = 0, cpuMs = 0;
    long peakKiB = 0; // above what the process held before the step
};

// The child's side: started before the step, then finish(ok) prints the figures and gives
// the child's exit status.
class StepMeter {
public:
    int finish(bool ok) const {
        std::printf("%f %f %ld %d\n", msSince(start_), cpuMs() - startCpu_, maxRssKiB() - startKiB_, ok ? 1 : 0);
        return ok ? 0 : 1;
    }

private:
    long startKiB_ = maxRssKiB();
    double startCpu_ = cpuMs();
    Clock::time_point start_ = Clock::now();
};

// The parent's side: the step's figures, or nothing when it failed.
inline std::optional<StepFigures> runStepInFreshProcess(const char* step, const std::filesystem::path& folder) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + self + "' --step " + std::string(step) + " '" + folder.string() + "'";
    std::FILE* child = popen(command.c_str(), "r");
    StepFigures figures;
    int ok = 0;
    const bool got =
        child && std::fscanf(child, "%lf %lf %ld %d", &figures.wallMs, &figures.cpuMs, &figures.peakKiB, &ok) == 4;
    if (child) pclose(child);
    if (!got || !ok) return std::nullopt;
    return figures;
}

} // namespace gpsu::bench
