#include <algorithm>

#include "database/db_records.h"
#include "database/upload_blocks.h"
#include "device/dfu_device.h"
#include "device/discovery.h"
#include "device/memory_reader.h"
#include "unit/database_reader.h"
#include "util/translation.h"

namespace gpsu::db {

namespace {

constexpr std::uint8_t EXTERNAL_FLASH = 1;

// A unit that is gone or no longer answers gives nothing more: reading on would only
// pile up failures (and time-outs) for the blocks left.
bool unitGone(std::uint32_t code) { return code == DFU_ERR_NO_DEVICE || code == DFU_ERR_TIMEOUT; }

class AreaReader {
public:
    AreaReader(DfuDevice& device, DatabaseReadResult& result, std::uint32_t& blocksDone, std::uint32_t blocksTotal,
               const DatabaseReadProgress& progress)
        : device_(device), cursor_(device), result_(result), blocksDone_(blocksDone), blocksTotal_(blocksTotal),
          progress_(progress) {}

    // The whole area is one stretch of uploads on one pointer, its blocks taken as soon
    // as they are wholly in hand, so an end mark stops the reading within a transfer.
    // False when the unit was lost.
    bool read(DatabaseArea area) {
        area_ = area;
        layout_ = layoutOf(area);
        const std::uint32_t transferSize = device_.transferSize();
        const std::uint64_t areaEnd = std::uint64_t(layout_.maxBlocks) * layout_.blockSize;
        std::uint32_t next = 0; // the first block neither taken nor skipped
        while (next < layout_.maxBlocks) {
            held_.clear(); // the bytes from block next on
            std::uint64_t reached = std::uint64_t(next) * layout_.blockSize;
            Status read = cursor_.pointAt(layout_.blockAddress(next));
            while (read && reached < areaEnd) {
                const std::uint32_t want = std::uint32_t(std::min<std::uint64_t>(transferSize, areaEnd - reached));
                const std::size_t before = held_.size();
                held_.resize(before + want);
                const Result<std::size_t> received = cursor_.next(std::span(held_).subspan(before));
                read = received.status();
                // An answer cut short leaves a block the list's reading could not read
                // either; it is read again below like a failing one.
                if (read && *received < want)
                    read = Failure{DFU_ERR_OUT_OF_RANGE,
                                   fillIn(translate("DatabaseReader", "The unit sent %1 of the %2 bytes asked for."),
                                          *received, want)};
                if (!read) {
                    held_.resize(before);
                    break;
                }
                reached += want;
                const std::uint32_t whole = std::uint32_t(held_.size() / layout_.blockSize);
                makeRoom(whole);
                for (std::uint32_t b = 0; b < whole; ++b, ++next) {
                    if (!take(std::span(held_).subspan(std::size_t(b) * layout_.blockSize, layout_.blockSize), next))
                        return true;
                }
                held_.erase(held_.begin(), held_.begin() + std::ptrdiff_t(whole) * layout_.blockSize);
            }
            if (read) break;
            if (unitGone(read.code())) return lose(read);
            // The blocks the failing transfer touched, one at a time as the list reads
            // them: those the unit gives are kept, the others skipped. A new stretch
            // starts after them.
            const std::uint64_t failedEnd = std::min<std::uint64_t>(reached + transferSize, areaEnd);
            const std::uint32_t last = std::uint32_t((failedEnd - 1) / layout_.blockSize);
            for (; next <= last; ++next) {
                const Status one =
                    readMemoryRange(device_, EXTERNAL_FLASH, layout_.blockAddress(next), layout_.blockSize, block_);
                if (one) {
                    makeRoom(1);
                    if (!take(block_, next)) return true;
                } else if (unitGone(one.code())) {
                    return lose(one);
                } else {
                    ++result_.skippedBlocks;
                    advance(1);
                }
            }
        }
        return true;
    }

    // Leaves the unit idle after a read it did not lose.
    void finish() { static_cast<void>(cursor_.finish()); }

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

    bool lose(const Status& why) {
        result_.unitLost = true;
        result_.error = why.text();
        return false;
    }

    DfuDevice& device_;
    UploadCursor cursor_;
    DatabaseReadResult& result_;
    std::uint32_t& blocksDone_;
    std::uint32_t blocksTotal_;
    const DatabaseReadProgress& progress_;
    DatabaseArea area_ = DatabaseArea::Camera;
    AreaLayout layout_{};
    std::vector<std::uint8_t> held_;
    std::vector<std::uint8_t> block_;
};

} // namespace

DatabaseReadResult readDatabase(const std::string& devicePath, UploadSelection selection,
                                const DatabaseReadProgress& progress) {
    DatabaseReadResult result;
    std::uint32_t blocksTotal = 0;
    if (selection.db) blocksTotal += layoutOf(DatabaseArea::Camera).maxBlocks;
    if (selection.user) blocksTotal += layoutOf(DatabaseArea::UserPoints).maxBlocks;
    if (blocksTotal == 0) return result;

    auto transport = openDfuInterface(devicePath);
    if (!transport) {
        result.unitLost = true;
        result.error = transport.text();
        return result;
    }
    DfuDevice device(std::move(*transport));
    // Both tables lie in the external flash, selected once for the whole read; a unit that
    // will not select it has nothing to give.
    if (Status selected = device.selectAlternate(EXTERNAL_FLASH, translate("DatabaseReader", "the external flash"));
        !selected) {
        result.unitLost = true;
        result.error = selected.text();
        return result;
    }
    std::uint32_t blocksDone = 0;
    AreaReader reader(device, result, blocksDone, blocksTotal, progress);
    if (selection.db && !reader.read(DatabaseArea::Camera)) return result;
    if (selection.user && !reader.read(DatabaseArea::UserPoints)) return result;
    reader.finish();
    return result;
}

} // namespace gpsu::db
