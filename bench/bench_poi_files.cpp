// The points-of-interest files of navigation devices at the size speed-camera lists reach:
// 100,000 cameras written and read back as TomTom OV2 and as Garmin POI Loader CSV, beside
// the camera text file's write and read of the same rows for scale. Each step runs in a
// fresh process, so that none finds the memory an earlier one freed ready for reuse.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "database/camera_file.h"
#include "database/camera_values.h"
#include "database/community_text.h"
#include "database/garmin_csv.h"
#include "database/ov2_file.h"
#include "step_process.h"

namespace {

using namespace gpsu;

constexpr std::size_t FILE_ROWS = 100000;
constexpr double BUDGET_MS = 200.0;

// Camera i: a fixed spread over Europe on the unit's grid of 1e-4 degrees.
db::CameraValues camera(std::uint32_t i) {
    const std::uint32_t h = i * 2654435761u;
    db::CameraValues v;
    v.x = std::int32_t(h % 400000u) - 100000;
    v.y = 350000 + std::int32_t(((h >> 7) ^ (i * 40503u)) % 250000u);
    v.type = 1 + i % 7;
    v.speed = 30 + i % 9 * 10;
    v.dirType = i % 3;
    v.direction = i % 360;
    return v;
}

struct Format {
    const char* step; // "ov2": the steps "write-ov2" and "read-ov2"
    const char* name;
    const char* file;
    std::string (*write)(const std::filesystem::path&, const std::vector<db::DatabaseRow>&);
    db::CameraFormat format;
    bool budgeted;
};

const Format FORMATS[] = {
    {"ov2", "TomTom OV2", "cams.ov2", db::writeOv2File, db::CameraFormat::Ov2, true},
    {"garmin", "Garmin POI Loader CSV", "poi.csv", db::writeGarminCsvFile, db::CameraFormat::GarminCsv, true},
    {"text", "X,Y,TYPE,SPEED,... text", "cams.csv", db::exportCommunityText, db::CameraFormat::CommunityText, false},
};

int runStep(const std::string& step, const std::filesystem::path& folder) {
    for (const Format& f : FORMATS) {
        if (step == std::string("write-") + f.step) {
            std::vector<db::DatabaseRow> rows;
            rows.reserve(FILE_ROWS);
            for (std::uint32_t i = 0; i < FILE_ROWS; ++i) rows.push_back(db::cameraRow(i + 1, camera(i)));
            const bench::StepMeter meter;
            return meter.finish(f.write(folder / f.file, rows).empty());
        }
        if (step == std::string("read-") + f.step) {
            const bench::StepMeter meter;
            const db::CameraFileRead read = db::readCameraFile(folder / f.file);
            return meter.finish(read.ok() && read.format == f.format && read.rows.size() == FILE_ROWS &&
                                read.skipped.empty());
        }
    }
    return 1;
}

bool measure(const Format& f, const std::filesystem::path& folder) {
    std::printf("  %-24s", f.name);
    bool ok = true;
    for (const char* way : {"write", "read"}) {
        const std::string step = std::string(way) + "-" + f.step;
        const std::optional<bench::StepFigures> figures = bench::runStepInFreshProcess(step.c_str(), folder);
        if (!figures) {
            std::printf(" %s FAILED", way);
            ok = false;
            continue;
        }
        const char* verdict = !f.budgeted ? "baseline" : figures->wallMs <= BUDGET_MS ? "ok" : "OVER";
        std::printf(" %5s %6.1f ms (cpu %6.1f ms, %s)", way, figures->wallMs, figures->cpuMs, verdict);
    }
    std::printf("  %zu bytes\n", ok ? std::size_t(std::filesystem::file_size(folder / f.file)) : std::size_t(0));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--step") == 0) return runStep(argv[2], argv[3]);
    const bench::ScratchFolder scratch("gpsu-bench-poi-");
    std::printf("100,000 cameras written and read back, each step in a fresh process (budget %.0f ms each way)\n",
                BUDGET_MS);
    bool ok = true;
    for (const Format& f : FORMATS) ok &= measure(f, scratch.path());
    return ok ? 0 : 1;
}
