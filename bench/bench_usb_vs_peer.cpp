// Our DfuSe host beside dfu-util, on the same emulated unit over USB (gps-update-usb-sim):
// reading 256 KiB of alternate setting 1, and writing the same 256 KiB .dfu image (our
// erase and write operations against dfu-util -D, which erases and writes too). Every
// figure is the median wall time of whole runs, runner included; the runner alone is
// timed too, as the floor under all of them.
//
// The same work on both sides: gps-update-cli puts the bytes read on the disk before it
// ends (it writes its file atomically and syncs it), dfu-util leaves them in the page
// cache. Its read is timed with a sync of its file and folder after it, as ours does; the
// ratio without that sync is printed too. The requests each read makes per 2048-byte
// block are counted from one run under the runner's --trace.
//
//   bench_usb_vs_peer [RUNS]        (at least 5; default 7)
//
// Finds gps-update-usb-sim and gps-update-cli beside itself (or through GPSU_USB_SIM and
// GPSU_CLI) and dfu-util in PATH. Started by itself under the runner with
// --write-over-usb FILE, it erases and writes FILE's image on the unit it finds.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "device/background_operation.h"
#include "device/dfu_file.h"
#include "device/layout_reader.h"
#include "unit/unit_access.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace gpsu;

namespace {

constexpr std::uint32_t ADDRESS = 0x100000;
constexpr std::uint32_t LENGTH = 256 * 1024;

fs::path selfDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string findBeside(const char* variable, const char* name) {
    if (const char* value = std::getenv(variable); value && *value) return value;
    for (const fs::path& candidate : {selfDir() / ".." / name, selfDir() / name})
        if (::access(candidate.c_str(), X_OK) == 0) return fs::weakly_canonical(candidate).string();
    return {};
}

std::string findInPath(const char* name) {
    std::stringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (::access((fs::path(dir) / name).c_str(), X_OK) == 0) return (fs::path(dir) / name).string();
    return {};
}

// Puts a file and its folder's entry for it on the disk, as an atomic write does.
void syncToDisk(const fs::path& file) {
    for (const fs::path& path : {file, file.parent_path()}) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::fsync(fd);
        ::close(fd);
    }
}

// Runs a program with its output thrown away (its standard error into errorFile, if
// given); its exit status and how long it took, with the sync of syncAfter when given.
std::pair<int, double> timed(const std::vector<std::string>& command, const fs::path& syncAfter = {},
                             const fs::path& errorFile = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (errorFile.empty()) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    else posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return {127, 0};
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (!syncAfter.empty()) syncToDisk(syncAfter);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ms};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::vector<std::uint8_t> imageBytes() {
    std::vector<std::uint8_t> v(LENGTH);
    for (std::uint32_t i = 0; i < LENGTH; ++i) v[i] = std::uint8_t(i * 37 + (i >> 9) + 11);
    return v;
}

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeDfu(const fs::path& path, const std::vector<std::uint8_t>& data, std::string* error) {
    DfuImage image;
    image.alternate = 1;
    image.elements.push_back({ADDRESS, data});
    return writeDfuFile(path, DfuFile{0x0483, 0xDF11, 0x2200, {image}}, error);
}

// Under the runner: erase and write the file's image on the unit, as the window does.
int writeOverUsb(const char* dfuPath) {
    UnitAccess device;
    if (!device.findDevice(DFU_DEVICE_DESCRIPTION)) return std::fprintf(stderr, "no unit\n"), 1;
    const std::string path = device.devicePath();
    const auto layouts = readMemoryLayouts(path);
    if (!layouts) return std::fprintf(stderr, "%s\n", layouts.text().c_str()), 1;
    const auto file = openDfuFile(dfuPath);
    if (!file) return std::fprintf(stderr, "%s\n", file.text().c_str()), 1;
    if (file->images.empty() || file->images[0].alternate >= layouts->size())
        return std::fprintf(stderr, "the file has no image for the unit\n"), 1;
    for (ImageOperation operation : {ImageOperation::Erase, ImageOperation::Write}) {
        auto image = std::make_shared<DfuImage>(file->images[0]);
        std::string error;
        if (!prepareImage(*image, (*layouts)[image->alternate], operation, &error))
            return std::fprintf(stderr, "%s\n", error.c_str()), 1;
        BackgroundOperation run(path, operation, std::move(image));
        run.join();
        if (!run.status() || run.percent() != 100) return std::fprintf(stderr, "%s\n", run.status().text().c_str()), 1;
    }
    return 0;
}

// The requests a traced run under the runner made ("usb-sim ..." lines), per 2048-byte
// block read; 0 when the run failed.
double requestsPerBlock(std::vector<std::string> command, const fs::path& trace) {
    command.insert(command.begin() + 1, "--trace");
    if (timed(command, {}, trace).first != 0) return 0;
    std::ifstream in(trace);
    unsigned requests = 0;
    for (std::string line; std::getline(in, line);) requests += line.rfind("usb-sim ", 0) == 0;
    return double(requests) / (LENGTH / 2048);
}

struct Measure {
    const char* name;
    std::vector<std::string> command;
    std::vector<double> ms;
    fs::path syncAfter = {};
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-over-usb") == 0) return writeOverUsb(argv[2]);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;

    const std::string runner = findBeside("GPSU_USB_SIM", "gps-update-usb-sim");
    const std::string cli = findBeside("GPSU_CLI", "gps-update-cli");
    const std::string dfuUtil = findInPath("dfu-util");
    if (runner.empty() || cli.empty() || dfuUtil.empty()) {
        std::fprintf(stderr, "needs gps-update-usb-sim and gps-update-cli (built) and dfu-util (installed)\n");
        return 2;
    }
    const fs::path dir = fs::temp_directory_path() / ("gpsu-bench-usb-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string unit = (dir / "unit").string();
    const fs::path dfu = dir / "image.dfu", ours = dir / "ours.bin", theirs = dir / "theirs.bin";
    const std::vector<std::uint8_t> data = imageBytes();
    if (std::string error; !writeDfu(dfu, data, &error)) {
        std::fprintf(stderr, "cannot write the .dfu file: %s\n", error.c_str());
        return 1;
    }
    char range[32];
    std::snprintf(range, sizeof range, "0x%X:%u", ADDRESS, LENGTH);
    char address[16];
    std::snprintf(address, sizeof address, "0x%X", ADDRESS);
    auto underRunner = [&](std::vector<std::string> command) {
        std::vector<std::string> full{runner, "--sim", unit, "--"};
        full.insert(full.end(), command.begin(), command.end());
        return full;
    };

    const std::vector<std::string> theirRead = underRunner({dfuUtil, "-a", "1", "-s", range, "-U", theirs.string()});
    const std::vector<std::string> ourRead = underRunner({cli, "memory", "read", "--alt", "1", "--address", address,
                                                          "--length", std::to_string(LENGTH), "-o", ours.string()});
    std::vector<Measure> measures = {
        {"runner alone (floor)", underRunner({"true"}), {}},
        {"read 256 KiB: dfu-util -U", theirRead, {}},
        {"read 256 KiB: dfu-util -U, synced", theirRead, {}, theirs},
        {"read 256 KiB: gps-update-cli", ourRead, {}},
        {"write 256 KiB: dfu-util -D", underRunner({dfuUtil, "-a", "1", "-D", dfu.string()}), {}},
        {"write 256 KiB: erase+write ops",
         underRunner({(selfDir() / "bench_usb_vs_peer").string(), "--write-over-usb", dfu.string()}),
         {}},
    };
    // The runs alternate between the programs, so drift in the machine's load hits all
    // alike, and each run starts one further along, so that no program always follows the
    // same one (and meets what that one left behind: dirty pages, a busy disk).
    for (int r = 0; r < runs; ++r) {
        for (std::size_t i = 0; i < measures.size(); ++i) {
            Measure& m = measures[(i + std::size_t(r)) % measures.size()];
            // Each read starts with no file at its destination: dfu-util will not overwrite
            // one, and replacing one would charge ours for freeing the old file's blocks.
            if (m.command == theirRead) fs::remove(theirs);
            if (m.command == ourRead) fs::remove(ours);
            const auto [status, ms] = timed(m.command, m.syncAfter);
            if (status != 0) {
                std::fprintf(stderr, "%s failed (exit %d)\n", m.name, status);
                return 1;
            }
            m.ms.push_back(ms);
        }
        if (fileBytes(ours) != fileBytes(theirs)) {
            std::fprintf(stderr, "the two reads differ\n");
            return 1;
        }
    }
    if (fileBytes(ours) != data) {
        std::fprintf(stderr, "the read does not give back the image written\n");
        return 1;
    }

    const double ourRequests = requestsPerBlock(ourRead, dir / "ours.trace");
    fs::remove(theirs);
    const double theirRequests = requestsPerBlock(theirRead, dir / "theirs.trace");

    std::printf("256 KiB of alternate setting 1 on one emulated unit over USB, median of %d runs each (ms)\n", runs);
    for (const Measure& m : measures) std::printf("  %-36s %9.1f\n", m.name, median(m.ms));
    const double ourMs = median(measures[3].ms);
    std::printf("  ratio ours/dfu-util: read %.2f (%.2f against dfu-util unsynced), write %.2f\n",
                ourMs / median(measures[2].ms), ourMs / median(measures[1].ms),
                median(measures[5].ms) / median(measures[4].ms));
    std::printf("  requests per 2048-byte block read: ours %.3f, dfu-util %.3f\n", ourRequests, theirRequests);
    fs::remove_all(dir);
    return 0;
}
