/*
 * Answers DFU requests as a state machine and applies downloaded blocks to the selected memory. A
 * download only stores its block in pending_; the next status request runs it through execute()
 * and starts a busy period, and a status request after that period reports the result. Block 0
 * carries commands, while blocks from 2 up carry data placed relative to pointer_, which a
 * set-address command moves. Time, memories, faults and counters come in with the Context, so
 * nothing here waits.
 */
#include "sim/sim_dfu_machine.h"

#include <algorithm>

#include "sim/sim_durations.h"

namespace gpsu::sim {

namespace {

constexpr std::uint8_t GET_COMMANDS_ANSWER[] = {DFUSE_CMD_GET_COMMANDS, DFUSE_CMD_SET_ADDRESS, DFUSE_CMD_ERASE,
                                                DFUSE_CMD_READ_UNPROTECT};

bool isIn(const SetupPacket& setup) { return (setup.bmRequestType & 0x80) != 0; }

std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes) {
    // Needs four bytes. The last is widened first because shifting an int left by 24 could reach
    // its sign bit; 00 00 01 08 gives 0x08010000.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t(bytes[3]) << 24);
}

bool touchesAny(const std::vector<SimAddressRange>& ranges, std::uint8_t alternate, std::uint64_t address,
                std::uint64_t length) {
    if (address > 0xFFFFFFFFu) return false;
    // Keeps the range inside 32 bits: 0x800 bytes at 0xFFFFFFF0 are cut to 0x10, so they do not
    // wrap to address 0.
    const auto clipped = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, 0x100000000ull - address));
    return std::any_of(ranges.begin(), ranges.end(), [&](const SimAddressRange& range) {
        return range.overlaps(alternate, static_cast<std::uint32_t>(address), clipped);
    });
}

const MemoryTiming& timingOf(const SimOptions& options, std::uint8_t alternate) {
    return alternate == 0 ? options.timing.internal : options.timing.external;
}

} // namespace

void DfuMachine::reset(std::uint32_t pointer) {
    selectAlternate(0, pointer);
    stopped_ = false;
}

// A block not yet run is dropped, so it cannot reach the memory of the alternate now chosen.
// stopped_ is left alone; reset() clears that.
void DfuMachine::selectAlternate(std::uint8_t alternate, std::uint32_t pointer) {
    alternate_ = alternate;
    pointer_ = pointer;
    state_ = dfuIDLE;
    status_ = STATUS_OK;
    pending_.reset();
    hung_ = false;
}

void DfuMachine::forceError(std::uint8_t status) {
    state_ = dfuERROR;
    status_ = status;
    pending_.reset();
}

std::uint8_t DfuMachine::state() const { return stopped_ ? std::uint8_t{dfuDNBUSY} : state_; }

DfuMachine::Answer DfuMachine::handle(const SetupPacket& setup, std::span<const std::uint8_t> outData,
                                      Context& context) {
    // Compared before and after, so only the step into dfuERROR counts; a further stall while
    // there does not.
    const bool wasError = state_ == dfuERROR;
    Answer answer = request(setup, outData, context);
    if (!wasError && state_ == dfuERROR) ++context.counters.errorStates;
    return answer;
}

DfuMachine::Answer DfuMachine::request(const SetupPacket& setup, std::span<const std::uint8_t> outData,
                                       Context& context) {
    if (stopped_) return whileStopped(setup, context);
    const bool in = isIn(setup);
    switch (static_cast<DfuRequest>(setup.bRequest)) {
    case DfuRequest::Detach:
        // A boot loader is already where a detach would take it.
        return in ? stall() : Answer{ControlResult::ok()};
    case DfuRequest::Dnload: return in ? stall() : dnload(setup, outData, context);
    case DfuRequest::Upload: return in ? upload(setup, context) : stall();
    case DfuRequest::GetStatus: return in ? getStatus(setup, context) : stall();
    case DfuRequest::ClrStatus: return in ? stall() : clearStatus();
    case DfuRequest::GetState: return in ? Answer{ControlResult::ok({state_})} : stall();
    case DfuRequest::Abort: return in ? stall() : abort();
    }
    return stall();
}

DfuMachine::Answer DfuMachine::stall() {
    // A request the state does not allow stalls the pipe and leaves the machine in
    // dfuERROR, so the host has to clear it before going on.
    state_ = dfuERROR;
    status_ = errSTALLEDPKT;
    pending_.reset();
    return {ControlResult::stall()};
}

DfuMachine::Answer DfuMachine::refuse() {
    // A DNLOAD or UPLOAD the state does not take. ST's stack stalls the pipe and leaves
    // its state machine alone.
    if (!behaviour_.refusalEntersError) return {ControlResult::stall()};
    return stall();
}

DfuMachine::Answer DfuMachine::whileStopped(const SetupPacket& setup, const Context& context) {
    // The firmware hangs in its work and only ever reports being busy; nothing the host
    // sends moves it.
    if (isIn(setup) && setup.bRequest == static_cast<std::uint8_t>(DfuRequest::GetState))
        return {ControlResult::ok({dfuDNBUSY})};
    if (isIn(setup) && setup.bRequest == static_cast<std::uint8_t>(DfuRequest::GetStatus))
        return statusAnswer(context.options.minPollTimeoutMs, dfuDNBUSY);
    return {ControlResult::stall()};
}

// Six bytes: status, poll time in three bytes low first, state and string index 0. 1000 ms goes
// out as E8 03 00. The state is passed in because whileStopped reports one that state_ may not
// hold.
DfuMachine::Answer DfuMachine::statusAnswer(std::uint32_t pollMs, std::uint8_t state) const {
    return {ControlResult::ok({status_, static_cast<std::uint8_t>(pollMs), static_cast<std::uint8_t>(pollMs >> 8),
                               static_cast<std::uint8_t>(pollMs >> 16), state, 0})};
}

DfuMachine::Answer DfuMachine::dnload(const SetupPacket& setup, std::span<const std::uint8_t> data,
                                      const Context& context) {
    if (data.size() != setup.wLength) return stall();
    const bool accepting = state_ == dfuIDLE || state_ == dfuDNLOAD_IDLE;
    if (!accepting) return refuse();
    if (setup.wLength == 0) {
        // The end of the download: the boot loader starts the application.
        state_ = dfuMANIFEST_SYNC;
        return {ControlResult::ok()};
    }
    // Block 1 is neither command nor data. Refusing it here means program() gets only 2 and up, so
    // block - 2 cannot go negative.
    if (setup.wLength > context.options.transferSize || setup.wValue == 1) return stall();
    // Copied, since the work runs in a later request, when the caller's span may be gone.
    pending_ = Pending{setup.wValue, {data.begin(), data.end()}};
    state_ = dfuDNLOAD_SYNC;
    return {ControlResult::ok()};
}

DfuMachine::Answer DfuMachine::getStatus(const SetupPacket& setup, Context& context) {
    const std::uint32_t minimumMs = context.options.minPollTimeoutMs;
    switch (state_) {
    case dfuDNLOAD_SYNC: {
        // The work starts once this status has gone out.
        Work work = pending_ ? execute(*pending_, context) : Work{};
        // Any change to the memory has been made by now; from here on only its time is modelled.
        // Clearing the block keeps later polls from running it twice.
        pending_.reset();
        // Held back until the busy time is over: this answer still carries the old status_.
        workStatus_ = work.status;
        // ST's stack gives up half way through its work handler when the flash fails,
        // and its state machine never leaves dfuDNBUSY.
        hung_ = work.status != STATUS_OK && work.flashWork && behaviour_.failedWorkHangs;
        const std::size_t answered = std::min<std::size_t>(6, setup.wLength);
        // Counts from the end of this answer: at 1000 us, with 50 us to send it and 2000 us of
        // work, the unit is busy until 3050.
        busyUntilUs_ = context.nowUs + transferUs(context.options.timing, answered) + work.durationUs;
        state_ = dfuDNBUSY;
        return statusAnswer(pollTimeoutMs(work.durationUs, minimumMs), dfuDNBUSY);
    }
    case dfuDNBUSY:
        if (hung_) return statusAnswer(minimumMs, dfuDNBUSY);
        if (context.nowUs < busyUntilUs_)
            return statusAnswer(pollTimeoutMs(busyUntilUs_ - context.nowUs, minimumMs), dfuDNBUSY);
        // The first poll at or after busyUntilUs_ settles the outcome and reports the new state in
        // the same answer.
        if (workStatus_ == STATUS_OK) {
            state_ = dfuDNLOAD_IDLE;
        } else {
            state_ = dfuERROR;
            status_ = workStatus_;
        }
        return statusAnswer(0, state_);
    // Only the answer to this status request carries leaveDfu; the next one finds dfuMANIFEST and
    // takes the default case.
    case dfuMANIFEST_SYNC: {
        state_ = dfuMANIFEST;
        Answer answer = statusAnswer(0, dfuMANIFEST);
        answer.leaveDfu = true;
        return answer;
    }
    default: return statusAnswer(0, state_);
    }
}

DfuMachine::Answer DfuMachine::clearStatus() {
    // Nothing but a USB reset frees firmware hung in failed work.
    if (hung_) return {ControlResult::ok()};
    if (state_ == dfuERROR) {
        state_ = dfuIDLE;
        status_ = STATUS_OK;
    } else {
        // ST's stack answers a needless clear by going to dfuERROR; a second clear
        // then brings it to dfuIDLE.
        state_ = dfuERROR;
        status_ = errUNKNOWN;
        pending_.reset();
    }
    return {ControlResult::ok()};
}

// An abort in dfuDNLOAD_SYNC drops the block before it touches memory. In dfuDNBUSY, dfuERROR and
// dfuMANIFEST the request is accepted but changes nothing, so work already started runs its time.
// pointer_ is kept in each case.
DfuMachine::Answer DfuMachine::abort() {
    switch (state_) {
    case dfuIDLE:
    case dfuDNLOAD_SYNC:
    case dfuDNLOAD_IDLE:
    case dfuMANIFEST_SYNC:
    case dfuUPLOAD_IDLE:
        state_ = dfuIDLE;
        status_ = STATUS_OK;
        pending_.reset();
        break;
    default: break;
    }
    return {ControlResult::ok()};
}

DfuMachine::Answer DfuMachine::upload(const SetupPacket& setup, Context& context) {
    if (state_ != dfuIDLE && state_ != dfuUPLOAD_IDLE) return refuse();
    if (setup.wLength == 0) {
        state_ = dfuIDLE;
        return {ControlResult::ok()};
    }
    // Comes before the read protection test, so the command list stays available on a protected
    // unit.
    if (setup.wValue == 0) {
        const std::size_t n = std::min<std::size_t>(setup.wLength, std::size(GET_COMMANDS_ANSWER));
        state_ = dfuUPLOAD_IDLE;
        return {ControlResult::ok({GET_COMMANDS_ANSWER, GET_COMMANDS_ANSWER + n})};
    }
    const std::uint16_t transferSize = context.options.transferSize;
    if (setup.wValue == 1 || setup.wLength > transferSize || context.faults.readProtected) return stall();

    const SimFlash& memory = *context.memories[alternate_];
    // The stride is the full transfer size even for a shorter frame: pointer 0x08000000, size 2048
    // and block 5 give 0x08001800. The 64-bit sum keeps a high block from wrapping round.
    const std::uint64_t address = std::uint64_t(pointer_) + std::uint64_t(setup.wValue - 2) * transferSize;
    if (address < memory.base()) return stall();
    if (touchesAny(context.faults.failUploads, alternate_, address, setup.wLength)) return stall();

    std::uint32_t length = setup.wLength;
    // Only the returned bytes shrink; the end-of-memory test below still uses wLength, so this
    // fault alone does not end the upload.
    if (context.faults.shortUploadBytes) length = std::min(length, *context.faults.shortUploadBytes);
    std::vector<std::uint8_t> bytes = memory.read(address, length);
    ++context.counters.uploads;
    // A frame cut short by the end of memory ends the upload.
    const bool pastEnd = address + setup.wLength > std::uint64_t(memory.base()) + memory.size();
    state_ = pastEnd ? dfuIDLE : dfuUPLOAD_IDLE;
    return {ControlResult::ok(std::move(bytes))};
}

DfuMachine::Work DfuMachine::execute(const Pending& pending, Context& context) {
    return pending.block == 0 ? command(pending.data, context) : program(pending, context);
}

bool DfuMachine::touchesErrorRange(std::uint64_t address, std::uint64_t length, const Context& context) const {
    return touchesAny(context.faults.errorRanges, alternate_, address, length);
}

// data holds at least one byte, as dnload() takes an empty block for the end of the download. The
// length tells the forms apart: five bytes carry an address, one byte does not.
DfuMachine::Work DfuMachine::command(std::span<const std::uint8_t> data, Context& context) {
    SimFlash& memory = *context.memories[alternate_];
    const std::uint8_t code = data[0];
    // Tested ahead of the codes so that a protected unit refuses before the pointer moves or a
    // sector is erased; one-byte commands pass.
    if (data.size() == 5 && context.faults.readProtected) return {errVENDOR};
    if (data.size() == 5 && code == DFUSE_CMD_SET_ADDRESS) {
        const std::uint32_t address = littleEndian32(data.subspan(1));
        // On failure the pointer keeps its old value, and flashWork is not set, so a bad address
        // leads to dfuERROR rather than a hang.
        if (!memory.contains(address, 1) || touchesErrorRange(address, 1, context)) return {errTARGET};
        pointer_ = address;
        return {};
    }
    if (data.size() == 5 && code == DFUSE_CMD_ERASE) {
        const std::uint32_t address = littleEndian32(data.subspan(1));
        // Older releases of ST's stack erase through the address pointer itself.
        if (behaviour_.eraseMovesPointer) pointer_ = address;
        const auto sector = memory.sectorAt(address);
        if (!sector) return {errTARGET, 0, true};
        return erase(sector->address, sector->size, 1, context);
    }
    if (data.size() == 1 && code != DFUSE_CMD_GET_COMMANDS && behaviour_.ignoresOneByteCommands) return {};
    if (data.size() == 1 && (code == DFUSE_CMD_ERASE || code == DFUSE_CMD_READ_UNPROTECT))
        return erase(memory.base(), memory.size(), memory.sectors().size(), context);
    if (data.size() == 1 && code == DFUSE_CMD_GET_COMMANDS) return {};
    return {errTARGET};
}

// An error range anywhere in the span refuses the erase before memory changes. The time depends on
// length, while sectors only feeds the counter.
DfuMachine::Work DfuMachine::erase(std::uint32_t address, std::uint32_t length, std::uint64_t sectors,
                                   Context& context) {
    if (touchesErrorRange(address, length, context)) return {errTARGET, 0, true};
    if (!context.memories[alternate_]->erase(address, length)) return {errERASE, 0, true};
    context.counters.sectorErases += sectors;
    return {STATUS_OK, eraseUs(timingOf(context.options, alternate_), length), true};
}

DfuMachine::Work DfuMachine::program(const Pending& pending, Context& context) {
    SimFlash& memory = *context.memories[alternate_];
    // The same sum as in upload(), so a block reads back under the number it was written with as
    // long as pointer_ stays put.
    const std::uint64_t address =
        std::uint64_t(pointer_) + std::uint64_t(pending.block - 2) * context.options.transferSize;
    const std::size_t length = pending.data.size();
    // Has to precede the cast below, which would fold an address past 32 bits into a low one.
    if (!memory.contains(address, length) || touchesErrorRange(address, length, context)) return {errTARGET, 0, true};
    if (!memory.program(static_cast<std::uint32_t>(address), pending.data)) return {errPROG, 0, true};
    ++context.counters.programmedBlocks;
    return {STATUS_OK, programUs(timingOf(context.options, alternate_), length), true};
}

} // namespace gpsu::sim
