/*
 * Brings a unit's memory back to what a backup holds, rewriting only the sectors that differ.
 * restoreUnit takes the unit as a job and hands over to restoreHeld, which matches model and
 * memory areas, then compares every sector and collects the differing ones in each RestoreArea.
 * Those lists drive the next step: area by area, the sectors are erased and then programmed. An
 * optional last pass runs the same comparison again, this time treating a difference as a failure.
 * The first failure ends the job, and the report keeps what was filled in until then.
 */
#include "backup/unit_restore.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "backup/area_reader.h"
#include "backup/backup_areas.h"
#include "backup/backup_failure.h"
#include "backup/unit_model_check.h"
#include "device/dfu_device.h"
#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "device/layout_reader.h"
#include "util/hex_text.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// One area of the backup matched to the unit. bytes is a view into the CheckedBackup, which has to
// outlive it; differing is empty until the comparing pass fills it, in the order of plan.sectors.
struct RestoreArea {
    AreaPlan plan;
    std::string title;
    std::span<const std::uint8_t> bytes; // the backup's
    std::vector<MemorySector> differing;
};

std::uint64_t sizeOf(const std::vector<MemorySector>& sectors) {
    return std::accumulate(sectors.begin(), sectors.end(), std::uint64_t(0),
                           [](std::uint64_t sum, const MemorySector& s) { return sum + s.size; });
}

bool allErased(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0xFF; });
}

// The progress of one stage over every area.
class StageProgress {
public:
    // Keeps a reference to the callback, and later a pointer to the plan, so both have to outlive
    // this object.
    StageProgress(const RestoreProgress& progress, BackupStage stage, std::uint64_t total)
        : progress_(progress), stage_(stage), total_(total) {}
    // Has to be called before the first advance, which reads the plan through a pointer that is
    // null until then.
    void startArea(std::size_t index, const AreaPlan& plan, std::uint64_t areaTotal) {
        index_ = index;
        plan_ = &plan;
        areaDone_ = 0;
        areaTotal_ = areaTotal;
    }
    // For areas of 100 and 50 bytes, the end of the second reports 50 of 50 for the area and 150
    // of 150 for the stage: startArea resets only the area's count.
    void advance(std::uint64_t bytes) {
        areaDone_ += bytes;
        done_ += bytes;
        if (progress_) progress_({stage_, index_, plan_->alternate, plan_->name, areaDone_, areaTotal_, done_, total_});
    }

private:
    const RestoreProgress& progress_;
    BackupStage stage_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    std::size_t index_ = 0;
    const AreaPlan* plan_ = nullptr;
    std::uint64_t areaDone_ = 0, areaTotal_ = 0;
};

// Reads each sector of the area and hands the ones that differ from the backup to
// differs; stops at the first failure.
template <class OnDiffer>
Status compareArea(DfuDevice& device, const RestoreArea& area, StageProgress& stage, OnDiffer&& differs) {
    if (Status selected = device.selectAlternate(area.plan.alternate, theArea(area.title)); !selected) return selected;
    AreaReader reader(device, area.title);
    std::vector<std::uint8_t> sector;
    for (const MemorySector& s : area.plan.sectors) {
        // One buffer serves all sectors; it is resized because they can differ in size and the
        // reader fills exactly the span it gets.
        sector.resize(s.size);
        if (Status read = reader.read(s.address, sector, [&](std::uint64_t bytes) { stage.advance(bytes); }); !read)
            return read;
        // The backup's bytes start at the area's start, not at address 0: a sector at 0x08004000
        // in an area from 0x08000000 is found at offset 0x4000.
        const auto kept = area.bytes.subspan(s.address - area.plan.start, s.size);
        // Most sectors match: a memcmp says so at the speed of memory; only a sector that
        // differs is searched for where.
        if (std::memcmp(kept.data(), sector.data(), s.size) == 0) continue;
        // Both ranges have s.size bytes and are known to differ, so a position is always found.
        // Index 5 in a sector at 0x08004000 is reported as 0x08004005.
        const auto differ = std::mismatch(kept.begin(), kept.end(), sector.begin());
        // differs decides what a difference means: success lets the comparison go on to the next
        // sector, a failure ends it and is returned.
        if (Status taken = differs(s, s.address + std::uint32_t(differ.first - kept.begin())); !taken) return taken;
    }
    return reader.finish();
}

enum class Writing { Erase, Program };

// Puts the area and the address around the device's own reason. The code becomes BACKUP_ERR_WRITE
// in both cases, so a caller learns of a lost unit from the text and not from the code.
Failure writeFailed(const RestoreArea& area, const MemorySector& sector, Writing doing, std::uint32_t address,
                    const Failure& reason) {
    const bool erasing = doing == Writing::Erase;
    //: %1 names a memory of the unit, as "External Flash (alternate setting 1)"; %3 is why
    if (reason.code == DFU_ERR_NO_DEVICE)
        return Failure{BACKUP_ERR_WRITE,
                       fillIn(erasing
                                  ? translate("UnitRestore", "The unit was lost while erasing the %1 at %2: %3 "
                                                             "Connect it again and restore again: only sectors that "
                                                             "still differ are written.")
                                  : translate("UnitRestore", "The unit was lost while writing the %1 at %2: %3 "
                                                             "Connect it again and restore again: only sectors that "
                                                             "still differ are written."),
                              area.title, hexNumber(address), reason.text)};
    // Two addresses are given because a write can fail inside a sector: the sector's start, and
    // the block being written. For an erase they are the same.
    return Failure{
        BACKUP_ERR_WRITE,
        fillIn(erasing ? translate("UnitRestore", "Restoring the %1 failed erasing the sector at %2 (at %3): %4")
                       : translate("UnitRestore", "Restoring the %1 failed writing the sector at %2 (at %3): %4"),
               area.title, hexNumber(sector.address), hexNumber(address), reason.text)};
}

// Erases all the differing sectors of one area before any of them is written; until writeSectors
// has run, their old contents exist only outside the unit.
Status eraseSectors(DfuDevice& device, const RestoreArea& area, StageProgress& stage) {
    for (const MemorySector& sector : area.differing) {
        if (Status erased = device.erasePage(sector.address); !erased)
            return writeFailed(area, sector, Writing::Erase, sector.address, erased.failure());
        stage.advance(sector.size);
    }
    return {};
}

// Writes the backup's bytes into the erased sectors. The pointer is set once for each run
// of sectors that follow one another, after the erases (some boot loaders move it when
// erasing), and the block number says where each block goes from it, so the blocks that
// are all 0xFF, which the erase left as they should be, are skipped without a request.
Status writeSectors(DfuDevice& device, const RestoreArea& area, StageProgress& stage, RestoreReport& report) {
    const std::uint32_t blockSize = device.transferSize();
    bool pointed = false;
    std::uint64_t pointer = 0; // the address the pointer was set to
    std::uint64_t runEnd = 0;  // where the sectors written so far end
    for (const MemorySector& sector : area.differing) {
        // A gap ends the run. After a sector at 0x08004000 of 0x4000 bytes, one at 0x08008000
        // continues it, while one at 0x08010000 makes the next block set the pointer anew.
        if (sector.address != runEnd) pointed = false;
        runEnd = std::uint64_t(sector.address) + sector.size;
        const auto bytes = area.bytes.subspan(sector.address - area.plan.start, sector.size);
        for (std::uint32_t offset = 0; offset < sector.size; offset += blockSize) {
            // The last block is cut short where less than a full block of the sector remains.
            const std::uint32_t length = std::min(blockSize, sector.size - offset);
            const auto block = bytes.subspan(offset, length);
            const std::uint32_t address = sector.address + offset;
            // The pointer is set inside this test, so it lands on the first block that holds data.
            // If a run from 0x08000000 begins with a blank block of 2048 bytes, the pointer goes
            // to 0x08000800.
            if (!allErased(block)) {
                // Block 2 is the pointer itself; past the 16-bit block numbers it moves on.
                if (!pointed || 2 + (address - pointer) / blockSize > 0xFFFF) {
                    if (Status set = device.setAddress(address); !set)
                        return writeFailed(area, sector, Writing::Program, address, set.failure());
                    // Remembered so that later numbers count from here; the block at hand becomes
                    // number 2.
                    pointer = address;
                    pointed = true;
                }
                // With blocks of 2048 bytes and the pointer at 0x90000000, address 0x90001800
                // gives 2 + 0x1800 / 2048 = 5. The test above has kept the result within 16 bits,
                // so the cast loses nothing.
                const auto number = std::uint16_t(2 + (address - pointer) / blockSize);
                if (Status written = device.programBlock(number, block); !written)
                    return writeFailed(area, sector, Writing::Program, address, written.failure());
                ++report.blocksWritten;
            }
            // Skipped blocks count as progress too, or the stage would end short of its total;
            // blocksWritten counts only those sent.
            stage.advance(length);
        }
    }
    return {};
}

// The whole restore, run while the caller holds the job. The checks that need no memory contents
// come first, then the comparison, then the changes, so that a refusal comes as early as it can.
Status restoreHeld(UnitSession& session, const CheckedBackup& backup, RestoreOptions options,
                   const RestoreProgress& progress, RestoreReport& report) {
    const std::string path = session.device().devicePath();
    if (path.empty())
        return dfuFailure(DFU_ERR_NO_DEVICE, translate("UnitRestore", "No unit to restore the backup to."));
    const BackupManifest& manifest = backup.manifest;
    const Result<UnitModel> model = attachedModel(session);
    if (!model) return model.failure();
    if (model->model != manifest.model)
        return Failure{
            BACKUP_ERR_OTHER_MODEL,
            fillIn(translate("UnitRestore", "This backup is of a model %1 unit; the attached unit is a model %2"),
                   manifest.model, model->model)};

    const Result<std::vector<MemoryLayout>> layouts = readMemoryLayouts(path);
    if (!layouts) return layouts.failure();
    std::vector<RestoreArea> areas;
    // Every area is matched to the unit before the interface is opened for reading: one that does
    // not fit stops the restore of all of them.
    for (std::size_t i = 0; i < manifest.areas.size(); ++i) {
        const BackupArea& kept = manifest.areas[i];
        Result<AreaPlan> plan = areaOnUnit(*layouts, kept.alternate, kept.start, kept.length);
        if (!plan) return plan.failure();
        // Made before the plan is moved on the next line, which may leave its name empty.
        const std::string title = areaTitle(plan->alternate, plan->name);
        // bytes[i] belongs to manifest.areas[i]; the two lists are paired by position alone.
        areas.push_back({std::move(*plan), title, backup.bytes[i], {}});
    }

    auto transport = openDfuInterface(path);
    if (!transport) return transport.status();
    DfuDevice device(std::move(*transport));

    // Every sector is read before the first erase: a unit that cannot be read, or a
    // sector the unit cannot write, stops the restore with the unit as it was.
    device.setWaitBound(waits::MEMORY_READ);
    std::uint64_t total = 0;
    for (const RestoreArea& area : areas) total += area.plan.length;
    StageProgress comparing(progress, BackupStage::Comparing, total);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        RestoreArea& area = areas[i];
        comparing.startArea(i, area.plan, area.plan.length);
        const Status compared =
            compareArea(device, area, comparing, [&](const MemorySector& sector, std::uint32_t at) -> Status {
                // Both bits are required, since a sector is erased before it is written. Only
                // differing sectors get here, so a read-only sector that already matches the
                // backup does not stand in the way.
                const std::uint8_t writable = SECTOR_ERASABLE | SECTOR_WRITEABLE;
                if ((sector.access & writable) != writable)
                    return Failure{BACKUP_ERR_MEMORY,
                                   fillIn(translate("UnitRestore", "The %1 differs from the backup at %2, in a sector "
                                                                   "the unit cannot write."),
                                          area.title, hexNumber(at))};
                area.differing.push_back(sector);
                return {};
            });
        if (!compared) return compared;
        // The last number counts the sectors found to differ. It is entered before anything is
        // erased, and the next step uses it to decide whether there is work to do.
        report.areas.push_back({area.plan.alternate, area.plan.name, area.plan.sectors.size(), area.differing.size()});
    }

    if (report.sectorsWritten() > 0) {
        device.setWaitBound(waits::OPERATION);
        std::uint64_t toWrite = 0;
        for (const RestoreArea& area : areas) toWrite += sizeOf(area.differing);
        // Erasing and writing take turns from area to area, so each stage has its own counter, and
        // both run up to the same total.
        StageProgress erasing(progress, BackupStage::Erasing, toWrite);
        StageProgress writing(progress, BackupStage::Writing, toWrite);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const RestoreArea& area = areas[i];
            // An area that already matches is left out altogether: it is not selected, and neither
            // stage reports it.
            if (area.differing.empty()) continue;
            if (Status selected = device.selectAlternate(area.plan.alternate, theArea(area.title)); !selected)
                return selected;
            // Erase and DNLOAD are taken in dfuIDLE; the request layer clears dfuERROR only there.
            if (Status idle = device.toIdle(); !idle) return idle;
            erasing.startArea(i, area.plan, sizeOf(area.differing));
            if (Status erased = eraseSectors(device, area, erasing); !erased) return erased;
            writing.startArea(i, area.plan, sizeOf(area.differing));
            if (Status written = writeSectors(device, area, writing, report); !written) return written;
            if (Status idle = device.toIdle(); !idle) return idle;
        }
    }

    if (options.verify) {
        device.setWaitBound(waits::MEMORY_READ);
        StageProgress verifying(progress, BackupStage::Verifying, total);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const RestoreArea& area = areas[i];
            verifying.startArea(i, area.plan, area.plan.length);
            // Reads every sector again, including those that were not rewritten. The callback
            // returns a failure, so the first difference ends the pass.
            const Status verified =
                compareArea(device, area, verifying, [&](const MemorySector&, std::uint32_t at) -> Status {
                    return Failure{
                        BACKUP_ERR_VERIFY,
                        fillIn(translate("UnitRestore", "Verify failed: the %1 differs from the backup at %2."),
                               area.title, hexNumber(at))};
                });
            if (!verified) return verified;
        }
        // Reached only after every area has matched, so a report with verified unset means that
        // the check was not asked for or did not complete.
        report.verified = true;
    }
    return {};
}

} // namespace

std::size_t RestoreReport::sectorsWritten() const {
    return std::accumulate(areas.begin(), areas.end(), std::size_t(0),
                           [](std::size_t sum, const AreaRestored& a) { return sum + a.sectorsWritten; });
}

Status restoreUnit(UnitSession& session, const std::filesystem::path& dir, RestoreOptions options,
                   const RestoreProgress& progress, RestoreReport* report) {
    // The folder is checked before the job is taken, so a damaged backup is refused without
    // holding the unit.
    const Result<CheckedBackup> backup = checkBackup(dir);
    if (!backup) return backup.status();
    return restoreUnit(session, *backup, options, progress, report);
}

Status restoreUnit(UnitSession& session, const CheckedBackup& backup, RestoreOptions options,
                   const RestoreProgress& progress, RestoreReport* report) {
    std::string refusal;
    const std::optional<UnitJobLease> lease = session.begin(UnitJob::Restore, &refusal);
    if (!lease) return Failure{UNIT_BUSY, refusal};
    RestoreReport local;
    // Without a report from the caller a local one is filled, so the code below never has to test
    // for null.
    RestoreReport& filled = report ? *report : local;
    // Cleared because areas are appended to it, and a report used before would keep its old
    // entries. This happens after the job is granted, so a refusal leaves the caller's report as
    // it was.
    filled = {};
    return restoreHeld(session, backup, options, progress, filled);
}

} // namespace gpsu
