#pragma once
// A bare host for tests of the simulated unit: the DFU and standard requests as single
// control transfers, and the usual DfuSe steps (command, wait, read) built from them.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "device/dfu_types.h"
#include "sim/sim_unit.h"

namespace gpsu::test {

struct StatusReply {
    std::uint8_t status = 0;
    std::uint32_t pollMs = 0;
    std::uint8_t state = 0;
};

inline std::vector<std::uint8_t> dfuseCommand(std::uint8_t code, std::uint32_t address) {
    return {code, static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(address >> 8),
            static_cast<std::uint8_t>(address >> 16), static_cast<std::uint8_t>(address >> 24)};
}

class SimHost {
public:
    explicit SimHost(sim::SimUnit& unit) : unit_(unit) {}

    sim::ControlResult classOut(DfuRequest request, std::uint16_t value, std::span<const std::uint8_t> data = {}) {
        return unit_.control(
            {0x21, static_cast<std::uint8_t>(request), value, 0, static_cast<std::uint16_t>(data.size())}, data);
    }
    sim::ControlResult classIn(DfuRequest request, std::uint16_t value, std::uint16_t length) {
        return unit_.control({0xA1, static_cast<std::uint8_t>(request), value, 0, length});
    }

    sim::ControlResult dnload(std::uint16_t block, std::span<const std::uint8_t> data) {
        return classOut(DfuRequest::Dnload, block, data);
    }
    sim::ControlResult upload(std::uint16_t block, std::uint16_t length) {
        return classIn(DfuRequest::Upload, block, length);
    }
    sim::ControlResult clrStatus() { return classOut(DfuRequest::ClrStatus, 0); }
    sim::ControlResult abort() { return classOut(DfuRequest::Abort, 0); }

    // Nothing when the unit did not answer with six bytes.
    std::optional<StatusReply> getStatus() {
        auto r = classIn(DfuRequest::GetStatus, 0, 6);
        if (r.kind != sim::ControlResult::Kind::Ok || r.data.size() != 6) return std::nullopt;
        const std::uint32_t poll = r.data[1] | (r.data[2] << 8u) | (r.data[3] << 16u);
        return StatusReply{r.data[0], poll, r.data[4]};
    }
    std::optional<std::uint8_t> getState() {
        auto r = classIn(DfuRequest::GetState, 0, 1);
        if (r.kind != sim::ControlResult::Kind::Ok || r.data.size() != 1) return std::nullopt;
        return r.data[0];
    }

    // Polls GETSTATUS, waiting each poll time-out on the unit's clock, until the unit
    // is no longer busy; the last reply, or nothing if it stopped answering or never
    // finished within a bound.
    std::optional<StatusReply> finish() {
        for (int poll = 0; poll < 100; ++poll) {
            auto reply = getStatus();
            if (!reply || reply->state != dfuDNBUSY) return reply;
            unit_.clock().sleepMs(reply->pollMs);
        }
        return std::nullopt;
    }

    // One DNLOAD and its polls; the state it ends in, or nothing.
    std::optional<StatusReply> run(std::uint16_t block, std::span<const std::uint8_t> data) {
        if (dnload(block, data).kind != sim::ControlResult::Kind::Ok) return std::nullopt;
        return finish();
    }
    std::optional<StatusReply> setAddress(std::uint32_t address) {
        return run(0, dfuseCommand(DFUSE_CMD_SET_ADDRESS, address));
    }
    std::optional<StatusReply> erasePage(std::uint32_t address) {
        return run(0, dfuseCommand(DFUSE_CMD_ERASE, address));
    }
    // Sets the pointer and programs block 2 there.
    bool write(std::uint32_t address, std::span<const std::uint8_t> data) {
        auto set = setAddress(address);
        if (!set || set->state != dfuDNLOAD_IDLE) return false;
        auto done = run(2, data);
        return done && done->state == dfuDNLOAD_IDLE;
    }
    // Sets the pointer, goes back to dfuIDLE and uploads block 2.
    std::vector<std::uint8_t> read(std::uint32_t address, std::uint16_t length) {
        auto set = setAddress(address);
        if (!set || set->state != dfuDNLOAD_IDLE) return {};
        abort();
        return upload(2, length).data;
    }

    bool selectAlternate(std::uint8_t alternate) {
        return unit_.control({0x01, 11, alternate, 0, 0}).kind == sim::ControlResult::Kind::Ok;
    }

private:
    sim::SimUnit& unit_;
};

} // namespace gpsu::test
