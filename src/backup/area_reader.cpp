#include "backup/area_reader.h"

#include <algorithm>

#include "backup/backup_failure.h"
#include "device/dfu_failure.h"
#include "util/hex_text.h"
#include "util/translation.h"

namespace gpsu {

Status AreaReader::read(std::uint32_t address, std::span<std::uint8_t> out,
                        const std::function<void(std::uint64_t)>& advanced) {
    if (!pointed_ || address != next_) {
        if (Status pointed = cursor_.pointAt(address); !pointed) return failedAt(address, pointed.failure());
        pointed_ = true;
        next_ = address;
    }
    const std::size_t blockSize = device_.transferSize();
    std::size_t done = 0;
    while (done < out.size()) {
        const std::size_t want = std::min(blockSize, out.size() - done);
        const Result<std::size_t> received = cursor_.next(out.subspan(done, want));
        if (!received) {
            pointed_ = false;
            return failedAt(next_, received.failure());
        }
        if (*received < want) {
            pointed_ = false;
            return failedAt(
                next_ + std::uint32_t(*received),
                dfuFailure(DFU_ERR_OUT_OF_RANGE,
                           fillIn(translate("AreaReader", "the unit sent %1 of %2 bytes"), *received, want)));
        }
        anyRead_ = true;
        done += want;
        next_ += std::uint32_t(want);
        if (advanced) advanced(want);
    }
    return {};
}

Failure AreaReader::failedAt(std::uint32_t address, const Failure& reason) {
    if (reason.code == DFU_ERR_NO_DEVICE)
        //: %1 names a memory of the unit, as "External Flash (alternate setting 1)"; %3 is why
        return Failure{BACKUP_ERR_READ,
                       fillIn(translate("AreaReader", "The unit was lost while reading the %1 at %2: %3"), title_,
                              hexNumber(address), reason.text)};
    // Under read-out protection the unit stays in dfuERROR and says errVENDOR; a unit that
    // refuses the very first block of a memory it describes as readable is refusing all of it.
    // A time-out is no refusal, nor is an address the unit says it does not have: only a
    // stalled request from a unit that still answers counts.
    const Result<DfuStatus> status = device_.getStatus();
    const bool vendorError = status && status->state == dfuERROR && status->statusCode == errVENDOR;
    const bool refused = status && reason.code == DFU_ERR_TRANSFER;
    if (vendorError || (refused && !anyRead_))
        return Failure{BACKUP_ERR_PROTECTED,
                       fillIn(vendorError
                                  ? translate("AreaReader", "The unit refuses to be read: its %1 cannot be read "
                                                            "(from %2; read-out protection is on): %3")
                                  : translate("AreaReader", "The unit refuses to be read: its %1 cannot be read "
                                                            "(from %2; read-out protection may be on): %3"),
                              title_, hexNumber(address), reason.text)};
    return Failure{BACKUP_ERR_READ, fillIn(translate("AreaReader", "Reading the %1 failed at %2: %3"), title_,
                                           hexNumber(address), reason.text)};
}

} // namespace gpsu
