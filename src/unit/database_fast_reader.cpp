#include <algorithm>

#include "database/db_records.h"
#include "database/upload_blocks.h"
#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"
#include "device/memory_reader.h"
#include "unit/database_reader.h"

namespace gpsu::db {

namespace {

constexpr std::uint8_t EXTERNAL_FLASH = 1;
// The first run is a couple of transfers, so a small table costs little; each run after
// is four times longer, so a full table takes four runs and the pointer setting and
// status polls around each run stay a small share of the transfers.
constexpr std::uint32_t FIRST_RUN_TRANSFERS = 2;
constexpr std::uint32_t RUN_GROWTH = 4;

// A unit that is gone or no longer answers gives nothing more: reading on would only
// pile up failures (and time-outs) for the blocks left.
bool unitGone(DWORD code) { return code == DFU_ERR_NO_DEVICE || code == DFU_ERR_TIMEOUT; }

class AreaReader {
public:
    AreaReader(DfuDevice& device, DatabaseReadResult& result, std::uint32_t& blocksDone,
               std::uint32_t blocksTotal, const DatabaseReadProgress& progress)
        : device_(device), result_(result), blocksDone_(blocksDone), blocksTotal_(blocksTotal), progress_(progress) {}

    // False when the unit was lost.
    bool read(DatabaseArea area) {
        area_ = area;
        layout_ = layoutOf(area);
        const std::uint32_t transferSize = std::max<std::uint32_t>(1, device_.transferSize());
        std::uint64_t runBytes = std::uint64_t(FIRST_RUN_TRANSFERS) * transferSize;
        std::uint32_t next = 0;
        while (next < layout_.maxBlocks) {
            const std::uint32_t runBlocks = std::min<std::uint64_t>(
                std::max<std::uint64_t>(1, runBytes / layout_.blockSize), layout_.maxBlocks - next);
            std::uint64_t readBytes = 0;
            const DWORD code = readMemoryRange(device_, EXTERNAL_FLASH, layout_.blockAddress(next),
                                               runBlocks * layout_.blockSize, buffer_,
                                               [&](std::uint64_t done, std::uint64_t) { readBytes = done; });
            // The blocks wholly read before a failing transfer are as good as any.
            const std::uint32_t good = code == DFU_OK ? runBlocks : std::uint32_t(readBytes / layout_.blockSize);
            makeRoom(good);
            for (std::uint32_t b = 0; b < good; ++b) {
                if (!take(std::span(buffer_).subspan(b * layout_.blockSize, layout_.blockSize), next + b))
                    return true;
            }
            const std::uint32_t runStart = next;
            next += good;
            if (code != DFU_OK) {
                if (unitGone(code)) return lose();
                // The blocks the failing transfer touched, one at a time as the list reads
                // them: those the unit gives are kept, the others skipped.
                const std::uint64_t failedEnd =
                    std::min<std::uint64_t>(readBytes + transferSize, std::uint64_t(runBlocks) * layout_.blockSize);
                const std::uint32_t last = runStart + std::uint32_t((failedEnd - 1) / layout_.blockSize);
                for (; next <= last; ++next) {
                    const DWORD one = readMemoryRange(device_, EXTERNAL_FLASH, layout_.blockAddress(next),
                                                      layout_.blockSize, buffer_);
                    if (one == DFU_OK) {
                        makeRoom(1);
                        if (!take(buffer_, next)) return true;
                    } else if (unitGone(one)) {
                        return lose();
                    } else {
                        ++result_.skippedBlocks;
                        advance(1);
                    }
                }
            }
            runBytes *= RUN_GROWTH;
        }
        return true;
    }

private:
    // Growing the rows record by record would move 16000 of them again and again.
    void makeRoom(std::uint32_t blocks) {
        std::vector<DatabaseRow>& rows = result_.rows;
        const std::size_t needed = rows.size() + std::size_t(blocks) * RECORDS_PER_BLOCK;
        if (needed > rows.capacity()) rows.reserve(std::max(needed, 2 * rows.capacity()));
    }

    // Decodes block number b; false at the end mark, when the rest of the area counts as done.
    bool take(std::span<const std::uint8_t> block, std::uint32_t b) {
        if (!decodeBlock(area_, block, result_.rows)) {
            advance(layout_.maxBlocks - b);
            return false;
        }
        advance(1);
        return true;
    }

    void advance(std::uint32_t blocks) {
        blocksDone_ += blocks;
        if (progress_) progress_(blocksDone_, blocksTotal_);
    }

    bool lose() {
        result_.unitLost = true;
        result_.error = dfuLastError();
        return false;
    }

    DfuDevice& device_;
    DatabaseReadResult& result_;
    std::uint32_t& blocksDone_;
    std::uint32_t blocksTotal_;
    const DatabaseReadProgress& progress_;
    DatabaseArea area_ = DatabaseArea::Camera;
    AreaLayout layout_{};
    std::vector<std::uint8_t> buffer_;
};

} // namespace

DatabaseReadResult readDatabase(const std::string& devicePath, UploadSelection selection,
                                const DatabaseReadProgress& progress) {
    DatabaseReadResult result;
    std::uint32_t blocksTotal = 0;
    if (selection.db) blocksTotal += layoutOf(DatabaseArea::Camera).maxBlocks;
    if (selection.user) blocksTotal += layoutOf(DatabaseArea::UserPoints).maxBlocks;
    if (blocksTotal == 0) return result;

    DWORD code = DFU_OK;
    auto transport = openDfuInterface(devicePath, &code);
    if (!transport) {
        result.unitLost = true;
        result.error = dfuLastError();
        return result;
    }
    DfuDevice device(std::move(transport));
    std::uint32_t blocksDone = 0;
    AreaReader reader(device, result, blocksDone, blocksTotal, progress);
    if (selection.db && !reader.read(DatabaseArea::Camera)) return result;
    if (selection.user) reader.read(DatabaseArea::UserPoints);
    return result;
}

} // namespace gpsu::db
