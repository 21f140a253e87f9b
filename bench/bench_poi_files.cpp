// The points-of-interest files of navigation devices at the size speed-camera lists reach:
// 100,000 cameras written and read back as TomTom OV2 and as Garmin POI Loader CSV, each
// beside the camera text file's write and read of the same rows for scale.

#include <cstdio>
#include <filesystem>
#include <functional>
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
using bench::Clock;
using bench::msSince;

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
    const char* name;
    const char* file;
    std::function<std::string(const std::filesystem::path&, const std::vector<db::DatabaseRow>&)> write;
    db::CameraFormat format;
    bool budgeted;
};

bool measure(const Format& f, const std::filesystem::path& folder, const std::vector<db::DatabaseRow>& rows) {
    const std::filesystem::path path = folder / f.file;
    auto start = Clock::now();
    const std::string error = f.write(path, rows);
    const double writeMs = msSince(start);
    start = Clock::now();
    const db::CameraFileRead read = db::readCameraFile(path);
    const double readMs = msSince(start);
    const bool ok = error.empty() && read.ok() && read.format == f.format && read.rows.size() == rows.size();
    auto verdict = [&](double ms) { return !f.budgeted ? "the baseline" : ms <= BUDGET_MS ? "ok" : "OVER"; };
    std::printf("  %-28s write %7.1f ms (%s)  read %7.1f ms (%s)  %8zu bytes%s\n", f.name, writeMs, verdict(writeMs),
                readMs, verdict(readMs), std::size_t(std::filesystem::file_size(path)), ok ? "" : "  FAILED");
    return ok;
}

} // namespace

int main() {
    const bench::ScratchFolder scratch("gpsu-bench-poi-");
    std::vector<db::DatabaseRow> rows;
    rows.reserve(FILE_ROWS);
    for (std::uint32_t i = 0; i < FILE_ROWS; ++i) rows.push_back(db::cameraRow(i + 1, camera(i)));
    const Format formats[] = {
        {"TomTom OV2", "cams.ov2", db::writeOv2File, db::CameraFormat::Ov2, true},
        {"Garmin POI Loader CSV", "poi.csv", db::writeGarminCsvFile, db::CameraFormat::GarminCsv, true},
        {"X,Y,TYPE,SPEED,... text", "cams.csv", db::exportCommunityText, db::CameraFormat::CommunityText, false},
    };
    std::printf("100,000 cameras written and read back (budget %.0f ms each way)\n", BUDGET_MS);
    bool ok = true;
    for (const Format& f : formats) ok &= measure(f, scratch.path(), rows);
    return ok ? 0 : 1;
}
