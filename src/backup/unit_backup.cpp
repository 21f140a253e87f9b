/*
 * Copies the readable memory of a unit into a folder in two separate phases. backupUnit takes the
 * unit as a job, finds its model and memory areas, and has readAreas bring every area into memory.
 * Only then does writeBackup touch the folder: it removes the old manifest, writes one packed file
 * for each area while adding that area's entry, and writes the new manifest last. A failure
 * returns at once, so one that comes before the second phase leaves the folder alone.
 */
#include "backup/unit_backup.h"

#include <chrono>
#include <numeric>
#include <system_error>

#include "backup/area_reader.h"
#include "backup/backup_areas.h"
#include "backup/backup_failure.h"
#include "backup/backup_manifest.h"
#include "backup/sha256.h"
#include "backup/unit_model_check.h"
#include "backup/utc_time.h"
#include "device/dfu_device.h"
#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "device/layout_reader.h"
#include "util/atomic_file.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu {

namespace {

struct AreaRead {
    AreaPlan plan;
    std::vector<std::uint8_t> bytes;
};

// Reads every area into memory; nothing is written until all of it came.
Result<std::vector<AreaRead>> readAreas(const std::string& path, const std::vector<AreaPlan>& plans,
                                        const BackupProgress& progress) {
    auto transport = openDfuInterface(path);
    if (!transport) return transport.failure();
    DfuDevice device(std::move(*transport));
    device.setWaitBound(waits::MEMORY_READ);
    // The 64-bit start value sets the type of the sum; a plain 0 would add the lengths up in an
    // int.
    const std::uint64_t total = std::accumulate(plans.begin(), plans.end(), std::uint64_t(0),
                                                [](std::uint64_t sum, const AreaPlan& p) { return sum + p.length; });
    std::uint64_t done = 0;
    std::vector<AreaRead> areas;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const AreaPlan& plan = plans[i];
        const std::string title = areaTitle(plan.alternate, plan.name);
        if (Status selected = device.selectAlternate(plan.alternate, theArea(title)); !selected)
            return selected.failure();
        // The buffer has its full length from the start because the reader fills a span and cannot
        // make it grow.
        AreaRead area{plan, std::vector<std::uint8_t>(plan.length)};
        AreaReader reader(device, title);
        std::uint64_t areaDone = 0;
        const Status read = reader.read(plan.start, area.bytes, [&](std::uint64_t bytes) {
            // The callback is given the size of the latest piece, not a running total. done
            // carries on from area to area, while areaDone starts again at 0.
            areaDone += bytes;
            done += bytes;
            if (progress)
                progress({BackupStage::Reading, i, plan.alternate, plan.name, areaDone, plan.length, done, total});
        });
        if (!read) return read.failure();
        // An area is kept only once finish has succeeded too; a failure here drops the areas read
        // before it as well.
        if (Status idle = reader.finish(); !idle) return idle.failure();
        areas.push_back(std::move(area));
    }
    return areas;
}

// The manifest comes in with the unit's details and no areas; its list is filled here in the order
// of the files, then written.
Status writeBackup(const std::filesystem::path& dir, BackupManifest manifest, const std::vector<AreaRead>& areas) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return Failure{BACKUP_ERR_FILE,
                       fillIn(translate("UnitBackup", "Cannot make the folder %1: %2."), utf8Of(dir), error.message())};
    // An earlier backup's manifest would describe files about to be replaced: it goes
    // first, so that the folder never holds a manifest that does not fit its files.
    std::filesystem::remove(dir / MANIFEST_FILE, error);
    // A manifest that was not there is no error to remove, so a new folder passes.
    if (error)
        return Failure{BACKUP_ERR_FILE, fillIn(translate("UnitBackup", "Cannot replace %1: %2."),
                                               utf8Of(dir / MANIFEST_FILE), error.message())};
    // One counter for each value an 8-bit alternate can take. Areas on alternates 0, 0 and 1 are
    // numbered 1, 2 and 1, which tells apart two areas on the same alternate.
    unsigned ofAlternate[256] = {};
    for (const AreaRead& area : areas) {
        BackupArea kept;
        kept.alternate = area.plan.alternate;
        kept.name = area.plan.name;
        kept.start = area.plan.start;
        kept.length = area.plan.length;
        kept.file = areaFileName(kept.alternate, ++ofAlternate[kept.alternate]);
        // Taken over the whole area, erased bytes included, and not over the packed file: a check
        // has to unpack the file before it compares.
        kept.sha256 = sha256Hex(area.bytes);
        kept.extents = dataExtents(area.bytes);
        std::string why;
        if (!writeFileAtomically(dir / kept.file, packExtents(area.bytes, kept.extents), &why))
            return Failure{BACKUP_ERR_FILE, why};
        manifest.areas.push_back(std::move(kept));
    }
    if (std::string why = writeTextAtomically(dir / MANIFEST_FILE, manifestJson(manifest)); !why.empty())
        return Failure{BACKUP_ERR_FILE, why};
    return {};
}

} // namespace

Status backupUnit(UnitSession& session, const std::filesystem::path& dir, const BackupProgress& progress) {
    std::string refusal;
    // Held in a local until the function returns, so the job spans the reading and the writing of
    // the files.
    const std::optional<UnitJobLease> lease = session.begin(UnitJob::Backup, &refusal);
    if (!lease) return Failure{UNIT_BUSY, refusal};
    const std::string path = session.device().devicePath();
    if (path.empty()) return dfuFailure(DFU_ERR_NO_DEVICE, translate("UnitBackup", "No unit to back up."));

    // Has to come after begin, since attachedModel may read from the unit and counts on the job
    // being held.
    const Result<UnitModel> model = attachedModel(session);
    if (!model) return model.failure();
    const Result<std::vector<MemoryLayout>> layouts = readMemoryLayouts(path);
    if (!layouts) return layouts.failure();
    const std::vector<AreaPlan> plans = readableAreas(*layouts);
    if (plans.empty())
        return Failure{BACKUP_ERR_MEMORY, translate("UnitBackup", "The unit describes no memory that can be read.")};

    const Result<std::vector<AreaRead>> areas = readAreas(path, plans, progress);
    if (!areas) return areas.failure();

    const UnitIdentity identity = session.identity();
    BackupManifest manifest;
    manifest.toolVersion = GPSU_VERSION;
    // The time at which the reading ended, not when it began.
    manifest.date = utcIso8601(std::chrono::system_clock::now());
    manifest.model = model->model;
    manifest.modelId = model->id;
    manifest.description = identity.description;
    manifest.serial = identity.serial;
    manifest.portPath = identity.portPath;
    return writeBackup(dir, std::move(manifest), *areas);
}

} // namespace gpsu
